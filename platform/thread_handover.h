#pragma once

#include <utility>

// Hand-overs between threads that ThreadSanitizer cannot see by itself.
//
// The sanitizer follows the pthread calls and the atomics of our own code,
// but Qt is built without it: the lock guarding Qt's event queue waits on a
// futex inside Qt, so a queued call or signal from one thread to another
// looks to it like two threads touching the same memory with nothing in
// between, and so does QThread::wait() on a thread that has already ended.
// These helpers tell it about such a hand-over where one really takes place:
// handover_release() on the sending thread once the data is written,
// handover_acquire() on the receiving thread before it is read, both with the
// same address. Outside a ThreadSanitizer build they do nothing.

#if defined(__SANITIZE_THREAD__)
#define Z9_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define Z9_THREAD_SANITIZER 1
#endif
#endif

#ifdef Z9_THREAD_SANITIZER
// The sanitizer runtime's public annotations.
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

inline void handover_release([[maybe_unused]] const void* addr)
{
#ifdef Z9_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(addr));
#endif
}

inline void handover_acquire([[maybe_unused]] const void* addr)
{
#ifdef Z9_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(addr));
#endif
}

// A member of a value that is copied into a queued signal on one thread and
// read from it on another: declared last, it marks every copy as handed over
// once the members before it are copied, and the receiver calls take() before
// it reads the copy. Its own address is the one both sides agree on, so each
// copy stands for itself alone.
class handover_mark
{
public:
    handover_mark() { handover_release(this); }
    handover_mark(const handover_mark&) { handover_release(this); }
    handover_mark& operator=(const handover_mark&)
    {
        handover_release(this);
        return *this;
    }
    // Whichever thread destroys the copy has everything done with it before.
    ~handover_mark() { handover_acquire(this); }

    // Called by the receiving thread before it reads the value.
    void take() const { handover_acquire(this); }
    // Called by the receiving thread once it is done with the value, when the
    // sender may be the one that destroys it.
    void give_back() const { handover_release(this); }
};

// A function object for QMetaObject::invokeMethod() towards another thread:
// what it captured is handed over with it, and when Qt destroys it on the
// sending thread after the call (as a blocking call does), what the call did
// is handed back.
template <class F>
class handed_over
{
public:
    explicit handed_over(F f)
        : f_(std::move(f))
    {
    }

    void operator()()
    {
        mark_.take();
        f_();
        mark_.give_back();
    }

private:
    F f_;
    handover_mark mark_;
};
