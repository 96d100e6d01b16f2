#include "platform/access_check.h"

#include "platform/file_log.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int effective_access(const char* path, int mode)
{
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

bool same_real_and_effective_ids()
{
    return ::getuid() == ::geteuid() && ::getgid() == ::getegid();
}

} // namespace

int access_error(const QByteArray& path, int mode)
{
    return access_error(path, mode, effective_access);
}

int access_error(const QByteArray& path, int mode, access_call effective_check)
{
    if (effective_check(path.constData(), mode) == 0)
        return 0;
    const int error = errno;
    // EPERM is also the kernel's own answer for an immutable file: the older
    // call gives it as well, so nothing protected is let through.
    if ((error != EPERM && error != ENOSYS) || !same_real_and_effective_ids())
        return error;
    if (::access(path.constData(), mode) == 0) {
        qCDebug(lcFiles) << "effective-id access check refused by the system, the plain one allowed:" << path;
        return 0;
    }
    return errno;
}
