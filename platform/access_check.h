#pragma once

#include <QByteArray>

// Whether the program's user may access a path as mode asks (W_OK, X_OK, ...
// of access(2)), judged by the kernel for the effective ids: 0 when allowed,
// otherwise the reason (EACCES for permissions, EPERM for an immutable file,
// EROFS for a read-only file system, ENOENT, ...).
//
// The effective-id check is a newer system call that the seccomp filters of
// older container runtimes refuse with EPERM instead of ENOSYS; the C library
// then gives up. The older call, which checks the real ids (the same ids for
// this program, which is never set-uid), answers then.
int access_error(const QByteArray& path, int mode);

// The same with the first call given, so the fallback can be tried where
// no filter refuses the call.
using access_call = int (*)(const char* path, int mode);
int access_error(const QByteArray& path, int mode, access_call effective_check);
