#include "platform/notice_text.h"

#include <QCoreApplication>

namespace {

// Longer names than this wrap at their spaces: this many characters stay
// well inside the narrowest box the program shows.
constexpr int unbroken_name_length = 24;

QString unbroken(const QString& name)
{
    if (name.size() > unbroken_name_length)
        return name;
    QString kept = name;
    kept.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
    return kept;
}

} // namespace

QString quoted_names(const QStringList& names)
{
    const QString quoted = QCoreApplication::translate("notice_text", "\"%1\"");
    QStringList shown;
    for (const QString& name : names)
        shown << quoted.arg(unbroken(name));
    return shown.join(QCoreApplication::translate("notice_text", ", "));
}

QString joined_sentences(const QStringList& sentences)
{
    QString text;
    for (const QString& sentence : sentences) {
        if (!text.isEmpty() && !text.endsWith(QChar(0x3002)))
            text += QLatin1Char(' ');
        text += sentence;
    }
    return text;
}
