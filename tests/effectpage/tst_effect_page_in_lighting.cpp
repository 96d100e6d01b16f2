// The effect settings page inside the real lighting page: a stored lighting
// record restored onto the page, the chain from the colour editor and the
// panels to the lighting page's settings, LED RESET, and a picture of the
// whole page.
#include "app/globals.h"
#include "lighting/effects/light_cpu_cmd.h"
#include "lighting/effects/light_cpu_view.h"
#include "lighting/effects/light_music_view.h"
#include "lighting/effects/light_wave_view.h"
#include "lighting/light_control_view.h"
#include "lighting/light_effect_color_label.h"
#include "lighting/light_effect_view.h"
#include "lighting/pattern_folder.h"
#include "storage/first_run_data.h"
#include "storage/readini.h"
#include "tests/support/main_window_background.h"
#include "tests/support/shown_colour.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

const QString profile = QStringLiteral("PROFILE 1");

void write_record(int effect, int mode, int speed, int bir, int pattern)
{
    readini_map map;
    map[QStringLiteral("light")] = {
        {QStringLiteral("effect"), QString::number(effect)}, {QStringLiteral("mode"), QString::number(mode)},
        {QStringLiteral("mode2"), QStringLiteral("0")},     {QStringLiteral("color_r"), QStringLiteral("255")},
        {QStringLiteral("color_g"), QStringLiteral("0")},   {QStringLiteral("color_b"), QStringLiteral("0")},
        {QStringLiteral("speed"), QString::number(speed)},  {QStringLiteral("bir"), QString::number(bir)},
        {QStringLiteral("pattern"), QString::number(pattern)}, {QStringLiteral("sync"), QStringLiteral("0")},
    };
    QVERIFY(readini::write_profile_light_cmd(profile, map));
}

void save_picture(const QImage& picture, const QString& name)
{
    QVERIFY(picture.save(QDir::temp().filePath(name)));
    const QString folder = qEnvironmentVariable("Z9_EFFECT_PAGE_PICTURES");
    if (!folder.isEmpty())
        QVERIFY(picture.save(folder + QLatin1Char('/') + name));
}

// A choice in a list as the keyboard makes it, from its first entry down.
void choose(QComboBox* list, int index)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}

QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_effect_page_in_lighting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction_loads_first_pattern();
    void restore_selects_pattern_effect_and_panel_values();
    void presets_reach_the_sound_control_rows();
    void led_reset_returns_page_and_record_to_static();
    void one_colour_shown_and_sent_data();
    void one_colour_shown_and_sent();
    void colours_for_other_effects_leave_the_pattern();
    void edited_temperature_stage_reaches_the_keyboard();
    void selected_row_or_stage_shows_in_the_editor();
    void companion_row_colour_shows_in_the_swatch();
    void footer_line_shows_below_the_settings();
    void picture_of_the_lighting_page();

private:
    light_effect_view* settings() const { return page_->settings_page(); }
    QStringList editor_disagreements(const QColor& expected, const QLabel* swatch) const;
    QComboBox* combo(const char* name) const { return settings()->findChild<QComboBox*>(QLatin1String(name)); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<light_control_view> page_;
};

void tst_effect_page_in_lighting::initTestCase()
{
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    keyboard_layout_code = 0;
}

void tst_effect_page_in_lighting::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    data_folder = dir_->path();
    current_profile_name = profile;
    QVERIFY(prepare_data_folder());
    page_ = std::make_unique<light_control_view>();
}

void tst_effect_page_in_lighting::cleanup()
{
    page_.reset();
    dir_.reset();
}

void tst_effect_page_in_lighting::construction_loads_first_pattern()
{
    QCOMPARE(combo("pattern_combo")->count(), 6);
    QCOMPARE(combo("pattern_combo")->currentIndex(), 0);
    QCOMPARE(page_->pattern(), 0);
    QCOMPARE(combo("effect_combo")->currentIndex(), 0);
    QCOMPARE(settings()->stop_editor().pattern().colour(2).g, 255);   // pattern 1's yellow stop
}

void tst_effect_page_in_lighting::restore_selects_pattern_effect_and_panel_values()
{
    QVERIFY(pattern_folder::add(profile));
    settings()->reload_pattern_combo();
    write_record(2, 0, 1, 2, 6);
    page_->read_light_apply();

    QCOMPARE(combo("pattern_combo")->currentIndex(), 6);
    QCOMPARE(page_->pattern(), 6);
    QCOMPARE(combo("effect_combo")->currentIndex(), 2);
    QCOMPARE(page_->current_effect_index(), 2);
    QVERIFY(settings()->findChild<QLabel*>(QStringLiteral("stops_cover"))->isHidden());
    auto* wave = settings()->findChild<light_wave_view*>();
    QVERIFY(!wave->isHidden());
    QCOMPARE(wave->findChild<QSlider*>(QStringLiteral("effect_speed_slider_function"))->value(), 1);
    QCOMPARE(wave->findChild<QSlider*>(QStringLiteral("effect_brigtness_slider_function"))->value(), 2);
    QVERIFY(wave->findChild<QPushButton*>(QStringLiteral("effect_btn_left_function"))->styleSheet().contains("out on"));
    QCOMPARE(page_->settings().wave_speed, 1);
    QCOMPARE(page_->settings().wave_bir, 2);
    QCOMPARE(page_->settings().wave_direction, 0);
    // A stored record names the pattern the stops come from.
    QCOMPARE(readini::readini_profile_light_cmd(profile)[8], QStringLiteral("6"));
}

void tst_effect_page_in_lighting::presets_reach_the_sound_control_rows()
{
    settings()->set_effect_control_count(10);
    QCOMPARE(page_->current_effect_index(), 10);
    auto* music = settings()->findChild<light_music_view*>();
    QTest::mouseClick(music->findChild<QLabel*>(QStringLiteral("swatch_4")), Qt::LeftButton);
    QTest::mouseClick(settings()->findChild<light_effect_color_label*>(QStringLiteral("preset_10")), Qt::LeftButton);
    QVERIFY((page_->current_color() == rgb_color{255, 0, 108}));
    QVERIFY((page_->settings().music_row_colors.at(4) == rgb_color{255, 0, 108}));
    QVERIFY((page_->settings().music_row_colors.at(3) == rgb_color{0, 255, 0}));
}

void tst_effect_page_in_lighting::led_reset_returns_page_and_record_to_static()
{
    QVERIFY(pattern_folder::add(profile));
    settings()->reload_pattern_combo();
    settings()->set_effect_control_count(3);
    settings()->set_pattern_index(6);
    QTest::mouseClick(settings()->findChild<QPushButton*>(QStringLiteral("led_reset_button")), Qt::LeftButton);
    QCOMPARE(combo("effect_combo")->currentIndex(), 0);
    QCOMPARE(page_->current_effect_index(), 0);
    QCOMPARE(combo("pattern_combo")->currentIndex(), 0);
    QCOMPARE(page_->pattern(), 0);
    QCOMPARE(readini::readini_profile_light_cmd(profile)[0], QStringLiteral("0"));
    QCOMPARE(page_->settings().wave_direction, 0);
}

// Steps a user takes on the page ("effect N" chooses from the list, "preset N"
// clicks a swatch, "apply" and "reset" click APPLY and LED RESET, "restore"
// restores the profile's record as a profile switch does). Afterwards the
// edits, the code, the ring and the picture show one colour, the stored
// record holds it, and APPLY sends it.
void tst_effect_page_in_lighting::one_colour_shown_and_sent_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QColor>("colour");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    QTest::newRow("a colour picked for Static, then Reactive")
        << QStringList{"effect 0", "preset 4", "effect 5"} << red;
    QTest::newRow("a colour picked for Static, then Pulse")
        << QStringList{"effect 0", "preset 4", "effect 1"} << red;
    QTest::newRow("Reactive applied in blue, a colour picked for Static, back to Reactive")
        << QStringList{"effect 5", "preset 3", "apply", "effect 0", "preset 4", "effect 5"} << blue;
    QTest::newRow("Static applied in blue, a colour picked for Reactive, back to Static")
        << QStringList{"effect 0", "preset 3", "apply", "effect 5", "preset 4", "effect 0"} << blue;
    QTest::newRow("LED RESET after yellow applied and blue picked")
        << QStringList{"effect 0", "preset 4", "apply", "preset 3", "reset"} << red;
    QTest::newRow("LED RESET from Reactive")
        << QStringList{"effect 5", "preset 3", "apply", "preset 4", "reset"} << red;
    QTest::newRow("LED RESET, then the profile restored")
        << QStringList{"effect 0", "preset 4", "apply", "reset", "preset 3", "restore"} << red;
    QTest::newRow("Static restored in blue over a colour picked")
        << QStringList{"effect 0", "preset 3", "apply", "preset 4", "restore"} << blue;
}

void tst_effect_page_in_lighting::one_colour_shown_and_sent()
{
    QFETCH(QStringList, steps);
    QFETCH(QColor, colour);
    QList<QColor> full_colours;
    connect(page_.get(), &light_control_view::effect_control_cmd, this, [&full_colours](unsigned char* p) {
        if (p[0] == 0xC0 && p[1] == 0)
            full_colours << QColor(p[4], p[5], p[6]);
    });
    page_->resize(960, 660);
    page_->show();
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    const auto button = [this](const char* name) { return settings()->findChild<QPushButton*>(QLatin1String(name)); };

    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words[0] == "effect")
            choose(combo("effect_combo"), words[1].toInt());
        else if (words[0] == "preset")
            QTest::mouseClick(settings()->findChild<light_effect_color_label*>("preset_" + words[1]), Qt::LeftButton);
        else if (words[0] == "apply")
            QTest::mouseClick(button("apply_button"), Qt::LeftButton);
        else if (words[0] == "reset")
            QTest::mouseClick(button("led_reset_button"), Qt::LeftButton);
        else if (words[0] == "restore")
            page_->read_light_apply();
    }
    QCOMPARE(shown_colour::disagreements(*page_, colour), QStringList());
    const bool reset_or_restore = steps.last() == "reset" || steps.last() == "restore";
    if (reset_or_restore) {
        QCOMPARE(shown_colour::stored(profile), colour);
        QCOMPARE(full_colours.last(), colour);
    }

    full_colours.clear();
    QTest::mouseClick(button("apply_button"), Qt::LeftButton);
    QCOMPARE(shown_colour::stored(profile), colour);
    // Static sends its colour at once and the picture keeps showing it;
    // Reactive starts dark and Pulse breathes, so there the stored colour
    // stands for what they send.
    if (page_->current_effect_index() == 0) {
        QCOMPARE(full_colours, QList<QColor>{colour});
        QCOMPARE(shown_colour::disagreements(*page_, colour), QStringList());
    }
}

// Wave with a pattern of its own: a click on its left stop shows the stop's
// colour in the colour editor. Static's yellow and Reactive's blue picked
// afterwards leave the pattern, its file and Wave's stops as they were.
void tst_effect_page_in_lighting::colours_for_other_effects_leave_the_pattern()
{
    QVERIFY(pattern_folder::add(profile));
    saved_pattern green_to_black;
    green_to_black.set_colour(0, {0, 255, 0});
    QVERIFY(pattern_folder::write(6, profile, green_to_black));
    const QString file = data_folder + QStringLiteral("/PROFILE/PROFILE 1/lightfile/pattern/pattern7.ini");
    const QByteArray stored = file_bytes(file);
    QVERIFY(!stored.isEmpty());
    settings()->reload_pattern_combo();
    page_->resize(960, 660);
    page_->show();
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));

    choose(combo("effect_combo"), 2);
    choose(combo("pattern_combo"), 6);
    const auto markers = settings()->findChildren<QLabel*>(QStringLiteral("stop_marker"));
    const auto left = std::find_if(markers.begin(), markers.end(), [](QLabel* m) {
        return m->isVisible() && m->x() == colour_stop_editor::stop_x[0];
    });
    QVERIFY(left != markers.end());
    QTest::mouseClick(*left, Qt::LeftButton);
    QVERIFY(settings()->stop_editor().stop_selected());
    QCOMPARE(settings()->findChild<QLineEdit*>(QStringLiteral("code_edit"))->text(), QStringLiteral("00ff00"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(settings()->findChild<QLineEdit*>(QStringLiteral("rgb_edit_%1").arg(i))->text(),
                 QString::number(i == 1 ? 255 : 0));
    const QImage selected = page_->grab().toImage();
    QCOMPARE(selected.pixelColor(517, settings()->y() + 245), QColor(0, 255, 0));   // the colour editor's ring
    save_picture(selected, QStringLiteral("lighting_page_stop_selected.png"));

    QSignalSpy stops(settings(), &light_effect_view::effect_color_select_btn_rgb_array);
    choose(combo("effect_combo"), 0);
    QTest::mouseClick(settings()->findChild<light_effect_color_label*>(QStringLiteral("preset_4")), Qt::LeftButton);
    QVERIFY((page_->current_color() == rgb_color{255, 255, 0}));
    choose(combo("effect_combo"), 5);
    QTest::mouseClick(settings()->findChild<light_effect_color_label*>(QStringLiteral("preset_3")), Qt::LeftButton);
    QVERIFY((page_->current_color() == rgb_color{0, 0, 255}));
    QCOMPARE(stops.size(), 0);
    QCOMPARE(file_bytes(file), stored);

    choose(combo("effect_combo"), 2);
    QVERIFY((settings()->stop_editor().pattern().colour(0) == rgb_color{0, 255, 0}));
    QVERIFY(!settings()->stop_editor().stop_selected());
    QVERIFY((*left)->styleSheet().contains(QLatin1String("rgb(0,255,0)")));
    QVERIFY(!(*left)->styleSheet().contains(QLatin1String("white")));
}

// TEMPERATURE 1 set to white on the System Temperature panel: after APPLY,
// a drop from 50 to 38 degrees ends in white on the keyboard, not in the
// default blue.
void tst_effect_page_in_lighting::edited_temperature_stage_reaches_the_keyboard()
{
    QTemporaryDir sensors;
    QVERIFY(QDir(sensors.path()).mkpath(QStringLiteral("hwmon0")));
    auto write = [&](const char* name, const QByteArray& content) {
        QFile f(sensors.path() + QStringLiteral("/hwmon0/") + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    write("name", "coretemp\n");
    write("temp1_label", "Package id 0\n");
    write("temp1_input", "50000\n");
    qputenv("Z9_HWMON_ROOT", sensors.path().toUtf8());
    page_ = std::make_unique<light_control_view>();
    qunsetenv("Z9_HWMON_ROOT");
    QList<QByteArray> packets;
    connect(page_.get(), &light_control_view::effect_control_cmd, this,
            [&](unsigned char* command) { packets.append(QByteArray(reinterpret_cast<const char*>(command), 64)); });
    auto last_full = [&packets] {
        for (auto p = packets.crbegin(); p != packets.crend(); ++p) {
            if (quint8(p->at(0)) == 0xC0 && p->at(1) == 0)
                return QColor(quint8(p->at(4)), quint8(p->at(5)), quint8(p->at(6)));
        }
        return QColor();
    };
    page_->resize(960, 660);
    page_->show();
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));

    choose(combo("effect_combo"), 11);
    auto* panel = settings()->findChild<light_cpu_view*>();
    QTest::mouseClick(panel->findChild<QLabel*>(QStringLiteral("swatch_0")), Qt::LeftButton);
    QTest::mouseClick(settings()->findChild<light_effect_color_label*>(QStringLiteral("preset_7")), Qt::LeftButton);
    QTest::mouseClick(settings()->findChild<QPushButton*>(QStringLiteral("apply_button")), Qt::LeftButton);
    QTRY_COMPARE(last_full(), QColor(0, 255, 85));   // 50 degrees: between cyan and green

    auto* cpu = page_->findChild<light_cpu_cmd*>();
    write("temp1_input", "38000\n");
    for (int reading = 0; reading < 3; ++reading)
        cpu->getHwiNFO_thread_function(38);
    QCOMPARE(last_full(), QColor(255, 255, 255));
}

// Where the colour editor shows a selected row's or stage's colour: the R,
// G, B edits, the code, the colour the lighting page holds, and in a grab
// the ring and the swatch itself; each place that shows another colour.
QStringList tst_effect_page_in_lighting::editor_disagreements(const QColor& expected, const QLabel* swatch) const
{
    QStringList wrong;
    const auto edit = [this](const QString& name) { return settings()->findChild<QLineEdit*>(name)->text(); };
    const QColor edits(edit(QStringLiteral("rgb_edit_0")).toInt(), edit(QStringLiteral("rgb_edit_1")).toInt(),
                       edit(QStringLiteral("rgb_edit_2")).toInt());
    if (edits != expected)
        wrong << QStringLiteral("R, G, B edits ") + shown_colour::text_of(edits);
    if (QColor(QLatin1Char('#') + edit(QStringLiteral("code_edit"))) != expected)
        wrong << QStringLiteral("colour code ") + edit(QStringLiteral("code_edit"));
    const rgb_color held = page_->current_color();
    if (QColor(held.r, held.g, held.b) != expected)
        wrong << QStringLiteral("lighting page ") + shown_colour::text_of(QColor(held.r, held.g, held.b));
    const QImage shown = page_->grab().toImage();
    const QColor ring = shown.pixelColor(shown_colour::ring_x, settings()->y() + shown_colour::ring_y);
    if (ring != expected)
        wrong << QStringLiteral("ring ") + shown_colour::text_of(ring);
    const QColor in_swatch = shown.pixelColor(swatch->mapTo(page_.get(), swatch->rect().center()));
    if (in_swatch != expected)
        wrong << QStringLiteral("swatch ") + shown_colour::text_of(in_swatch);
    return wrong;
}

// The user's steps on Sound Control and System Temperature with Static red
// stored: a click on a row or stage shows its colour in the colour editor,
// a colour picked then goes into it, an edit of the code starts from it, and
// choosing the effect again shows its selected swatch's colour, never one
// picked for the other effect.
void tst_effect_page_in_lighting::selected_row_or_stage_shows_in_the_editor()
{
    page_->resize(960, 660);
    page_->show();
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    auto* music = settings()->findChild<light_music_view*>();
    auto* cpu = settings()->findChild<light_cpu_view*>();
    const auto row = [music](int i) { return music->findChild<QLabel*>(QStringLiteral("swatch_%1").arg(i)); };
    const auto stage = [cpu](int i) { return cpu->findChild<QLabel*>(QStringLiteral("swatch_%1").arg(i)); };

    choose(combo("effect_combo"), 10);
    QTest::mouseClick(row(0), Qt::LeftButton);
    QCOMPARE(editor_disagreements(QColor(255, 0, 255), row(0)), QStringList());
    save_picture(page_->grab().toImage(), QStringLiteral("lighting_page_row_selected.png"));
    QTest::mouseClick(settings()->findChild<light_effect_color_label*>(QStringLiteral("preset_2")), Qt::LeftButton);
    QCOMPARE(editor_disagreements(QColor(0, 255, 0), row(0)), QStringList());
    QTest::mouseClick(row(1), Qt::LeftButton);
    QCOMPARE(editor_disagreements(QColor(0, 0, 255), row(1)), QStringList());

    // The code is edited from ROW 2's "0000ff".
    auto* code = settings()->findChild<QLineEdit*>(QStringLiteral("code_edit"));
    QTest::mouseClick(code, Qt::LeftButton);
    QTest::keyClick(code, Qt::Key_End);
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClicks(code, QStringLiteral("80"));
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(music->swatch_colour(1), QColor(0, 0, 128));
    QVERIFY((page_->settings().music_row_colors.at(1) == rgb_color{0, 0, 128}));
    QVERIFY((page_->settings().music_row_colors.at(0) == rgb_color{0, 255, 0}));
    QCOMPARE(editor_disagreements(QColor(0, 0, 128), row(1)), QStringList());

    // No stage selected yet: the editor goes on showing the colour the
    // lighting page holds.
    choose(combo("effect_combo"), 11);
    QVERIFY((page_->current_color() == rgb_color{0, 0, 128}));
    QCOMPARE(code->text(), QStringLiteral("000080"));
    QTest::mouseClick(stage(1), Qt::LeftButton);
    QCOMPARE(editor_disagreements(QColor(0, 255, 255), stage(1)), QStringList());
    QTest::mouseClick(stage(0), Qt::LeftButton);
    QCOMPARE(editor_disagreements(QColor(0, 0, 255), stage(0)), QStringList());
    save_picture(page_->grab().toImage(), QStringLiteral("lighting_page_stage_selected.png"));

    // Back on Sound Control, ROW 2 is still the selected row; then on System
    // Temperature, TEMPERATURE 1 still the selected stage.
    choose(combo("effect_combo"), 10);
    QCOMPARE(music->selected_swatch(), 1);
    QCOMPARE(editor_disagreements(QColor(0, 0, 128), row(1)), QStringList());
    choose(combo("effect_combo"), 11);
    QCOMPARE(editor_disagreements(QColor(0, 0, 255), stage(0)), QStringList());
    QVERIFY((page_->settings().temperature_color_table.at(0) == rgb_color{0, 0, 255}));
}

// The companion app gives ROW 2 its orange while ROW 3 is selected: the
// swatch shows the orange the lighting page holds, and selecting ROW 2 then
// shows that orange in the editor, not the blue ROW 2 had before.
void tst_effect_page_in_lighting::companion_row_colour_shows_in_the_swatch()
{
    page_->resize(960, 660);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    auto* music = settings()->findChild<light_music_view*>();
    const auto row = [music](int i) { return music->findChild<QLabel*>(QStringLiteral("swatch_%1").arg(i)); };
    choose(combo("effect_combo"), 10);
    QTest::mouseClick(row(2), Qt::LeftButton);

    page_->socke_set_color(255, 120, 0);
    page_->socke_change_mode_dir(10, 71);
    QVERIFY((page_->settings().music_row_colors.at(1) == rgb_color{255, 120, 0}));
    QCOMPARE(music->swatch_colour(1), QColor(255, 120, 0));
    QTest::mouseClick(row(1), Qt::LeftButton);
    QCOMPARE(editor_disagreements(QColor(255, 120, 0), row(1)), QStringList());
}

// On the main window's background, where the window places the page, the
// footer's top line (740 pixels down) shows under the whole page as it does
// beside it.
void tst_effect_page_in_lighting::footer_line_shows_below_the_settings()
{
    const QImage background = main_window_background::picture();
    QVERIFY(!background.isNull());
    const int line = main_window_background::footer_line_row;
    QVERIFY(qGray(background.pixel(600, line)) > qGray(background.pixel(600, line - 1)) + 20);
    QWidget window;
    main_window_background::paint_behind(window, background);
    auto* lighting = new light_control_view(&window);
    lighting->setGeometry(230, 140, 960, 630);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    save_picture(shown, QStringLiteral("lighting_page_in_window.png"));
    for (int x = 10; x < 1190; x += 10)
        QVERIFY2(shown.pixel(x, line) == background.pixel(x, line), qPrintable(QString::number(x)));
}

// Saves the page with Wave and an editable pattern selected (stop markers
// shown), then with both covers up, to the temporary folder and, when the
// environment names one, to Z9_EFFECT_PAGE_PICTURES for a person to look at.
void tst_effect_page_in_lighting::picture_of_the_lighting_page()
{
    QVERIFY(pattern_folder::add(profile));
    settings()->reload_pattern_combo();
    settings()->set_effect_control_count(2);
    settings()->set_pattern_index(6);
    settings()->color_add_btn_function();
    settings()->light_effect_color_label_effect_set_color(0, 160, 255);
    page_->resize(960, 660);
    page_->show();
    QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    const QImage picture = page_->grab().toImage();
    QCOMPARE(picture.size(), QSize(960, 660));
    // The colour editor's ring shows the current colour left of the palette.
    QCOMPARE(picture.pixelColor(517, settings()->y() + 245), QColor(0, 160, 255));
    save_picture(picture, QStringLiteral("lighting_page.png"));

    // Spectrum Cycling takes no colour: both covers are up and the stop
    // markers stay under theirs.
    settings()->set_effect_control_count(4);
    const QImage covered = page_->grab().toImage();
    QCOMPARE(covered.pixelColor(colour_stop_editor::stop_x[1] + 5, settings()->y() + 110), QColor(15, 15, 15));
    save_picture(covered, QStringLiteral("lighting_page_covered.png"));
}

QTEST_MAIN(tst_effect_page_in_lighting)
#include "tst_effect_page_in_lighting.moc"
