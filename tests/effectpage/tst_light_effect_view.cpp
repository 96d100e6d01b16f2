// The effect settings page on its own, on a temporary data folder seeded as
// on a first start (six patterns): the effect list and its panels, the
// setting-code messages, the covers, the colour editor, the stop editor and
// the saved patterns.
#include "app/globals.h"
#include "lighting/colour_code.h"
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
#include "lighting/light_effect_color_label.h"
#include "lighting/light_effect_view.h"
#include "lighting/pattern_folder.h"
#include "storage/first_run_data.h"
#include "storage/readini.h"
#include "tests/storage/storage_fixture.h"
#include "tests/support/notice_log.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTranslator>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

namespace {

// The seeded profile that the tests work in. pattern_path() spells the same name inside its folder
// text, so a change here must be made there too, or the tests will look for pattern files in the
// wrong folder.
const QString profile = QStringLiteral("PROFILE 1");

// File numbers count from 1 while list positions count from 0: position 6 in the list, in
// pattern_folder and in readini is pattern7.ini, so pattern_path(7). data_folder is read at the
// time of the call, so init() must already have set it.
QString pattern_path(int number)
{
    return data_folder + QStringLiteral("/PROFILE/PROFILE 1/lightfile/pattern/pattern%1.ini").arg(number);
}

// A file that cannot be opened gives an empty array, just as an empty file does, so a caller that
// needs to know the file was there must check that separately.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns a stop position, 0 to 10, into a page x coordinate 5 pixels right of the left edge of that
// position's marker, so the point falls inside the marker and not on its border. The index is not
// range checked.
int zone_x(int position)
{
    return colour_stop_editor::stop_x[std::size_t(position)] + 5;
}

// Mouse events straight to the page, with the button held during moves.
void send_mouse(QWidget* page, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // The event goes to the page itself and not to the child widget under the point, so covers and
    // markers lying there do not intercept it. sendEvent() delivers before it returns, so a test
    // may check the result on its next line.
    QMouseEvent event(type, at, page->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(page, &event);
}
void press(QWidget* page, QPoint at) { send_mouse(page, QEvent::MouseButtonPress, at, Qt::LeftButton); }
void move(QWidget* page, QPoint at) { send_mouse(page, QEvent::MouseMove, at, Qt::LeftButton); }
// Qt reports the buttons still down after the event, hence none are held at a release, whereas a
// press already counts its own button.
void release(QWidget* page, QPoint at) { send_mouse(page, QEvent::MouseButtonRelease, at, Qt::NoButton); }

// The x comes from the stop position; the fixed y of 110 is a height at which the page treats a
// press as meant for the stop editor.
QPoint stop_point(int position)
{
    return {zone_x(position), 110};
}

// Unpacks each recorded signal into a colour from its first three integer arguments, in the order
// red, green, blue. The recording order is kept, so last() is the colour reported most recently.
QList<rgb_color> colours_of(const QSignalSpy& spy)
{
    QList<rgb_color> out;
    for (const auto& args : spy)
        out.append({args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt()});
    return out;
}

// A settings message travels as one string list argument: the effect's list index, then the
// setting code, both as decimal text. The index i must be below spy.size().
QStringList message(const QSignalSpy& spy, int i)
{
    return spy.at(i).at(0).toStringList();
}

} // namespace

// These declarations let the types be stored in a QVariant, which the data columns and the value()
// calls on recorded signals rely on. They must stand at global scope and before the first such use
// in the tests below.
Q_DECLARE_METATYPE(rgb_color)
Q_DECLARE_METATYPE(colour_stop_values)
Q_DECLARE_METATYPE(colour_stop_flags)

class tst_light_effect_view : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name. This one runs once before the tests, while init() and
    // cleanup() run around each test function, and around each row of a test that has data.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name without that ending.
    // Renaming one without the other leaves the test with no rows to fetch.
    void effect_list_shows_one_panel_data();
    void effect_list_shows_one_panel();
    void effect_list_raises_stops_cover_again();
    void effect_list_names_in_order();
    void panel_codes_become_messages_data();
    void panel_codes_become_messages();
    void flow_and_ripple_mode_codes_move_stops_cover_data();
    void flow_and_ripple_mode_codes_move_stops_cover();
    void apply_and_led_reset_buttons_emit();
    void led_reset_returns_panels_to_defaults();
    void restore_sets_buttons_and_sliders();
    void colour_cover_refuses_palette();

    void palette_click_picks_the_pixel_under_it();
    void palette_edges_pick_nothing();
    void preset_sets_edits_code_and_colour();
    void colour_code_entered_data();
    void colour_code_entered();
    void rgb_edits_validate_and_report_only_the_colour();
    void change_color_init_shows_and_reports_once();
    void sound_control_swatch_takes_the_picked_colour();

    void built_in_pattern_hides_stop_buttons();
    void add_stop_saves_and_sends_the_stops();
    void selected_stop_takes_picked_colour_and_file_follows();
    void stop_selection_ends_when_its_editor_leaves_data();
    void stop_selection_ends_when_its_editor_leaves();
    void drag_saves_once_at_release();
    void delete_stop_clears_selection();
    void stop_presses_ignored_under_cover();
    void press_on_a_marker_reaches_the_editor();

    void patterns_add_and_delete();
    void patterns_full_list_refuses_add();
    void pattern_delete_renumbers();
    void a_pattern_change_that_cannot_be_saved_is_told();
    void refill_announces_first_pattern_then_selection();
    void short_and_missing_pattern_files_read_as_zeros();
    void set_pattern_index_ignores_positions_outside_list();
    void pattern_entries_show_gradients_only();

    void change_language_refills_list();
    void button_captions_fit_data();
    void button_captions_fit();

private:
    light_effect_view* make_page();
    // Looks a panel up by its class, so it needs no object name. It returns the first match, which
    // is enough as long as the page holds one panel of each class.
    template <typename Panel>
    Panel* panel() const { return page_->findChild<Panel*>(); }
    QComboBox* combo(const char* name) const { return page_->findChild<QComboBox*>(QLatin1String(name)); }
    QWidget* widget(const char* name) const { return page_->findChild<QWidget*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) const { return page_->findChild<QLineEdit*>(QLatin1String(name)); }
    int visible_markers() const;
    void add_patterns(int total);
    void select_editable_pattern(int position);

    // Declared before page_, so that on destruction the page goes first and the folder it works on
    // goes last, the same order cleanup() uses.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<light_effect_view> page_;
};

void tst_light_effect_view::initTestCase()
{
    // QSignalSpy copies signal arguments through the run-time type registry, so both stop types
    // are registered before the first spy on a stop signal is made.
    qRegisterMetaType<colour_stop_values>();
    qRegisterMetaType<colour_stop_flags>();
    // The images and translations come from the program folder named by the environment, and later
    // paths are simply appended, hence the slash at the end. If the palette image is not found
    // there, this check fails and Qt Test skips the remaining tests.
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    QVERIFY(QFile::exists(application_folder + QStringLiteral("Image/palette.png")));
}

// Gives each test its own folder and page. The order matters: the folder and profile name are
// globals that prepare_data_folder() works from, and the page is made last because its pattern
// list is filled from the seeded files.
void tst_light_effect_view::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    data_folder = dir_->path();
    current_profile_name = profile;
    QVERIFY(prepare_data_folder());
    make_page();
}

// Runs after a failed test as well. The page is destroyed while its folder still exists; resetting
// the folder object then removes the temporary files.
void tst_light_effect_view::cleanup()
{
    page_.reset();
    dir_.reset();
}

// The page must be shown, not just built: isVisible() is false for each child of a hidden page, so
// the visibility checks would otherwise fail or pass for the wrong reason.
light_effect_view* tst_light_effect_view::make_page()
{
    page_ = std::make_unique<light_effect_view>(nullptr);
    page_->light_effect_fist_load();
    page_->show();
    return page_.get();
}

// Markers share one object name, so they are gathered by it and the hidden ones are left out. A
// marker lying under a cover still counts, because Qt calls a widget visible even when another one
// hides it from sight.
int tst_light_effect_view::visible_markers() const
{
    int n = 0;
    for (QLabel* marker : page_->findChildren<QLabel*>(QStringLiteral("stop_marker")))
        n += marker->isVisible() ? 1 : 0;
    return n;
}

// The argument is the total wanted, not the number to add: with six seeded patterns, 7 adds one,
// 16 adds ten and 6 adds none. The files are made without the page knowing, so the list is
// refilled at the end. A failed check leaves this helper but not the calling test.
void tst_light_effect_view::add_patterns(int total)
{
    while (pattern_folder::count(profile) < total)
        QVERIFY(pattern_folder::add(profile));
    page_->reload_pattern_combo();
}

// An editable pattern with its stop editor uncovered.
void tst_light_effect_view::select_editable_pattern(int position)
{
    // Effect 2, Wave, is one of the two effects that lower the stops cover when chosen. Without it
    // the cover could still be up, and presses on the stops would be ignored. The position must be
    // 5 or higher, since the first five patterns are not editable.
    page_->set_effect_control_count(2);
    page_->set_pattern_index(position);
    QCOMPARE(combo("pattern_combo")->currentIndex(), position);
    QVERIFY(!widget("stops_cover")->isVisible());
}

// ---- effect list and panels ------------------------------------------------------

void tst_light_effect_view::effect_list_shows_one_panel_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("stops_cover");
    // The order is that of the effect list, so the array index is the effect number. A panel added
    // or moved in the list must be moved here too, together with the two exceptions, 2 and 3, for
    // which the cover is down.
    const char* panels[] = {"light_static_view",   "light_pulse_view",    "light_wave_view",
                            "light_gyrate_view",   "light_spectrum_view", "light_reactive_view",
                            "light_arrow_view",    "light_ripple_view",   "light_rain_view",
                            "light_marquee_view",  "light_music_view",    "light_cpu_view"};
    for (int i = 0; i < 12; ++i)
        QTest::addRow("%d", i) << i << panels[i] << (i != 2 && i != 3);
}

void tst_light_effect_view::effect_list_shows_one_panel()
{
    QFETCH(int, index);
    QFETCH(QString, panel);
    QFETCH(bool, stops_cover);
    QSignalSpy count(page_.get(), &light_effect_view::effect_control_count);
    // Start elsewhere, so that every row changes the selection.
    page_->set_effect_control_count(index == 4 ? 5 : 4);
    // Drops the signal from the preparatory change above, so that the count of one below belongs
    // to the selection under test.
    count.clear();
    page_->set_effect_control_count(index);
    QCOMPARE(count.size(), 1);
    QCOMPARE(count.at(0).at(0).toInt(), index);
    QStringList shown;
    // Looks at direct children alone, because widgets inside a panel are no panels of the page,
    // and picks panels by the class name ending. Comparing the whole list catches both a wrong
    // panel and a second one left showing.
    for (QWidget* child : page_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QString::fromLatin1(child->metaObject()->className()).endsWith(QLatin1String("_view"))
            && child->isVisible())
            shown.append(QString::fromLatin1(child->metaObject()->className()));
    }
    QCOMPARE(shown, QStringList{panel});
    QCOMPARE(widget("stops_cover")->isVisible(), stops_cover);
    QCOMPARE(page_->effect_control_index(), index);
}

void tst_light_effect_view::effect_list_raises_stops_cover_again()
{
    page_->set_effect_control_count(3);
    QVERIFY(!widget("stops_cover")->isVisible());
    page_->set_effect_control_count(6);
    QVERIFY(widget("stops_cover")->isVisible());
    // Lowers the cover by hand while effect 6 is chosen. Choosing effect 0 must then put it back
    // up, so the cover follows the newly chosen effect and not the state it was last left in.
    page_->set_stops_cover_visible(false);
    page_->set_effect_control_count(0);
    QVERIFY(widget("stops_cover")->isVisible());
}

void tst_light_effect_view::effect_list_names_in_order()
{
    // The position of a name matters beyond its display: the index is also the first field of each
    // settings message, so a reordered list would send settings for the wrong effect.
    QComboBox* list = combo("effect_combo");
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->itemText(0), QStringLiteral("Static"));
    QCOMPARE(list->itemText(1), QStringLiteral("Pulse"));
    QCOMPARE(list->itemText(6), QStringLiteral("Flow"));
    QCOMPARE(list->itemText(10), QStringLiteral("Sound Control"));
    QCOMPARE(list->itemText(11), QStringLiteral("System Temperature"));
}

void tst_light_effect_view::panel_codes_become_messages_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("code");
    // The codes stay between 30 and 34, for example 32 for effect 7 and 31 for effect 11, so
    // neighbouring rows differ and none is one of the mode codes 0, 1 and 9 that move the stops
    // cover.
    for (int effect = 0; effect < 12; ++effect)
        QTest::addRow("effect %d", effect) << effect << 30 + effect % 5;
    QTest::newRow("pulse zone") << 1 << 2;
    QTest::newRow("music slot") << 10 << 73;
}

void tst_light_effect_view::panel_codes_become_messages()
{
    QFETCH(int, effect);
    QFETCH(int, code);
    QSignalSpy messages(page_.get(), &light_effect_view::effect_mode_set);
    // The panel signals are emitted from outside in place of clicks. The effect is not chosen in
    // the list first, so the number in the message has to come from the panel that sent the code
    // and not from the current selection.
    switch (effect) {
    case 0: emit panel<light_static_view>()->effect_static_mode_change(code); break;
    case 1: emit panel<light_pulse_view>()->effect_plus_mode_change(code); break;
    case 2: emit panel<light_wave_view>()->effect_wave_mode_change(code); break;
    case 3: emit panel<light_gyrate_view>()->effect_gyrate_mode_change(code); break;
    case 4: emit panel<light_spectrum_view>()->effect_spectrum_mode_change(code); break;
    case 5: emit panel<light_reactive_view>()->effect_reactive_mode_change(code); break;
    case 6: emit panel<light_arrow_view>()->effect_arrow_mode_change(code); break;
    case 7: emit panel<light_ripple_view>()->effect_ripple_mode_change(code); break;
    case 8: emit panel<light_rain_view>()->effect_rain_mode_change(code); break;
    case 9: emit panel<light_marquee_view>()->effect_marquee_mode_change(code); break;
    case 10: emit panel<light_music_view>()->effect_music_mode_change(code); break;
    case 11: emit panel<light_cpu_view>()->effect_cpu_mode_change(code); break;
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(message(messages, 0), (QStringList{QString::number(effect), QString::number(code)}));
}

void tst_light_effect_view::flow_and_ripple_mode_codes_move_stops_cover_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("cover_before");
    QTest::addColumn<bool>("cover_after");
    // Both effects follow one rule: code 1 uncovers the stop editor, 0 and 9 cover it, and 34, a
    // speed code, leaves the cover as it was. The last is tried from both states, since one state
    // alone could not tell "unchanged" from "set".
    for (int effect : {6, 7}) {
        QTest::addRow("%d code 1 lowers", effect) << effect << 1 << true << false;
        QTest::addRow("%d code 0 raises", effect) << effect << 0 << false << true;
        QTest::addRow("%d code 9 raises", effect) << effect << 9 << false << true;
        QTest::addRow("%d speed leaves down", effect) << effect << 34 << false << false;
        QTest::addRow("%d speed leaves up", effect) << effect << 34 << true << true;
    }
}

void tst_light_effect_view::flow_and_ripple_mode_codes_move_stops_cover()
{
    QFETCH(int, effect);
    QFETCH(int, code);
    QFETCH(bool, cover_before);
    QFETCH(bool, cover_after);
    page_->set_effect_control_count(effect);
    // Must follow the choice of effect, which raises the cover for both 6 and 7 and would undo a
    // lowered start state.
    page_->set_stops_cover_visible(cover_before);
    QSignalSpy messages(page_.get(), &light_effect_view::effect_mode_set);
    if (effect == 6)
        emit panel<light_arrow_view>()->effect_arrow_mode_change(code);
    else
        emit panel<light_ripple_view>()->effect_ripple_mode_change(code);
    QCOMPARE(widget("stops_cover")->isVisible(), cover_after);
    // The code is passed on as one message whether or not it moved the cover.
    QCOMPARE(messages.size(), 1);
}

void tst_light_effect_view::apply_and_led_reset_buttons_emit()
{
    QSignalSpy apply(page_.get(), &light_effect_view::effect_apply_signals);
    QSignalSpy reset(page_.get(), &light_effect_view::effect_led_reset_emit);
    // Both counters are checked after each click, so a button wired to the other signal, or to
    // both, is noticed.
    QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("apply_button")), Qt::LeftButton);
    QCOMPARE(apply.size(), 1);
    QCOMPARE(reset.size(), 0);
    QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("led_reset_button")), Qt::LeftButton);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(apply.size(), 1);
}

void tst_light_effect_view::led_reset_returns_panels_to_defaults()
{
    // Position 6 exists only with a seventh pattern. Without it set_pattern_index(6) would be
    // ignored, and the later check for position 0 would prove less.
    add_patterns(7);
    page_->set_effect_control_count(11);
    page_->set_pattern_index(6);
    // Moves Wave and Marquee off their defaults so that the reset has something to change. The
    // spies are made afterwards, so the messages these calls cause are not counted.
    page_->restore_wave_view(1, 1, 2);
    page_->restore_marquee_view(1, 1, 0, 0);
    QSignalSpy messages(page_.get(), &light_effect_view::effect_mode_set);
    QSignalSpy patterns(page_.get(), &light_effect_view::effect_r_base_layer_combo_count);
    page_->set_led_reset();

    QCOMPARE(combo("effect_combo")->currentIndex(), 0);
    QCOMPARE(combo("pattern_combo")->currentIndex(), 0);
    QCOMPARE(patterns.size(), 1);
    // The changed sliders report their new values; Wave lights the button of
    // the reset direction (0, LEFT).
    QStringList codes;
    for (int i = 0; i < messages.size(); ++i)
        codes.append(message(messages, i).at(1));
    // A slider code is a base plus the slider's value: 34 is speed 4 and 44 is brightness 4. The
    // pair appears twice because two panels were moved; a slider already at its default does not
    // change and so sends nothing.
    QCOMPARE(codes, (QStringList{"34", "44", "34", "44"}));
    auto* wave = panel<light_wave_view>();
    // The style sheet text is where a button's lit state can be read: "out on" in it marks a lit
    // button and "out off" an unlit one.
    QVERIFY(wave->findChild<QPushButton*>(QStringLiteral("effect_btn_left_function"))->styleSheet().contains("out on"));
    QVERIFY(wave->findChild<QPushButton*>(QStringLiteral("effect_btn_right_function"))->styleSheet().contains("out off"));
    QCOMPARE(panel<light_marquee_view>()->findChild<QSlider*>(QStringLiteral("effect_speed_slider_function"))->value(), 4);
}

void tst_light_effect_view::restore_sets_buttons_and_sliders()
{
    page_->set_effect_control_count(7);
    QSignalSpy messages(page_.get(), &light_effect_view::effect_mode_set);
    // Restoring moves the real sliders, so it sends messages as a user's drag would: speed 1
    // becomes 30 + 1 = 31, then brightness 2 becomes 40 + 2 = 42. The third value causes no
    // message, which is why exactly two are expected.
    page_->restore_ripple_view(1, 2, 1);
    auto* ripple = panel<light_ripple_view>();
    QCOMPARE(ripple->findChild<QSlider*>(QStringLiteral("effect_speed_slider_function"))->value(), 1);
    QCOMPARE(ripple->findChild<QSlider*>(QStringLiteral("effect_brigtness_slider_function"))->value(), 2);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(message(messages, 0), (QStringList{"7", "31"}));
    QCOMPARE(message(messages, 1), (QStringList{"7", "42"}));
    // A stored Wave direction lights the button that sends it.
    page_->restore_wave_view(3, 4, 4);
    QVERIFY(panel<light_wave_view>()->findChild<QPushButton*>(QStringLiteral("effect_btn_down_function"))
                ->styleSheet().contains("out on"));
}

void tst_light_effect_view::colour_cover_refuses_palette()
{
    QSignalSpy colours(page_.get(), &light_effect_view::effect_color_code);
    page_->set_color_window(true);
    QVERIFY(widget("colour_cover")->isVisible());
    QVERIFY(!page_->palette_accepts_clicks());
    // This press bypasses the cover widget and reaches the page directly, so the page has to
    // refuse it by its own check. The same point is pressed again with the cover down, leaving the
    // cover as the one difference.
    press(page_.get(), {600, 250});
    QCOMPARE(colours.size(), 0);
    page_->set_color_window(false);
    QVERIFY(!widget("colour_cover")->isVisible());
    press(page_.get(), {600, 250});
    QVERIFY(colours.size() > 0);
}

// ---- colour editor ------------------------------------------------------------------

void tst_light_effect_view::palette_click_picks_the_pixel_under_it()
{
    // The palette's corner lies at (524, 175) on the page, so a press at (600, 250) falls on image
    // pixel (600 - 524, 250 - 175) = (76, 75). If the palette moves on the page, both points must
    // change together.
    const QColor expected = QImage(application_folder + QStringLiteral("Image/palette.png")).pixelColor(76, 75);
    const rgb_color c{expected.red(), expected.green(), expected.blue()};
    QSignalSpy colours(page_.get(), &light_effect_view::effect_color_code);
    press(page_.get(), {600, 250});
    // The last report is compared, because the page also reports partly assembled colours while
    // the three edits are being filled one after another.
    QVERIFY(colours_of(colours).last() == c);
    QVERIFY(page_->current_colour() == c);
    QCOMPARE(edit("rgb_edit_0")->text(), QString::number(c.r));
    QCOMPARE(edit("rgb_edit_2")->text(), QString::number(c.b));
    QCOMPARE(edit("code_edit")->text(), colour_code_text(c));
}

void tst_light_effect_view::palette_edges_pick_nothing()
{
    QSignalSpy colours(page_.get(), &light_effect_view::effect_color_code);
    // Measured from the palette's corner at (524, 175), these are column 0, column 140 and row 0.
    // A press on any of the three lines gives no colour and sends no report.
    press(page_.get(), {524, 250});
    press(page_.get(), {664, 250});
    press(page_.get(), {600, 175});
    QCOMPARE(colours.size(), 0);
}

void tst_light_effect_view::preset_sets_edits_code_and_colour()
{
    QSignalSpy colours(page_.get(), &light_effect_view::effect_color_code);
    // The right button is used here and the left one in other tests; a preset answers to both.
    QTest::mouseClick(page_->findChild<light_effect_color_label*>(QStringLiteral("preset_9")), Qt::RightButton);
    QVERIFY((page_->current_colour() == rgb_color{108, 0, 255}));
    QCOMPARE(edit("rgb_edit_0")->text(), QStringLiteral("108"));
    QCOMPARE(edit("rgb_edit_1")->text(), QStringLiteral("0"));
    QCOMPARE(edit("rgb_edit_2")->text(), QStringLiteral("255"));
    // Two lower-case hexadecimal digits for each channel: 108 is 6 * 16 + 12, so 6c, then 00 for
    // green and ff for blue.
    QCOMPARE(edit("code_edit")->text(), QStringLiteral("6c00ff"));
    // Each changed edit reports the colour assembled so far, then the whole
    // colour once more (green was 000 and becomes 0: a change too).
    const QList<rgb_color> expected{{108, 0, 0}, {108, 0, 0}, {108, 0, 255}, {108, 0, 255}};
    QCOMPARE(colours.size(), expected.size());
    QVERIFY(colours_of(colours) == expected);
}

void tst_light_effect_view::colour_code_entered_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<rgb_color>("colour");
    QTest::newRow("green") << "00ff00" << rgb_color{0, 255, 0};
    // A three-digit code has each digit doubled: a, b, c become aa, bb, cc, which are 170, 187 and
    // 204. The row after it shows that unreadable text gives black and does not keep the previous
    // colour.
    QTest::newRow("short") << "abc" << rgb_color{170, 187, 204};
    QTest::newRow("no colour") << "zz" << rgb_color{0, 0, 0};
}

void tst_light_effect_view::colour_code_entered()
{
    QFETCH(QString, text);
    QFETCH(rgb_color, colour);
    QLineEdit* code = edit("code_edit");
    // The text is set before the spy exists, so the reports below come from pressing Return. That
    // is also when the field's text is rewritten in full six-digit form, so abc is expected to
    // read aabbcc afterwards.
    code->setText(text);
    QSignalSpy colours(page_.get(), &light_effect_view::effect_color_code);
    QTest::keyClick(code, Qt::Key_Return);
    QVERIFY(page_->current_colour() == colour);
    QVERIFY(colours_of(colours).last() == colour);
    QCOMPARE(code->text(), colour_code_text(colour));
}

void tst_light_effect_view::rgb_edits_validate_and_report_only_the_colour()
{
    add_patterns(6);
    select_editable_pattern(5);
    // A stop is selected first because the point of this test is what does not happen: typing in a
    // channel edit changes the current colour and its code, but leaves the selected stop alone.
    // Entering a whole colour code, by contrast, does change the stop.
    press(page_.get(), stop_point(0));
    release(page_.get(), stop_point(0));
    QVERIFY(page_->stop_editor().stop_selected());
    const rgb_color before = page_->stop_editor().pattern().colour(0);

    QLineEdit* red = edit("rgb_edit_0");
    // Emptied before the spies are made, so that a report caused by clearing is not counted.
    red->clear();
    QSignalSpy colours(page_.get(), &light_effect_view::effect_color_code);
    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);
    // Each key is a change of its own, so 1 is followed by 12 and the last report holds the full
    // number. 12 is 0c in the code field.
    QTest::keyClicks(red, QStringLiteral("12"));
    QCOMPARE(colours_of(colours).last().r, 12);
    QCOMPARE(page_->current_colour().r, 12);
    QCOMPARE(edit("code_edit")->text().left(2), QStringLiteral("0c"));
    QVERIFY(page_->stop_editor().pattern().colour(0) == before);
    QCOMPARE(stops.size(), 0);

    red->clear();
    // The first two digits are accepted, while the third would make 300, too large for a colour
    // channel, and is refused as it is typed. The field is left at 30.
    QTest::keyClicks(red, QStringLiteral("300"));
    QCOMPARE(red->text(), QStringLiteral("30"));
}

// The lighting page's choice of colour shows in the edits and the code as
// well, and reaches it once, whole, never as a partial colour per edit.
void tst_light_effect_view::change_color_init_shows_and_reports_once()
{
    QSignalSpy colours(page_.get(), &light_effect_view::effect_color_code);
    // A preset click reports once per changed edit and once more for the whole colour. Here the
    // edits are filled without those partial reports, so a single signal is expected even though
    // three edits change.
    page_->change_color_init(1, 2, 3);
    QCOMPARE(colours.size(), 1);
    QVERIFY((colours_of(colours).first() == rgb_color{1, 2, 3}));
    QVERIFY((page_->current_colour() == rgb_color{1, 2, 3}));
    QCOMPARE(edit("rgb_edit_0")->text(), QStringLiteral("1"));
    QCOMPARE(edit("rgb_edit_1")->text(), QStringLiteral("2"));
    QCOMPARE(edit("rgb_edit_2")->text(), QStringLiteral("3"));
    QCOMPARE(edit("code_edit")->text(), QStringLiteral("010203"));
}

void tst_light_effect_view::sound_control_swatch_takes_the_picked_colour()
{
    page_->set_effect_control_count(10);
    auto* music = panel<light_music_view>();
    QTest::mouseClick(music->findChild<QLabel*>(QStringLiteral("swatch_2")), Qt::LeftButton);
    QCOMPARE(music->selected_swatch(), 2);
    // Made after the swatch is selected, so a message from the selection itself would not count.
    // The one expected afterwards carries code 72, which is 70 plus the swatch number 2.
    QSignalSpy messages(page_.get(), &light_effect_view::effect_mode_set);
    QTest::mouseClick(page_->findChild<light_effect_color_label*>(QStringLiteral("preset_8")), Qt::LeftButton);
    QCOMPARE(music->swatch_colour(2), QColor(255, 120, 0));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(message(messages, 0), (QStringList{"10", "72"}));
}

// ---- stop editor --------------------------------------------------------------------

void tst_light_effect_view::built_in_pattern_hides_stop_buttons()
{
    // Wave keeps the stops cover down, so the refused presses and hidden buttons below are due to
    // the pattern being built in and not to the cover.
    page_->set_effect_control_count(2);
    for (int position = 0; position < 5; ++position) {
        page_->set_pattern_index(position);
        QVERIFY(!widget("add_stop_button")->isVisible());
        QVERIFY(!widget("del_stop_button")->isVisible());
        QCOMPARE(visible_markers(), 0);
        press(page_.get(), stop_point(0));
        QVERIFY(!page_->stop_editor().stop_selected());
    }
    // Position 5 is the first editable pattern: the buttons return and one marker is shown for
    // each stop.
    page_->set_pattern_index(5);
    QVERIFY(widget("add_stop_button")->isVisible());
    QVERIFY(widget("del_stop_button")->isVisible());
    QCOMPARE(visible_markers(), page_->stop_editor().stop_count());
}

void tst_light_effect_view::add_stop_saves_and_sends_the_stops()
{
    add_patterns(7);
    select_editable_pattern(6);     // a new pattern: red at 0, black at 10
    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);
    QSignalSpy flags(page_.get(), &light_effect_view::effect_color_select_btn_ishere);
    QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("add_stop_button")), Qt::LeftButton);
    QCOMPARE(visible_markers(), 3);
    // The fields used in these tests are: 0 the red values and 2 the blue values of the eleven
    // positions, 3 the pattern's vcolor, and 4 the presence flags. The new stop took position 1
    // and the red of its left neighbour, so red reads 255 at positions 0 and 1.
    const auto file = readini::readini_light_pattern_file(6, profile);
    QCOMPARE(file[0], QStringLiteral("255,255,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(file[4], QStringLiteral("1,1,0,0,0,0,0,0,0,0,1"));
    QCOMPARE(file[3], QStringLiteral("255,0,0"));
    QCOMPARE(stops.size(), 1);
    QCOMPARE(flags.size(), 1);
    const auto sent = stops.at(0).at(0).value<colour_stop_values>();
    // The values are indexed by channel first and position second, so this is the red of position
    // 1. The flags have a single index, the position.
    QCOMPARE(sent[0][1], 255);
    QVERIFY(flags.at(0).at(0).value<colour_stop_flags>()[1]);
    // A position is written to the gradient as tenths of the bar, so position 1 becomes 0.1. Both
    // the built text and the bar's own style sheet are checked, since the first could be right
    // without having been applied.
    QVERIFY(page_->refresh_stops_gradient().contains(QLatin1String("stop : 0.1 rgb(255,0,0)")));
    QVERIFY(widget("gradient_bar")->styleSheet().contains(QLatin1String("stop : 0.1 rgb(255,0,0)")));
}

void tst_light_effect_view::selected_stop_takes_picked_colour_and_file_follows()
{
    add_patterns(7);
    select_editable_pattern(6);
    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);
    press(page_.get(), stop_point(10));
    release(page_.get(), stop_point(10));
    QCOMPARE(stops.size(), 1);    // the end of the gesture sends once
    // The preset fills the edits one at a time, yet the stops are sent just once more: the partial
    // colours never reach the stop, only the finished one does.
    QTest::mouseClick(page_->findChild<light_effect_color_label*>(QStringLiteral("preset_3")), Qt::LeftButton);
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(1).at(0).value<colour_stop_values>()[2][10], 255);
    // The new colour is in the pattern file at once, with no other edit.
    QCOMPARE(readini::readini_light_pattern_file(6, profile)[2], QStringLiteral("0,0,0,0,0,0,0,0,0,0,255"));

    // A colour typed as a colour code reaches the file too, and survives
    // reading the pattern again.
    QLineEdit* code = edit("code_edit");
    code->setText(QStringLiteral("102030"));
    QTest::keyClick(code, Qt::Key_Return);
    // Hexadecimal 10 is 16, now the last red value, while the 255 at position 0 stays untouched.
    QCOMPARE(readini::readini_light_pattern_file(6, profile)[0], QStringLiteral("255,0,0,0,0,0,0,0,0,0,16"));
    // Leaving the pattern and coming back makes the page load it again, so the colour checked next
    // comes from the file and not from what the editor still held.
    page_->set_pattern_index(5);
    page_->set_pattern_index(6);
    QCOMPARE(page_->stop_editor().pattern().colour(10), (rgb_color{16, 32, 48}));
}

void tst_light_effect_view::stop_selection_ends_when_its_editor_leaves_data()
{
    QTest::addColumn<int>("effect");       // shows the stop editor
    QTest::addColumn<int>("stop_mode");    // the mode code that uncovers it, or -1
    QTest::addColumn<int>("next_effect");  // then chosen in the list, or -1
    QTest::addColumn<int>("next_mode");    // or the mode code sent instead
    QTest::newRow("Wave, then Static") << 2 << -1 << 0 << -1;
    QTest::newRow("Wave, then Reactive") << 2 << -1 << 5 << -1;
    // Spiral Rainbow leaves the stops cover down, so here the selection has to end because another
    // effect was chosen. In the Flow row it is the other way round: the effect stays and only the
    // cover comes up.
    QTest::newRow("Wave, then Spiral Rainbow") << 2 << -1 << 3 << -1;
    QTest::newRow("Flow's stop mode, then its mode 0") << 6 << 1 << -1 << 0;
    QTest::newRow("Ripple's stop mode, then Wave") << 7 << 1 << 2 << -1;
}

// A colour picked after the stop editor left the screen, or after another
// effect was chosen, changes no stop and no pattern file.
void tst_light_effect_view::stop_selection_ends_when_its_editor_leaves()
{
    QFETCH(int, effect);
    QFETCH(int, stop_mode);
    QFETCH(int, next_effect);
    QFETCH(int, next_mode);
    add_patterns(7);
    saved_pattern green_to_black;
    green_to_black.set_colour(0, {0, 255, 0});
    // Written straight to the file and selected afterwards, so the page loads this version. The
    // green first stop is unlike the yellow picked later, which makes an unwanted change easy to
    // see.
    QVERIFY(pattern_folder::write(6, profile, green_to_black));
    page_->set_pattern_index(6);
    // Serves Flow and Ripple alone. The Wave rows carry no stop mode and do name a next effect, so
    // they never reach it.
    auto send_mode = [this, effect](int code) {
        if (effect == 6)
            emit panel<light_arrow_view>()->effect_arrow_mode_change(code);
        else
            emit panel<light_ripple_view>()->effect_ripple_mode_change(code);
    };
    combo("effect_combo")->setCurrentIndex(effect);
    if (stop_mode >= 0)
        send_mode(stop_mode);
    QVERIFY(!widget("stops_cover")->isVisible());
    press(page_.get(), stop_point(0));
    release(page_.get(), stop_point(0));
    QVERIFY(page_->stop_editor().stop_selected());
    // Read after the release, which ends the gesture and makes the page send and save. A copy
    // taken earlier could differ for that reason alone and not because of the colour picked later.
    const QByteArray file_before = [] {
        QFile f(pattern_path(7));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!file_before.isEmpty());

    if (next_effect >= 0)
        combo("effect_combo")->setCurrentIndex(next_effect);
    else
        send_mode(next_mode);
    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);
    QTest::mouseClick(page_->findChild<light_effect_color_label*>(QStringLiteral("preset_4")), Qt::LeftButton);
    // The pick itself still works and becomes the current colour; what must not happen is that it
    // reaches the stop, the signal or the file.
    QVERIFY((page_->current_colour() == rgb_color{255, 255, 0}));
    QCOMPARE(stops.size(), 0);
    QVERIFY((page_->stop_editor().pattern().colour(0) == rgb_color{0, 255, 0}));
    QFile f(pattern_path(7));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), file_before);
    QVERIFY(!page_->stop_editor().stop_selected());
    const auto markers = page_->findChildren<QLabel*>(QStringLiteral("stop_marker"));
    // A selected marker has white in its style sheet, so none may have it once the selection has
    // ended.
    QVERIFY(std::none_of(markers.begin(), markers.end(),
                         [](QLabel* m) { return m->styleSheet().contains(QLatin1String("white")); }));
}

void tst_light_effect_view::drag_saves_once_at_release()
{
    add_patterns(7);
    saved_pattern p;
    p.set_colour(0, {255, 0, 0});
    p.set_colour(3, {0, 255, 0});
    p.set_colour(5, {0, 0, 255});
    // Together with the two ends, which count as present without being set here, this gives stops
    // at 0, 3, 5, 8 and 10. Stop 5 therefore has a neighbour on each side to be dragged against,
    // with free positions between them.
    p.stops.present[3] = p.stops.present[5] = p.stops.present[8] = true;
    QVERIFY(pattern_folder::write(6, profile, p));
    select_editable_pattern(6);
    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);

    press(page_.get(), stop_point(5));
    // The stop stays at 5 here, goes to 7 with the next move, and stays at 7 when the last one
    // asks for the occupied position 8. The release at 8 therefore saves 7.
    move(page_.get(), stop_point(3));          // onto a neighbour: refused
    move(page_.get(), stop_point(7));
    move(page_.get(), stop_point(8));          // onto the other neighbour: refused
    QCOMPARE(stops.size(), 0);
    // While the button is held nothing is written: the file still lists the stop at 5 even though
    // the editor has moved it.
    QCOMPARE(readini::readini_light_pattern_file(6, profile)[4], QStringLiteral("1,0,0,1,0,1,0,0,1,0,1"));
    release(page_.get(), stop_point(8));
    QCOMPARE(stops.size(), 1);
    const auto file = readini::readini_light_pattern_file(6, profile);
    QCOMPARE(file[4], QStringLiteral("1,0,0,1,0,0,0,1,1,0,1"));
    // The blue of the stop travels with it: 255 stands at position 7 and position 5 is back to 0.
    QCOMPARE(file[2], QStringLiteral("0,0,0,0,0,0,0,255,0,0,0"));
    const auto markers = page_->findChildren<QLabel*>(QStringLiteral("stop_marker"));
    QVERIFY(std::any_of(markers.begin(), markers.end(), [](QLabel* m) {
        return m->isVisible() && m->x() == colour_stop_editor::stop_x[7];
    }));
    // The ends never move.
    press(page_.get(), stop_point(0));
    move(page_.get(), stop_point(1));
    release(page_.get(), stop_point(1));
    QCOMPARE(readini::readini_light_pattern_file(6, profile)[4], QStringLiteral("1,0,0,1,0,0,0,1,1,0,1"));
}

void tst_light_effect_view::delete_stop_clears_selection()
{
    add_patterns(6);
    select_editable_pattern(5);
    const int before = page_->stop_editor().stop_count();
    QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("add_stop_button")), Qt::LeftButton);
    // The position that ADD STOP has just filled, since it was free next to the first stop.
    // Deleting this same stop must bring the count back to the value noted before.
    const int position = 1;
    press(page_.get(), stop_point(position));
    release(page_.get(), stop_point(position));
    QVERIFY(page_->stop_editor().middle_stop_selected());
    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);
    QSignalSpy flags(page_.get(), &light_effect_view::effect_color_select_btn_ishere);
    QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("del_stop_button")), Qt::LeftButton);
    QCOMPARE(page_->stop_editor().stop_count(), before);
    QVERIFY(!page_->stop_editor().stop_selected());
    QCOMPARE(visible_markers(), before);
    QVERIFY(!flags.at(0).at(0).value<colour_stop_flags>()[position]);
    QCOMPARE(readini::readini_light_pattern_file(5, profile)[4].split(',').at(position), QStringLiteral("0"));
    // Picking a colour now changes no stop.
    stops.clear();
    QTest::mouseClick(page_->findChild<light_effect_color_label*>(QStringLiteral("preset_2")), Qt::LeftButton);
    QCOMPARE(stops.size(), 0);
    // DEL STOP without a selection does nothing.
    QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("del_stop_button")), Qt::LeftButton);
    QCOMPARE(page_->stop_editor().stop_count(), before);
}

void tst_light_effect_view::stop_presses_ignored_under_cover()
{
    add_patterns(6);
    select_editable_pattern(5);
    page_->set_effect_control_count(0);
    QVERIFY(widget("stops_cover")->isVisible());
    // The helper delivers the press to the page and not to the cover, so this checks that the page
    // itself ignores stop presses while the cover is up.
    press(page_.get(), stop_point(0));
    release(page_.get(), stop_point(0));
    QVERIFY(!page_->stop_editor().stop_selected());

    // Markers made while the page is hidden stay under the cover too.
    page_->hide();
    // Going to a built-in pattern and back makes the markers appear anew while the page is hidden,
    // when they could end up stacked above the cover.
    page_->set_pattern_index(0);
    page_->set_pattern_index(5);
    page_->show();
    // A point 5 pixels inside the marker of the last stop. childAt() returns the topmost child
    // there and skips hidden ones, so the page has to be shown again before asking.
    const QPoint end(colour_stop_editor::stop_x[10] + 5, colour_stop_editor::marker_y + 5);
    QCOMPARE(page_->childAt(end), widget("stops_cover"));
}

// A press lands on the marker label over the bar; the page takes it.
void tst_light_effect_view::press_on_a_marker_reaches_the_editor()
{
    add_patterns(6);
    select_editable_pattern(5);
    const auto markers = page_->findChildren<QLabel*>(QStringLiteral("stop_marker"));
    const auto end = std::find_if(markers.begin(), markers.end(), [](QLabel* m) {
        return m->isVisible() && m->x() == colour_stop_editor::stop_x[10];
    });
    QVERIFY(end != markers.end());
    // Makes sure the label really is on top at its own centre. The click is then sent to the
    // label, as a user's would be, and has to pass from there to the page, a path the press()
    // helper skips.
    QWidget* top = page_->childAt((*end)->geometry().center());
    QCOMPARE(top, *end);
    QTest::mouseClick(top, Qt::LeftButton);
    QVERIFY(page_->stop_editor().stop_selected());
    QCOMPARE(page_->stop_editor().selected_stop(), 10);
    QVERIFY((*end)->styleSheet().contains(QLatin1String("white")));
}

// ---- saved patterns ------------------------------------------------------------------

void tst_light_effect_view::patterns_add_and_delete()
{
    QComboBox* list = combo("pattern_combo");
    QCOMPARE(list->count(), 6);
    QSignalSpy loaded(page_.get(), &light_effect_view::effect_r_base_layer_combo_count);
    QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("pattern_add_button")), Qt::LeftButton);
    QVERIFY(QFile::exists(pattern_path(7)));
    QCOMPARE(list->count(), 7);
    QCOMPARE(list->currentIndex(), 6);
    QCOMPARE(loaded.last().at(0).toInt(), 6);

    // The six seeded patterns cannot be deleted. That includes position 5, which is editable all
    // the same, so being editable does not mean being deletable.
    for (int position = 0; position < 6; ++position) {
        page_->set_pattern_index(position);
        QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("pattern_del_button")), Qt::LeftButton);
        QCOMPARE(list->count(), 7);
    }
    page_->set_pattern_index(6);
    QTest::mouseClick(page_->findChild<QPushButton*>(QStringLiteral("pattern_del_button")), Qt::LeftButton);
    QVERIFY(!QFile::exists(pattern_path(7)));
    QCOMPARE(list->count(), 6);
    // Deleting the last entry moves the selection to the one before it, and the page announces
    // that position as it would a normal choice.
    QCOMPARE(list->currentIndex(), 5);
    QCOMPARE(loaded.last().at(0).toInt(), 5);
}

void tst_light_effect_view::patterns_full_list_refuses_add()
{
    add_patterns(16);
    QCOMPARE(combo("pattern_combo")->count(), 16);
    // Sixteen patterns is the limit. The refusal must also leave the folder alone, so the list and
    // the file that would come next are both checked.
    page_->key_r_add_insertcombo_function();
    QCOMPARE(combo("pattern_combo")->count(), 16);
    QVERIFY(!QFile::exists(pattern_path(17)));
}

void tst_light_effect_view::pattern_delete_renumbers()
{
    add_patterns(10);
    // Mark patterns 9 and 10 so their new numbers can be told.
    for (int n : {9, 10}) {
        saved_pattern p = pattern_folder::read(n - 1, profile);
        p.vcolor = {n, 0, 0};
        QVERIFY(pattern_folder::write(n - 1, profile, p));
    }
    // Position 7 is pattern8.ini. Deleting it moves pattern9.ini to number 8 and pattern10.ini to
    // number 9, so the marks 9 and 10 are then found at positions 7 and 8, and no pattern10.ini
    // remains.
    page_->set_pattern_index(7);
    page_->key_r_dle_insertcombo_function();
    QCOMPARE(combo("pattern_combo")->count(), 9);
    QCOMPARE(combo("pattern_combo")->currentIndex(), 6);
    QVERIFY(!QFile::exists(pattern_path(10)));
    QCOMPARE(readini::readini_light_pattern_file(7, profile)[3], QStringLiteral("9,0,0"));
    QCOMPARE(readini::readini_light_pattern_file(8, profile)[3], QStringLiteral("10,0,0"));
}

// A write-protected pattern file (root included): deleting an earlier
// pattern changes no file and keeps the list and selection; an edit of the
// pattern itself is undone, so the page sends what the file holds; the
// user is told each time.
void tst_light_effect_view::a_pattern_change_that_cannot_be_saved_is_told()
{
    add_patterns(9);
    // Deleting pattern 7 has to shift number 8 down to 7 and number 9 down to 8, so one file that
    // cannot be written is enough to stop the whole deletion.
    QVERIFY(write_protect(pattern_path(8)));
    const QByteArray eighth = file_bytes(pattern_path(8));
    // Collects the texts of the notices shown to the user. It must exist before the first refused
    // change, or that notice would be missing from the list compared at the end.
    notice_log told;
    page_->set_pattern_index(6);
    page_->key_r_dle_insertcombo_function();
    QCOMPARE(combo("pattern_combo")->count(), 9);
    QCOMPARE(combo("pattern_combo")->currentIndex(), 6);
    QVERIFY(QFile::exists(pattern_path(9)));
    QCOMPARE(file_bytes(pattern_path(8)), eighth);

    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);
    page_->set_pattern_index(7);
    page_->set_effect_control_count(2);
    // The stops as the file holds them, sent when the pattern was chosen. The failed addition
    // below must send these same values again, so that receivers do not keep a stop that was never
    // saved.
    const auto before = stops.last().at(0).value<colour_stop_values>();
    page_->color_add_btn_function();
    QCOMPARE(stops.last().at(0).value<colour_stop_values>(), before);
    QCOMPARE(file_bytes(pattern_path(8)), eighth);
    // One notice for each refused change, in the order they happened. The numbers are file numbers
    // counted from 1, so positions 6 and 7 appear as patterns 7 and 8.
    QCOMPARE(told.texts, (QStringList{ "Not deleted: pattern 7. The pattern files from pattern7.ini on in the profile's "
                                 "lightfile/pattern folder cannot all be written (write-protected, or the disk is "
                                 "full). The patterns stay as they were.",
                                 "Not saved: the change to pattern 8. Its file pattern8.ini in the profile's "
                                 "lightfile/pattern folder cannot be written (write-protected, or the disk is full). "
                                 "The pattern stays as it was." }));
}

void tst_light_effect_view::refill_announces_first_pattern_then_selection()
{
    QSignalSpy loaded(page_.get(), &light_effect_view::effect_r_base_layer_combo_count);
    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);
    page_->key_r_add_insertcombo_function();
    // Refilling the list first makes position 0 current and then selects the new entry, so
    // receivers get two announcements and must let the later one stand.
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(loaded.at(0).at(0).toInt(), 0);
    QCOMPARE(loaded.at(1).at(0).toInt(), 6);
    // The stops sent last are those of the new pattern: red to black.
    const auto last = stops.last().at(0).value<colour_stop_values>();
    QCOMPARE(last[0][0], 255);
    QCOMPARE(last[0][10], 0);
}

void tst_light_effect_view::short_and_missing_pattern_files_read_as_zeros()
{
    add_patterns(8);
    QFile short_file(pattern_path(7));
    QVERIFY(short_file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // This file has two red values and nothing else for the stops: no green, no blue and no
    // presence flags. pattern6.ini is removed altogether, and the list still shows eight entries
    // despite the gap.
    short_file.write("[Setting]\nRColor=\"9,8\"\nYValue=1\n");
    short_file.close();
    QVERIFY(QFile::remove(pattern_path(6)));
    page_->reload_pattern_combo();
    QCOMPARE(combo("pattern_combo")->count(), 8);

    QSignalSpy stops(page_.get(), &light_effect_view::effect_color_select_btn_rgb_array);
    QSignalSpy flags(page_.get(), &light_effect_view::effect_color_select_btn_ishere);
    page_->set_pattern_index(6);
    const auto sent = stops.last().at(0).value<colour_stop_values>();
    QCOMPARE(sent[0][0], 9);
    QCOMPARE(sent[0][1], 8);
    QCOMPARE(sent[1][1], 0);
    QCOMPARE(sent[0][10], 0);
    // Both ends count as present even though the file has no flags, so a pattern always has
    // something to draw between; the middle positions default to absent.
    const auto present = flags.last().at(0).value<colour_stop_flags>();
    QVERIFY(present[0] && present[10] && !present[1]);
    QCOMPARE(visible_markers(), 2);

    page_->set_pattern_index(5);
    const auto missing = stops.last().at(0).value<colour_stop_values>();
    QCOMPARE(missing[0][0], 0);
    // Adding a stop to the missing pattern writes it whole again.
    page_->set_effect_control_count(2);
    page_->color_add_btn_function();
    // The missing file is created again with the added stop at position 1 and both ends, not with
    // the changed stop alone.
    QCOMPARE(readini::readini_light_pattern_file(5, profile)[4], QStringLiteral("1,1,0,0,0,0,0,0,0,0,1"));
}

void tst_light_effect_view::set_pattern_index_ignores_positions_outside_list()
{
    QSignalSpy loaded(page_.get(), &light_effect_view::effect_r_base_layer_combo_count);
    page_->set_pattern_index(3);
    QCOMPARE(loaded.size(), 1);
    // Six patterns occupy positions 0 to 5, so 6 is the first one outside. A refused position
    // neither moves the selection nor announces anything.
    page_->set_pattern_index(6);
    page_->set_pattern_index(-1);
    page_->set_pattern_index(99);
    QCOMPARE(combo("pattern_combo")->currentIndex(), 3);
    QCOMPARE(loaded.size(), 1);
}

void tst_light_effect_view::pattern_entries_show_gradients_only()
{
    QComboBox* list = combo("pattern_combo");
    for (int i = 0; i < list->count(); ++i) {
        QVERIFY(list->itemText(i).isEmpty());
        const QBrush brush = list->itemData(i, Qt::BackgroundRole).value<QBrush>();
        // gradient() is null for a brush without one, so this has to be checked before the type is
        // read from it.
        QVERIFY(brush.gradient());
        QCOMPARE(brush.gradient()->type(), QGradient::LinearGradient);
    }
    // Pattern 2 of a new profile runs from red to blue.
    const QGradientStops stops = list->itemData(1, Qt::BackgroundRole).value<QBrush>().gradient()->stops();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.first().second, QColor(255, 0, 0));
    QCOMPARE(stops.last().second, QColor(0, 0, 255));
}

// ---- language -----------------------------------------------------------------------

void tst_light_effect_view::change_language_refills_list()
{
    QTranslator german;
    QVERIFY(german.load(application_folder + QStringLiteral("Language/ge.qm")));
    // Installed only while the page fetches its captions. The texts already set on the widgets
    // stay German after the translator is removed, and the next test starts untranslated.
    QCoreApplication::installTranslator(&german);
    page_->set_effect_control_count(7);
    QSignalSpy count(page_.get(), &light_effect_view::effect_control_count);
    page_->change_language();
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(count.size(), 2);
    // Emptying the list announces -1, meaning no effect, and filling it then selects the first
    // entry. Receivers have to cope with -1, and the effect chosen before, 7, is not restored.
    QCOMPARE(count.at(0).at(0).toInt(), -1);
    QCOMPARE(count.at(1).at(0).toInt(), 0);
    QComboBox* list = combo("effect_combo");
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->itemText(2), QStringLiteral("Welle"));
    QCOMPARE(page_->findChild<QPushButton*>(QStringLiteral("apply_button"))->text(), QStringLiteral("ÜBERNEHMEN"));
    QVERIFY(page_->findChild<QPushButton*>(QStringLiteral("add_stop_button"))->text() != QStringLiteral("ADD STOP"));
    QVERIFY(panel<light_static_view>()->isVisible());
}

void tst_light_effect_view::button_captions_fit_data()
{
    QTest::addColumn<QString>("language");
    // Each name is also the file name of a translation in the Language folder, so a new
    // translation needs an entry here to be measured.
    for (const char* language : { "en", "tc", "cn", "ge", "fr", "it", "jp", "kr", "prt", "es" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Under every shipped translation the pattern and stop buttons (ADD, DEL,
// ADD STOP, DEL STOP) show their captions whole, off the buttons' frames.
void tst_light_effect_view::button_captions_fit()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(application_folder + QStringLiteral("Language/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    page_->change_language();
    QCoreApplication::removeTranslator(&translator);

    // Captions that are too wide are gathered instead of failing at the first one, so a single
    // failure lists each affected button of the language with its width and the room it has.
    QStringList clipped;
    for (const char* name : { "pattern_add_button", "pattern_del_button", "add_stop_button", "del_stop_button" }) {
        auto* button = page_->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button);
        // Applies the pending style first; before that, the font and the space inside the frame
        // could differ from what is shown on screen.
        button->ensurePolished();
        QStyleOptionButton option;
        option.initFrom(button);
        // initFrom() copies the general widget state, such as the size and font metrics, but not
        // the caption, so the text is set separately.
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // With a few pixels to spare on each side, clear of the button's frame.
        const int wide = button->fontMetrics().horizontalAdvance(button->text()) + 2 * 2;
        if (wide > room.width())
            clipped << QStringLiteral("\"%1\" is %2 pixels wide in %3").arg(button->text()).arg(wide).arg(room.width());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// Supplies main() with an application object able to show widgets. The moc output is included
// after it because the test class is declared in this source file and not in a header.
QTEST_MAIN(tst_light_effect_view)
#include "tst_light_effect_view.moc"
