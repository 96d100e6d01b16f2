/*
 * Keeps a table of INI texts, each described by a head, a repeated unit and a tail, and turns an
 * entry into text. The wanted size decides how many units go in, except in the small form, which
 * has a fixed eight. A plain file of similar size is generated line by line.
 */
#include "tests/support/ini_shapes.h"

const QVector<ini_shape>& ini_shapes()
{
    // Each ends with a key after the shape, which only a reader that got
    // through it whole finds.
    const QByteArray end = "\n[end]\nk=1\n";
    const QByteArray mark = "\xEF\xBB\xBF";
    // 524288 bytes in the head: a size below that leaves no room for units, and the text is head
    // and tail alone.
    const QByteArray long_name(512 * 1024, 'x');
    // Built once, so the returned reference stays valid until the process ends.
    static const QVector<ini_shape> shapes {
        { "header lines without a close", "", "[\n", end },
        { "header lines closed at the very end", "", "[x\n", "]" + end },
        { "one header line of brackets", "", "[", "]" + end },
        { "long section name before many keys", "[" + long_name + "]\n", "=\n", end, "", "", true },
        { "long nested section name before many keys", "[a\\" + long_name + "]\n", "k=\n", end, "", "", true },
        { "distinct keys of a long section name", "[" + long_name + "]\n", "a=\nb=\nc=\nd=\n", end, "", "", true },
        { "quotes without a close", "[s]\na=", "\"x", "", "s/a", "x" },
        { "a quote on every line", "", "\"\n\"\n", end },
        { "line joins", "[s]\na=", "\\\n", end },
        { "line joins of CR LF", "[s]\na=", "\\\r\n", end },
        { "percent runs in a key", "", "%", "=1" + end, "", "%", false, true },
        { "wide percent runs in a key", "", "%U", end },
        { "percent runs in a section", "[", "%", "]" + end },
        { "one long line", "[s]\na=", "x", end, "s/a", "x" },
        { "equals signs", "[s]\na=", "=", end, "s/a", "=" },
        { "hex escapes", "[s]\na=", "\\x41", end, "s/a", "A" },
        { "octal escapes", "[s]\na=", "\\101", end, "s/a", "A" },
        { "simple escapes", "[s]\na=", "\\t", end, "s/a", "\t" },
        { "escaped spaces", "[s]\na=x", " \\ x", end, "s/a", " x" },
        { "trailing spaces", "[s]\na=x", " ", end },
        { "comments", "", ";\n", end },
        { "comments after values", "", "a=1;\n", end },
        { "CR lines", "", "\r", end },
        { "backslashes in a key", "", "\\\\", "=1" + end, "", "//", false, true },
        { "repeated sections", "", "[s]\na=1\n", end },
        { "UTF-8 runs with a mark", mark + "[s]\na=", "\xC3\xA4\\t", end, "s/a", "\xC3\xA4\t" },
        { "marks with a mark", mark + "[s]\na=", mark + "\\t", end, "s/a", "\t" },
    };
    return shapes;
}

int ini_shape_units(const ini_shape& shape, int size)
{
    // Rounds down: with no head, a unit of 2 bytes and a tail of 11, size 100 gives 89 / 2 = 44
    // units and 99 bytes. A size smaller than head and tail gives 0.
    return std::max(0, int(size - shape.head.size() - shape.tail.size()) / shape.unit.size());
}

QByteArray ini_shape_text(const ini_shape& shape, int size)
{
    return shape.head + shape.unit.repeated(ini_shape_units(shape, size)) + shape.tail;
}

QByteArray small_ini_shape_text(const ini_shape& shape)
{
    return shape.head + shape.unit.repeated(8) + shape.tail;
}

QByteArray plain_ini_text(int size)
{
    QByteArray text = "[Setting]\n";
    // Stops after the line that reaches size, so the text may overshoot by part of a line. Values
    // wrap at 256: key_40 gets 280 % 256 = 24.
    for (int i = 0; text.size() < size; ++i)
        text += "key_" + QByteArray::number(i) + "=" + QByteArray::number(i * 7 % 256) + ",light 2,0,0,255\n";
    return text;
}
