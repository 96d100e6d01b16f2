/*
 * Drives the complete main window against an emulated keyboard and checks what the user sees, what
 * is written to disk and which commands reach the device. A test first puts the emulator and the
 * stored files into the state it wants, then calls build_window(), because the window looks for a
 * keyboard as it starts. Opening, removal and arrival are handled later, so most tests wait with
 * the QTRY macros for a page, a log entry or a command before they compare. The emulator, the
 * captured debug lines, the data folder and some interface globals outlive a single test. init()
 * and cleanup() reset most of that shared state around each data row, and tests that write their
 * own files remove them.
 */
#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_fw_updata_view.h"
#include "app/main_menu.h"
#include "app/main_setting_view.h"
#include "app/main_usb_view.h"
#include "keys/home_macro_view.h"
#include "keys/home_view.h"
#include "layouts/key_show_img.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_key_view.h"
#include "layouts/keyboard_view.h"
#include "lighting/light_control_view.h"
#include "macros/macro_control_view.h"
#include "platform/message_box.h"
#include "platform/question_queue.h"
#include "storage/data_paths.h"
#include "storage/main_left_profile.h"
#include "storage/readini.h"
#include "tests/support/keyboard_emulator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

using Emulator = KeyboardEmulator;

// The one emulator that all tests share. What a test plugs in, refuses or sets in the firmware
// stays in force until init() resets it.
Emulator& keyboard()
{
    // After a reset the keyboard counts as plugged in, which is why tests that want to start
    // without one call unplug() first.
    return Emulator::instance();
}

// Builds the start of a command for comparison: command_head(0x43, 0x00, 0x01) gives the bytes 43
// 00 00 00 01. Bytes 2 and 3 stay zero, so a match also demands that they are zero in the command
// received.
QByteArray command_head(quint8 command_class, quint8 sub, quint8 byte4 = 0)
{
    // Five bytes, the same length command_heads() cuts to; with different lengths no comparison
    // could match.
    QByteArray head(5, '\0');
    head[0] = char(command_class);
    head[1] = char(sub);
    head[4] = char(byte4);
    return head;
}

// The first five bytes of every command the keyboard received.
QVector<QByteArray> command_heads()
{
    QVector<QByteArray> heads;
    for (const QByteArray& command : keyboard().commands())
        heads.append(command.left(5));
    return heads;
}

// The commands expected after opening a keyboard, in this order. Old firmware must receive exactly
// this list, while usable firmware receives it as the beginning of a longer one.
const QVector<QByteArray> handshake = {
    command_head(0x41, 0x03), command_head(0x43, 0x00, 0x01), command_head(0x51, 0x00),
    command_head(0x50, 0x00), command_head(0x12, 0x22),       command_head(0x52, 0x92),
    command_head(0x52, 0x10),
};

// Key byte of a report code: row in bits 3..6, column in bits 0..2.
quint8 key_byte(int code)
{
    // Code 153 is row 15, column 3, so 15 << 3 | 3 = 123 = 0x7B. Code 70 is row 7, column 0 and
    // gives 0x38. The column must stay below 8, or it would spill into the row bits.
    return quint8((code / 10) << 3 | (code % 10));
}

// Debug lines also come from the USB reader and the hot-plug thread, so the
// captured list is only touched under its lock.
QMutex captured_debug_mutex;
// Tests wait for lines in this list as a sign that a step inside the window has happened, and
// count them to prove that it happened once.
QStringList captured_debug_lines;

// Installed as Qt's message handler for the entire run. It is called on whichever thread logs, so
// it takes the lock itself.
void capture_debug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg) {
        const QMutexLocker lock(&captured_debug_mutex);
        captured_debug_lines << message;
    } else {
        // Warnings and worse are not collected but printed, so they still show up in the test
        // output.
        fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Called before each row by init(), and inside a test when lines from the connection phase would
// spoil a later count.
void clear_debug_lines()
{
    const QMutexLocker lock(&captured_debug_mutex);
    captured_debug_lines.clear();
}

// Matches the whole line, so the argument printed after the function name counts too;
// debug_lines_starting() is the one that ignores it.
bool has_debug_line(const QString& line)
{
    const QMutexLocker lock(&captured_debug_mutex);
    return captured_debug_lines.contains(line);
}

// Counts lines by their beginning, whatever values follow.
int debug_lines_starting(const QString& start)
{
    const QMutexLocker lock(&captured_debug_mutex);
    int count = 0;
    for (const QString& line : captured_debug_lines)
        count += line.startsWith(start);
    return count;
}

// The shown button of the window with this caption.
QPushButton* button_named(QWidget* window, const QString& caption)
{
    // isVisible() is true only when all parents are shown as well, so the window must have been
    // shown before this finds anything. Buttons on hidden pages are passed over, even with the
    // same caption.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->text() == caption)
            return button;
    }
    // Without a match the result is null.
    return nullptr;
}

QString log_value(const QString& key)
{
    // Opened anew on each call, so a wait can poll it until the window has written the entry. A
    // missing file or key gives an empty string, which some rows expect as "nothing logged".
    QSettings log(data_folder + QStringLiteral("/system/j9_log.ini"), QSettings::IniFormat);
    return log.value(QStringLiteral("Setting/") + key).toString();
}

} // namespace

// The main window as a whole, on the emulated keyboard: start-up, pages,
// command gate, keyboard status, key actions, arrival and removal, tray,
// autostart, dragging and quitting.
class tst_main_window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_after_construction_data();
    void layout_after_construction();
    void start_without_keyboard();
    void unopenable_keyboard_names_the_access_command_data();
    void unopenable_keyboard_names_the_access_command();
    void language_and_layout_at_start_data();
    void language_and_layout_at_start();
    void typed_forms_in_stored_files_start_with_defaults_data();
    void typed_forms_in_stored_files_start_with_defaults();
    void firmware_decides_pages_data();
    void firmware_decides_pages();
    void update_mode_at_start();
    void no_command_while_disconnected();
    void mode_keys_toggle_and_send_data();
    void mode_keys_toggle_and_send();
    void fn_profile_key_selects_profile();
    void removal_and_arrival();
    void arrivals_within_the_delay_open_once();
    void reconnect_restyles_nothing();
    void update_mode_arrival_shows_firmware_page();
    void quit_says_goodbye_last();
    void quit_while_disconnected_sends_nothing();
    void close_request_is_refused();
    void close_button_without_tray_minimises();
    void second_start_brings_the_window_back_data();
    void second_start_brings_the_window_back();
    void window_carries_the_program_icon();
    void settings_offered_only_over_the_pages_data();
    void settings_offered_only_over_the_pages();
    void tray_brings_the_window_back_data();
    void tray_brings_the_window_back();
    void autostart_label_tells_the_truth_data();
    void autostart_label_tells_the_truth();
    void start_removes_cut_short_autostart_writes();
    void drag_band_data();
    void drag_band();
    void renamed_macro_plays_on_every_profile();
    void typing_goes_on_where_the_user_left_off_data();
    void typing_goes_on_where_the_user_left_off();

private:
    void build_window();
    // Command 0x40 0x61 is sent only after firmware of a usable version has been found, so its
    // presence marks the end of a successful connection. The count does not drop when the keyboard
    // is removed: clear the recorded commands before waiting for a second connection.
    bool connected_with_usable_firmware() const { return keyboard().count_commands(0x40, 0x61) > 0; }
    // Finds a page by its type, at any depth below the window, and gives null if there is none.
    template <typename T> T* page() const { return window_->findChild<T*>(); }
    bool on_top(QWidget* widget) const;
    void click_key(int key_number) const;
    void show_profile(const QString& tab) const;
    QString usb_page_text(const QString& start) const;

    // Owned here so that cleanup() can destroy the window even when a test ended early on a failed
    // check.
    std::unique_ptr<NIMBProRGB> window_;
};

void tst_main_window::initTestCase()
{
    // Keeps the z9 debug categories switched on; the tests that count captured lines depend on
    // them.
    QLoggingCategory::setFilterRules(QStringLiteral("z9.*.debug=true"));
    qInstallMessageHandler(capture_debug);
    // Answers each message box at once. A real one would wait for a click that never comes and
    // hang the run.
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Ok; });
}

void tst_main_window::init()
{
    // Clears plugged state, faults and firmware settings of the row before, so each row starts
    // with the same keyboard.
    keyboard().reset();
    clear_debug_lines();
}

void tst_main_window::cleanup()
{
    // A row's clock is gone with the row.
    question_queue::instance().set_clock({});
    // Undoes the zero reading time of the typing test, so that later questions behave with the
    // default again.
    question_queue::instance().set_reading_time(question_queue::default_reading_time);
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Ok; });
    // Destroyed before the misuse check, so that whatever the window does to the keyboard on its
    // way out is judged as well.
    window_.reset();
    QCOMPARE(keyboard().misuse(), QStringList());
    // The log must go with the row: many tests wait for an entry such as log_init_lib_usb, and one
    // left from an earlier row would end that wait before the new window had done anything.
    QFile::remove(default_data_folder() + QStringLiteral("/system/j9_log.ini"));
    const QString autostart = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                              + QStringLiteral("/autostart");
    QFile::remove(autostart + QStringLiteral("/Z9 ORE.desktop"));
    // Works only when the path is a file, as in the "cannot switch on" row, which blocks the
    // folder that way. A real folder is left to the rmdir below.
    QFile::remove(autostart);
    // Removes the folder only when it is empty.
    QDir().rmdir(autostart);
}

void tst_main_window::build_window()
{
    // Emulator faults, firmware values and stored files have to be in place before this call. The
    // window is built but not shown; tests that need isVisible(), focus or mouse clicks show it
    // themselves.
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
}

// Later siblings are painted over earlier ones: a widget is on top when it is
// shown and no visible sibling after it covers it.
bool tst_main_window::on_top(QWidget* widget) const
{
    // The order of the children is the painting order, so the widget has to be a direct child of
    // the window.
    const QObjectList siblings = window_->children();
    for (int i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        auto* other = qobject_cast<QWidget*>(siblings.at(i));
        // Only a sibling that covers the whole widget counts. The plug-in prompt at (0, 140) with
        // 1200 x 650 contains the key page at (230, 140) with 960 x 620, so the key page is not on
        // top while the prompt shows. A partial overlap is ignored.
        if (other && !other->isHidden() && other->geometry().contains(widget->geometry()))
            return false;
    }
    // Asks isHidden() and not isVisible(), because most tests never show the window and
    // isVisible() would then be false for every page.
    return !widget->isHidden();
}

// The visible text of the plug-in page that starts so, "" when none shows.
QString tst_main_window::usb_page_text(const QString& start) const
{
    for (const QLabel* label : page<main_usb_view>()->findChildren<QLabel*>()) {
        // Same reason as in on_top(): a label in a window not yet shown is not visible, but it is
        // not hidden either.
        if (!label->isHidden() && label->text().startsWith(start))
            return label->text();
    }
    return QString();
}

void tst_main_window::layout_after_construction_data()
{
    QTest::addColumn<QString>("class_name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");

    // Each row names a class, its place in the window and whether it is shown at the start. The
    // key page and the prompt are both shown; the stacking order decides which one the user sees.
    QTest::newRow("tab bar") << "main_menu" << QRect(0, 27, 1200, 110) << true;
    QTest::newRow("title bar") << "main_control_view" << QRect(980, 15, 200, 45) << true;
    QTest::newRow("profile panel") << "main_left_profile" << QRect(20, 160, 195, 244) << true;
    QTest::newRow("key assignment") << "home_view" << QRect(230, 140, 960, 620) << true;
    QTest::newRow("lighting") << "light_control_view" << QRect(230, 140, 960, 630) << false;
    QTest::newRow("macros") << "macro_control_view" << QRect(230, 140, 960, 600) << false;
    QTest::newRow("plug-in prompt") << "main_usb_view" << QRect(0, 140, 1200, 650) << true;
    QTest::newRow("settings") << "main_setting_view" << QRect(0, 140, 1200, 650) << false;
    QTest::newRow("firmware update") << "main_fw_updata_view" << QRect(0, 140, 1200, 680) << false;
}

void tst_main_window::layout_after_construction()
{
    QFETCH(QString, class_name);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);

    // Without a keyboard the window stays in its first state, so the result does not depend on how
    // quickly a connection would change the pages.
    keyboard().unplug();
    build_window();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Z9 ORE"));
    QCOMPARE(window_->size(), QSize(1200, 800));
    QVERIFY(window_->windowFlags() & Qt::FramelessWindowHint);

    QWidget* widget = nullptr;
    // Only direct children are searched, since the expected rectangles are in window coordinates.
    for (QWidget* child : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (QString::fromLatin1(child->metaObject()->className()) == class_name)
            widget = child;
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(!widget->isHidden(), visible);
    // The prompt covers the key-assignment page until a keyboard is connected.
    QVERIFY(on_top(page<main_usb_view>()));
    QVERIFY(!on_top(page<home_view>()));
}

void tst_main_window::start_without_keyboard()
{
    keyboard().unplug();
    build_window();
    // The search for a keyboard ends after the constructor has returned. Its "not found" entry
    // shows that it is over, so the checks below look at a settled window.
    QTRY_COMPARE_WITH_TIMEOUT(log_value(QStringLiteral("log_init_lib_usb")),
                              QStringLiteral("log_init_lib_usb_not_found"), 10000);

    // Steps of the start and the exact text each one leaves in the log. The spelling is part of
    // what is compared, odd as some of it is.
    const QList<QPair<QString, QString>> breadcrumbs = {
        {"log_init_icon", "log_init_icon_security"},
        {"log_init_view", "log_init_brackground_security"},
        {"log_init_class", "log_init_class_security"},
        {"log_init_connect", "log_init_connect_security"},
        {"log_init_menu_view", "log_init_menu_view_security"},
        {"log_init_control_view", "log_init_control_view_security"},
        {"log_init_left_profile_view", "log_init_left_profile_view_security"},
        {"log_init_usb", "log_init_usb_security"},
        {"log_init_RegisterDevice", "log_init_RegisterDevice_security"},
    };
    for (const auto& crumb : breadcrumbs)
        QCOMPARE(log_value(crumb.first), crumb.second);
    QVERIFY(on_top(page<main_usb_view>()));
    // With no device present the page must ask for one and must not claim that it found one.
    QVERIFY(usb_page_text(QStringLiteral("The keyboard was found")).isEmpty());
    QVERIFY(!usb_page_text(QStringLiteral("Please plug in")).isEmpty());
    QVERIFY(page<main_menu>()->isHidden());
    // Nothing may be sent when no keyboard was opened, not even the handshake.
    QVERIFY(keyboard().commands().isEmpty());
}

void tst_main_window::unopenable_keyboard_names_the_access_command_data()
{
    QTest::addColumn<bool>("open_refused");
    QTest::addColumn<QString>("cure");
    // The two rows fail at different stages: the first when the device is opened, the second when
    // its interface is claimed.
    QTest::newRow("no access to the device") << true << "this user may not open it.";
    QTest::newRow("held by another program") << false << "another program holds it. Close that program";
}

// The page says why the keyboard could not be opened, and only that: the
// plug-in request is gone, and the busy keyboard gets no udev advice.
void tst_main_window::unopenable_keyboard_names_the_access_command()
{
    QFETCH(bool, open_refused);
    QFETCH(QString, cure);
    const QString found = QStringLiteral("The keyboard was found");
    const QString plug_in = QStringLiteral("Please plug in");
    if (open_refused)
        keyboard().set_open_error(LIBUSB_ERROR_ACCESS);
    else
        keyboard().set_claim_error(LIBUSB_ERROR_BUSY);
    build_window();
    // The text appears only after the attempt to open has failed, hence the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!usb_page_text(found).isEmpty(), 10000);
    QVERIFY2(usb_page_text(found).contains(cure), qPrintable(usb_page_text(found)));
    // Advice about udev must be there when access was refused and must be absent when another
    // program holds the device, so the expected answer equals open_refused.
    QCOMPARE(usb_page_text(found).contains(QLatin1String("udev")), open_refused);
    QVERIFY(usb_page_text(plug_in).isEmpty());
    QVERIFY(on_top(page<main_usb_view>()));
    QVERIFY(page<main_menu>()->isHidden());

    // Pulled out: the plain prompt again.
    keyboard().unplug();
    // Removal reaches the window through the event loop. The reason for the failure has to vanish
    // with the device it was about.
    QTRY_VERIFY_WITH_TIMEOUT(usb_page_text(found).isEmpty(), 10000);
    QVERIFY(!usb_page_text(plug_in).isEmpty());
    QVERIFY(on_top(page<main_usb_view>()));

    // Access granted and plugged in again: the keyboard is used.
    keyboard().set_open_error(0);
    keyboard().set_claim_error(0);
    keyboard().plug();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    QVERIFY(page<main_usb_view>()->isHidden());
}

void tst_main_window::language_and_layout_at_start_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("layout_code");
    QTest::addColumn<QString>("crumb");

    // An empty language means that neither file is written. The columns after the layout are the
    // expected font, picture number, layout code and log entry.
    QTest::newRow("nothing stored") << QString() << QString() << "Arial Unicode MS" << 0 << 0 << QString();
    QTest::newRow("Japanese") << "7" << "2" << "MS Mincho" << 7 << 2 << QString();
    // Language 2 changes the font but keeps picture 0, whereas language 7 in the row above changes
    // both.
    QTest::newRow("simplified Chinese") << "2" << "0" << QString::fromUtf8("微軟正黑體") << 0 << 0 << QString();
    // An unknown number leaves the font empty and logs an entry, while the layout stored beside it
    // still counts.
    QTest::newRow("unknown language") << "11" << "1" << QString() << 0 << 1 << "lanuage_no_country";
    // Text that is no number leads to the same result as nothing stored, without a log entry.
    QTest::newRow("not a number") << "de" << "x" << "Arial Unicode MS" << 0 << 0 << QString();
}

void tst_main_window::language_and_layout_at_start()
{
    QFETCH(QString, language);
    QFETCH(QString, layout);
    QFETCH(QString, font);
    QFETCH(int, picture);
    QFETCH(int, layout_code);
    QFETCH(QString, crumb);

    // The files are written before the window exists, so the folder the paths start from is set
    // here by the test.
    data_folder = default_data_folder();
    // Files left from elsewhere would turn the "nothing stored" row into something else.
    QFile::remove(data_folder + QStringLiteral("/system/language.ini"));
    QFile::remove(data_folder + QStringLiteral("/system/keyboard_layout.ini"));
    if (!language.isEmpty()) {
        // The temporary QSettings writes its file when it is destroyed at the end of the
        // statement, so the file is complete before the window reads it.
        QSettings(data_folder + QStringLiteral("/system/language.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("Setting/language"), language);
        QSettings(data_folder + QStringLiteral("/system/keyboard_layout.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("Setting/keyboard_layout"), layout);
    }
    // These globals outlive the window. Cleared here, they cannot carry the font of the row before
    // into the "unknown language" row, which expects an empty one.
    ui_font_family.clear();
    keyboard_picture_language = 0;
    keyboard().unplug();
    build_window();
    // Compared without waiting: language and layout are settled by the time the constructor
    // returns.
    QCOMPARE(ui_font_family, font);
    QCOMPARE(keyboard_picture_language, picture);
    QCOMPARE(keyboard_layout_code, layout_code);
    QCOMPARE(log_value(QStringLiteral("log_lanuage")), crumb);
    // Removed so that the following tests start with the defaults again.
    QFile::remove(data_folder + QStringLiteral("/system/language.ini"));
    QFile::remove(data_folder + QStringLiteral("/system/keyboard_layout.ini"));
}

void tst_main_window::typed_forms_in_stored_files_start_with_defaults_data()
{
    QTest::addColumn<QByteArray>("value");
    // The UTF-8 byte order mark. The rows place it at different spots, so that a check looking
    // only at the very beginning of a value is not enough to recognise the form.
    const QByteArray mark = "\xEF\xBB\xBF";
    // A string list claiming 0x7fffffff entries: decoded, it asks for more
    // memory than any machine has.
    const QByteArray huge = R"(@Variant(\0\0\0\xb\x7f\xff\xff\xff))";
    // The value goes into the file with its backslashes as text, since the literal is raw; reading
    // the ini file is what would turn it into a typed value.
    QTest::newRow("plain") << huge;
    QTest::newRow("mark before it") << mark + huge;
    QTest::newRow("mark after a quote") << "\"" + mark + huge + "\"";
    QTest::newRow("mark after a dropped escape") << "\\z" + mark + huge;
    // As part of a comma-separated value, the form is an item of a list and not the value itself.
    QTest::newRow("mark in a list item") << "1, " + mark + huge;
}

// Every stored file holds the value under every key the program reads: the
// window starts with the defaults, connects and shows its pages.
void tst_main_window::typed_forms_in_stored_files_start_with_defaults()
{
    QFETCH(QByteArray, value);
    data_folder = default_data_folder();
    const QString profile = QStringLiteral("PROFILE 1");
    // Covers the settings, the lighting, pattern and macro assignment of PROFILE 1, and one macro.
    const QStringList files {
        data_file_path(QStringLiteral("/system/language.ini")),
        data_file_path(QStringLiteral("/system/keyboard_layout.ini")),
        data_file_path(QStringLiteral("/system/password.ini")),
        data_file_path(QStringLiteral("/system/profile_connect.ini")),
        profile_file_path(profile, QStringLiteral("/lightfile/light_apply.ini")),
        profile_file_path(profile, QStringLiteral("/lightfile/CUSTOMIZED.ini")),
        pattern_file_path(1, profile),
        profile_file_path(profile, QStringLiteral("/macro/macro_file.ini")),
        macro_file_path(QStringLiteral("Macro 1")),
    };
    const char* keys[] = { "language", "keyboard_layout", "password", "1", "2", "3", "4", "5", "6", "effect",
                           "mode", "mode2", "color_r", "color_g", "color_b", "speed", "bir", "pattern", "sync",
                           "RColor", "GColor", "BColor", "VColor", "YValue", "type", "file", "once",
                           "macro_type", "macro_key", "macro_key_state", "macro_key_delaytime", "macro_cmd_str",
                           "macro_key_count", "macro_key_cmd", "macro_staet_key", "macro_end_key",
                           "macro_staet_key_cmd", "macro_end_key_cmd", "macro_del_type", "macro_user_del_time" };
    // Each file gets the same content: a mark, the section line and one line per key, for example
    // "speed=" followed by the row's value. Which keys a particular file really uses does not
    // matter.
    QByteArray content = "\xEF\xBB\xBF[Setting]\n";
    for (const char* key : keys)
        content += QByteArray(key) + '=' + value + '\n';
    for (const QString& path : files) {
        // The folders of a profile may not exist yet, and open() does not create them.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // Closed at the end of each round, so the content is on disk before the window starts.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ui_font_family.clear();
    keyboard_picture_language = 0;
    // The keyboard stays plugged in, because the connection makes the window go through its pages
    // and not just its start-up settings.
    build_window();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    QVERIFY(!page<main_menu>()->isHidden());
    // The same defaults as in the "nothing stored" row of the language test.
    QCOMPARE(ui_font_family, QStringLiteral("Arial Unicode MS"));
    QCOMPARE(keyboard_layout_code, 0);
    QCOMPARE(keyboard_picture_language, 0);
    // The window goes first, so it cannot use or rewrite the files while they are being removed.
    window_.reset();
    for (const QString& path : files)
        QFile::remove(path);
}

void tst_main_window::firmware_decides_pages_data()
{
    QTest::addColumn<int>("version");
    // One version on each side of the limit and one further above it.
    QTest::newRow("too old") << 28;
    QTest::newRow("usable") << 29;
    QTest::newRow("newer") << 31;
}

void tst_main_window::firmware_decides_pages()
{
    QFETCH(int, version);
    // Set before the window is built, since the version is asked for during the connection.
    keyboard().with_firmware([version](KeyboardFirmware& f) { f.firmware_version = version; });
    build_window();
    // The prompt disappears for old and usable firmware alike; which page replaces it is checked
    // per case.
    QTRY_VERIFY_WITH_TIMEOUT(page<main_usb_view>()->isHidden(), 10000);

    if (version < NIMBProRGB::lowest_usable_firmware) {
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_fw_updata_view>()->isHidden(), 10000);
        QVERIFY(on_top(page<main_fw_updata_view>()));
        QVERIFY(page<main_menu>()->isHidden());
        bool shows_version = false;
        // Looks for the version as the user reads it, such as "v28".
        for (QLabel* label : page<main_fw_updata_view>()->findChildren<QLabel*>())
            shows_version = shows_version || label->text() == QStringLiteral("v%1").arg(version);
        QVERIFY(shows_version);
        QCOMPARE(log_value(QStringLiteral("log_fw_version")), QStringLiteral("log_fw_version%1").arg(version));
        QCOMPARE(log_value(QStringLiteral("log_fw_version_")), QStringLiteral("log_fw_version_false"));
        // Compares the whole list: after the handshake, old firmware must not receive anything
        // more.
        QCOMPARE(command_heads(), handshake);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
        QVERIFY(!page<main_menu>()->isHidden());
        QVERIFY(page<main_fw_updata_view>()->isHidden());
        // Usable firmware gets further commands after the handshake, so only the beginning is
        // compared.
        QCOMPARE(command_heads().mid(0, handshake.size()), handshake);
        // Exactly once, so the macro slots are not requested twice in one connection.
        QCOMPARE(keyboard().count_commands(0x40, 0x61), 1);
        QCOMPARE(log_value(QStringLiteral("log_init_do")), QStringLiteral("log_init_log_init_do_security"));
    }
}

void tst_main_window::update_mode_at_start()
{
    keyboard().unplug();
    // Plugged in again in update mode before the start, so the window meets it in its first search
    // and not as an arrival.
    keyboard().plug(Emulator::Mode::FirmwareUpdate);
    build_window();
    QTRY_VERIFY_WITH_TIMEOUT(!page<main_fw_updata_view>()->isHidden(), 10000);
    QVERIFY(on_top(page<main_fw_updata_view>()));
    // A keyboard in update mode gets no handshake and no other command.
    QVERIFY(keyboard().commands().isEmpty());
}

void tst_main_window::no_command_while_disconnected()
{
    keyboard().unplug();
    build_window();
    // Waits until the search has come up empty. Plugging in earlier could let that search find the
    // keyboard, and the commands below would then be allowed.
    QTRY_COMPARE_WITH_TIMEOUT(log_value(QStringLiteral("log_init_lib_usb")),
                              QStringLiteral("log_init_lib_usb_not_found"), 10000);
    keyboard().plug();      // present now, but never opened: nothing may reach it
    // Two ways to the device are tried, a read request from the key page and a direct command
    // through the window.
    page<home_view>()->read_fw_macro_and_set_array();
    const unsigned char lighting[64] = {0xC0, 0x00, 0, 0, 255, 0, 0};
    window_->connect_sand_cmd_function(lighting);
    // Follows directly, with no wait in between that would let the window take up the arrival.
    QVERIFY(keyboard().commands().isEmpty());
}

void tst_main_window::mode_keys_toggle_and_send_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("reported");          // the keyboard's answer to the query
    QTest::addColumn<quint8>("command_class");
    QTest::addColumn<QVector<quint8>>("subs");  // commands per press

    // The game mode key sends two commands per press, the Windows lock key one.
    QTest::newRow("game mode off") << 153 << 0 << quint8(0x51) << QVector<quint8>{0x91, 0x92};
    QTest::newRow("game mode on") << 153 << 1 << quint8(0x51) << QVector<quint8>{0x91, 0x92};
    // Only the answer 1 means on. With 2 the first press must therefore switch the mode on, as it
    // does with 0.
    QTest::newRow("game mode answer 2 counts as off") << 153 << 2 << quint8(0x51) << QVector<quint8>{0x91, 0x92};
    QTest::newRow("Windows lock off") << 154 << 0 << quint8(0x51) << QVector<quint8>{0x10};
    QTest::newRow("Windows lock on") << 154 << 1 << quint8(0x51) << QVector<quint8>{0x10};
}

// Each press flips the mode the keyboard reported and sends the new state;
// the second press flips it back.
void tst_main_window::mode_keys_toggle_and_send()
{
    QFETCH(int, code);
    QFETCH(int, reported);
    QFETCH(quint8, command_class);
    QFETCH(QVector<quint8>, subs);

    // The conditional picks the field to write: game_mode for code 153, win_lock otherwise.
    keyboard().with_firmware([code, reported](KeyboardFirmware& f) {
        (code == 153 ? f.game_mode : f.win_lock) = quint8(reported);
    });
    build_window();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    // Drops the commands of the connection, so that the list compared below holds only what the
    // presses caused.
    keyboard().clear_out_reports();

    // Code 153 is sent as key byte 0x7B, code 154 as 0x7C. The same report is injected twice, and
    // each one counts as a press.
    const QByteArray press = Emulator::key_report({{key_byte(code), 0xC0}});
    keyboard().inject_report(press);
    keyboard().inject_report(press);
    QTRY_COMPARE_WITH_TIMEOUT(keyboard().commands().size(), 2 * subs.size(), 10000);

    // With game mode reported as 0, the first press sends state 1 and the second state 0: 51 91
    // with 1, 51 92 with 1, 51 91 with 0, 51 92 with 0. With 1 reported the two states change
    // places.
    const quint8 first = reported == 1 ? 0 : 1;
    QVector<QByteArray> expected;
    for (quint8 state : {first, quint8(1 - first)})
        for (quint8 sub : subs) {
            // The full 64 bytes are compared, so everything besides class, sub and state must be
            // zero.
            QByteArray command(64, '\0');
            command[0] = char(command_class);
            command[1] = char(sub);
            command[4] = char(state);
            expected.append(command);
        }
    QCOMPARE(keyboard().commands(), expected);
    // A mode key must not also be handled as an ordinary key action.
    QCOMPARE(debug_lines_starting(QStringLiteral("start_function_by_key()")), 0);
}

void tst_main_window::fn_profile_key_selects_profile()
{
    build_window();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    // Insert (code 70) alone, then with Fn held in the same report.
    keyboard().inject_report(Emulator::key_report({{key_byte(70), 0xC0}}));
    // 0x5F is row 11, column 7 in the layout that key_byte() uses. The count of 1 after both
    // reports shows that Insert alone selects nothing.
    keyboard().inject_report(Emulator::key_report({{0x5F, 0xC0}, {key_byte(70), 0xC0}}));
    QTRY_COMPARE_WITH_TIMEOUT(debug_lines_starting(QStringLiteral("hot_key_change_profile_number()")), 1, 10000);
    // The number in the line is the profile counted from 0, so Insert stands for the first one.
    QVERIFY(has_debug_line(QStringLiteral("hot_key_change_profile_number() 0")));
}

void tst_main_window::removal_and_arrival()
{
    build_window();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    QVERIFY(page<main_usb_view>()->isHidden());
    // From here on the lines belong to the removal, which makes the counts of exactly 1 below
    // meaningful.
    clear_debug_lines();

    keyboard().unplug();
    QTRY_VERIFY_WITH_TIMEOUT(on_top(page<main_usb_view>()), 10000);
    QVERIFY(page<main_menu>()->isHidden());
    // One removal must be handled once, even if it is noticed in more than one place.
    QCOMPARE(debug_lines_starting(QStringLiteral("all_timer_stop()")), 1);
    QCOMPARE(debug_lines_starting(QStringLiteral("set_rmain_re_btn")), 1);

    // Without this the commands of the first connection would satisfy the wait for the second one
    // at once.
    keyboard().clear_out_reports();
    page<home_view>()->read_fw_macro_and_set_array();   // dropped, not kept for later
    keyboard().plug();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    // A request kept from the time without a keyboard would push itself in front of the handshake
    // and fail this comparison.
    QCOMPARE(command_heads().mid(0, handshake.size()), handshake);
    QVERIFY(page<main_usb_view>()->isHidden());
}

namespace {

// Counts the style changes of every widget of the program.
class style_change_counter : public QObject
{
public:
    int count = 0;
    // Installed on the application object, so it sees the events of each widget without being
    // attached to one. Returning false lets the event go on to its receiver.
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::StyleChange;
        return false;
    }
};

} // namespace

// Each style change gives the widget a new palette, and the widget style
// keeps the pictures it draws per palette: a reconnect that restores the
// pages as they were must not restyle any widget, or every replug keeps
// another set of pictures.
void tst_main_window::reconnect_restyles_nothing()
{
    build_window();
    // Reading the lighting is used as the sign that the connection has run through. The first read
    // belongs to the start, and each replug adds one more.
    QTRY_COMPARE_WITH_TIMEOUT(debug_lines_starting(QStringLiteral("read_light_apply()")), 1, 10000);
    // Lets style changes still pending from the start happen before counting begins.
    QCoreApplication::processEvents();
    style_change_counter counter;
    qApp->installEventFilter(&counter);

    constexpr int replugs = 3;
    // The captured lines are not cleared in between, so the expected totals grow: 2, 3 and 4.
    for (int replug = 1; replug <= replugs; ++replug) {
        // The prompt must be seen before plugging in again, or the window might treat both events
        // as a single arrival.
        keyboard().unplug();
        QTRY_VERIFY_WITH_TIMEOUT(on_top(page<main_usb_view>()), 10000);
        keyboard().plug();
        QTRY_COMPARE_WITH_TIMEOUT(debug_lines_starting(QStringLiteral("read_light_apply()")), 1 + replug, 10000);
    }
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    QCOMPARE(counter.count, 0);
}

void tst_main_window::arrivals_within_the_delay_open_once()
{
    keyboard().unplug();
    build_window();
    QTRY_COMPARE_WITH_TIMEOUT(log_value(QStringLiteral("log_init_lib_usb")),
                              QStringLiteral("log_init_lib_usb_not_found"), 10000);
    // Three changes with no wait between them, so the window has to settle them as one arrival.
    keyboard().plug();
    keyboard().unplug();
    keyboard().plug();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    // 0x41 0x03 opens the handshake; one of it means that the keyboard was opened a single time.
    QCOMPARE(keyboard().count_commands(0x41, 0x03), 1);
    QCOMPARE(keyboard().count_commands(0x40, 0x61), 1);
}

void tst_main_window::update_mode_arrival_shows_firmware_page()
{
    keyboard().unplug();
    build_window();
    QTRY_COMPARE_WITH_TIMEOUT(log_value(QStringLiteral("log_init_lib_usb")),
                              QStringLiteral("log_init_lib_usb_not_found"), 10000);
    keyboard().plug(Emulator::Mode::FirmwareUpdate);
    QTRY_VERIFY_WITH_TIMEOUT(!page<main_fw_updata_view>()->isHidden(), 10000);
    QVERIFY(on_top(page<main_fw_updata_view>()));
    // In update mode there is no version to read, and the page shows it as "v0".
    bool shows_zero = false;
    for (QLabel* label : page<main_fw_updata_view>()->findChildren<QLabel*>())
        shows_zero = shows_zero || label->text() == QStringLiteral("v0");
    QVERIFY(shows_zero);
    QVERIFY(keyboard().commands().isEmpty());
}

void tst_main_window::quit_says_goodbye_last()
{
    build_window();
    // Shown first, as the check that quitting hides the window would otherwise hold from the
    // beginning.
    window_->show();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    window_->quit_function();
    QVERIFY(!window_->isVisible());
    // The handshake begins with 0x41 0x03, and quitting ends with 0x41 0x00. Nothing may follow
    // it, so the last command is the one compared.
    QCOMPARE(keyboard().commands().last().left(5), command_head(0x41, 0x00));
    // The emulated firmware must have taken the command in, not merely received it.
    QCOMPARE(keyboard().firmware().link_command, 0x00);
}

void tst_main_window::quit_while_disconnected_sends_nothing()
{
    keyboard().unplug();
    build_window();
    window_->show();
    QTRY_COMPARE_WITH_TIMEOUT(log_value(QStringLiteral("log_init_lib_usb")),
                              QStringLiteral("log_init_lib_usb_not_found"), 10000);
    window_->quit_function();
    QVERIFY(!window_->isVisible());
    QVERIFY(keyboard().commands().isEmpty());
}

void tst_main_window::close_request_is_refused()
{
    keyboard().unplug();
    build_window();
    window_->show();
    // close() returns false when the window ignores the close event, and the window then stays
    // open.
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());
}

// The offscreen platform has no notification area: the close button then
// minimises, and a second start brings the window back.
void tst_main_window::close_button_without_tray_minimises()
{
    // A precondition: with a notification area the close button would be allowed to hide the
    // window there, and the checks below would not apply.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    keyboard().unplug();
    build_window();
    window_->show();
    // The signal is emitted directly, which tests the window's reaction without depending on where
    // the button sits.
    emit page<main_control_view>()->main_control_x_btn();
    QVERIFY(window_->isVisible());
    QVERIFY(window_->isMinimized());
    window_->instance_message_function(0x8101, 1, 1);
    QVERIFY(!window_->isMinimized());
    QVERIFY(window_->isVisible());
}

void tst_main_window::second_start_brings_the_window_back_data()
{
    QTest::addColumn<bool>("in_tray");
    QTest::newRow("hidden in the notification area") << true;
    QTest::newRow("minimised") << false;
}

void tst_main_window::second_start_brings_the_window_back()
{
    QFETCH(bool, in_tray);
    keyboard().unplug();
    build_window();
    window_->show();
    if (in_tray)
        window_->hide();
    else
        window_->showMinimized();
    // Called directly with the values that stand for a second start, so no second process is
    // needed. The result must be the same from both states.
    window_->instance_message_function(0x8101, 1, 1);
    QVERIFY(window_->isVisible());
    QVERIFY(!window_->isMinimized());
}

// Task bars show the window's icon; it is the one in the notification area.
void tst_main_window::window_carries_the_program_icon()
{
    keyboard().unplug();
    build_window();
    auto* tray = window_->findChild<QSystemTrayIcon*>();
    QVERIFY(tray);
    // Copies of one icon share the cache key, while an icon loaded a second time from the same
    // picture gets a new one. Equal keys therefore prove that both places use the same icon.
    QCOMPARE(window_->windowIcon().cacheKey(), tray->icon().cacheKey());
}

void tst_main_window::settings_offered_only_over_the_pages_data()
{
    QTest::addColumn<QString>("keyboard_state");
    QTest::addColumn<bool>("offered");
    QTest::newRow("no keyboard") << "none" << false;
    QTest::newRow("firmware-update mode") << "update mode" << false;
    QTest::newRow("old firmware") << "28" << false;
    QTest::newRow("usable firmware") << "29" << true;
}

// The plug-in prompt and the firmware page cover the settings page: the
// gear is not offered there, and no settings page pops up later.
void tst_main_window::settings_offered_only_over_the_pages()
{
    QFETCH(QString, keyboard_state);
    QFETCH(bool, offered);
    // The emulator starts with a normal keyboard plugged in; it is taken out so that each row can
    // plug in its own kind, or none.
    keyboard().unplug();
    if (keyboard_state == QStringLiteral("update mode")) {
        keyboard().plug(Emulator::Mode::FirmwareUpdate);
    } else if (keyboard_state != QStringLiteral("none")) {
        // The remaining row values are version numbers, such as "28", and are set before plug() so
        // the handshake already reports them.
        const int version = keyboard_state.toInt();
        keyboard().with_firmware([version](KeyboardFirmware& f) { f.firmware_version = version; });
        keyboard().plug();
    }
    build_window();
    QPushButton* gear = nullptr;
    for (QPushButton* button : page<main_control_view>()->findChildren<QPushButton*>())
        if (button->toolTip() == QStringLiteral("Settings"))
            gear = button;
    QVERIFY(gear);
    // Each state has its own sign that the start is over. Checking earlier would see the gear in a
    // state that may still change.
    if (keyboard_state == QStringLiteral("none"))
        QTRY_COMPARE_WITH_TIMEOUT(log_value(QStringLiteral("log_init_lib_usb")),
                                  QStringLiteral("log_init_lib_usb_not_found"), 10000);
    else if (offered)
        QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_fw_updata_view>()->isHidden(), 10000);
    QCOMPARE(!gear->isHidden(), offered);
    // The settings page stays closed even where it is offered, until the user asks for it.
    QVERIFY(page<main_setting_view>()->isHidden());
}

void tst_main_window::tray_brings_the_window_back_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("shown");
    QTest::newRow("double click") << "double click" << true;
    // A single click on the tray icon must leave the window hidden; only the double click and the
    // menu entry bring it back.
    QTest::newRow("single click") << "single click" << false;
    QTest::newRow("launch entry") << "Launch Z9 ORE Keyboard" << true;
}

void tst_main_window::tray_brings_the_window_back()
{
    QFETCH(QString, how);
    QFETCH(bool, shown);
    keyboard().unplug();
    build_window();
    window_->show();
    window_->hide();
    // The handler is called directly because the test platform has no tray icon to click.
    if (how == QStringLiteral("double click"))
        window_->iconActivated(QSystemTrayIcon::DoubleClick);
    else if (how == QStringLiteral("single click"))
        window_->iconActivated(QSystemTrayIcon::Trigger);
    else
        for (QAction* action : window_->findChildren<QAction*>())
            if (action->text() == how)
                action->trigger();
    QCOMPARE(window_->isVisible(), shown);
    const QPoint where = window_->pos();
    window_->iconActivated(QSystemTrayIcon::DoubleClick);   // visible or not: never moved
    QCOMPARE(window_->pos(), where);
}

void tst_main_window::autostart_label_tells_the_truth_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("at_start");
    QTest::addColumn<QString>("after_click");

    // The filled square means on, the empty one off. The wording after a click differs from the
    // one at the start, so the texts are compared as a whole.
    QTest::newRow("switch on") << false << true << QString::fromUtf8("□ Start with the Desktop Session")
                               << QString::fromUtf8("■ Start Z9 ORE with the desktop session");
    QTest::newRow("switch off") << true << true << QString::fromUtf8("■ Start with the Desktop Session")
                                << QString::fromUtf8("□ Start Z9 ORE with the desktop session");
    // Switching on fails in this row, so the square must stay empty after the click.
    QTest::newRow("cannot switch on") << false << false << QString::fromUtf8("□ Start with the Desktop Session")
                                      << QString::fromUtf8("□ Start Z9 ORE with the desktop session");
}

void tst_main_window::autostart_label_tells_the_truth()
{
    QFETCH(bool, present);
    QFETCH(bool, writable);
    QFETCH(QString, at_start);
    QFETCH(QString, after_click);

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/autostart");
    const QString entry = folder + QStringLiteral("/Z9 ORE.desktop");
    // A valid entry that starts the running program, which the window has to recognise as switched
    // on.
    if (present) {
        QVERIFY(QDir().mkpath(folder));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8()
                   + "\"\n");
    }
    if (!writable) {
        QFile blocker(folder);      // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    keyboard().unplug();
    build_window();
    QAction* autostart = nullptr;
    for (QAction* action : window_->findChildren<QAction*>())
        if (action->text() == at_start)
            autostart = action;
    QVERIFY2(autostart, qPrintable(at_start));
    // The click either writes or removes the entry before trigger() returns, so both checks follow
    // without a wait.
    autostart->trigger();
    QCOMPARE(autostart->text(), after_click);
    // Ties the label to the disk: a filled square exactly when the entry exists.
    QCOMPARE(QFile::exists(entry), after_click.startsWith(QString::fromUtf8("■")));
}

// The autostart folder is shared with other programs and the user: only the
// temporary that a kill during a write of the program's entry left there is
// removed, not a backup of the entry nor anything in a folder below.
void tst_main_window::start_removes_cut_short_autostart_writes()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/autostart");
    // Creates the autostart folder and a folder inside it, so that one file with a matching name
    // lies a level too deep to be touched.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/old")));
    const QStringList removed { ".z9-ore-write-AbCdEf" };
    // Near misses: a backup, names with a random-looking ending, entries of another program and
    // the matching name in the subfolder.
    const QStringList kept { "Z9 ORE.desktop.backup", "Z9 ORE.desktop.Xy12Zw", "other.desktop.Xy12Zw",
                             "Z9 ORE.desktop.Xy12Z", "other.desktop", "old/.z9-ore-write-AbCdEf" };
    for (const QString& name : removed + kept) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    keyboard().unplug();
    // The clean-up is part of the construction, so the files can be checked straight afterwards.
    build_window();
    for (const QString& name : removed)
        QVERIFY2(!QFileInfo::exists(folder + QLatin1Char('/') + name), qPrintable(name));
    for (const QString& name : kept) {
        QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + name), qPrintable(name));
        // cleanup() knows only the program's own entry, so these are removed here.
        QFile::remove(folder + QLatin1Char('/') + name);
    }
}

void tst_main_window::drag_band_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("moved_by");

    // The expected movement is the difference of the two points: (20, 30) minus (10, 10) gives
    // (10, 20). Each press lies in the band, and only the target of the move may leave it.
    QTest::newRow("inside the band") << QPoint(10, 10) << QPoint(20, 30) << QPoint(10, 20);
    QTest::newRow("below the band") << QPoint(10, 10) << QPoint(10, 40) << QPoint(0, 0);
    // These four rows pin the limits from both sides: y = 34 still drags and 35 does not, x = 824
    // still drags and 825 does not.
    QTest::newRow("last row of the band") << QPoint(10, 10) << QPoint(10, 34) << QPoint(0, 24);
    QTest::newRow("first row below") << QPoint(10, 10) << QPoint(10, 35) << QPoint(0, 0);
    QTest::newRow("last column of the band") << QPoint(800, 10) << QPoint(824, 10) << QPoint(24, 0);
    QTest::newRow("right of the band") << QPoint(800, 10) << QPoint(825, 10) << QPoint(0, 0);
}

void tst_main_window::drag_band()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QPoint, moved_by);

    keyboard().unplug();
    build_window();
    // A known position away from the corner of the screen, against which the movement is measured.
    window_->move(100, 100);
    const QPoint start = window_->pos();
    QMouseEvent down(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &down);
    // A move event carries no button of its own; the held left button is in the list of pressed
    // buttons, as in a real drag.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &move);
    QCOMPARE(window_->pos() - start, moved_by);
}

// Creates the application object that widgets need and runs the private slots in the order of
// their declaration, with init() and cleanup() around each data row.
QTEST_MAIN(tst_main_window)
#include "tst_main_window.moc"

void tst_main_window::click_key(int key_number) const
{
    // Requires the key page to be in front and the window to be shown, since the click goes to the
    // native window and lands on whatever is at that point.
    keyboard_view* picture = page<home_view>()->keyboard();
    const QPoint at = picture->mapTo(window_.get(), picture->key_view(key_number)->geometry().center());
    // The pointer moves there first, as with a real mouse, so that anything reacting to hovering
    // is in its usual state when the click comes.
    QTest::mouseMove(window_->windowHandle(), at);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
}

// The profile tab clicked, and the page once the keyboard has switched and
// told its macro slots: the page offers APPLY once it holds the profile's
// table, also on the profile the window already shows.
void tst_main_window::show_profile(const QString& tab) const
{
    // Takes the number from the last character: "PROFILE 2" gives slot 1. The keyboard counts
    // profiles from 0, current_profile() from 1.
    const int slot = tab.right(1).toInt() - 1;
    if (page<main_menu>()->current_profile() != slot + 1) {
        // Taken before the click, so that the wait below needs a new request for the macro slots
        // and is not satisfied by an old one.
        const int arrays = keyboard().count_commands(0x40, 0x61);
        QTest::mouseClick(button_named(window_.get(), tab), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().firmware().profile == slot, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > arrays, 10000);
    }
    // Waiting only for APPLY would not be enough, because a transfer still running could mix with
    // the changes the test makes next.
    QTRY_VERIFY2_WITH_TIMEOUT(!page<home_view>()->sending() && page<home_view>()->apply_button()->isEnabled(),
                              qPrintable(QStringLiteral("the key page never offered APPLY on %1").arg(tab)), 10000);
    QCOMPARE(current_profile_name, tab);
}

// K plays "Macro 1" on PROFILE 1 and PROFILE 2. The user renames it in
// MACRO NAME. On both profiles the key files, the Macro panel and the
// callout over K name it by its new name, nothing reaches the keyboard, and
// the keyboard plays the same macro after the profile is sent again.
void tst_main_window::renamed_macro_plays_on_every_profile()
{
    data_folder = default_data_folder();
    const QString macro = macro_file_path(QStringLiteral("Macro 1"));
    const QString renamed_file = macro_file_path(QStringLiteral("Build and run"));
    QVERIFY(QDir().mkpath(QFileInfo(macro).absolutePath()));
    {
        // The block closes the file, so its content is complete before the window reads the
        // macros.
        QFile file(macro);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Setting]\nmacro_type=0\nmacro_key=\"a,a\"\nmacro_key_state=\"down,up\"\n"
                   "macro_key_delaytime=\"300,0\"\nmacro_cmd_str=\"60,1,44,4,92,0,0,4\"\nmacro_key_count=2\n"
                   "macro_del_type=0\nmacro_user_del_time=10\n");
    }
    build_window();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    home_view* home = page<home_view>();
    const int k = key_table::key_from_fw_code(0, 0x0E);
    const QStringList profiles { QStringLiteral("PROFILE 1"), QStringLiteral("PROFILE 2") };
    for (const QString& profile : profiles) {
        show_profile(profile);
        click_key(k);
        // Entry 2 of the list brings up the Macro panel, which the next line uses.
        home->kind_list()->setCurrentIndex(2);
        home->macro_panel()->macro_list()->setCurrentText(QStringLiteral("Macro 1"));
        QTest::mouseClick(home->apply_button(), Qt::LeftButton);
        // The transfer must be over before the next profile is selected and before the snapshot
        // below is taken.
        QTRY_VERIFY_WITH_TIMEOUT(!home->sending(), 10000);
    }
    // A copy of what the keyboard holds in its profiles, used at the end to show that renaming
    // changed nothing about what it plays.
    const auto played = keyboard().firmware().profiles;
    const int sent = keyboard().commands().size();

    QTest::mouseClick(button_named(window_.get(), QStringLiteral("MACROS")), Qt::LeftButton);
    auto* name_edit = page<macro_control_view>()->findChild<QLineEdit*>(QStringLiteral("macro_name_edit"));
    page<macro_control_view>()->findChild<QComboBox*>(QStringLiteral("macro_list"))->setCurrentText(QStringLiteral("Macro 1"));
    QTest::mouseClick(name_edit, Qt::LeftButton);
    // Selects the old name, so that typing replaces it and does not add to it.
    QTest::keyClick(name_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name_edit, QStringLiteral("Build and run"));
    QTest::keyClick(name_edit, Qt::Key_Return);
    QVERIFY(QFile::exists(renamed_file));
    // Renaming is a matter of files on the computer, so the number of commands must not have
    // grown.
    QCOMPARE(keyboard().commands().size(), sent);

    QTest::mouseClick(button_named(window_.get(), QStringLiteral("KEYBOARD")), Qt::LeftButton);
    for (const QString& profile : profiles) {
        show_profile(profile);
        click_key(k);
        // Row 1 of the profile's macro file is a comma-separated list with one name per key; item
        // k is the name assigned to K.
        QCOMPARE(readini::readini_macro_system_file(profile)[1].split(',').at(k), QStringLiteral("Build and run"));
        QCOMPARE(home->macro_panel()->macro_list()->currentText(), QStringLiteral("Build and run"));
        QVERIFY(home->keyboard()->callout()->isVisible());
        QCOMPARE(home->keyboard()->callout()->function_text(), QStringLiteral("Build and run"));
        // Keeps a picture of the window for each profile in the temporary folder, and fails if it
        // cannot be written.
        QVERIFY(window_->grab().save(QDir::temp().filePath(QStringLiteral("renamed_macro_%1.png").arg(profile))));
    }
    // Sends the profile again, now with the macro under its new name. The keyboard data must come
    // out equal to the snapshot.
    home->change_profile();
    QTRY_VERIFY_WITH_TIMEOUT(!home->sending(), 10000);
    QCOMPARE(keyboard().firmware().profiles, played);

    window_.reset();
    QFile::remove(renamed_file);
    for (const QString& profile : profiles)
        QFile::remove(profile_file_path(profile, QStringLiteral("/macro/macro_file.ini")));
}

namespace {

// Each key goes to the window that has the focus at that moment, as the
// window system sends it.
void type_into_focus(const QString& keys)
{
    for (const QChar key : keys) {
        // Looked up again for each key, because the focus may move while typing, and the key must
        // then go where a real one would.
        QWindow* const window = QGuiApplication::focusWindow();
        QVERIFY2(window, "no window has the focus");
        QTest::keyClick(window, key.toLatin1());
    }
}

void press_into_focus(Qt::Key key)
{
    QWindow* const window = QGuiApplication::focusWindow();
    QVERIFY2(window, "no window has the focus");
    QTest::keyClick(window, key);
}

QMessageBox* question_shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The modal check separates questions, which leave the program usable, from notices, which
        // block it.
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && !box->isModal() && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

void tst_main_window::typing_goes_on_where_the_user_left_off_data()
{
    QTest::addColumn<QString>("field");   // its object name
    // What takes the window's focus while the user types.
    QTest::addColumn<QString>("away");
    // Enter meant for the question box, pressed as its device leaves.
    QTest::addColumn<bool>("enter_for_the_box");
    for (const char* field : { "macro_name_edit", "profile_name_edit" }) {
        // Two fields and three interruptions make six rows; the extra Enter is tested once more in
        // a row of its own.
        for (const char* away : { "another window", "a notice", "a question box that goes" })
            QTest::addRow("%s, %s", field, away) << field << away << false;
    }
    QTest::newRow("macro_name_edit, Enter for a question box that goes")
        << "macro_name_edit" << "a question box that goes" << true;
}

// The user types at the end of MACRO NAME or PROFILE NAME; the window loses
// the focus for a moment and gets it back; the user types on and presses
// Enter. What was typed after lands where the cursor was, at the end, and
// the macro or profile takes the whole name. An Enter meant for a question
// box whose device just left renames nothing, and the letters typed after it
// still reach the field.
void tst_main_window::typing_goes_on_where_the_user_left_off()
{
    QFETCH(QString, field);
    QFETCH(QString, away);
    QFETCH(bool, enter_for_the_box);
    data_folder = default_data_folder();
    const bool macro = field == QLatin1String("macro_name_edit");
    // A macro exists as a file and a profile as a folder, so the new name is looked up on disk and
    // not just in the field.
    const auto named = [macro](const QString& name) {
        return macro ? QFile::exists(macro_file_path(name))
                     : QFileInfo(profile_file_path(name, QString())).isDir();
    };
    if (macro) {
        QVERIFY(QDir().mkpath(QFileInfo(macro_file_path(QStringLiteral("Macro 1"))).absolutePath()));
        QFile file(macro_file_path(QStringLiteral("Macro 1")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Setting]\nmacro_type=0\nmacro_key=\"a,a\"\nmacro_key_state=\"down,up\"\n"
                   "macro_key_delaytime=\"300,0\"\nmacro_cmd_str=\"60,1,44,4,92,0,0,4\"\nmacro_key_count=2\n"
                   "macro_del_type=0\nmacro_user_del_time=10\n");
    }
    // The texts told; questions (DELETE of the row's profile) are answered Yes.
    QStringList told;
    // Collects the text of each notice. The list must be empty at the end, so a complaint about
    // the name fails the test instead of being clicked away.
    const message_box::handler tell = [&told](const message_box::request& box) {
        if (box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        told.append(box.text);
        return QMessageBox::Ok;
    };
    message_box::set_handler(tell);
    // Without a reading time, the question box appears and can be dealt with at once.
    question_queue::instance().set_reading_time(0ms);
    // The queue sees this frozen clock, so no time passes for it until the test moves the clock
    // on. The lambda refers to a local variable, which is why cleanup() has to take the clock out
    // again.
    auto now = std::chrono::steady_clock::now();
    question_queue::instance().set_clock([&now] { return now; });
    build_window();
    window_->show();
    // The focus is what this test is about, so the window must really be active before the first
    // key.
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    if (macro) {
        QTest::mouseClick(button_named(window_.get(), QStringLiteral("MACROS")), Qt::LeftButton);
    } else {
        // The profiles the program starts with keep their names: a new one.
        QTest::mouseClick(page<main_left_profile>()->findChild<QPushButton*>(QStringLiteral("new_button")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    }
    auto* edit = window_->findChild<QLineEdit*>(field);
    QTRY_VERIFY(edit->isVisible() && edit->isEnabled());
    const QString name = edit->text();
    // The new profile is expected to be the seventh, after those the program starts with.
    QCOMPARE(name, macro ? QStringLiteral("Macro 1") : QStringLiteral("PROFILE 7"));

    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    // The click may put the cursor anywhere in the text; End gives it the position that has to
    // survive the interruption.
    press_into_focus(Qt::Key_End);
    type_into_focus(QStringLiteral(" new"));

    if (away == QLatin1String("another window")) {
        // Lives only in this block. When it goes, the window has lost its rival and can get the
        // focus back.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (away == QLatin1String("a notice")) {
        // Without a handler a real box opens, which takes the focus as the user would experience
        // it.
        message_box::set_handler({});
        // Answered by Enter once it has the focus, from inside its own loop.
        QTimer answer;
        // Has to be running before warn(), which does not return until the box is answered. It
        // checks that the box has the focus, so that Enter cannot reach the name field.
        connect(&answer, &QTimer::timeout, [] {
            auto* notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (notice && QGuiApplication::focusWindow() == notice->windowHandle())
                QTest::keyClick(notice->windowHandle(), Qt::Key_Return);
        });
        answer.start(10);
        message_box::warn(QStringLiteral("Not saved."));
        message_box::set_handler(tell);
    } else {
        // The question belongs to this object. Its end at the close of the block takes the box
        // away without an answer.
        QObject device;
        message_box::request request;
        request.text = QStringLiteral("Allow the device?");
        request.buttons = QMessageBox::Yes | QMessageBox::No;
        message_box::ask(request, std::chrono::minutes(1), &device, [](QMessageBox::StandardButton) {});
        QTRY_VERIFY(question_shown());
        QPointer<QMessageBox> box = question_shown();
        // A click near the corner makes the box the active window, and the wait confirms it.
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(QTest::qWaitForWindowActive(box));
        // The device leaves with the box.
    }
    QTRY_VERIFY(!question_shown());
    // As a window manager does, the focus goes back to the window.
    if (!QGuiApplication::focusWindow())
        window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Getting the window back is not enough: the same field must have the keyboard focus, or the
    // next letters would be lost.
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    // The clock has not moved since the box left, so this Enter still counts as meant for the box
    // and the old name must remain.
    if (enter_for_the_box) {
        press_into_focus(Qt::Key_Return);
        QVERIFY2(named(name), "an Enter meant for the question box renamed the macro");
    }
    // Completes the text: "Macro 1 new" and "er" give "Macro 1 newer". A cursor that had moved to
    // the front, or a selected text, would give another name.
    type_into_focus(QStringLiteral("er"));
    // The user pauses before the Enter of their own.
    now += 3s;
    press_into_focus(Qt::Key_Return);
    const QString typed = name + QStringLiteral(" newer");
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    QVERIFY2(named(typed), qPrintable(QStringLiteral("named \"%1\" instead").arg(edit->text())));
    // Renaming must not leave a copy under the old name.
    QVERIFY(!named(name));

    // Nothing of the row is left for the rows after.
    if (macro) {
        // The macro file is removed once the window is gone; the profile in the other branch is
        // deleted through the window, whose question the handler answers with Yes.
        window_.reset();
        QFile::remove(macro_file_path(typed));
    } else {
        QTest::mouseClick(page<main_left_profile>()->findChild<QPushButton*>(QStringLiteral("delete_button")),
                          Qt::LeftButton);
        QVERIFY(!named(typed));
        // Deleting makes the window send another profile, which has to be finished before the
        // window is destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    }
}
