#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A temporary data folder for one test function: data_folder points at it
// while the fixture lives and is restored afterwards.
// Every file under folder (hidden ones too, symbolic links not followed)
// with its content, keyed by its path below folder, to compare two states.
QMap<QString, QByteArray> snapshot(const QString& folder);

// Creates the folder and one small file in it.
void make_folder_with_file(const QString& folder, const QString& file = QStringLiteral("keep.txt"));

// Takes every write bit from the file, as `chmod a-w` does: the program
// then leaves it as it is, also when it runs as root (as the tests do).
bool write_protect(const QString& path);

// Sets or clears an inode flag as chattr does (FS_IMMUTABLE_FL: nobody,
// root included, may change or remove the entry; FS_APPEND_FL: it may only
// grow). False where the process or the file system cannot (root only).
bool set_inode_flag(const QString& path, int flag, bool on);

// While it lives, no file the process writes may grow past the given size,
// as on a disk with that little room left: such writes fail (EFBIG) and the
// process goes on.
class file_size_limit
{
public:
    explicit file_size_limit(long bytes);
    ~file_size_limit();
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    unsigned long long saved_soft_ = 0;
    void (*saved_handler_)(int) = nullptr;
};

// A string list claiming 0x7fffffff entries as Qt's INI writer serialises
// it: decoded, it asks for more memory than any machine has.
extern const QByteArray huge_list;

// The text those bytes read as.
QString huge_list_text();

// item written count times, separated by commas, as the INI lists hold values.
QString repeated(const QString& item, int count);

// A profile's macro_file.ini of 108 keys in which key n is bound to the
// macro bound.value(n) (kind "2"), every other key Default.
QByteArray macro_bindings(const QStringList& bound);

class storage_fixture
{
public:
    storage_fixture();
    ~storage_fixture();

    QString path(const QString& relative) const;
    QByteArray file(const QString& relative) const;
    void put(const QString& relative, const QByteArray& content) const;
    // The profile's folder, as the first run, New, Copy or Import make it:
    // its files are written only into a folder that exists.
    bool make_profile(const QString& name) const;
    bool valid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
    QString saved_data_folder_;
};
