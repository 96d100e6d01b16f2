#include "platform/json_reader.h"

#include <QSet>
#include <QVector>

namespace {

struct nesting
{
    bool object = false;
    QSet<QByteArray> names;
};

// Offset of the first member name that repeats within its object or holds an
// escape; -1 when there is none. Works on the raw text, whether it is valid
// JSON or not, as far as it goes.
int suspicious_name_at(const QByteArray& text)
{
    QVector<nesting> levels;
    bool name_expected = false;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '"') {
            const int start = i + 1;
            bool escaped = false;
            for (i = start; i < text.size() && text.at(i) != '"'; ++i) {
                if (text.at(i) == '\\') {
                    escaped = true;
                    ++i;
                }
            }
            if (name_expected && !levels.isEmpty() && levels.last().object) {
                const QByteArray name = text.mid(start, i - start);
                if (escaped || levels.last().names.contains(name))
                    return start - 1;
                levels.last().names.insert(name);
                name_expected = false;
            }
        } else if (c == '{' || c == '[') {
            levels.append(nesting{ c == '{', {} });
            name_expected = c == '{';
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
            name_expected = false;
        } else if (c == ',') {
            name_expected = !levels.isEmpty() && levels.last().object;
        }
    }
    return -1;
}

} // namespace

QJsonDocument read_json(const QByteArray& text, QJsonParseError* error)
{
    const int at = suspicious_name_at(text);
    if (at < 0)
        return QJsonDocument::fromJson(text, error);
    if (error) {
        error->error = QJsonParseError::IllegalValue;
        error->offset = at;
    }
    return {};
}
