// The scan that keeps serialised values from Qt's INI reader, against the
// reader itself: whatever the scan keeps of an input must read back without
// a single value decoded through QDataStream, and scanning it again keeps it
// whole.

#include "fuzz/fuzz_input.h"
#include "storage/serialised_values.h"

#include <QSettings>
#include <QVariant>

#include <cstdio>
#include <cstdlib>

namespace {

// The types Qt's INI reader makes of text without QDataStream.
bool read_as_text(const QVariant& value)
{
    switch (value.type()) {
    case QVariant::Invalid:
    case QVariant::String:
    case QVariant::StringList:
    case QVariant::ByteArray:
    case QVariant::Rect:
    case QVariant::Size:
    case QVariant::Point:
        return true;
    case QVariant::List:
        for (const QVariant& item : value.toList()) {
            if (!read_as_text(item))
                return false;
        }
        return true;
    default:
        return false;
    }
}

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray kept = without_serialised_values(fuzz_bytes(data, size));
    if (without_serialised_values(kept) != kept)
        fail("a second scan took out more lines");
    const QString path = fuzz_data_folder() + QStringLiteral("/scanned.ini");
    write_fuzz_file(path, kept);
    QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
        if (!read_as_text(settings.value(key)))
            fail("the reader decoded a value the scan kept");
    }
    return 0;
}
