// The program's INI reader and writer against Qt's own: the input read by
// both gives the same keys and values, and the values read handed to both
// writers give the same bytes, which read back as those values. An input
// whose values hold a typed form ("@Variant(...)" and the like) is not handed
// to Qt's reader, which would decode it.

#include "fuzz/fuzz_input.h"
#include "storage/ini_document.h"
#include "tests/support/qt_ini_reference.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = fuzz_bytes(data, size);
    bool verbatim_forms = false;
    const ini_map ours = read_ini(content, &verbatim_forms);
    if (!verbatim_forms) {
        const QStringList differences = ini_read_differences(ours, qt_read_ini(content));
        if (!differences.isEmpty())
            fail("the reader differs from Qt's", differences);
    }
    const ini_map values = writable(ours);
    const QByteArray written = written_ini(values);
    if (written != qt_written_ini(values))
        fail("the writer differs from Qt's");
    check_round_trip(values, written);
    return 0;
}
