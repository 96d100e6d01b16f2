#include "keys/macro_caption.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

const QChar ellipsis(0x2026);
// Glues two characters: no line breaks between them.
const QChar word_joiner(0x2060);

QString missing_template()
{
    return QCoreApplication::translate("home_macro_view", "%1 (missing)");
}

// Scripts that break lines between any two characters (Japanese, Chinese)
// would split the mark across lines: its words are glued where they have
// no space. The name stays free to break.
QString unbreakable_words(const QString& text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString glued;
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0 && !text.at(i - 1).isSpace()) {
            breaks.setPosition(i);
            if (breaks.isAtBoundary())
                glued += word_joiner;
        }
        glued += text.at(i);
    }
    return glued;
}

// The caption with "%1" for the name, the mark glued.
QString glued_template(const QString& shown)
{
    const QString name = QStringLiteral("%1");
    const int at = shown.indexOf(name);
    if (at < 0)
        return unbreakable_words(shown);
    return unbreakable_words(shown.left(at)) + name + unbreakable_words(shown.mid(at + name.size()));
}

// The name's first `length` characters and "…", never half of a pair of
// surrogates, and without the spaces the cut leaves at its end.
QString cut_name(const QString& name, int length)
{
    if (length > 0 && name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length).trimmed() + ellipsis;
}

} // namespace

QString macro_caption(const QString& name, bool missing, const caption_fits& fits)
{
    const QString shown = missing ? glued_template(missing_template()) : QStringLiteral("%1");
    const auto caption = [&shown](const QString& part) { return shown.arg(part); };
    if (fits(caption(name)))
        return caption(name);
    // The longest cut that shows whole; a name that leaves no room keeps
    // "…" alone.
    int low = 0;
    int high = name.size() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(caption(cut_name(name, middle))))
            low = middle;
        else
            high = middle - 1;
    }
    return caption(cut_name(name, low));
}
