/*
 * Checks that values shaped like Qt's typed forms come out of the storage readers as plain text. A
 * table gives each kind of stored file its path, its keys and a function that runs its readers and
 * flattens the results to a string list; the data function crosses it with a table of value forms.
 * The test writes a file by hand and reads it, then stores the expected text through
 * ini_write_texts and reads again. Both readings must be equal, so a reader's own limits and
 * refusals need not be spelled out here.
 */
#include "storage/data_paths.h"
#include "storage/ini_access.h"
#include "storage/light_file_values.h"
#include "storage/macro_file_values.h"
#include "storage/macro_reader.h"
#include "storage/readini.h"
#include "storage_fixture.h"

#include <QtTest>

#include <functional>

namespace {

const QByteArray mark = "\xEF\xBB\xBF";
const QString profile = QStringLiteral("PROFILE 2");
const QString macro = QStringLiteral("Shared");

template <std::size_t N>
QStringList listed(const std::array<QString, N>& values)
{
    return QStringList(values.cbegin(), values.cend());
}

// One kind of stored file: where it is, the keys its readers ask for, and
// everything those readers make of it.
struct stored_kind
{
    const char* name;
    // A function, not a string, so that the path is worked out while the test's fixture exists;
    // the table itself is built earlier, by the data function.
    std::function<QString()> path;
    QStringList keys;
    // Called twice per row, before and after the file is rewritten, so it must read the file
    // afresh each time.
    std::function<QStringList()> read;
};

QString system_file(const char* name)
{
    return data_file_path(QStringLiteral("/system/") + QLatin1String(name));
}

QString text_of_key_macro(const key_macro_content& content)
{
    QStringList parts = content.key_names + content.key_states;
    // Packs the four values of an event into one number, the first in the top byte: 1, 2, 3, 4
    // gives 16909060. A change in any of them changes the joined text.
    for (const auto& event : content.events)
        parts.append(QString::number(event[0] << 24 | event[1] << 16 | event[2] << 8 | event[3]));
    return parts.join('|');
}

const std::vector<stored_kind>& stored_kinds()
{
    static const std::vector<stored_kind> kinds {
        { "language", [] { return system_file("language.ini"); }, { "language" },
          [] { return QStringList { readini::read_language() }; } },
        { "keyboard layout", [] { return system_file("keyboard_layout.ini"); }, { "keyboard_layout" },
          [] { return QStringList { readini::read_layout() }; } },
        { "password", [] { return system_file("password.ini"); }, { "password" },
          [] { return QStringList { readini::read_password() }; } },
        { "profile links", [] { return system_file("profile_connect.ini"); }, { "1", "2", "3", "4", "5", "6" },
          [] { return listed(readini::readini_profile_connect()); } },
        { "lighting record", [] { return profile_file_path(profile, "/lightfile/light_apply.ini"); },
          light_record_keys(), [] { return listed(readini::readini_profile_light_cmd(profile)); } },
        { "custom colours", [] { return profile_file_path(profile, "/lightfile/CUSTOMIZED.ini"); },
          customized_color_keys(), [] { return listed(readini::readini_light_system_color_file(profile)); } },
        { "pattern", [] { return pattern_file_path(1, profile); }, pattern_keys(),
          [] { return listed(readini::readini_light_pattern_file(0, profile)); } },
        { "key assignments", [] { return profile_file_path(profile, "/macro/macro_file.ini"); },
          key_assignment_keys(),
          [] {
              // Two readers share this file, so their results are joined and both have to match.
              return listed(readini::readini_ini_file(profile)) + listed(readini::readini_macro_system_file(profile));
          } },
        { "key macro", [] { return macro_file_path(macro); }, key_macro_read_keys(),
          [] { return listed(readini::readini_file(macro)) << text_of_key_macro(read_key_macro(macro)); } },
        { "text macro", [] { return macro_file_path(macro); }, text_macro_read_keys(),
          [] {
              const text_macro_content content = read_text_macro(macro);
              // Only the number of codes is compared, next to the text itself.
              return listed(readini::read_macro_text_cmd_file(macro)) << content.text << QString::number(content.codes.size());
          } },
    };
    return kinds;
}

} // namespace

class tst_stored_forms : public QObject
{
    Q_OBJECT

private slots:
    void every_kind_reads_forms_as_text_data();
    void every_kind_reads_forms_as_text();
};

void tst_stored_forms::every_kind_reads_forms_as_text_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");
    struct form
    {
        const char* name;
        QByteArray value;
        QString text;
    };
    const QString huge = huge_list_text();
    // An empty text means that the value counts as no text at all, as with the unquoted comma of
    // the list item. In the other rows with a byte-order mark, the mark leaves no trace in the
    // expected text.
    const form forms[] = {
        { "plain", huge_list, huge },
        { "mark before it", mark + huge_list, huge },
        { "mark after a quote", "\"" + mark + huge_list + "\"", huge },
        { "mark after a dropped escape", "\\z" + mark + huge_list, huge },
        { "mark after a line join", "\\\n" + mark + huge_list, huge },
        { "mark in a list item", "1, " + mark + huge_list, QString() },
        { "date-time", mark + "@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x84\\xe3\\0\\x38\\xce\\xf8\\0)",
          QStringLiteral("@DateTime(") + QString(2, QChar(0)) + QChar(0) + QChar(0x10) + QString(6, QChar(0))
              + QLatin1Char('%') + QChar(0x84) + QChar(0xe3) + QChar(0) + QLatin1Char('8') + QChar(0xce)
              + QChar(0xf8) + QChar(0) + QLatin1Char(')') },
        { "byte array", "@ByteArray(3)", QStringLiteral("@ByteArray(3)") },
    };
    for (int k = 0; k < int(stored_kinds().size()); ++k) {
        for (const form& f : forms)
            QTest::addRow("%s, %s", stored_kinds()[k].name, f.name) << k << f.value << f.text;
        // The smallest file found to reach Qt's decoder.
        QTest::addRow("%s, minimised", stored_kinds()[k].name)
            << k << QByteArray("\n=" + mark + "@Variant(\\0\\0\\0\\xbut8)") << QString();
    }
}

// Each value of the file reads as the text it is, as if the program itself
// had stored that text: nothing is decoded, nothing aborts.
void tst_stored_forms::every_kind_reads_forms_as_text()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    const stored_kind& stored = stored_kinds()[kind];
    storage_fixture fx;
    QByteArray file = mark + "[Setting]\n";
    // A value that starts with a line break is no value for a key: it is spliced in right after
    // "[Setting", so the header is never closed and the next line starts with "=", an empty key.
    if (value.startsWith('\n')) {
        file = mark + "[Setting" + value + "\n";
    } else {
        for (const QString& key : stored.keys)
            file += key.toLatin1() + '=' + value + '\n';
    }
    const QString path = stored.path();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // Must come before ini_write_texts, which writes to the same path.
    const QStringList read = stored.read();

    // One copy of the text for each key, so that the two lists pair up one to one.
    QVERIFY(ini_write_texts(path, paired_entries(stored.keys, QStringList(QVector<QString>(stored.keys.size(), text).toList()))));
    QCOMPARE(read, stored.read());
}

QTEST_GUILESS_MAIN(tst_stored_forms)
#include "tst_stored_forms.moc"
