/*
 * Stores the program-wide settings, each kind in an ini file of its own under /system/ in the data
 * folder, along with the start-up breadcrumbs. An operation builds its path with system_file and
 * passes it to the shared ini helpers, so no value is kept here between calls. Profile links go
 * through the same name check both ways: reading drops a bad name, writing refuses the whole set.
 * Language and layout can also be stored as a pair, where a failed second write undoes the first.
 */
#include "storage/readini.h"

#include "storage/breadcrumb_file.h"
#include "storage/breadcrumbs.h"
#include "storage/data_paths.h"
#include "storage/ini_access.h"
#include "storage/ini_values.h"
#include "storage/storage_log.h"

namespace {

QString system_file(const char* file)
{
    return data_file_path(QStringLiteral("/system/") + QLatin1String(file));
}

// Hardware profiles 1..6.
QStringList profile_link_keys()
{
    // The order is the slot order: key "1" ends up in element 0 of the link array, key "6" in
    // element 5.
    return { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
             QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") };
}

} // namespace

readini::readini(QObject* parent)
    : QObject(parent)
{
}

QString readini::read_language()
{
    return ini_read_text(system_file("language.ini"), QStringLiteral("language"));
}

bool readini::write_language(int language)
{
    return ini_write_texts(system_file("language.ini"),
                           { { QStringLiteral("language"), QString::number(language) } });
}

QString readini::read_layout()
{
    // Only four layouts exist; anything else would index past the layout tables.
    const QString layout = ini_read_text(system_file("keyboard_layout.ini"), QStringLiteral("keyboard_layout"));
    return clamped_text(layout, 0, 3, true);
}

bool readini::write_layout(int layout)
{
    return ini_write_texts(system_file("keyboard_layout.ini"),
                           { { QStringLiteral("keyboard_layout"), QString::number(layout) } });
}

bool readini::write_language_and_layout(int language, int layout)
{
    const QString language_file = system_file("language.ini");
    const QString layout_file = system_file("keyboard_layout.ini");
    // Both files are asked about before either is touched, so a layout file known to be unwritable
    // leaves the language alone. The layout write can still fail later, which is what the saved
    // value below is for.
    if (!ini_writable(language_file) || !ini_writable(layout_file)) {
        qCDebug(lcStorage) << "language or layout file cannot be written, neither changed";
        return false;
    }
    const QString key = QStringLiteral("language");
    // Has to be read before write_language replaces it. A missing language reads as "", and that
    // is what would be put back.
    const QString before = ini_read_text(language_file, key);
    if (!write_language(language))
        return false;
    if (write_layout(layout))
        return true;
    // A language without its layout would start with the wrong keys.
    if (!ini_write_texts(language_file, { { key, before } }))
        qCDebug(lcStorage) << "language could not be put back after the layout failed";
    // False even when the old language was restored, because the new pair was not stored.
    return false;
}

QString readini::read_password()
{
    return ini_read_text(system_file("password.ini"), QStringLiteral("password"));
}

bool readini::write_password(const QString& password)
{
    return ini_write_texts(system_file("password.ini"), { { QStringLiteral("password"), password } });
}

bool readini::write_log_int(const QString& key, const QString& value)
{
    qCDebug(lcStorage) << "write_log_int()" << key << value;
    return write_breadcrumb_setting(system_file("j9_log.ini"), key, value);
}

QString readini::read_log_text(const QString& key)
{
    return ini_read_text(system_file("j9_log.ini"), key);
}

void breadcrumb::write(const char* key, const QString& value)
{
    // The result is dropped, so a breadcrumb that could not be written goes unnoticed by the
    // caller.
    readini::write_log_int(QLatin1String(key), value);
}

void breadcrumb::write(const char* key, const char* value)
{
    // The conversion picks the QString overload; passing the plain pointer would make this
    // function call itself without end.
    write(key, QLatin1String(value));
}

void breadcrumb::class_step(const char* value)
{
    write(class_key, value);
}

void readini::close_log_ini()
{
    qCDebug(lcStorage) << "close_log_ini()";
}

std::array<QString, 6> readini::readini_profile_connect()
{
    qCDebug(lcStorage) << "readini_profile_connect()";
    const QStringList values = ini_read_texts(system_file("profile_connect.ini"), profile_link_keys());
    std::array<QString, 6> links;
    for (int i = 0; i < 6; ++i) {
        // A link becomes a folder name: one that would leave PROFILE reads as no link.
        if (!values.at(i).isEmpty() && !is_safe_path_name(values.at(i)))
            qCDebug(lcStorage) << "profile link refused:" << values.at(i);
        else
            links[i] = values.at(i);
    }
    return links;
}

bool readini::write_profile_connect(const readini_map& map)
{
    qCDebug(lcStorage) << "write_profile_connect()";
    const ini_entries links = map_entries(map, QStringLiteral("profile_file"), profile_link_keys());
    for (const auto& link : links) {
        // An empty name is allowed and leaves the slot without a folder. One bad name among the
        // six stops the write before the file is opened, so the stored links stay together as they
        // were.
        if (!link.second.isEmpty() && !is_safe_path_name(link.second)) {
            qCDebug(lcStorage) << "profile link refused, links not written:" << link.second;
            return false;
        }
    }
    return ini_write_texts(system_file("profile_connect.ini"), links);
}

bool readini::can_write_profile_connect()
{
    return ini_writable(system_file("profile_connect.ini"));
}
