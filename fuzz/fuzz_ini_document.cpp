// The program's INI reader and writer against Qt's own: the input read by
// both gives the same keys and values, and the values read handed to both
// writers give the same bytes, which read back as those values. A save of
// one key into the input, as a stored file is saved, leaves every other
// value reading as Qt reads it in the input. An input whose values hold a
// typed form ("@Variant(...)" and the like) is not handed to Qt's reader,
// which would decode it, nor is one where the program reads differently
// from Qt on purpose; the program's own reading stands in for Qt's then.

#include "fuzz/fuzz_input.h"
#include "storage/ini_document.h"
#include "tests/support/qt_ini_reference.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char* what, const QStringList& details = {})
{
    std::fprintf(stderr, "%s\n", what);
    for (const QString& detail : details)
        std::fprintf(stderr, "  %s\n", qPrintable(detail));
    std::abort();
}

// Where the program reads differently from Qt and keeps to it: inputs
// holding one of these byte forms anywhere are not compared with Qt's reader.
struct accepted_difference
{
    const char* form;
    const char* why;
};
const accepted_difference accepted_differences[] = {
    { "%-", "a % escape with a minus sign in a key or section name reads as written; Qt wraps it to a "
            "character (\"%-1\" as U+FFFF), and neither Qt nor the Windows program writes one" },
    { "%U-", "the same for a %U escape" },
};

bool holds_accepted_difference(const QByteArray& content)
{
    return std::any_of(std::begin(accepted_differences), std::end(accepted_differences),
                       [&](const accepted_difference& difference) { return content.contains(difference.form); });
}

// The values Qt's writer can be handed as they are: keys in its normalised
// form.
ini_map writable(const ini_map& values)
{
    ini_map kept;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (is_normalised_ini_key(it.key()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}

// A section named "general" in any case is written as "[%General]", which
// reads back as "General": the one name that does not survive the trip.
bool in_general_section(const QString& key)
{
    const int slash = key.indexOf(QLatin1Char('/'));
    return slash != -1 && key.left(slash).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0;
}

void check_round_trip(const ini_map& values, const QByteArray& written)
{
    const ini_map read = read_ini(written);
    QStringList lost;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().type() == QVariant::String && !in_general_section(it.key())
            && read.value(it.key()) != it.value())
            lost.append(it.key());
    }
    if (!lost.isEmpty())
        fail("a text written did not read back", lost);
}

// The keys a save sets: one the input lacks, so every value keeps its
// written form, and one it holds, whose written form is dropped.
QStringList saved_keys(const ini_map& values)
{
    QString added = QStringLiteral("Setting/c");
    while (values.contains(added))
        added += QLatin1Char('c');
    QStringList keys { added };
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (is_normalised_ini_key(it.key()) && !in_general_section(it.key())) {
            keys.append(it.key());
            break;
        }
    }
    return keys;
}

// A save of one key keeps every other value the input holds, as the
// reference reads the input: the key set reads as set, no other key is
// lost, changed or taken in by a neighbour.
void check_save(const QByteArray& content, const ini_map& reference)
{
    const ini_document read_for_save = parsed_ini(content, ini_written_forms::kept);
    for (const QString& key : saved_keys(read_for_save.values)) {
        ini_document document = read_for_save;
        set_ini_text(document, key, QStringLiteral("1"));
        const ini_map read = read_ini(written_ini(document.values, document.written_forms));
        QStringList changed;
        if (read.value(key) != QVariant(QStringLiteral("1")))
            changed.append(key);
        for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
            if (it.key() != key && is_normalised_ini_key(it.key()) && !in_general_section(it.key())
                && read.value(it.key()) != it.value())
                changed.append(it.key());
        }
        if (!changed.isEmpty())
            fail("a save changed values it did not set", changed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = fuzz_bytes(data, size);
    bool verbatim_forms = false;
    const ini_map ours = read_ini(content, &verbatim_forms);
    ini_map reference = ours;
    if (!verbatim_forms && !holds_accepted_difference(content)) {
        reference = qt_read_ini(content);
        const QStringList differences = ini_read_differences(ours, reference);
        if (!differences.isEmpty())
            fail("the reader differs from Qt's", differences);
    }
    check_save(content, reference);
    const ini_map values = writable(ours);
    const QByteArray written = written_ini(values);
    if (written != qt_written_ini(values))
        fail("the writer differs from Qt's");
    check_round_trip(values, written);
    return 0;
}
