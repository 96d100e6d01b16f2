#include "app/globals.h"
#include "app/language_table.h"
#include "keys/home_launch_application_view.h"
#include "keys/home_macro_view.h"
#include "keys/home_view.h"
#include "lighting/light_effect_view.h"
#include "macros/macro_file_view.h"
#include "storage/main_left_profile.h"
#include "platform/eliding_combo.h"
#include "storage/first_run_data.h"
#include "tests/storage/storage_fixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A picture button's frame is one pixel wide; its caption keeps at least
// this much more of the face clear on each side.
constexpr int frame_edge = 1;
constexpr int clear_face = 5;

// Longer than any list on the pages is wide; macro names are allowed that
// long when imported, and a profile folder may be named so.
const QString long_name = QStringLiteral("Raid night opener with every cooldown");
const QString short_name = QStringLiteral("Macro 1");

// While it lives, the program's texts are in the language of a row of the
// language table, in the family the program asks for under it.
class language_scope
{
public:
    explicit language_scope(const language_entry& language)
        : saved_family_(ui_font_family)
        , loaded_(translator_.load(application_folder + language.translation_file))
    {
        QCoreApplication::installTranslator(&translator_);
        ui_font_family = language.font_family;
    }
    ~language_scope()
    {
        QCoreApplication::removeTranslator(&translator_);
        ui_font_family = saved_family_;
    }
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    QString saved_family_;
    bool loaded_;
};

// A first-run data folder, and the program's texts in a language of the
// language table.
class language_pages
{
public:
    explicit language_pages(int language)
        : folder_ready_(prepare_data_folder())
        , scope_(*language_for_index(language))
    {
    }
    bool ready() const { return folder_ready_ && scope_.loaded(); }

private:
    storage_fixture storage_;
    bool folder_ready_;
    language_scope scope_;
};

QString room_fault(const QPushButton* button, const QString& caption)
{
    const_cast<QPushButton*>(button)->ensurePolished();
    if (button->text() != caption)
        return QStringLiteral("\"%1\" reads \"%2\"").arg(caption, button->text());
    const int wide = QFontMetrics(button->font()).horizontalAdvance(caption);
    const int room = button->width() - 2 * (frame_edge + clear_face);
    if (wide > room)
        return QStringLiteral("\"%1\" is %2 pixels wide in %3 pixels of room").arg(caption).arg(wide).arg(room);
    return QString();
}

const eliding_combo* eliding(const QComboBox* list)
{
    return dynamic_cast<const eliding_combo*>(list);
}

} // namespace

// Every caption the pages show on a picture button and every effect name
// reads whole, in every language, with room to spare; a list entry too long
// for its list is cut with "…" and named whole in its tool tip.
class tst_caption_room : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buttons_show_their_captions_whole_data();
    void buttons_show_their_captions_whole();
    void effect_names_show_whole_data();
    void effect_names_show_whole();
    void long_names_are_cut_and_named_in_the_tip_data();
    void long_names_are_cut_and_named_in_the_tip();
    void captions_keep_their_marks_data();
    void captions_keep_their_marks();
};

void tst_caption_room::initTestCase()
{
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    current_profile_name = QStringLiteral("PROFILE 1");
}

namespace {

void add_language_rows()
{
    QTest::addColumn<int>("language");
    for (int index = 0; index < language_count; ++index)
        QTest::newRow(qPrintable(language_for_index(index)->qt_locale)) << index;
}

} // namespace

void tst_caption_room::buttons_show_their_captions_whole_data()
{
    add_language_rows();
}

// The key page's APPLY and KEY RESET, the Launch Application panel's SELECT
// FILE, the lighting page's APPLY, LED RESET and its pattern and stop
// buttons.
void tst_caption_room::buttons_show_their_captions_whole()
{
    QFETCH(int, language);
    language_pages pages(language);
    QVERIFY(pages.ready());

    home_view keys;
    home_launch_application_view launch;
    light_effect_view lighting(nullptr);
    const auto lit = [&lighting](const char* name) { return lighting.findChild<QPushButton*>(QLatin1String(name)); };
    const struct
    {
        const QPushButton* button;
        const char* context;
        const char* caption;
    } buttons[] = {
        { keys.apply_button(), "home_view", "APPLY" },
        { keys.reset_button(), "home_view", "KEY RESET" },
        { launch.select_button(), "home_launch_application_view", "SELECT FILE" },
        { lit("apply_button"), "light_effect_view", "APPLY" },
        { lit("led_reset_button"), "light_effect_view", "LED RESET" },
        { lit("pattern_add_button"), "light_effect_view", "ADD" },
        { lit("pattern_del_button"), "light_effect_view", "DEL" },
        { lit("add_stop_button"), "light_effect_view", "ADD STOP" },
        { lit("del_stop_button"), "light_effect_view", "DEL STOP" },
    };
    QStringList faults;
    for (const auto& b : buttons) {
        QVERIFY2(b.button, b.caption);
        const QString fault = room_fault(b.button, QCoreApplication::translate(b.context, b.caption));
        if (!fault.isEmpty())
            faults << fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_caption_room::effect_names_show_whole_data()
{
    add_language_rows();
}

void tst_caption_room::effect_names_show_whole()
{
    QFETCH(int, language);
    language_pages pages(language);
    QVERIFY(pages.ready());
    light_effect_view lighting(nullptr);
    const eliding_combo* list = eliding(lighting.findChild<QComboBox*>(QStringLiteral("effect_combo")));
    QVERIFY2(list, "the effect list does not cut what it cannot show");
    QCOMPARE(list->count(), 12);
    QStringList cut;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->shows_whole(list->itemText(i)))
            cut << list->itemText(i);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void tst_caption_room::long_names_are_cut_and_named_in_the_tip_data()
{
    QTest::addColumn<QString>("list_name");
    QTest::newRow("ASSIGN MACRO") << QStringLiteral("assign");
    QTest::newRow("SELECT MACRO") << QStringLiteral("select");
    QTest::newRow("SELECT PROFILE") << QStringLiteral("profile");
}

// The closed list shows the beginning of a long macro or profile name,
// ending in "…", and the whole name as its tool tip; the open list has the
// whole name as the entry's tip. A name that fits reads whole, with no tip.
// What the list reports is the whole name either way.
void tst_caption_room::long_names_are_cut_and_named_in_the_tip()
{
    QFETCH(QString, list_name);
    storage_fixture storage;
    QVERIFY(prepare_data_folder());
    storage.put(QStringLiteral("/macrofile/") + short_name + QStringLiteral(".ini"), "[Setting]\n");
    storage.put(QStringLiteral("/macrofile/") + long_name + QStringLiteral(".ini"), "[Setting]\n");
    storage.put(QStringLiteral("/PROFILE/") + long_name + QStringLiteral("/keep.txt"), "");

    home_macro_view assign;
    macro_file_view select;
    main_left_profile profiles(nullptr);
    QComboBox* list = nullptr;
    QString short_entry = short_name;
    if (list_name == QLatin1String("assign")) {
        assign.home_macro_set_def();
        list = assign.macro_list();
    } else if (list_name == QLatin1String("select")) {
        select.macro_name_combo_insert(0, short_name);
        select.macro_name_combo_insert(1, long_name);
        list = select.findChild<QComboBox*>(QStringLiteral("macro_list"));
    } else {
        list = profiles.findChild<QComboBox*>(QStringLiteral("profile_list"));
        short_entry = QStringLiteral("PROFILE 1");
    }
    const eliding_combo* shown = eliding(list);
    QVERIFY2(shown, "the list does not cut what it cannot show");
    const int long_row = list->findText(long_name);
    QVERIFY(long_row >= 0 && list->findText(short_entry) >= 0);

    list->setCurrentIndex(long_row);
    QCOMPARE(list->currentText(), long_name);
    const QString cut = shown->shown_text();
    QVERIFY2(cut.endsWith(QChar(0x2026)) && cut.size() > 4
                 && long_name.startsWith(cut.left(cut.size() - 1)),
             qPrintable(cut));
    QVERIFY2(shown->shows_whole(cut), qPrintable(cut));
    QCOMPARE(list->toolTip(), long_name);
    // Choosing a profile lists it first.
    QCOMPARE(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString(), long_name);

    list->setCurrentIndex(list->findText(short_entry));
    QCOMPARE(shown->shown_text(), short_entry);
    QCOMPARE(list->toolTip(), QString());
    QVERIFY(!list->itemData(list->currentIndex(), Qt::ToolTipRole).isValid());
}

void tst_caption_room::captions_keep_their_marks_data()
{
    add_language_rows();
}

// A caption's letters stand inside its label, with the marks over a
// capital (PADRÃO, WÄHLEN, É) and the tails under a line: a label draws one
// line of its font centred in it, or from its top, and cuts what goes out.
void tst_caption_room::captions_keep_their_marks()
{
    QFETCH(int, language);
    language_pages pages(language);
    QVERIFY(pages.ready());
    home_view keys;
    light_effect_view lighting(nullptr);
    main_left_profile profiles(nullptr);
    macro_file_view macros;
    QStringList faults;
    for (const QWidget* page : std::initializer_list<const QWidget*>{ &keys, &lighting, &profiles, &macros }) {
        for (QLabel* label : page->findChildren<QLabel*>()) {
            label->ensurePolished();
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
                continue;
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            const int top = label->alignment() & Qt::AlignTop ? room.top()
                                                               : room.top() + (room.height() - metrics.height()) / 2;
            const int baseline = top + metrics.ascent();
            const QRect ink = metrics.tightBoundingRect(label->text()).translated(0, baseline);
            if (ink.top() < room.top() || ink.bottom() > room.bottom())
                faults << QStringLiteral("%1 \"%2\": letters from %3 to %4 in %5 to %6")
                              .arg(QLatin1String(page->metaObject()->className()), label->text())
                              .arg(ink.top())
                              .arg(ink.bottom())
                              .arg(room.top())
                              .arg(room.bottom());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_caption_room)
#include "tst_caption_room.moc"
