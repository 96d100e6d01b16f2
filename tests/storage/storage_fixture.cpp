/*
 * Gives the storage tests a throwaway data folder and helpers to fill it, read it back and make
 * writes to it fail. A storage_fixture redirects the global data_folder on construction and puts
 * it back on destruction, so it has to exist before the code under test runs, and several must end
 * in reverse order. The free functions take full paths, while the fixture's own methods take paths
 * below data_folder.
 */
#include "storage_fixture.h"

#include "app/globals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // QDir::System also lists broken links. They cannot be opened, so they get the "<link>"
    // marker, as does any other file that fails to open.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // With folder "/tmp/a", the file "/tmp/a/system/x.ini" gets the key "/system/x.ini"; a
        // slash at the end of folder would drop the leading one.
        files.insert(path.mid(folder.size()), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<link>"));
    }
    return files;
}

void make_folder_with_file(const QString& folder, const QString& file)
{
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + file);
    if (f.open(QIODevice::WriteOnly))
        f.write("kept");
}

bool set_inode_flag(const QString& path, int flag, bool on)
{
    // Read-only, because an immutable file cannot be opened for writing and its flag could then
    // not be cleared. O_NONBLOCK avoids waiting on a pipe, and O_NOFOLLOW makes a link fail.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only the given bit changes; the entry's other flags are written back as read.
        flags = on ? (flags | flag) : (flags & ~flag);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

file_size_limit::file_size_limit(long bytes)
{
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    saved_soft_ = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    // SIGXFSZ would end the process by default, so it is ignored before the limit applies. The
    // destructor goes the other way round: limit first, then handler.
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

file_size_limit::~file_size_limit()
{
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(saved_soft_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, saved_handler_);
}

// A raw literal, so the backslashes are bytes of the text, left for the INI reader to decode.
const QByteArray huge_list = R"(@Variant(\0\0\0\xb\x7f\xff\xff\xff))";

QString huge_list_text()
{
    return QStringLiteral("@Variant(") + QString(3, QChar(0)) + QChar(0xb) + QChar(0x7f) + QString(3, QChar(0xff))
           + QLatin1Char(')');
}

QString repeated(const QString& item, int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(item);
    return items.join(QLatin1Char(','));
}

QByteArray macro_bindings(const QStringList& bound)
{
    QStringList kinds;
    QStringList names;
    // value() gives an empty string past the end, so bound may be shorter than 108. One entry "A"
    // gives the kinds "2,0,0,..." and the names "A,,,...". Names are not escaped, so they must
    // hold no comma or quote.
    for (int key = 0; key < 108; ++key) {
        kinds.append(bound.value(key).isEmpty() ? QStringLiteral("0") : QStringLiteral("2"));
        names.append(bound.value(key));
    }
    return "[Setting]\ntype=\"" + kinds.join(QLatin1Char(',')).toUtf8() + "\"\nfile=\""
           + names.join(QLatin1Char(',')).toUtf8() + "\"\nonce=\"" + QByteArray(107, ',') + "\"\n";
}

storage_fixture::storage_fixture()
    : saved_data_folder_(data_folder)
{
    data_folder = dir_.path() + QStringLiteral("/ZQ_VOLMIRA_J9");
}

storage_fixture::~storage_fixture()
{
    // Runs before the members are destroyed, so data_folder no longer points into the temporary
    // folder when dir_ removes it.
    data_folder = saved_data_folder_;
}

bool storage_fixture::make_profile(const QString& name) const
{
    return QDir().mkpath(path(QStringLiteral("/PROFILE/") + name));
}

bool write_protect(const QString& path)
{
    return QFile::setPermissions(path, QFile::permissions(path)
                                           & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup
                                               | QFile::WriteOther));
}

QString storage_fixture::path(const QString& relative) const
{
    // Plain joining: relative has to start with a slash.
    return data_folder + relative;
}

QByteArray storage_fixture::file(const QString& relative) const
{
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void storage_fixture::put(const QString& relative, const QByteArray& content) const
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}
