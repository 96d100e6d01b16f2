#pragma once

#include "app/held_key_list.h"
#include "app/real_time_macro.h"
#include "platform/device_watcher.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <QVariantMap>
#include <QVector>

#include <chrono>
#include <future>
#include <memory>

class AutoUpdate;
struct companion_action;
struct language_entry;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class SocketHelper;
class home_view;
class light_control_view;
class macro_control_view;
class main_control_view;
class main_fw_updata_view;
class main_left_profile;
class main_menu;
class main_setting_view;
class main_usb_view;
class sand_cmd;

// The program's only top-level window: frameless, 1200 x 800, titled "Z9 ORE".
// Its constructor runs the whole start-up; it owns every page, the keyboard
// relay, the companion server and the update client, gates every command to
// the keyboard on the connection, acts on key reports and on the keyboard
// coming and going, and lives in the notification area.
class NIMBProRGB : public QMainWindow
{
    Q_OBJECT
public:
    explicit NIMBProRGB(QWidget* parent = nullptr, quint16 companion_port = 5499);
    ~NIMBProRGB() override;

    // Device classes of device_path_type.
    static constexpr int device_keyboard = 80;
    static constexpr int device_keyboard_update_mode = 90;
    static constexpr int device_other = -1;
    // 0..15 for fan controller No. 1..16, 80 the keyboard, 90 the keyboard in
    // firmware-update mode, -1 anything else.
    static int device_path_type(const QString& path);

    // The keyboard's firmware must be at least this new to be served.
    static constexpr int lowest_usable_firmware = 29;
    // How long an arriving keyboard is given to settle before it is opened.
    static constexpr int arrival_settle_ms = 2000;
    // Quitting waits at most this long for a key-assignment sequence under
    // way and for the keyboard to take the goodbye after it.
    static constexpr int quit_wait_ms = 4000;
    // The goodbye is given at least this long: the sequence is given up this
    // much before the end of the wait (the six-profile reset, about three
    // seconds, still ends before). What it leaves owed is kept for the next
    // start.
    static constexpr int goodbye_wait_ms = 600;

    bool isRegist() const;
    bool isAutoRunEXE(bool on);

signals:
    // The quit path has said goodbye to the keyboard and stopped the threads:
    // the program may end now.
    void quit_done();

public slots:
    // A message another start of the program sent to this instance.
    void instance_message_function(quint32 message, qint32 wparam, qint32 lparam);

    void main_menu_nimb_change_view(int page);
    void main_menu_nimb_change_use_file_neme(int profile);
    void connect_sand_cmd_function(const unsigned char* command);
    // A command whose turn has come in the keyboard's ordered stream.
    void connect_key_sequence_cmd_function(const unsigned char* command);
    void socketHelperReceiveData(const QVariantMap& command);
    void connect_key_start_function();
    void connect_macro_array(const QByteArray& report);
    void showMainView();
    void hideMainView();
    void main_control_box_btn_finction();
    void main_control_re_btn_finction();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void return_usb_drive_connect_function(bool ok);
    void return_usb_drive_fw_is_death_function();
    void kk_time_function();
    void quit_function();
    // The same, asked for `waited` ago (a termination signal that came while
    // the window's thread was held): the quit's bound counts from then.
    void quit_after(std::chrono::milliseconds waited);
    void left_profile_change_profile_function(const QString& name);
    void left_profile_dle_profile_function();
    void main_setting_language_change_function(int index);
    void return_usb_fw_version_function(int version);
    void return_usb_game_type_function(int value);
    void return_usb_win_lock_type_function(int value);
    void return_usb_key_fn_type_function(bool down);
    void main_fw_update_later_function();
    void main_setting_password_set(const QString& password);
    void trayIconAction();

    // A device of the keyboard's vendor came or went.
    void device_change_function(device_watcher::change kind, const QString& path);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setup_ui();
    void init_register_device();
    void start_decoding_pictures();
    void init_background();
    void init_language();
    void init_icon();
    void init_view();
    void init_class();
    void init_connect();
    void init_menu_view();
    void init_control_view();
    void init_left_profile_view();
    void init_usb();
    void init_update();
    void set_game_type_cmd();
    void set_win_lock_type_cmd();
    void init_do();
    void arrival_settled();
    void keyboard_removed();
    void reset_profile_lighting(const QStringList& folders);
    void say_goodbye();
    void end_quit();
    bool confirm_reset();
    void show_firmware_page(int version);
    void hide_settings_under_cover();
    void run_key_actions(int code);
    void show_profile(int slot);
    void keep_profile(int slot);
    // The keyboard has stopped taking output, or takes it again: what it
    // should show is sent again, and what the window still waits to hear
    // from it (the handshake's answers, the key page's slot array) is asked
    // again.
    void catch_up_keyboard();
    const language_entry* load_language(int index);

    // Companion commands and live playback.
    void run_companion_action(const companion_action& action);
    void return_app_macro_name();
    void return_app_pattern_count();
    void real_time_macro_key_by_ones(quint8 key);
    void real_time_macro_key_down(quint8 key);
    void real_time_macro_key_up(quint8 key);
    void real_time_macro_nime(const QString& name);
    void real_time_macro_macro(const QString& name);
    void real_time_macro_text(const QString& name);
    void send_real_time_packets(const real_time_packets& packets);
    void release_held_keys();
    void stop_threads();
    QString autostart_label(bool on, bool after_toggle) const;

    QTranslator translator_;
    QTranslator qt_translator_;
    quint16 companion_port_;

    sand_cmd* sand_cmd_ = nullptr;
    SocketHelper* socket_helper_ = nullptr;
    main_menu* main_menu_ = nullptr;
    main_control_view* main_control_view_ = nullptr;
    main_left_profile* main_left_profile_ = nullptr;
    home_view* home_view_ = nullptr;
    light_control_view* light_control_view_ = nullptr;
    macro_control_view* macro_control_view_ = nullptr;
    main_usb_view* main_usb_view_ = nullptr;
    main_setting_view* main_setting_view_ = nullptr;
    main_fw_updata_view* main_fw_updata_view_ = nullptr;

    QLabel* header_label_ = nullptr;
    QLabel* title_label_ = nullptr;
    QLabel* address_label_ = nullptr;

    QSystemTrayIcon* tray_icon_ = nullptr;
    QMenu* tray_menu_ = nullptr;
    QAction* launch_action_ = nullptr;
    QAction* autostart_action_ = nullptr;
    QAction* exit_action_ = nullptr;

    QTimer* start_timer_ = nullptr;
    QTimer* arrival_timer_ = nullptr;       // the settle wait of an arrival
    int pending_arrival_class_ = device_other;
    device_watcher* device_watcher_ = nullptr;
    std::unique_ptr<AutoUpdate> auto_update_;
    std::future<QImage> background_picture_;
    std::future<QVector<QImage>> icon_pictures_;

    bool keyboard_connected = false;
    bool game_mode_on = false;
    bool win_lock_on = false;
    bool fn_held = false;
    bool autostart_on = false;
    bool leaving_ = false;     // quit asked for
    bool quitting_ = false;    // the goodbye is under way: nothing else goes out
    QDeadlineTimer quit_deadline_;
    QPoint press_position_;
    // Keys the companion app holds down; released when the last companion
    // client leaves, forgotten with the connection, since a new or vanished
    // keyboard holds none of them.
    held_key_list held_keys;
    // The effect that companion command 99 chose last (0 Static .. 11, or the
    // demonstration); the companion's colour and setting commands act on it.
    int companion_effect = 0;
};
