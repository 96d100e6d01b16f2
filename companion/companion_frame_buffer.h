#pragma once

#include <QByteArray>
#include <QList>

// Reassembles one client's incoming frames across reads. TCP may cut a frame
// anywhere, so the text after the last "&" waits for the next read.
//
// A frame longer than `max_frame_bytes` is dropped whole: once the waiting
// text passes the cap it is thrown away and so is everything up to the next
// "&", so a client sending endless bytes without "&" costs at most the cap.
class companion_frame_buffer
{
public:
    static constexpr int max_frame_bytes = 64 * 1024;

    // Appends the bytes of one read (up to its first zero byte) and returns
    // the complete frames it finished, without their "&", in order.
    QList<QByteArray> append(const QByteArray& read);

    int pending_size() const { return pending_.size(); }

private:
    QByteArray pending_;
    bool discarding_ = false; // inside an oversized frame, until its "&"
};
