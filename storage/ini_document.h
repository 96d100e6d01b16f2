#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// The program's own reader and writer of INI text, in the syntax of Qt's INI
// settings format, so that files written by Qt (and by the Windows program)
// read as they always did and files written here read the same in Qt.
//
// Qt's reader turns a value that starts with "@Variant(" or "@DateTime(" into
// an object decoded through QDataStream, where a few bytes can claim
// gigabytes. The program stores only text, so this reader never decodes a
// typed form: every value stays text.

// The values of a file by full key: "section/key", or just "key" for the keys
// of [General] and those before the first section. A value is a QString, or a
// QStringList for a comma list outside quotes.
using ini_map = QMap<QString, QVariant>;

// Reads INI text as Qt's INI reader does, with every section parsed and
// later duplicates winning:
// - lines end at LF or CR; a backslash before a line break joins the next
//   line (CR LF and LF CR count as one break); double quotes span lines;
// - ";" at the start of a line is a comment, elsewhere outside quotes it
//   ends the line; a line starting with "[" names a section up to the first
//   "]" (a repeated section goes on where it left off); lines without "=" are
//   ignored;
// - keys and section names are Latin-1 with %XX and %UXXXX escapes and "\"
//   read as "/"; [General] (any case) holds the keys without a section,
//   [%General] is the section "General";
// - values: escapes \a \b \f \n \r \t \v \" \? \' \\, \x with any number of
//   hex digits and octal escapes (both wrapping at 16 bits), other escapes
//   dropped; leading spaces skipped and unquoted trailing spaces dropped;
//   quotes make their content literal; a comma outside quotes makes a list;
// - a file starting with a UTF-8 byte-order mark has its values decoded as
//   UTF-8 (a run of bytes between escapes, quotes and commas at a time, each
//   dropping a mark at its start), otherwise as Latin-1.
// A text or list item starting with "@@" reads with one "@" less, and
// "@String(...)" as the text inside, as Qt reads them; any other text
// starting with "@" is kept as written, and verbatim_forms (when given) is
// set when there was one.
ini_map read_ini(const QByteArray& content, bool* verbatim_forms = nullptr);

// The most characters the full names of a file's keys may spell together:
// only a long section name before very many keys comes near it, which would
// take time and memory out of all proportion to the file.
constexpr qint64 max_ini_key_text = 32 * 1024 * 1024;

// What read_ini reads and, with ini_written_forms::kept (for a file about to be
// written again: keeping them costs time), each value's written form: its
// bytes after "=" and the spaces there, for a value that reads the same when
// written again as the line of a file without a byte-order mark. A file
// whose keys spell more than max_ini_key_text is over_bound and holds
// nothing.
struct ini_document
{
    ini_map values;
    QMap<QString, QByteArray> written_forms;
    bool verbatim_forms = false;
    bool over_bound = false;
};
enum class ini_written_forms { dropped, kept };
ini_document parsed_ini(const QByteArray& content, ini_written_forms forms = ini_written_forms::dropped);

// Sets key to text in a document read with its written forms kept: written
// again, the key holds the bytes Qt's writer writes for text, every other
// value stays as the file had it.
void set_ini_text(ini_document& document, const QString& key, const QString& text);

// The bytes Qt's INI writer writes for these values handed to a new
// QSettings without a codec: sections in order ([General] first), keys in
// order, a blank line between sections, "\n" line ends. A key in
// written_forms has that value written as it is instead, so a value the
// program did not change stays as the file had it.
QByteArray written_ini(const ini_map& values, const QMap<QString, QByteArray>& written_forms = {});

// The bytes Qt's INI writer puts after "=" for a text value: a leading "@"
// doubled, a text holding NUL as "@String(...)", escapes, \x escapes for
// non-ASCII and control characters (and for a hex digit right after one),
// double quotes around values holding ",", ";" or "=" or starting or ending
// with a space.
QByteArray ini_escaped_value(const QString& value);
