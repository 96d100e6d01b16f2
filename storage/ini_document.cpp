#include "storage/ini_document.h"

#include "platform/utf8_mark.h"

#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace {

const char hex_digits[] = "0123456789ABCDEF";

bool is_space(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool is_special(char ch)
{
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

bool is_hex_digit(uint ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int hex_value(char ch)
{
    return ch <= '9' ? ch - '0' : (ch | 0x20) - 'a' + 10;
}

// One logical line: where it starts, how long it is (line joins and quoted
// line breaks included, a trailing comment not), where its first "="
// outside quotes is (-1 for none) and whether it is open: written again and
// followed by a line break, it would take in what follows. That is so when
// the data ended inside quotes, and when the line ends in an escape the
// line break would complete: a backslash ending the data, or an escaped CR
// that no LF followed (the LF written after it would pair with the CR as
// one escaped line break). Such an escape adds nothing to the value but
// keeps the spaces before it.
struct ini_line
{
    int start = 0;
    int length = 0;
    int equals = -1;
    bool open = false;
    bool open_escape = false;
};

// Reads the line at pos and moves pos past it; false at the end of data.
bool next_line(const QByteArray& data, int& pos, ini_line& line)
{
    const int size = data.size();
    bool in_quotes = false;
    bool backslash_ends_data = false;
    int lone_cr_escape_end = -1;
    line.equals = -1;
    line.start = pos;
    while (line.start < size && is_space(data.at(line.start)))
        ++line.start;

    int i = line.start;
    while (i < size) {
        char ch = data.at(i);
        while (!is_special(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!in_quotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!in_quotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            // The escaped byte never ends the line, opens quotes or is an "=";
            // a line break pair counts as one.
            if (i < size) {
                const char escaped = data.at(i++);
                bool paired = false;
                if (i < size) {
                    const char after = data.at(i);
                    paired = (escaped == '\n' && after == '\r') || (escaped == '\r' && after == '\n');
                    if (paired)
                        ++i;
                }
                if (escaped == '\r' && !paired)
                    lone_cr_escape_end = i;
            } else {
                backslash_ends_data = true;
            }
        } else if (ch == '"') {
            in_quotes = !in_quotes;
        } else if (i == line.start + 1) { // ";" starting the line: a comment
            while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            while (i < size && is_space(data.at(i)))
                ++i;
            line.start = i;
        } else if (!in_quotes) { // ";" after text ends the line
            --i;
            goto done;
        }
    }
done:
    pos = i;
    line.length = i - line.start;
    const bool quotes_open = i == size && in_quotes;
    line.open_escape = !quotes_open && (backslash_ends_data || lone_cr_escape_end == i);
    line.open = quotes_open || line.open_escape;
    return line.length > 0;
}

// A key or section name: Latin-1 with %XX and %UXXXX escapes, "\" as "/".
QString unescaped_key(const QByteArray& data, int from, int to)
{
    QString result;
    result.reserve(to - from);
    int i = from;
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == to - 1) {
            result += QLatin1Char(ch);
            ++i;
            continue;
        }
        const bool wide = data.at(i + 1) == 'U';
        const int first_digit = i + (wide ? 2 : 1);
        const int digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first_digit + digits <= to ? data.mid(first_digit, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first_digit + digits;
    }
    return result;
}

// Drops spaces and tabs at the end of text, down to limit characters.
void chop_trailing_spaces(QString& text, int limit)
{
    int n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

char simple_escape(char ch)
{
    static const char codes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' },  { 'n', '\n' },
                                     { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' },  { '"', '"' },
                                     { '?', '?' },  { '\'', '\'' }, { '\\', '\\' } };
    for (const auto& code : codes) {
        if (ch == code[0])
            return code[1];
    }
    return 0;
}

// A value as written: its text, or its items when it is a comma list.
struct unescaped_value
{
    QString text;
    QStringList items;
    bool list = false;
};

// The value bytes data[from, to) unescaped, a run of plain bytes at a time
// through codec (Latin-1 without one).
class value_reader
{
public:
    value_reader(const QByteArray& data, int from, int to, QTextCodec* codec)
        : data_(data), i_(from), to_(to), codec_(codec)
    {
    }

    unescaped_value read()
    {
        skip_spaces();
        int chop_limit = 0;
        while (i_ < to_) {
            const char ch = data_.at(i_);
            if (ch == '\\') {
                if (!escape(chop_limit))
                    return finish();
            } else if (ch == '"') {
                ++i_;
                quoted_ = true;
                in_quotes_ = !in_quotes_;
                if (!in_quotes_) {
                    skip_spaces();
                    chop_limit = value_.text.size();
                }
            } else if (ch == ',' && !in_quotes_) {
                if (!quoted_)
                    chop_trailing_spaces(value_.text, chop_limit);
                value_.list = true;
                value_.items.append(value_.text);
                value_.text.clear();
                quoted_ = false;
                ++i_;
                skip_spaces();
                chop_limit = 0;
            } else {
                plain_run();
            }
        }
        if (!quoted_)
            chop_trailing_spaces(value_.text, chop_limit);
        return finish();
    }

private:
    void skip_spaces()
    {
        while (i_ < to_ && (data_.at(i_) == ' ' || data_.at(i_) == '\t'))
            ++i_;
    }

    // Up to the next backslash, quote or comma (a comma first in the run,
    // being inside quotes, belongs to it).
    void plain_run()
    {
        int j = i_ + 1;
        while (j < to_ && data_.at(j) != '\\' && data_.at(j) != '"' && data_.at(j) != ',')
            ++j;
        if (codec_)
            value_.text += codec_->toUnicode(data_.constData() + i_, j - i_);
        else
            value_.text += QString::fromLatin1(data_.constData() + i_, j - i_);
        i_ = j;
    }

    // Reads the escape at i_ (a backslash); false when the value ends there,
    // with trailing spaces kept. Spaces written before an escape are kept.
    bool escape(int& chop_limit)
    {
        ++i_;
        if (i_ >= to_)
            return false;
        const char ch = data_.at(i_++);
        if (const char simple = simple_escape(ch)) {
            value_.text += QLatin1Char(simple);
        } else if (ch == 'x') {
            if (i_ >= to_)
                return false;
            if (is_hex_digit(uchar(data_.at(i_))) && !number_escape(16))
                return false;
        } else if (ch >= '0' && ch <= '7') {
            --i_;
            if (!number_escape(8))
                return false;
        } else if (ch == '\n' || ch == '\r') {
            if (i_ < to_) {
                const char after = data_.at(i_);
                if ((after == '\n' || after == '\r') && after != ch)
                    ++i_;
            }
        }
        chop_limit = value_.text.size();
        return true;
    }

    // Digits of the base from i_ on, as many as there are, wrapping at 16 bits;
    // false when the value ends with them.
    bool number_escape(int base)
    {
        uint code = 0;
        while (i_ < to_) {
            const char ch = data_.at(i_);
            const bool digit = base == 16 ? is_hex_digit(uchar(ch)) : (ch >= '0' && ch <= '7');
            if (!digit)
                break;
            code = code * uint(base) + uint(hex_value(ch));
            ++i_;
        }
        value_.text += QChar(ushort(code & 0xFFFF));
        return i_ < to_;
    }

    unescaped_value finish()
    {
        if (value_.list)
            value_.items.append(value_.text);
        return value_;
    }

    const QByteArray& data_;
    int i_;
    const int to_;
    QTextCodec* const codec_;
    unescaped_value value_;
    bool in_quotes_ = false;
    bool quoted_ = false;
};

// A text as the program sees it: "@@" and "@String(...)" read as Qt reads
// them, any other typed form stays as written.
QString text_of(const QString& text, bool& verbatim)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text.startsWith(QLatin1String("@String(")) && text.endsWith(QLatin1Char(')')))
        return text.mid(8, text.size() - 9);
    verbatim = true;
    return text;
}

// The section a header line names, as the prefix of its keys: up to the
// first "]" of the line, or the whole line without one.
QString section_prefix(const QByteArray& data, const ini_line& line)
{
    const char* const first = data.constData() + line.start;
    const char* const close = static_cast<const char*>(std::memchr(first, ']', size_t(line.length)));
    const int name_length = close ? int(close - first) - 1 : line.length - 1;
    const QByteArray name = data.mid(line.start + 1, name_length).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
    return unescaped_key(name, 0, name.size()) + QLatin1Char('/');
}

// The lines of each section by its prefix; a repeated section's lines are
// joined to those before.
QMap<QString, QByteArray> sections_of(const QByteArray& content, int from)
{
    QMap<QString, QByteArray> sections;
    QString current;
    // The lines before the first header start at the very beginning, where
    // a byte-order mark stays part of the first key.
    int current_start = 0;
    int pos = from;
    ini_line line;
    auto add_current = [&](int end) {
        QByteArray& lines = sections[current];
        if (!lines.isEmpty())
            lines.append('\n');
        lines += content.mid(current_start, end - current_start);
    };
    while (next_line(content, pos, line)) {
        if (content.at(line.start) != '[')
            continue;
        add_current(line.start);
        current = section_prefix(content, line);
        current_start = pos;
    }
    add_current(content.size());
    return sections;
}

bool is_ascii(const char* data, int size)
{
    return std::all_of(data, data + size, [](char ch) { return uchar(ch) < 0x80; });
}

// Reads the sections into a document, every key named by its section's
// prefix and its own name. The full names are counted as they are made: a
// long section name before very many keys would spell far more than the
// file holds.
class document_reader
{
public:
    document_reader(QTextCodec* codec, ini_written_forms forms) : codec_(codec), forms_(forms) {}

    void read_section(const QString& prefix, const QByteArray& lines)
    {
        int pos = 0;
        ini_line line;
        while (!document_.over_bound && next_line(lines, pos, line)) {
            if (lines.at(line.start) == '[' || line.equals == -1)
                continue;
            int key_end = line.equals;
            while (key_end > line.start && (lines.at(key_end - 1) == ' ' || lines.at(key_end - 1) == '\t'))
                --key_end;
            key_room_ -= prefix.size() + (key_end - line.start);
            if (key_room_ < 0) {
                document_.over_bound = true;
                break;
            }
            const QString key = prefix + unescaped_key(lines, line.start, key_end);
            read_value(key, lines, line);
        }
    }

    ini_document finish()
    {
        if (document_.over_bound)
            return ini_document { {}, {}, false, true };
        return document_;
    }

private:
    void read_value(const QString& key, const QByteArray& lines, const ini_line& line)
    {
        const int end = line.start + line.length;
        int value_start = line.equals + 1;
        while (value_start < end && (lines.at(value_start) == ' ' || lines.at(value_start) == '\t'))
            ++value_start;
        unescaped_value value = value_reader(lines, value_start, end, codec_).read();
        if (value.list) {
            for (QString& item : value.items)
                item = text_of(item, document_.verbatim_forms);
            document_.values.insert(key, value.items);
        } else {
            document_.values.insert(key, text_of(value.text, document_.verbatim_forms));
        }
        if (forms_ == ini_written_forms::kept)
            keep_written_form(key, lines, value_start, end, line);
    }

    // The value as the file writes it, for writing it again unchanged: not
    // when its line is open (the next line written would join it), nor bytes
    // decoded as UTF-8 (a file written has no byte-order mark). A line open
    // only by its last escape is kept without that escape where no space
    // before it would then be dropped, so a typed value there stays typed.
    void keep_written_form(const QString& key, const QByteArray& lines, int from, int to, const ini_line& line)
    {
        QByteArray form = lines.mid(from, to - from);
        bool kept = !line.open;
        if (line.open_escape) {
            form.chop(form.endsWith('\r') ? 2 : 1);
            kept = !form.endsWith(' ') && !form.endsWith('\t');
        }
        if (!kept || (codec_ && !is_ascii(lines.constData() + from, to - from)))
            document_.written_forms.remove(key);
        else
            document_.written_forms.insert(key, form);
    }

    QTextCodec* const codec_;
    const ini_written_forms forms_;
    qint64 key_room_ = max_ini_key_text;
    ini_document document_;
};

void append_escaped_key(const QString& key, QByteArray& result)
{
    for (const QChar qc : key) {
        uint ch = qc.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
                   || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hex_digits[ch / 16];
            result += hex_digits[ch % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hex_digits[(ch >> shift) & 0xF];
        }
    }
}

QByteArray section_header(const QString& section)
{
    QByteArray name;
    append_escaped_key(section, name);
    if (name.isEmpty())
        return "[General]";
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return "[%General]";
    return '[' + name + ']';
}

QByteArray escaped_list(const QStringList& items)
{
    // An empty list is told apart from a list of one empty text.
    if (items.isEmpty())
        return "@Invalid()";
    QByteArray result;
    for (int i = 0; i < items.size(); ++i) {
        if (i != 0)
            result += ", ";
        result += ini_escaped_value(items.at(i));
    }
    return result;
}

// A value kept in its written form goes out as it came in.
QByteArray written_value(const QVariant& value, const QByteArray& written_form)
{
    if (!written_form.isNull())
        return written_form;
    return value.type() == QVariant::StringList ? escaped_list(value.toStringList())
                                                : ini_escaped_value(value.toString());
}

} // namespace

ini_document parsed_ini(const QByteArray& content, ini_written_forms forms)
{
    const int mark = utf8_mark_length(content);
    document_reader reader(mark > 0 ? QTextCodec::codecForName("UTF-8") : nullptr, forms);
    // Sections in order of their names, as Qt parses them all.
    const QMap<QString, QByteArray> sections = sections_of(content, mark);
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        reader.read_section(it.key(), it.value());
    return reader.finish();
}

ini_map read_ini(const QByteArray& content, bool* verbatim_forms)
{
    const ini_document document = parsed_ini(content);
    if (verbatim_forms)
        *verbatim_forms = document.verbatim_forms;
    return document.values;
}

void set_ini_text(ini_document& document, const QString& key, const QString& text)
{
    document.values.insert(key, text);
    document.written_forms.remove(key);
}

QByteArray written_ini(const ini_map& values, const QMap<QString, QByteArray>& written_forms)
{
    QMap<QString, QVector<QPair<QString, QString>>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash == -1 ? QString() : it.key().left(slash);
        sections[section].append({ it.key().mid(slash + 1), it.key() });
    }
    QByteArray result;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!result.isEmpty())
            result += '\n';
        result += section_header(section.key()) + '\n';
        for (const auto& entry : section.value()) {
            append_escaped_key(entry.first, result);
            result += '=';
            result += written_value(values.value(entry.second), written_forms.value(entry.second));
            result += '\n';
        }
    }
    return result;
}

QByteArray ini_escaped_value(const QString& value)
{
    // A text starting with "@" would be taken for a typed value on reading,
    // so the writer doubles the "@"; a text holding NUL is marked as a string.
    QString text = value;
    if (value.contains(QChar(0)))
        text = QStringLiteral("@String(") + value + QLatin1Char(')');
    else if (value.startsWith(QLatin1Char('@')))
        text.prepend(QLatin1Char('@'));
    QByteArray result;
    result.reserve(text.size() * 3 / 2);
    bool needs_quotes = false;
    bool escape_next_if_hex_digit = false;
    for (const QChar qc : text) {
        const uint ch = qc.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needs_quotes = true;
        // After a \x or \0 escape a following hex digit would be read as part of it.
        if (escape_next_if_hex_digit && is_hex_digit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escape_next_if_hex_digit = false;
        switch (ch) {
        case '\0': result += "\\0"; escape_next_if_hex_digit = true; break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escape_next_if_hex_digit = true;
            } else {
                result += char(ch);
            }
        }
    }
    if (needs_quotes || (!result.isEmpty() && (result.startsWith(' ') || result.endsWith(' '))))
        result = '"' + result + '"';
    return result;
}
