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
    bool valid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
    QString saved_data_folder_;
};
