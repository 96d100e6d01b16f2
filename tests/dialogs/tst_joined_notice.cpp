// The notice that failures of one kind share: what fails while it waits or
// is open joins it, and never opens another box inside it.
#include "platform/joined_notice.h"
#include "platform/message_box.h"
#include "tests/support/shown_text.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers every box with OK. While the first box is open, `while_open` runs
// with the event loop going, as a modal box's own loop would; the box's text
// is noted when it closes, so what joined it shows.
struct user
{
    std::function<void()> while_open;
    QStringList shown;
    int open = 0;
    int most_open = 0;

    user()
    {
        message_box::set_handler([this](const message_box::request& box) {
            most_open = std::max(most_open, ++open);
            if (shown.isEmpty() && while_open) {
                while_open();
                QCoreApplication::processEvents();
            }
            shown << box.text;
            --open;
            return QMessageBox::Ok;
        });
    }
    ~user() { message_box::set_handler({}); }
};

// A failure as the rows write it: "sentence/thing,thing/reason", or a whole
// sentence alone.
struct failure
{
    QString sentence;
    QStringList things;
    QString reason;
};

failure parse(const QString& row)
{
    const QStringList parts = row.split('/');
    if (parts.size() == 1)
        return { row, {}, {} };
    if (parts[1].isEmpty())
        return { parts[0], {}, parts[2] };
    return { parts[0] + QStringLiteral(" %1."), parts[1].split(','), parts[2] };
}

// The program's translation for a language code ("ge", "jp"), installed
// while it lives; English is the source text itself.
class language
{
public:
    explicit language(const QString& code)
    {
        if (code == QLatin1String("en"))
            return;
        loaded_ = translator_.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + QStringLiteral("/Language/") + code
                                   + QStringLiteral(".qm"));
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    ~language()
    {
        if (loaded_)
            QCoreApplication::removeTranslator(&translator_);
    }
    bool usable(const QString& code) const { return loaded_ || code == QLatin1String("en"); }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// A notice told in a language, with the user answering its box.
struct notice_in_language
{
    explicit notice_in_language(const QString& code)
        : chosen(code)
    {
    }

    language chosen;
    QObject owner;
    joined_notice* notice = new joined_notice(&owner);
    user u;
};

// The lines text wraps to in a box's label of that font and width, as the
// label breaks them.
QStringList wrapped_lines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace

class tst_joined_notice : public QObject
{
    Q_OBJECT
private slots:
    void failures_while_open_join_it_data();
    void failures_while_open_join_it();
    void many_failures_keep_the_box_short();
    void names_are_quoted_and_listed_as_the_language_does_data();
    void names_are_quoted_and_listed_as_the_language_does();
    void a_short_name_stays_on_one_line_data();
    void a_short_name_stays_on_one_line();
    void a_notice_whose_owner_goes_while_open_runs_nothing();
};

void tst_joined_notice::failures_while_open_join_it_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("while_open");   // told while the first box is open
    QTest::addColumn<QStringList>("after");        // told once it closed
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("ran");          // the failures whose steps ran, in order
    QTest::newRow("the same failure again") << "a" << QStringList { "a", "a", "a" } << QStringList()
                                            << QStringList { "a" } << QStringList { "a" };
    QTest::newRow("another failure") << "a" << QStringList { "b", "a" } << QStringList() << QStringList { "a b" }
                                     << QStringList { "a", "b" };
    QTest::newRow("a failure after the box closed") << "a" << QStringList { "a" } << QStringList { "a" }
                                                    << QStringList { "a", "a" } << QStringList { "a", "a" };
    QTest::newRow("things of one kind, the reason once")
        << "lighting of/P1/failed." << QStringList { "lighting of/P2/failed.", "lighting of/P1/failed." }
        << QStringList() << QStringList { "lighting of \"P1\", \"P2\". failed." }
        << QStringList { "lighting of/P1/failed.", "lighting of/P2/failed." };
    QTest::newRow("two kinds share the reason")
        << "lighting of/P1/failed."
        << QStringList { "colours of/P1,P2/failed.", "colours of/P3/failed.", "lighting of/P3/failed." }
        << QStringList() << QStringList { "lighting of \"P1\", \"P3\". colours of \"P1\", \"P2\", \"P3\". failed." }
        << QStringList { "lighting of/P1/failed.", "colours of/P1,P2/failed.", "colours of/P3/failed.",
                         "lighting of/P3/failed." };
    QTest::newRow("sentences without things, the reason once")
        << "a//then." << QStringList { "b//then.", "a//then." } << QStringList { "b//then." }
        << QStringList { "a b then.", "b then." } << QStringList { "a//then.", "b//then.", "b//then." };
    QTest::newRow("sentences ending in an ideographic full stop run on")
        << QString::fromUtf8("あ。//い。") << QStringList { QString::fromUtf8("う。//い。"), QStringLiteral("b//then.") }
        << QStringList() << QStringList { QString::fromUtf8("あ。う。b い。then.") }
        << QStringList { QString::fromUtf8("あ。//い。"), QString::fromUtf8("う。//い。"), QStringLiteral("b//then.") };
    QTest::newRow("two reasons") << "lighting of/P1/failed." << QStringList { "b//then." } << QStringList()
                                 << QStringList { "lighting of \"P1\". b failed. then." }
                                 << QStringList { "lighting of/P1/failed.", "b//then." };
}

// Whatever is told while the box is open, one box is open at a time, each
// thing once in the sentence of its kind and each reason once after them;
// what the failures ask to be done once it closed runs then, once per
// failure that told something new, in order.
void tst_joined_notice::failures_while_open_join_it()
{
    QFETCH(QString, first);
    QFETCH(QStringList, while_open);
    QFETCH(QStringList, after);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, ran);
    QObject owner;
    auto* notice = new joined_notice(&owner);
    user u;
    QStringList steps;
    const auto tell = [&](const QString& row) {
        const failure told = parse(row);
        notice->tell(told.sentence, told.things, told.reason, [&steps, row] { steps << row; });
    };
    u.while_open = [&] {
        QVERIFY(notice->pending());
        for (const QString& row : while_open)
            tell(row);
    };
    tell(first);
    QTRY_VERIFY(!notice->pending());
    for (const QString& row : after)
        tell(row);
    QTRY_VERIFY(!notice->pending());
    QCOMPARE(u.shown, shown);
    QCOMPARE(steps, ran);
    QCOMPARE(u.most_open, 1);
}

// Twelve profiles failing in two ways while the box is open (a switch
// through every profile by hot key, again and again) make it no taller than
// the list of their names wraps to: the sentences and the reason are said
// once.
void tst_joined_notice::many_failures_keep_the_box_short()
{
    QObject owner;
    auto* notice = new joined_notice(&owner);
    user u;
    const QString reason = QStringLiteral("Writing failed (write-protected, or the disk is full). The page and the "
                                          "keyboard show what was saved before.");
    const auto tell = [&](int profile) {
        const QString name = QStringLiteral("PROFILE %1").arg(profile);
        notice->tell(QStringLiteral("Not saved: the lighting of %1 (lightfile/light_apply.ini)."), { name }, reason);
        notice->tell(QStringLiteral("Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini)."), { name },
                     reason);
    };
    u.while_open = [&] {
        for (int profile = 2; profile <= 12; ++profile)
            tell(profile);
    };
    tell(1);
    QTRY_VERIFY(!notice->pending());
    // And one profile alone, once the box closed.
    tell(1);
    QTRY_VERIFY(!notice->pending());
    QCOMPARE(u.shown.size(), 2);

    // The box as the user sees it, with twelve profiles and with one: the
    // eleven names more in each of the two lists take what lines they fill,
    // and one more each where a list ends.
    message_box::request request;
    request.text = u.shown[0];
    const shown_text twelve_profiles = show_text(request);
    request.text = u.shown[1];
    const shown_text one_profile = show_text(request);
    QVERIFY(one_profile.lines > 0 && twelve_profiles.lines > 0);
    QString more_names;
    for (int profile = 2; profile <= 12; ++profile)
        more_names += QStringLiteral(", \"PROFILE %1\"").arg(profile);
    const int name_lines =
        QFontMetrics(twelve_profiles.font).horizontalAdvance(more_names + more_names) / twelve_profiles.width + 2;
    QVERIFY2(twelve_profiles.lines <= one_profile.lines + name_lines,
             qPrintable(QStringLiteral("%1 lines for one profile, %2 for twelve, whose names fill %3")
                            .arg(one_profile.lines)
                            .arg(twelve_profiles.lines)
                            .arg(name_lines)));
}

void tst_joined_notice::names_are_quoted_and_listed_as_the_language_does_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    // A short name keeps its space from breaking the line (a no-break
    // space, U+00A0); a long one keeps its spaces.
    const QString long_name = QStringLiteral("The profile for long evenings");
    const QString profile_1 = QString::fromUtf8("PROFILE\u00a01");
    const auto row = [&](const char* code, const QString& open, const QString& close, const QString& separator) {
        QTest::newRow(code) << code
                            << QStringLiteral("Not saved: ") + open + profile_1 + close + separator + open + long_name
                                   + close + QLatin1Char('.');
    };
    const QString nbsp(QChar::Nbsp);
    row("en", "\"", "\"", ", ");
    row("ge", QString::fromUtf8("„"), QString::fromUtf8("“"), ", ");
    row("fr", QString::fromUtf8("«") + nbsp, nbsp + QString::fromUtf8("»"), ", ");
    row("es", QString::fromUtf8("«"), QString::fromUtf8("»"), ", ");
    row("kr", "\"", "\"", ", ");
    row("jp", QString::fromUtf8("「"), QString::fromUtf8("」"), QString::fromUtf8("、"));
    row("cn", QString::fromUtf8("“"), QString::fromUtf8("”"), QString::fromUtf8("、"));
    row("tc", QString::fromUtf8("「"), QString::fromUtf8("」"), QString::fromUtf8("、"));
}

// The names of the things not saved are quoted and listed the way the
// rest of the language's notices quote names.
void tst_joined_notice::names_are_quoted_and_listed_as_the_language_does()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    notice_in_language t(code);
    QVERIFY(t.chosen.usable(code));
    t.notice->tell(QStringLiteral("Not saved: %1."), { QStringLiteral("PROFILE 1") }, {});
    t.notice->tell(QStringLiteral("Not saved: %1."), { QStringLiteral("The profile for long evenings") }, {});
    QTRY_VERIFY(!t.notice->pending());
    QCOMPARE(t.u.shown, QStringList { shown });
}

void tst_joined_notice::a_short_name_stays_on_one_line_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "ge";
    QTest::newRow("French") << "fr";
    QTest::newRow("Japanese") << "jp";
}

// Twelve profiles whose lighting and colours were not saved, in the box as
// the program shows it: wherever the lines wrap, at the box's width or any
// narrower one the box may take on another screen or with another font, no
// "PROFILE n" is split over two of them.
void tst_joined_notice::a_short_name_stays_on_one_line()
{
    QFETCH(QString, code);
    notice_in_language t(code);
    QVERIFY(t.chosen.usable(code));
    const auto translated = [](const char* source) { return QCoreApplication::translate("light_control_view", source); };
    for (int profile = 1; profile <= 12; ++profile) {
        const QStringList name { QStringLiteral("PROFILE %1").arg(profile) };
        const QString reason = translated("Writing failed (write-protected, or the disk is full). The page and the "
                                          "keyboard show what was saved before.");
        t.notice->tell(translated("Not saved: the lighting of %1 (lightfile/light_apply.ini)."), name, reason);
        t.notice->tell(translated("Not saved: the custom colours of %1 (lightfile/CUSTOMIZED.ini)."), name, reason);
    }
    QTRY_VERIFY(!t.notice->pending());
    QCOMPARE(t.u.shown.size(), 1);

    message_box::request request;
    request.text = t.u.shown.first();
    const shown_text shown = show_text(request);
    QVERIFY(shown.lines > 1);
    static const QRegularExpression name(QStringLiteral("PROFILE[ \u00a0]\\d+"));
    QStringList names;
    for (auto match = name.globalMatch(request.text); match.hasNext();)
        names << match.next().captured();
    QCOMPARE(names.size(), 24);
    for (int width = shown.width / 2; width <= shown.width; ++width) {
        const QStringList lines = wrapped_lines(request.text, shown.font, width);
        for (const QString& found : names) {
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.contains(found); }),
                     qPrintable(QStringLiteral("\"%1\" is split at %2 pixels:\n%3")
                                    .arg(found)
                                    .arg(width)
                                    .arg(lines.join(QLatin1Char('\n')))));
        }
    }
}

void tst_joined_notice::a_notice_whose_owner_goes_while_open_runs_nothing()
{
    auto owner = std::make_unique<QObject>();
    QPointer<joined_notice> notice = new joined_notice(owner.get());
    user u;
    bool ran = false;
    u.while_open = [&owner] { owner.reset(); };
    notice->tell("a", {}, {}, [&ran] { ran = true; });
    QTRY_VERIFY(notice.isNull());
    QCOMPARE(u.shown, QStringList { "a" });
    QVERIFY(!ran);
}

QTEST_MAIN(tst_joined_notice)
#include "tst_joined_notice.moc"
