/*
 * Drives the twelve lighting effect panels through shared tables, so most tests are written once
 * and run per panel. A data row carries a panel's class name; kind_of turns it into a factory and
 * a signal, and panel_under_test builds the panel on a page of its own and records the codes it
 * emits. Tests then click, drag or restore values and compare the recorded codes, the style sheets
 * of children found by object name, or grabbed pixels. Panels depend on two globals: the picture
 * folder, set once before all tests, and the font family, reset before each and changed before a
 * panel is built or retranslated.
 */
#include "app/globals.h"
#include "lighting/effects/light_arrow_view.h"
#include "lighting/effects/light_cpu_view.h"
#include "lighting/effects/light_gyrate_view.h"
#include "lighting/effects/light_marquee_view.h"
#include "lighting/effects/light_music_view.h"
#include "lighting/effects/light_pulse_view.h"
#include "lighting/effects/light_rain_view.h"
#include "lighting/effects/light_reactive_view.h"
#include "lighting/effects/light_ripple_view.h"
#include "lighting/effects/light_spectrum_view.h"
#include "lighting/effects/light_static_view.h"
#include "lighting/effects/light_wave_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// How a test reaches one panel: its class name, how to build it, its one
// signal and the geometry it gives itself.
struct panel_kind
{
    // Also the key of the other tables here, the value expected from the meta-object and the
    // translation context of the panel's captions, so it has to match the class name exactly.
    const char* name;
    // The given parent becomes the owner of the new panel.
    std::function<QWidget*(QWidget*)> make;
    // Kept as the text the SIGNAL macro makes, so signals with different names in different
    // classes fit one field. The text is matched only at run time, when the spy connects.
    const char* signal;
    QRect geometry;
};

// Wraps a constructor in one common function type, which lets panels of unrelated names stand in
// the same table. The lambda captures nothing.
template <typename Panel>
std::function<QWidget*(QWidget*)> maker()
{
    return [](QWidget* parent) { return new Panel(parent); };
}

// Built on the first call and kept until the program ends, so references into the table stay valid
// for every caller.
const QVector<panel_kind>& panel_kinds()
{
    static const QVector<panel_kind> kinds{
        { "light_static_view", maker<light_static_view>(), SIGNAL(effect_static_mode_change(int)), { 0, 0, 475, 220 } },
        { "light_pulse_view", maker<light_pulse_view>(), SIGNAL(effect_plus_mode_change(int)), { 0, 0, 960, 620 } },
        { "light_wave_view", maker<light_wave_view>(), SIGNAL(effect_wave_mode_change(int)), { 0, 0, 475, 220 } },
        { "light_gyrate_view", maker<light_gyrate_view>(), SIGNAL(effect_gyrate_mode_change(int)), { 0, 0, 960, 360 } },
        { "light_spectrum_view", maker<light_spectrum_view>(), SIGNAL(effect_spectrum_mode_change(int)), { 0, 0, 475, 220 } },
        { "light_reactive_view", maker<light_reactive_view>(), SIGNAL(effect_reactive_mode_change(int)), { 0, 0, 475, 220 } },
        { "light_arrow_view", maker<light_arrow_view>(), SIGNAL(effect_arrow_mode_change(int)), { 0, 0, 475, 220 } },
        { "light_ripple_view", maker<light_ripple_view>(), SIGNAL(effect_ripple_mode_change(int)), { 0, 0, 475, 220 } },
        { "light_rain_view", maker<light_rain_view>(), SIGNAL(effect_rain_mode_change(int)), { 0, 0, 475, 220 } },
        { "light_marquee_view", maker<light_marquee_view>(), SIGNAL(effect_marquee_mode_change(int)), { 0, 0, 475, 220 } },
        { "light_music_view", maker<light_music_view>(), SIGNAL(effect_music_mode_change(int)), { 0, 0, 960, 360 } },
        { "light_cpu_view", maker<light_cpu_view>(), SIGNAL(effect_cpu_mode_change(int)), { 0, 0, 475, 220 } },
    };
    return kinds;
}

// Looks through the table in order. qFatal ends the program, so an unknown name never reaches the
// end of the function without a value.
const panel_kind& kind_of(const QString& name)
{
    for (const panel_kind& kind : panel_kinds()) {
        if (name == QLatin1String(kind.name))
            return kind;
    }
    qFatal("unknown panel %s", qPrintable(name));
}

// A panel under a page of its own, shown, with a spy on its signal.
struct panel_under_test
{
    // The initialisers run in the order the members are declared: the page, the panel as its
    // child, then the spy on the panel. Anything a panel emitted inside its own constructor would
    // therefore not be recorded.
    explicit panel_under_test(const QString& name, const QString& page_style = QString())
        : page(styled_page(page_style))
        , panel(kind_of(name).make(page.get()))
        , codes(panel, kind_of(name).signal)
    {
        // As large as the largest panel in the table, so no panel is cut off by its page. Children
        // count as visible only once the page is shown.
        page->resize(960, 620);
        page->show();
    }

    // Static because it runs while the members are still being initialised. The style is set
    // before the panel exists, so the panel is created under it.
    static QWidget* styled_page(const QString& style)
    {
        auto* widget = new QWidget;
        widget->setStyleSheet(style);
        return widget;
    }

    // Returns the codes since the last call and empties the record, so each check sees only what
    // happened after the previous one. The clearing has to follow the loop that reads the calls.
    QList<int> sent()
    {
        QList<int> values;
        for (const QList<QVariant>& call : qAsConst(codes))
            values.append(call.at(0).toInt());
        codes.clear();
        return values;
    }

    // findChild is silent when nothing matches, so the warning puts the missing name into the test
    // log before null is returned.
    template <typename T>
    T* child(const QString& name) const
    {
        T* found = panel->findChild<T*>(name);
        if (!found)
            qWarning("no child %s", qPrintable(name));
        return found;
    }

    // Owns the panel through the Qt parent link, so the panel pointer below is never deleted by
    // hand. Members go in reverse order, which ends the spy before the panel it listens to.
    std::unique_ptr<QWidget> page;
    QWidget* panel;
    QSignalSpy codes;
};

// Whether a button is lit is read from its style sheet, as the buttons show their choice by
// picture and not by a checked state. Both the leading border-image rule and the file name of the
// lit picture must be there.
bool is_lit(const QPushButton* button)
{
    return button->styleSheet().startsWith(QStringLiteral("border-image: url(\""))
           && button->styleSheet().contains(QStringLiteral("out on_573.490.png"));
}

// Object names of the lit buttons among the given ones.
QStringList lit_among(const panel_under_test& t, const QStringList& buttons)
{
    QStringList lit;
    for (const QString& name : buttons) {
        if (is_lit(t.child<QPushButton>(name)))
            lit.append(name);
    }
    return lit;
}

// Each panel's option rows, by the buttons' object names.
const QMap<QString, QVector<QStringList>>& option_rows()
{
    const QStringList fan{ "effect_vyro_link_btn_function", "effect_vyro_unlink_btn_function" };
    static const QMap<QString, QVector<QStringList>> rows{
        { "light_static_view", { { "effect_btn_full_function", "effect_btn_customized_function" }, fan } },
        { "light_pulse_view",
          { { "effect_btn_full_function", "effect_btn_random_function", "effect_btn_customized_function" }, fan } },
        { "light_wave_view",
          { { "effect_btn_right_function", "effect_btn_left_function", "effect_btn_up_function", "effect_btn_down_function" },
            fan } },
        { "light_gyrate_view", { { "effect_btn_clockwise_function", "effect_btn_counterclockwise_function" }, fan } },
        { "light_spectrum_view", { fan } },
        { "light_reactive_view",
          { { "effect_btn_full_function", "effect_zones_customized_btn_function", "effect_zones_reserve_btn_function" } } },
        { "light_arrow_view", { { "effect_zones_full_function", "effect_zones_customized_function" } } },
        { "light_ripple_view", { { "effect_btn_full_function", "effect_btn_customized_function" } } },
        { "light_rain_view", { { "effect_btn_full_function", "effect_zones_random_btn_function" } } },
        { "light_marquee_view",
          { { "effect_zones_full_btn_function", "effect_zones_random_btn_function" },
            { "effect_direction_up_btn_function", "effect_direction_down_btn_function" }, fan } },
        { "light_music_view",
          { { "effect_zones_music_1_btn_function", "effect_zones_music_2_btn_function", "effect_zones_music_3_btn_function" },
            fan } },
        { "light_cpu_view", { fan } },
    };
    return rows;
}

// Gives the row a button belongs to, or an empty list when the panel or the button is unknown.
QStringList row_of(const QString& panel, const QString& button)
{
    for (const QStringList& row : option_rows().value(panel)) {
        if (row.contains(button))
            return row;
    }
    return {};
}

// A translation that knows the texts of one context only, each in lower
// case, so they stay as narrow as the originals.
class lower_case_translator : public QTranslator
{
public:
    explicit lower_case_translator(const QString& context)
        : context_(context)
    {
    }
    // A null string means "not known here", and Qt then falls back to the source text. A caption
    // looked up under the wrong context thus stays in upper case and can be told apart: "FULL"
    // becomes "full" only in the right one.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return context_ == QLatin1String(context) ? QString::fromUtf8(source).toLower() : QString();
    }
    // A QTranslator without a loaded file reports itself as empty. This one makes its texts on the
    // fly, so it has to say otherwise.
    bool isEmpty() const override { return false; }

private:
    QString context_;
};

// QColor built from a QRgb value ignores the alpha part, so the result is opaque.
QColor pixel_at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

// QtTest calls initTestCase once and init before every test and every data row. A slot ending in
// _data fills the table for the test of the same name.
class tst_effect_panels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void construction_data();
    void construction();
    void option_button_sends_its_code_data();
    void option_button_sends_its_code();
    void pressing_the_lit_button_sends_again();
    void slider_moves_send_codes_data();
    void slider_moves_send_codes();
    void highlight_operations_send_nothing_data();
    void highlight_operations_send_nothing();
    void marquee_fan_link_row_stays_hidden();
    void retranslation_sets_every_caption_again_data();
    void retranslation_sets_every_caption_again();
    void every_caption_has_a_translation_data();
    void every_caption_has_a_translation();
    void swatch_selection_and_colour_picks_data();
    void swatch_selection_and_colour_picks();
    void music_click_between_swatches_lets_go();
    void music_color_def_restores_rows_and_selection();
    void temperature_unit_toggle();
    void temperature_source_slots();
    void panels_show_their_pictures();
    void captions_fit_their_boxes_data();
    void captions_fit_their_boxes();
};

// Paths are made by plain joining, as in application_folder + "Image/...", so the folder must end
// in a slash. A failure here makes QtTest skip the whole suite.
void tst_effect_panels::initTestCase()
{
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    // A style sheet that names a missing picture is still accepted, and checks on its text would
    // pass. Looking for one real file first keeps such runs from seeming to work.
    QVERIFY2(QFile::exists(application_folder + "Image/eff/fully_lighted/UI-Design-2016_Keyboard_out on_573.490.png"),
             "the program's pictures are drawn before the tests run");
}

// Some tests replace the global family, so it is put back before each data row. The panel built
// next then starts from a known font.
void tst_effect_panels::init()
{
    ui_font_family = QStringLiteral("DejaVu Sans");
}

// Holds the state of a fresh panel. The lit buttons are listed in row order, one per row, and an
// empty slider list means the panel must have no slider at all.
void tst_effect_panels::construction_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QStringList>("sliders");

    const QStringList speed{ "effect_speed_slider_function" };
    // The spelling is that of the slider's object name, by which it is looked up, so both have to
    // change together.
    const QStringList brightness{ "effect_brigtness_slider_function" };
    const QStringList both = speed + brightness;
    const QString unlink = "effect_vyro_unlink_btn_function";
    QTest::newRow("Static") << "light_static_view" << QStringList{ "effect_btn_full_function", unlink } << brightness;
    QTest::newRow("Pulse") << "light_pulse_view" << QStringList{ "effect_btn_full_function", unlink } << speed;
    QTest::newRow("Wave") << "light_wave_view" << QStringList{ "effect_btn_right_function", unlink } << both;
    QTest::newRow("Spiral Rainbow") << "light_gyrate_view" << QStringList{ "effect_btn_clockwise_function", unlink } << both;
    QTest::newRow("Spectrum Cycling") << "light_spectrum_view" << QStringList{ unlink } << both;
    QTest::newRow("Reactive") << "light_reactive_view" << QStringList{ "effect_btn_full_function" }
                              << QStringList{ "effect_time_slider_function" };
    QTest::newRow("Flow") << "light_arrow_view" << QStringList{ "effect_zones_full_function" } << both;
    QTest::newRow("Ripple") << "light_ripple_view" << QStringList{ "effect_btn_full_function" } << both;
    QTest::newRow("Randrop") << "light_rain_view" << QStringList{ "effect_btn_full_function" } << both;
    QTest::newRow("Snake Marquee") << "light_marquee_view"
                                   << QStringList{ "effect_zones_full_btn_function", "effect_direction_up_btn_function", unlink }
                                   << both;
    QTest::newRow("Sound Control") << "light_music_view" << QStringList{ "effect_zones_music_1_btn_function", unlink }
                                   << QStringList{};
    QTest::newRow("System Temperature") << "light_cpu_view" << QStringList{ unlink } << QStringList{};
}

// Each panel places itself, lights its first choices, puts every slider at
// 4 and draws its 20 × 20 buttons with the picture and without text.
void tst_effect_panels::construction()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, lit);
    QFETCH(QStringList, sliders);

    panel_under_test t(panel);
    QCOMPARE(t.panel->geometry(), kind_of(panel).geometry);
    QCOMPARE(t.panel->metaObject()->className(), panel.toLatin1());

    // The rows are joined into one list, so a second lit button or a row with none makes the
    // comparison below fail.
    QStringList all_buttons;
    for (const QStringList& row : option_rows().value(panel))
        all_buttons += row;
    QCOMPARE(lit_among(t, all_buttons), lit);
    for (const QString& name : all_buttons) {
        const QPushButton* button = t.child<QPushButton>(name);
        QCOMPARE(button->size(), QSize(20, 20));
        QVERIFY(button->text().isEmpty());
        // In a dialog a default or auto-default button is pressed by Enter, which here would send
        // a code without a click.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QVERIFY(button->styleSheet().contains(application_folder + "Image/eff/fully_lighted/"));
        QVERIFY(button->styleSheet().contains("background:transparent;"));
    }

    const QList<QSlider*> found = t.panel->findChildren<QSlider*>();
    // Comparing the counts first catches a slider the table does not name; the loop after it looks
    // up just the named ones.
    QCOMPARE(found.size(), sliders.size());
    for (const QString& name : sliders) {
        const QSlider* slider = t.child<QSlider>(name);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->size(), QSize(130, 10));
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 4);
        QCOMPARE(slider->value(), 4);
    }
    // The spy was attached before the page was shown, so this covers showing and laying out the
    // panel, not its constructor.
    QVERIFY(t.sent().isEmpty());
}

// The codes belong to the buttons, not to their positions: in the wave row right stands first yet
// sends 1, and left sends 0. The marquee direction starts at 10, which keeps it apart from the
// zones 0 and 1 on the same signal.
void tst_effect_panels::option_button_sends_its_code_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");

    const struct {
        const char* panel;
        const char* button;
        int code;
    } rows[] = {
        { "light_static_view", "effect_btn_full_function", 0 },
        { "light_static_view", "effect_btn_customized_function", 1 },
        { "light_pulse_view", "effect_btn_full_function", 0 },
        { "light_pulse_view", "effect_btn_random_function", 1 },
        { "light_pulse_view", "effect_btn_customized_function", 2 },
        { "light_wave_view", "effect_btn_left_function", 0 },
        { "light_wave_view", "effect_btn_right_function", 1 },
        { "light_wave_view", "effect_btn_up_function", 2 },
        { "light_wave_view", "effect_btn_down_function", 3 },
        { "light_gyrate_view", "effect_btn_clockwise_function", 0 },
        { "light_gyrate_view", "effect_btn_counterclockwise_function", 1 },
        { "light_reactive_view", "effect_btn_full_function", 0 },
        { "light_reactive_view", "effect_zones_customized_btn_function", 1 },
        { "light_reactive_view", "effect_zones_reserve_btn_function", 2 },
        { "light_arrow_view", "effect_zones_full_function", 0 },
        { "light_arrow_view", "effect_zones_customized_function", 1 },
        { "light_ripple_view", "effect_btn_full_function", 0 },
        { "light_ripple_view", "effect_btn_customized_function", 1 },
        { "light_rain_view", "effect_btn_full_function", 0 },
        { "light_rain_view", "effect_zones_random_btn_function", 1 },
        { "light_marquee_view", "effect_zones_full_btn_function", 0 },
        { "light_marquee_view", "effect_zones_random_btn_function", 1 },
        { "light_marquee_view", "effect_direction_up_btn_function", 10 },
        { "light_marquee_view", "effect_direction_down_btn_function", 11 },
        { "light_music_view", "effect_zones_music_1_btn_function", 0 },
        { "light_music_view", "effect_zones_music_2_btn_function", 1 },
        { "light_music_view", "effect_zones_music_3_btn_function", 2 },
    };
    // addRow formats the row's name from panel and button. The text values are converted to
    // QString when streamed, which is why plain character pointers fit the QString columns.
    for (const auto& row : rows)
        QTest::addRow("%s %s", row.panel, row.button) << row.panel << row.button << row.code;
    // The link pair sends the same codes wherever it is shown, 51 for link and 50 for unlink, so
    // the rows are generated. The marquee panel is left out because it keeps the pair hidden.
    for (const char* panel : { "light_static_view", "light_pulse_view", "light_wave_view", "light_gyrate_view",
                               "light_spectrum_view", "light_music_view", "light_cpu_view" }) {
        QTest::addRow("%s link", panel) << panel << "effect_vyro_link_btn_function" << 51;
        QTest::addRow("%s unlink", panel) << panel << "effect_vyro_unlink_btn_function" << 50;
    }
}

// A click lights the button, puts out the rest of its row and sends the
// button's code once.
void tst_effect_panels::option_button_sends_its_code()
{
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(int, code);

    panel_under_test t(panel);
    const QStringList row = row_of(panel, button);
    // Light another button of the row first, so the click has to move it.
    const QString other = row.first() == button ? row.last() : row.first();
    QTest::mouseClick(t.child<QPushButton>(other), Qt::LeftButton);
    // Throws away the code of the preparing click, so the next check counts only the click under
    // test.
    t.sent();

    QTest::mouseClick(t.child<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(t.sent(), QList<int>{ code });
    QCOMPARE(lit_among(t, row), QStringList{ button });
}

// Buttons send on every click, even when the choice does not change. In the ripple panel the first
// button is already lit after construction, and pressing it still sends 0. Sliders behave
// differently and stay silent when the value is unchanged.
void tst_effect_panels::pressing_the_lit_button_sends_again()
{
    panel_under_test t("light_gyrate_view");
    QPushButton* counter = t.child<QPushButton>("effect_btn_counterclockwise_function");
    QTest::mouseClick(counter, Qt::LeftButton);
    QTest::mouseClick(counter, Qt::LeftButton);
    QCOMPARE(t.sent(), (QList<int>{ 1, 1 }));

    panel_under_test ripple("light_ripple_view");
    QTest::mouseClick(ripple.child<QPushButton>("effect_btn_full_function"), Qt::LeftButton);
    QCOMPARE(ripple.sent(), QList<int>{ 0 });
}

// A slider code is the base plus the position 0 to 4, so speed covers 30 to 34 and brightness 40
// to 44 without overlap. The reactive panel's time slider uses the speed setter and the speed
// range.
void tst_effect_panels::slider_moves_send_codes_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("base");

    const struct {
        const char* panel;
        const char* slider;
        const char* setter;
        int base;
    } rows[] = {
        { "light_static_view", "effect_brigtness_slider_function", "set_brightness_slider", 40 },
        { "light_pulse_view", "effect_speed_slider_function", "set_speed_slider", 30 },
        { "light_wave_view", "effect_speed_slider_function", "set_speed_slider", 30 },
        { "light_wave_view", "effect_brigtness_slider_function", "set_brightness_slider", 40 },
        { "light_gyrate_view", "effect_speed_slider_function", "set_speed_slider", 30 },
        { "light_gyrate_view", "effect_brigtness_slider_function", "set_brightness_slider", 40 },
        { "light_spectrum_view", "effect_speed_slider_function", "set_speed_slider", 30 },
        { "light_spectrum_view", "effect_brigtness_slider_function", "set_brightness_slider", 40 },
        { "light_reactive_view", "effect_time_slider_function", "set_speed_slider", 30 },
        { "light_arrow_view", "effect_speed_slider_function", "set_speed_slider", 30 },
        { "light_arrow_view", "effect_brigtness_slider_function", "set_brightness_slider", 40 },
        { "light_ripple_view", "effect_speed_slider_function", "set_speed_slider", 30 },
        { "light_ripple_view", "effect_brigtness_slider_function", "set_brightness_slider", 40 },
        { "light_rain_view", "effect_speed_slider_function", "set_speed_slider", 30 },
        { "light_rain_view", "effect_brigtness_slider_function", "set_brightness_slider", 40 },
        { "light_marquee_view", "effect_speed_slider_function", "set_speed_slider", 30 },
        { "light_marquee_view", "effect_brigtness_slider_function", "set_brightness_slider", 40 },
    };
    for (const auto& row : rows)
        QTest::addRow("%s %s", row.panel, row.setter) << row.panel << row.slider << row.setter << row.base;
}

namespace {

// The panels' slider setters, reached by name.
void call_setter(QWidget* panel, const QString& setter, int value)
{
    const bool speed = setter == QLatin1String("set_speed_slider");
    if (auto* p = qobject_cast<light_static_view*>(panel))
        p->set_brightness_slider(value);
    else if (auto* p = qobject_cast<light_pulse_view*>(panel))
        p->set_speed_slider(value);
    else if (auto* p = qobject_cast<light_wave_view*>(panel))
        speed ? p->set_speed_slider(value) : p->set_brightness_slider(value);
    else if (auto* p = qobject_cast<light_gyrate_view*>(panel))
        speed ? p->set_speed_slider(value) : p->set_brightness_slider(value);
    else if (auto* p = qobject_cast<light_spectrum_view*>(panel))
        speed ? p->set_speed_slider(value) : p->set_brightness_slider(value);
    else if (auto* p = qobject_cast<light_reactive_view*>(panel))
        p->set_speed_slider(value);
    else if (auto* p = qobject_cast<light_arrow_view*>(panel))
        speed ? p->set_speed_slider(value) : p->set_brightness_slider(value);
    else if (auto* p = qobject_cast<light_ripple_view*>(panel))
        speed ? p->set_speed_slider(value) : p->set_brightness_slider(value);
    else if (auto* p = qobject_cast<light_rain_view*>(panel))
        speed ? p->set_speed_slider(value) : p->set_brightness_slider(value);
    else if (auto* p = qobject_cast<light_marquee_view*>(panel))
        speed ? p->set_speed_slider(value) : p->set_brightness_slider(value);
    else
        QFAIL("no slider setter");
}

} // namespace

// A user's move and a restore alike send 30 + value or 40 + value when the
// value changes, and nothing when it stays; restored values are held to 0..4.
void tst_effect_panels::slider_moves_send_codes()
{
    QFETCH(QString, panel);
    QFETCH(QString, slider);
    QFETCH(QString, setter);
    QFETCH(int, base);

    panel_under_test t(panel);
    QSlider* moved = t.child<QSlider>(slider);
    // triggerAction moves the slider the way a user would. From the starting value 4 one step down
    // gives 3 and the jump to the minimum gives 0, so a speed slider sends 33 and then 30.
    moved->triggerAction(QAbstractSlider::SliderSingleStepSub);
    moved->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(t.sent(), (QList<int>{ base + 3, base + 0 }));

    call_setter(t.panel, setter, 1);
    QCOMPARE(moved->value(), 1);
    QCOMPARE(t.sent(), QList<int>{ base + 1 });
    // Restoring the value already shown must not send, or loading a record would repeat codes.
    call_setter(t.panel, setter, 1);
    QVERIFY(t.sent().isEmpty());
    // 5 is held to 4, which still differs from the current 1, so base + 4 is sent: 34 for speed,
    // 44 for brightness. In the same way -3 becomes 0.
    call_setter(t.panel, setter, 5);
    QCOMPARE(moved->value(), 4);
    QCOMPARE(t.sent(), QList<int>{ base + 4 });
    call_setter(t.panel, setter, -3);
    QCOMPARE(t.sent(), QList<int>{ base + 0 });
}

// The values here are those of a saved record and need not equal the codes a click sends. For the
// wave panel 0 to 3 mean up, down, left, right, while clicks send 2, 3, 0, 1. The marquee
// direction takes 1 for down, where a click sends 11.
void tst_effect_panels::highlight_operations_send_nothing_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("lit");   // empty: none of the row

    const struct {
        const char* panel;
        const char* operation;
        int value;
        const char* lit;
    } rows[] = {
        { "light_static_view", "static_change_function", 1, "effect_btn_customized_function" },
        { "light_static_view", "static_change_function", 0, "effect_btn_full_function" },
        { "light_static_view", "static_change_function", 2, "" },
        { "light_pulse_view", "plus_change_function", 1, "effect_btn_random_function" },
        { "light_pulse_view", "plus_change_function", 2, "effect_btn_customized_function" },
        { "light_wave_view", "wave_change_function", 0, "effect_btn_up_function" },
        { "light_wave_view", "wave_change_function", 1, "effect_btn_down_function" },
        { "light_wave_view", "wave_change_function", 2, "effect_btn_left_function" },
        { "light_wave_view", "wave_change_function", 3, "effect_btn_right_function" },
        { "light_wave_view", "wave_change_function", 5, "" },
        { "light_gyrate_view", "gyrate_change_function", 1, "effect_btn_counterclockwise_function" },
        { "light_gyrate_view", "gyrate_change_function", -1, "" },
        { "light_reactive_view", "reactive_change_function", 2, "effect_zones_reserve_btn_function" },
        { "light_reactive_view", "reactive_change_function", 1, "effect_zones_customized_btn_function" },
        { "light_arrow_view", "arrow_change_function", 1, "effect_zones_customized_function" },
        { "light_arrow_view", "arrow_change_function", 3, "" },
        { "light_ripple_view", "ripple_change_function", 1, "effect_btn_customized_function" },
        { "light_ripple_view", "ripple_change_function", 5, "" },
        { "light_rain_view", "rain_change_function", 1, "effect_zones_random_btn_function" },
        { "light_rain_view", "rain_change_function", 2, "" },
        { "light_marquee_view", "marquee_change_function", 1, "effect_zones_random_btn_function" },
        { "light_marquee_view", "marquee_change_direction_function", 1, "effect_direction_down_btn_function" },
        { "light_marquee_view", "marquee_change_direction_function", 2, "" },
        { "light_music_view", "music_change_function", 2, "effect_zones_music_3_btn_function" },
        { "light_music_view", "music_change_function", 1, "effect_zones_music_2_btn_function" },
        { "light_music_view", "music_change_function", 3, "" },
    };
    for (const auto& row : rows)
        QTest::addRow("%s(%d)", row.operation, row.value) << row.panel << row.operation << row.value << row.lit;
}

namespace {

// Runs a highlight operation and returns the buttons of the row it acts on.
QStringList call_highlight(const QString& panel_name, QWidget* panel, const QString& operation, int value)
{
    // value() returns a copy; binding it to a const reference keeps that copy alive until the
    // function ends.
    const QVector<QStringList>& rows = option_rows().value(panel_name);
    // Each of these panels has one highlight operation, so the operation's name matters only for
    // the marquee panel, which has two.
    if (auto* p = qobject_cast<light_static_view*>(panel))
        p->static_change_function(value);
    else if (auto* p = qobject_cast<light_pulse_view*>(panel))
        p->plus_change_function(value);
    else if (auto* p = qobject_cast<light_wave_view*>(panel))
        p->wave_change_function(value);
    else if (auto* p = qobject_cast<light_gyrate_view*>(panel))
        p->gyrate_change_function(value);
    else if (auto* p = qobject_cast<light_reactive_view*>(panel))
        p->reactive_change_function(value);
    else if (auto* p = qobject_cast<light_arrow_view*>(panel))
        p->arrow_change_function(value);
    else if (auto* p = qobject_cast<light_ripple_view*>(panel))
        p->ripple_change_function(value);
    else if (auto* p = qobject_cast<light_rain_view*>(panel))
        p->rain_change_function(value);
    else if (auto* p = qobject_cast<light_music_view*>(panel))
        p->music_change_function(value);
    else if (auto* p = qobject_cast<light_marquee_view*>(panel)) {
        // The direction is the second row of the marquee panel, so that row is returned and the
        // zone row is left out of the check.
        if (operation == QLatin1String("marquee_change_direction_function")) {
            p->marquee_change_direction_function(value);
            return rows.at(1);
        }
        p->marquee_change_function(value);
    }
    // Row 0 holds the main choice of every panel handled above. The link pair is never returned,
    // so its state plays no part in the comparison.
    return rows.at(0);
}

} // namespace

// Restoring a saved record lights the matching button (or none for a value
// without one) and sends no code.
void tst_effect_panels::highlight_operations_send_nothing()
{
    QFETCH(QString, panel);
    QFETCH(QString, operation);
    QFETCH(int, value);
    QFETCH(QString, lit);

    panel_under_test t(panel);
    const QStringList row = call_highlight(panel, t.panel, operation, value);
    // An empty name means an empty list of lit buttons. A list holding one empty string would
    // never match.
    QCOMPARE(lit_among(t, row), lit.isEmpty() ? QStringList{} : QStringList{ lit });
    QVERIFY(t.sent().isEmpty());
}

// The marquee panel creates the link pair and its captions but does not show them, so they can
// still be found by name while isVisible is false.
void tst_effect_panels::marquee_fan_link_row_stays_hidden()
{
    panel_under_test t("light_marquee_view");
    for (const char* name : { "effect_vyro_link_btn_function", "effect_vyro_unlink_btn_function" })
        QVERIFY(!t.child<QPushButton>(name)->isVisible());
    for (QLabel* label : t.panel->findChildren<QLabel*>()) {
        // In this panel the captions of the hidden row are the labels whose top is at 180. Every
        // other label must be visible, so hiding too much fails just like hiding too little.
        const bool fan_row = label->geometry().top() == 180;
        QCOMPARE(label->isVisible(), !fan_row);
    }

    // The counterpart on a panel that does show the row. Without it a page that was never shown
    // would also pass, since isVisible is false for everything below a hidden parent.
    panel_under_test stat("light_static_view");
    QVERIFY(stat.child<QPushButton>("effect_vyro_link_btn_function")->isVisible());
}

namespace {

// Every caption of each panel, as translation keys.
const QMap<QString, QStringList>& panel_captions()
{
    static const QMap<QString, QStringList> captions{
        { "light_static_view",
          QStringList{ "ZONES", "FULL", "CUSTOMIZED", "BRIGHTNESS", "LOW", "BRIGHT", "ZQ RGB SYNC", "YES",
                       "NO" } },
        { "light_pulse_view",
          QStringList{ "ZONES", "FULL", "RANDOM", "CUSTOMIZED", "SPEED", "SLOW", "FAST", "ZQ RGB SYNC",
                       "YES", "NO" } },
        { "light_wave_view",
          QStringList{ "DIRECTION", "RIGHT", "LEFT", "DOWN", "UP", "SPEED", "SLOW", "FAST", "BRIGHTNESS",
                       "LOW", "BRIGHT", "ZQ RGB SYNC", "YES", "NO" } },
        { "light_gyrate_view",
          QStringList{ "DIRECTION", "CLOCKWISE", "COUNTERCLOCKWISE", "SPEED", "SLOW", "FAST", "BRIGHTNESS",
                       "LOW", "BRIGHT", "ZQ RGB SYNC", "YES", "NO" } },
        { "light_spectrum_view",
          QStringList{ "SPEED", "SLOW", "FAST", "BRIGHTNESS", "LOW", "BRIGHT", "ZQ RGB SYNC", "YES", "NO" } },
        { "light_reactive_view",
          QStringList{ "ZONES", "FULL", "CUSTOMIZED", "RANDOM", "SPEED", "SLOW", "FAST" } },
        { "light_arrow_view",
          QStringList{ "ZONE", "FULL", "CUSTOMIZED", "SPEED", "SLOW", "FAST", "BRIGHTNESS", "LOW",
                       "BRIGHT" } },
        { "light_ripple_view",
          QStringList{ "ZONE", "FULL", "CUSTOMIZED", "SPEED", "SLOW", "FAST", "BRIGHTNESS", "LOW",
                       "BRIGHT" } },
        { "light_rain_view",
          QStringList{ "ZONE", "FULL", "RANDOM", "SPEED", "SLOW", "FAST", "BRIGHTNESS", "LOW", "BRIGHT" } },
        { "light_marquee_view",
          QStringList{ "ZONES", "FULL", "RANDOM", "DIRECTION", "UP", "DOWN", "SPEED", "SLOW", "FAST",
                       "BRIGHTNESS", "LOW", "BRIGHT", "ZQ Link", "YES", "NO" } },
        { "light_music_view",
          QStringList{ "MODE 1", "MODE 2", "MODE 3", "ZQ RGB SYNC", "YES", "NO", "ROW 1", "ROW 2", "ROW 3",
                       "ROW 4", "ROW 5", "ROW 6" } },
        { "light_cpu_view",
          QStringList{ "TEMPERATURE 1", "TEMPERATURE 2", "TEMPERATURE 3", "TEMPERATURE 4", "TEMPERATURE 5",
                       "TEMPERATURE 6", "ZQ RGB SYNC", "YES", "NO" } },
    };
    return captions;
}

} // namespace

void tst_effect_panels::retranslation_sets_every_caption_again_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("captions");

    // The rows come from the table of panels, so a panel without an entry in the caption table
    // still gets its row, with an empty list.
    for (const panel_kind& kind : panel_kinds())
        QTest::newRow(kind.name) << kind.name << panel_captions().value(kind.name);
}

// Captions are translation keys of the panel's own class: after a language
// change every one is set again through the new translation, in the new
// font (Flow keeps its own font).
void tst_effect_panels::retranslation_sets_every_caption_again()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, captions);

    panel_under_test t(panel);
    // Keeps only labels whose text is a known caption, which leaves out texts such as the
    // temperature stages. Both lists are sorted because the order of the children says nothing
    // about the captions; a missing or doubled caption still shows up.
    QStringList shown;
    for (QLabel* label : t.panel->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && captions.contains(label->text()))
            shown.append(label->text());
    }
    std::sort(shown.begin(), shown.end());
    QStringList expected = captions;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(shown, expected);

    // The panel's class name is the context. A caption translated under another context gets
    // nothing from this translator and stays in upper case.
    lower_case_translator translator(panel);
    QCoreApplication::installTranslator(&translator);
    // The translator and the family both have to be in place before retranslate_view, which reads
    // them when it sets the labels again.
    ui_font_family = QStringLiteral("Noto Sans CJK JP");
    static_cast<effect_panel*>(t.panel)->retranslate_view();
    QCoreApplication::removeTranslator(&translator);

    // The fixed font differs from both families this test runs under, DejaVu Sans at construction
    // and Noto Sans CJK JP afterwards, so it cannot come from the global setting.
    const QString font = panel == "light_arrow_view" ? "Arial Unicode MS" : "Noto Sans CJK JP";
    QStringList translated;
    for (QLabel* label : t.panel->findChildren<QLabel*>()) {
        // Skips labels with any capital letter. A caption that was not set again is skipped too,
        // which makes the collected list shorter and fails the comparison at the end. "40 °C"
        // drops out by its capital C.
        if (label->text().isEmpty() || label->text() != label->text().toLower())
            continue;
        translated.append(label->text());
        QVERIFY(label->styleSheet().startsWith("color:white;  font-family:" + font + "; font-size:"));
    }
    QStringList lower;
    for (const QString& caption : qAsConst(expected))
        lower.append(caption.toLower());
    std::sort(translated.begin(), translated.end());
    std::sort(lower.begin(), lower.end());
    QCOMPARE(translated, lower);
    QVERIFY(t.sent().isEmpty());
}

// The codes are the base names of the .qm files in the Language folder.
void tst_effect_panels::every_caption_has_a_translation_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : { "tc", "cn", "ge", "fr", "it", "jp", "kr", "prt", "es" })
        QTest::newRow(code) << code;
}

// The program's translation files know every caption in each panel's own
// context, and a panel built under one shows its captions translated.
void tst_effect_panels::every_caption_has_a_translation()
{
    QFETCH(QString, language);

    QTranslator translator;
    QVERIFY(translator.load(application_folder + "Language/" + language + ".qm"));
    // The iterator is used because a range-based loop over a QMap yields the values only, and the
    // key is needed here as the translation context.
    for (auto panel = panel_captions().cbegin(); panel != panel_captions().cend(); ++panel) {
        for (const QString& caption : panel.value()) {
            // Asks the translator directly. tr() would hand back the source text for an unknown
            // caption, and a gap in the file would go unnoticed.
            const QString text = translator.translate(qPrintable(panel.key()), qPrintable(caption));
            QVERIFY2(!text.isEmpty(), qPrintable(panel.key() + ": " + caption));
        }
    }

    // The translator is installed only while the panel is built, which shows that the constructor
    // itself fetches the translated captions without a call to retranslate_view.
    QCoreApplication::installTranslator(&translator);
    panel_under_test t("light_static_view");
    QCoreApplication::removeTranslator(&translator);
    QStringList shown;
    for (const QLabel* label : t.panel->findChildren<QLabel*>())
        shown.append(label->text());
    QVERIFY(shown.contains(translator.translate("light_static_view", "LOW")));
    // A fallback to the source text would leave "LOW" on the panel, so its absence is checked as
    // well as the presence of the translation.
    QVERIFY(!shown.contains("LOW"));
}

// The two panels with selectable swatches. The count is the number of swatches to click, named
// swatch_0 to swatch_5.
void tst_effect_panels::swatch_selection_and_colour_picks_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("count");

    QTest::newRow("Sound Control rows") << "light_music_view" << 6;
    QTest::newRow("System Temperature stages") << "light_cpu_view" << 6;
}

namespace {

// A click where the user sees the swatch, delivered as the window would:
// to the widget under the pointer, passed up to the panel.
void click_swatch(QWidget* panel, int index)
{
    const QWidget* swatch = panel->findChild<QWidget*>(QStringLiteral("swatch_%1").arg(index));
    const QPoint at = swatch->geometry().topLeft() + QPoint(22, 22);
    QWidget* under = panel->childAt(at);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(panel, at));
}

// The two panels name their colour setter differently. Anything that is not the music panel is
// taken to be the cpu panel.
void pick_colour(QWidget* panel, int r, int g, int b)
{
    if (auto* music = qobject_cast<light_music_view*>(panel))
        music->set_row_color(r, g, b);
    else
        qobject_cast<light_cpu_view*>(panel)->set_temperature_color(r, g, b);
}

// The style sheet carries both the colour and the white border that marks the selection, so one
// string shows the state of a swatch.
QString swatch_style(QWidget* panel, int index)
{
    return panel->findChild<QWidget*>(QStringLiteral("swatch_%1").arg(index))->styleSheet();
}

} // namespace

// Every swatch can be selected by a click on it; a picked colour goes into
// the selected swatch only and is sent as 70 + its index; a second click lets
// the swatch go; a swatch left for another one is selected by its next click.
void tst_effect_panels::swatch_selection_and_colour_picks()
{
    QFETCH(QString, panel);
    QFETCH(int, count);

    panel_under_test t(panel);
    // Selection and stored colours are read through the base class the two panels share.
    auto* swatches = static_cast<effect_swatch_panel*>(t.panel);

    // With nothing selected a picked colour has nowhere to go and no code is sent.
    pick_colour(t.panel, 1, 2, 3);
    QVERIFY(t.sent().isEmpty());

    for (int i = 0; i < count; ++i) {
        click_swatch(t.panel, i);
        QCOMPARE(swatches->selected_swatch(), i);
        // Colour parts are held to 0..255: for i = 2 the pick 12, 300, -5 is stored as 12, 255, 0
        // and sent as 72.
        pick_colour(t.panel, 10 + i, 300, -5);
        QCOMPARE(t.sent(), QList<int>{ 70 + i });
        QCOMPARE(swatches->swatch_colour(i), QColor(10 + i, 255, 0));
        QCOMPARE(swatch_style(t.panel, i), QStringLiteral("background-color:rgb(%1,255,0); border:1px solid white").arg(10 + i));
        // Selecting a swatch takes the border off the one before it, as only one can be selected.
        if (i > 0)
            QVERIFY(!swatch_style(t.panel, i - 1).contains("border"));
    }

    // The loop ended with the last swatch selected, so this is its second click. The colour picked
    // earlier stays: for six swatches the red part is still 10 + 5 = 15.
    click_swatch(t.panel, count - 1);
    QCOMPARE(swatches->selected_swatch(), int(effect_swatch_panel::none_selected));
    pick_colour(t.panel, 9, 9, 9);
    QVERIFY(t.sent().isEmpty());
    QCOMPARE(swatches->swatch_colour(count - 1), QColor(10 + count - 1, 255, 0));

    // Swatch 1 was selected, then left for swatch 2. Its next click must select it again and not
    // count as the second click that lets go, so earlier clicks on a swatch may not be remembered
    // once another one is chosen.
    click_swatch(t.panel, 1);
    click_swatch(t.panel, 2);
    click_swatch(t.panel, 1);
    QCOMPARE(swatches->selected_swatch(), 1);
}

// In the music panel the gaps between the swatches belong to the swatch area, and a click there
// ends the selection. The cpu panel has no such area, so a click beside its swatches keeps the
// selection.
void tst_effect_panels::music_click_between_swatches_lets_go()
{
    panel_under_test t("light_music_view");
    auto* music = static_cast<light_music_view*>(t.panel);
    click_swatch(t.panel, 4);
    QTest::mouseClick(t.panel, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(music->selected_swatch(), int(effect_swatch_panel::none_selected));
    QVERIFY(!swatch_style(t.panel, 4).contains("border"));

    // Outside the swatch area a click changes nothing.
    click_swatch(t.panel, 4);
    // The point is to the right of the swatch area, so swatch 4 stays selected.
    QTest::mouseClick(t.panel, Qt::LeftButton, {}, QPoint(400, 100));
    QCOMPARE(music->selected_swatch(), 4);

    panel_under_test cpu("light_cpu_view");
    click_swatch(cpu.panel, 5);
    QTest::mouseClick(cpu.panel, Qt::LeftButton, {}, QPoint(120, 60));
    QCOMPARE(static_cast<light_cpu_view*>(cpu.panel)->selected_swatch(), 5);
}

// LED RESET: the six rows take their first colours, nothing stays selected,
// nothing is sent.
void tst_effect_panels::music_color_def_restores_rows_and_selection()
{
    panel_under_test t("light_music_view");
    auto* music = static_cast<light_music_view*>(t.panel);
    const QVector<QColor> defaults{ { 255, 0, 255 }, { 0, 0, 255 }, { 0, 255, 255 },
                                    { 0, 255, 0 }, { 255, 255, 0 }, { 255, 0, 0 } };
    // The same list serves for the fresh panel and for the reset, so both have to start from the
    // same colours.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(music->swatch_colour(i), defaults[i]);

    // Leaves row 2 selected and recoloured, so the reset has both a colour and a selection to
    // undo. The code 72 from the pick is then discarded.
    click_swatch(t.panel, 2);
    music->set_row_color(1, 1, 1);
    t.sent();
    music->music_color_def();
    QVERIFY(t.sent().isEmpty());
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(music->swatch_colour(i), defaults[i]);
        // An unselected swatch has only the background rule in its style sheet, so the exact
        // comparison also proves that the border is gone.
        QCOMPARE(swatch_style(t.panel, i), QStringLiteral("background-color:rgb(%1,%2,%3);")
                                               .arg(defaults[i].red()).arg(defaults[i].green()).arg(defaults[i].blue()));
    }
    // A pick after the reset must neither send nor change row 2, which shows that the selection
    // itself was dropped and not just its border.
    music->set_row_color(7, 7, 7);
    QVERIFY(t.sent().isEmpty());
    QCOMPARE(music->swatch_colour(2), defaults[2]);
}

// Switching the unit changes the labels and the button's picture only; no code is sent. Fahrenheit
// is 9/5 of the Celsius value plus 32: 46 gives 82.8 + 32 = 114.8. Whole results are shown without
// a decimal, such as 104 for 40.
void tst_effect_panels::temperature_unit_toggle()
{
    panel_under_test t("light_cpu_view");
    // Reads the labels anew on each call, so one helper serves before and after a click.
    const auto labels = [&t] {
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts.append(t.child<QLabel>(QStringLiteral("stage_%1").arg(i))->text());
        return texts;
    };
    const QStringList celsius{ "40 °C", "46 °C", "52 °C", "58 °C", "64 °C", "70 °C" };
    const QStringList fahrenheit{ "104 °F", "114.8 °F", "125.6 °F", "136.4 °F", "147.2 °F", "158 °F" };
    QPushButton* toggle = t.child<QPushButton>("effect_cpu_temperature_btn_function");
    QCOMPARE(toggle->geometry(), QRect(415, 20, 52, 20));
    QCOMPARE(labels(), celsius);
    // The two pictures differ by the "_2_" in the name, and neither name is contained in the
    // other, so a plain search tells the states apart.
    QVERIFY(toggle->styleSheet().contains("RGB_SYNCHRONIZE_316.469.png"));

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(labels(), fahrenheit);
    QVERIFY(toggle->styleSheet().contains("RGB_SYNCHRONIZE_2_316.469.png"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(labels(), celsius);
    QVERIFY(t.sent().isEmpty());
}

// The slots are called directly. They share the panel's one signal: the gpu slot sends 1 and the
// cpu slot 0.
void tst_effect_panels::temperature_source_slots()
{
    panel_under_test t("light_cpu_view");
    auto* cpu = static_cast<light_cpu_view*>(t.panel);
    cpu->effect_btn_gpu_function();
    cpu->effect_btn_cpu_function();
    QCOMPARE(t.sent(), (QList<int>{ 1, 0 }));
}

// The pictures are found next to the program: on a light page the panels
// paint themselves dark, with a red lit button. Set Z9_PANEL_GRABS to a
// folder to keep the grabs.
void tst_effect_panels::panels_show_their_pictures()
{
    const QString keep = qEnvironmentVariable("Z9_PANEL_GRABS");
    for (const panel_kind& kind : panel_kinds()) {
        panel_under_test t(kind.name);
        // Brings the wider panels to the common size, so every grab shows the same area.
        t.panel->resize(475, 220);
        // Grabs the page and not the panel alone. The page has no style of its own here, so a
        // panel that failed to paint its background would let the light page through.
        const QImage image = t.page->grab(t.panel->geometry()).toImage();
        if (!keep.isEmpty())
            image.save(keep + '/' + kind.name + ".png");
        // Two pixels in from the corner, where the bare backdrop is expected.
        const QColor backdrop = pixel_at(image, 2, 2);
        QVERIFY2(backdrop.red() <= 15 && backdrop.green() <= 15 && backdrop.blue() <= 15, kind.name);
        const QList<QPushButton*> buttons = t.panel->findChildren<QPushButton*>();
        for (const QPushButton* button : buttons) {
            // A hidden button can be lit too, like the unlink button of the marquee panel, but
            // leaves nothing in the picture to measure.
            if (!is_lit(button) || !button->isVisible())
                continue;
            // The middle of a 20 × 20 button. The panels sit at 0, 0 on the page, so the button's
            // position is also its position in the image.
            const QColor centre = pixel_at(image, button->x() + 10, button->y() + 10);
            QVERIFY2(centre.red() > 150 && centre.green() < 100, kind.name);
        }
    }
}

void tst_effect_panels::captions_fit_their_boxes_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");

    // Each shipped translation with the family the program asks for under
    // it; on Linux these names are stood in for by whatever fontconfig has.
    const struct {
        const char* code;
        const char* family;
    } languages[] = {
        { "en", "Arial Unicode MS" }, { "tc", "微軟正黑體" },      { "cn", "微軟正黑體" },
        { "ge", "Arial Unicode MS" }, { "fr", "Arial Unicode MS" }, { "it", "Arial Unicode MS" },
        { "jp", "MS Mincho" },        { "kr", "MS Mincho" },        { "prt", "Arial Unicode MS" },
        { "es", "Arial Unicode MS" },
    };
    // Every language is combined with every panel: 10 languages and 12 panels make 120 rows, each
    // with a name like "fr light_wave_view".
    for (const auto& language : languages) {
        for (const panel_kind& kind : panel_kinds()) {
            QTest::addRow("%s %s", language.code, kind.name)
                << kind.name << language.code << QString::fromUtf8(language.family);
        }
    }
}

// Under every shipped translation each caption's text fits the width of its
// box in the font the caption is really drawn in. Set Z9_PANEL_GRABS to a
// folder to keep a picture of each panel in each language.
void tst_effect_panels::captions_fit_their_boxes()
{
    QFETCH(QString, panel);
    QFETCH(QString, language);
    QFETCH(QString, family);

    // The translator and the family are set before the panel is built, because its constructor
    // takes the captions and their font from them.
    QTranslator translator;
    QVERIFY(translator.load(application_folder + "Language/" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    ui_font_family = family;
    // Built as the lighting page builds them: under a page with a style sheet
    // of its own.
    panel_under_test t(panel, QStringLiteral("QWidget{background-color: rgb(15, 15, 15);}"));
    QCoreApplication::removeTranslator(&translator);

    // Clipped captions are gathered and reported together at the end, so one run names each
    // caption of the panel that needs more room.
    QStringList clipped;
    for (QLabel* label : t.panel->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // A font set by a style sheet reaches the label when it is polished. Qt does that on first
        // show, so labels that stay hidden, as in the marquee panel, would otherwise be measured
        // in the default font.
        label->ensurePolished();
        const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
        // contentsRect leaves out frame and margins, which is the room the text really has. A text
        // exactly as wide as its box still fits.
        if (wide > label->contentsRect().width()) {
            clipped.append(QStringLiteral("\"%1\" is %2 pixels wide in a %3-pixel box")
                               .arg(label->text()).arg(wide).arg(label->contentsRect().width()));
        }
    }

    // Saved before the final check, so a panel that fails leaves its picture too, under a name
    // such as light_wave_view_fr.png.
    const QString keep = qEnvironmentVariable("Z9_PANEL_GRABS");
    if (!keep.isEmpty()) {
        const QImage image = t.page->grab(t.panel->geometry()).toImage();
        image.save(keep + '/' + panel + '_' + language + ".png");
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// Supplies a main function that creates the application object before the test class runs, as the
// panels are widgets and cannot exist without it.
QTEST_MAIN(tst_effect_panels)
#include "tst_effect_panels.moc"
