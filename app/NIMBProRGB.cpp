#include "NIMBProRGB.h"

#include "app/companion_command_table.h"
#include "app/companion_replies.h"
#include "app/companion_peer_question.h"
#include "app/globals.h"
#include "app/key_report_actions.h"
#include "app/language_table.h"
#include "app/main_control_view.h"
#include "app/main_fw_updata_view.h"
#include "app/main_menu.h"
#include "app/main_setting_view.h"
#include "app/main_usb_view.h"
#include "app/style_text.h"
#include "companion/SocketHelper.h"
#include "companion/companion_peer_allowance.h"
#include "keys/home_view.h"
#include "lighting/light_control_view.h"
#include "link/keyboard_command.h"
#include "link/sand_cmd.h"
#include "macros/macro_control_view.h"
#include "macros/macro_file_view.h"
#include "platform/autostart_entry.h"
#include "platform/message_box.h"
#include "platform/whole_file_write.h"
#include "storage/breadcrumbs.h"
#include "storage/first_run_data.h"
#include "storage/macro_reader.h"
#include "storage/main_left_profile.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"
#include "update/AutoUpdate.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QNetworkInterface>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <iterator>

Q_LOGGING_CATEGORY(lcMainWindow, "z9.app", QtInfoMsg)

namespace {

constexpr quint32 second_start_message = 0x8101;
constexpr int start_open_delay_ms = 1000;

// The window moves with the cursor only while the cursor is in this band.
constexpr int drag_band_bottom = 35;
constexpr int drag_band_right = 825;

// The picture is 256 pixels square, more than one X request may carry, and
// the window's icon would be dropped whole: it is offered in the usual sizes.
QVector<QImage> program_icon_sizes(const QString& path)
{
    const QImage picture(path);
    QVector<QImage> sizes;
    if (picture.isNull())
        return sizes;
    for (const int side : {16, 24, 32, 48, 64, 128})
        sizes.append(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return sizes;
}

QIcon program_icon(const QVector<QImage>& sizes)
{
    QIcon icon;
    for (const QImage& size : sizes)
        icon.addPixmap(QPixmap::fromImage(size));
    return icon;
}

// The autostart folder is the one the program writes into outside the data
// folder; only its own writer's temporaries there are removed.
void remove_cut_short_autostart_writes()
{
    remove_whole_file_temporaries({ QFileInfo(autostart_entry::default_path()).path() });
}

} // namespace

NIMBProRGB::NIMBProRGB(QWidget* parent, quint16 companion_port)
    : QMainWindow(parent)
    , companion_port_(companion_port)
{
    setup_ui();
    init_register_device();
    isRegist();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    application_folder = default_application_folder();
    qCDebug(lcMainWindow) << "app_location : " << application_folder;
    start_decoding_pictures();
    data_folder = default_data_folder();
    qCDebug(lcMainWindow) << "location : " << data_folder;
    // A first run gets its profile folders before anything reads them.
    prepare_data_folder();
    remove_cut_short_autostart_writes();
    init_language();
    keyboard_layout_code = readini::read_layout().toInt();
    qCDebug(lcMainWindow) << "nimb keyboard_layout : " << keyboard_layout_code;

    init_icon();
    breadcrumb::write(breadcrumb::icon_key, breadcrumb::icon_done);
    init_view();
    breadcrumb::write(breadcrumb::view_key, breadcrumb::view_done);
    init_class();
    breadcrumb::write(breadcrumb::class_key, breadcrumb::class_done);
    init_connect();
    breadcrumb::write(breadcrumb::connect_key, breadcrumb::connect_done);
    init_menu_view();
    breadcrumb::write(breadcrumb::menu_view_key, breadcrumb::menu_view_done);
    init_control_view();
    breadcrumb::write(breadcrumb::control_view_key, breadcrumb::control_view_done);
    init_left_profile_view();
    breadcrumb::write(breadcrumb::left_profile_view_key, breadcrumb::left_profile_view_done);
    init_usb();
    breadcrumb::write(breadcrumb::register_device_key, breadcrumb::register_device_done);
    init_update();
    init_background();
    readini::close_log_ini();
    main_setting_password_set(readini::read_password());
}

NIMBProRGB::~NIMBProRGB()
{
    stop_threads();
}

void NIMBProRGB::setup_ui()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NIMBProRGBClass"));
    resize(1200, 800);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    setWindowTitle(QCoreApplication::translate("NIMBProRGBClass", "Z9 ORE"));
}

void NIMBProRGB::init_register_device()
{
    device_watcher_ = new device_watcher(this);
    connect(device_watcher_, &device_watcher::device_changed, this, &NIMBProRGB::device_change_function);
    device_watcher_->start();
}

// Decoding the window-sized background takes longer than anything else the
// window does before it shows, the icon's sizes come next: both are decoded
// on helper threads while the pages are built.
void NIMBProRGB::start_decoding_pictures()
{
    background_picture_ = std::async(std::launch::async, [path = application_folder + QStringLiteral(
                                                               "Image/UI Design 2016_Keyboard_out_0.0.png")] {
        return QImage(path);
    });
    icon_pictures_ = std::async(std::launch::async, program_icon_sizes,
                                application_folder + QStringLiteral("Image/CMS.ico"));
}

void NIMBProRGB::init_background()
{
    const QPixmap picture = QPixmap::fromImage(background_picture_.get());
    if (picture.isNull())
        return;
    QPalette background = palette();
    background.setBrush(QPalette::Window,
                        QBrush(picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    setPalette(background);
}

void NIMBProRGB::init_language()
{
    const language_entry* language = load_language(readini::read_language().toInt());
    if (!language)
        breadcrumb::write(breadcrumb::language_key, breadcrumb::language_unknown);
    else if (language->picture_language >= 0)
        keyboard_picture_language = language->picture_language;
}

void NIMBProRGB::init_icon()
{
    const QIcon icon = program_icon(icon_pictures_.get());
    // Task bars and window switchers show the window's own icon.
    setWindowIcon(icon);
    tray_icon_ = new QSystemTrayIcon(icon, this);
    tray_icon_->setToolTip(tr("Z9 ORE Keyboard"));
    tray_icon_->setVisible(true);

    launch_action_ = new QAction(tr("Launch Z9 ORE Keyboard"), this);
    connect(launch_action_, &QAction::triggered, this, &NIMBProRGB::showMainView);
    autostart_on = isRegist();
    autostart_action_ = new QAction(autostart_label(autostart_on, false), this);
    connect(autostart_action_, &QAction::triggered, this, &NIMBProRGB::trayIconAction);
    exit_action_ = new QAction(tr("Exit"), this);
    connect(exit_action_, &QAction::triggered, this, &NIMBProRGB::quit_function);

    tray_menu_ = new QMenu(this);
    tray_menu_->addAction(launch_action_);
    tray_menu_->addAction(autostart_action_);
    tray_menu_->addSeparator();
    tray_menu_->addAction(exit_action_);
    tray_icon_->setContextMenu(tray_menu_);
    connect(tray_icon_, &QSystemTrayIcon::activated, this, &NIMBProRGB::iconActivated);
}

void NIMBProRGB::init_view()
{
    qCDebug(lcMainWindow) << "init_view()";
    header_label_ = new QLabel(this);
    header_label_->setGeometry(0, 27, 1200, 110);
    header_label_->setStyleSheet(QStringLiteral("border-image: ")
                                 + style_text::picture_url(QStringLiteral("Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_0.27.png"))
                                 + QStringLiteral(";"));
    title_label_ = new QLabel(this);
    title_label_->setGeometry(972, 75, 202, 32);
    title_label_->setStyleSheet(QStringLiteral("border-image: ")
                                + style_text::picture_url(QStringLiteral("Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_972.75.png"))
                                + QStringLiteral(";"));

    address_label_ = new QLabel(this);
    address_label_->setGeometry(34, 750, 349, 18);
    address_label_->setStyleSheet(QStringLiteral("color:white;"));
    address_label_->setFont(QFont(QStringLiteral("Arial"), 8));
    address_label_->setText(tr(" IP") + QStringLiteral(" : "));
    // The companion app reaches the server by this name and address.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost))
            address_label_->setText(QHostInfo::localHostName() + QStringLiteral(" ") + tr("IP")
                                    + QStringLiteral(" : ") + address.toString());
    }
}

void NIMBProRGB::init_class()
{
    qCDebug(lcMainWindow) << "init_class()";
    sand_cmd_ = new sand_cmd(this);
    breadcrumb::class_step(breadcrumb::class_sand_cmd);
    socket_helper_ = new SocketHelper(companion_port_, companion_peer_allowance::file_in(data_folder), this);
    new companion_peer_question(socket_helper_);
    breadcrumb::class_step(breadcrumb::class_sockethelper);
    main_menu_ = new main_menu(this);
    breadcrumb::class_step(breadcrumb::class_main_menu);
    main_control_view_ = new main_control_view(this);
    breadcrumb::class_step(breadcrumb::class_main_control_view);
    main_left_profile_ = new main_left_profile(this);
    breadcrumb::class_step(breadcrumb::class_main_left_profile);
    home_view_ = new home_view(this);
    home_view_->setGeometry(230, 140, 960, 620);
    breadcrumb::class_step(breadcrumb::class_home_view);
    light_control_view_ = new light_control_view(this);
    light_control_view_->setGeometry(230, 140, 960, 630);
    light_control_view_->hide();
    breadcrumb::class_step(breadcrumb::class_light_control_view);
    macro_control_view_ = new macro_control_view(this);
    macro_control_view_->setGeometry(230, 140, 960, 600);
    macro_control_view_->hide();
    breadcrumb::class_step(breadcrumb::class_macro_control_view);
    main_usb_view_ = new main_usb_view(this);
    main_usb_view_->setGeometry(0, 140, 1200, 650);
    breadcrumb::class_step(breadcrumb::class_main_usb_view);
    main_setting_view_ = new main_setting_view(this);
    main_setting_view_->setGeometry(0, 140, 1200, 650);
    main_setting_view_->hide();
    breadcrumb::class_step(breadcrumb::class_main_setting_view);
    main_fw_updata_view_ = new main_fw_updata_view(this);
    main_fw_updata_view_->setGeometry(0, 140, 1200, 680);
    main_fw_updata_view_->hide();
    breadcrumb::class_step(breadcrumb::class_main_fw_updata_view);
}

void NIMBProRGB::init_connect()
{
    connect(main_control_view_, &main_control_view::main_control_x_btn, this, &NIMBProRGB::hideMainView);
    connect(main_control_view_, &main_control_view::main_control_box_btn, this, &NIMBProRGB::main_control_box_btn_finction);
    connect(main_control_view_, &main_control_view::main_control_re_btn, this, &NIMBProRGB::main_control_re_btn_finction);
    connect(socket_helper_, &SocketHelper::socketHelperSendData, this, &NIMBProRGB::socketHelperReceiveData);
    connect(socket_helper_, &SocketHelper::lastClientDisconnected, this, &NIMBProRGB::release_held_keys);
    connect(sand_cmd_, &sand_cmd::return_key_flag, this, &NIMBProRGB::connect_key_start_function);
    connect(sand_cmd_, &sand_cmd::sand_cmd_return_macro_array, this, &NIMBProRGB::connect_macro_array);
    connect(sand_cmd_, &sand_cmd::return_usb_drive_connect, this, &NIMBProRGB::return_usb_drive_connect_function);
    connect(sand_cmd_, &sand_cmd::return_usb_drive_fw_is_death, this, &NIMBProRGB::return_usb_drive_fw_is_death_function);
    connect(sand_cmd_, &sand_cmd::return_usb_fw_version, this, &NIMBProRGB::return_usb_fw_version_function);
    connect(sand_cmd_, &sand_cmd::return_usb_game_type, this, &NIMBProRGB::return_usb_game_type_function);
    connect(sand_cmd_, &sand_cmd::return_usb_win_lock_type, this, &NIMBProRGB::return_usb_win_lock_type_function);
    connect(sand_cmd_, &sand_cmd::return_usb_key_fn_type, this, &NIMBProRGB::return_usb_key_fn_type_function);
    connect(main_menu_, &main_menu::msg_to_nimb_set_view, this, &NIMBProRGB::main_menu_nimb_change_view);
    connect(main_menu_, &main_menu::main_menu_sat_use_file_name, this, &NIMBProRGB::main_menu_nimb_change_use_file_neme);
    connect(light_control_view_, &light_control_view::effect_control_cmd, this, &NIMBProRGB::connect_sand_cmd_function);
    connect(home_view_, &home_view::home_view_sand_cmd, this, &NIMBProRGB::connect_key_sequence_cmd_function);
    connect(home_view_, &home_view::home_view_other_cmd, this, &NIMBProRGB::connect_key_sequence_cmd_function);
    connect(home_view_, &home_view::home_view_profile_kept, this, &NIMBProRGB::keep_profile);
    connect(sand_cmd_, &sand_cmd::return_usb_write_failed, home_view_, &home_view::keyboard_write_failed);
    connect(macro_control_view_->file_view(), &macro_file_view::macro_file_renamed, home_view_,
            &home_view::macro_renamed);
    connect(sand_cmd_, &sand_cmd::return_usb_write_pending, home_view_, &home_view::keyboard_write_pending);
    connect(sand_cmd_, &sand_cmd::return_usb_write_settled, home_view_, &home_view::keyboard_write_settled);
    connect(sand_cmd_, &sand_cmd::return_usb_output_catch_up, this, &NIMBProRGB::catch_up_keyboard);
    connect(main_left_profile_, &main_left_profile::left_profile_change_profile, this, &NIMBProRGB::left_profile_change_profile_function);
    connect(main_left_profile_, &main_left_profile::left_profile_profile_set, this, &NIMBProRGB::left_profile_dle_profile_function);
    connect(main_left_profile_, &main_left_profile::left_profile_renamed, home_view_, &home_view::profile_folder_renamed);
    connect(main_left_profile_, &main_left_profile::left_profile_deleted, home_view_, &home_view::profile_folder_deleted);
    connect(main_setting_view_, &main_setting_view::main_setting_language_change, this, &NIMBProRGB::main_setting_language_change_function);
    connect(main_setting_view_, &main_setting_view::main_setting_layout_change, this, &NIMBProRGB::main_fw_update_later_function);
    connect(main_setting_view_, &main_setting_view::main_setting_password_change, this, &NIMBProRGB::main_setting_password_set);
    connect(main_setting_view_, &main_setting_view::main_setting_companion_peers_forgotten, socket_helper_,
            &SocketHelper::dropUnallowedPeers);
    connect(socket_helper_, &SocketHelper::allowedPeersChanged, main_setting_view_,
            &main_setting_view::main_setting_allowed_peers_changed);
    connect(socket_helper_, &SocketHelper::peersTurnedAway, main_setting_view_,
            &main_setting_view::main_setting_peers_turned_away);
    connect(main_fw_updata_view_, &main_fw_updata_view::main_fw_update_later, this, &NIMBProRGB::main_fw_update_later_function);
}

void NIMBProRGB::init_menu_view()
{
    qCDebug(lcMainWindow) << "init_menu_view()";
    main_menu_->setGeometry(0, 27, 1200, 110);
}

void NIMBProRGB::init_control_view()
{
    qCDebug(lcMainWindow) << "init_control_view()";
    main_control_view_->setGeometry(980, 15, 200, 45);
    // The plug-in prompt shows until a keyboard is served.
    hide_settings_under_cover();
}

void NIMBProRGB::init_left_profile_view()
{
    qCDebug(lcMainWindow) << "init_control_view()";
    main_left_profile_->setGeometry(20, 160, 195, 244);
}

void NIMBProRGB::init_usb()
{
    qCDebug(lcMainWindow) << "init_usb()";
    breadcrumb::write(breadcrumb::usb_key, breadcrumb::usb_done);
    start_timer_ = new QTimer(this);
    start_timer_->setSingleShot(true);
    connect(start_timer_, &QTimer::timeout, this, &NIMBProRGB::kk_time_function);
    start_timer_->start(start_open_delay_ms);

    arrival_timer_ = new QTimer(this);
    arrival_timer_->setSingleShot(true);
    arrival_timer_->setInterval(arrival_settle_ms);
    connect(arrival_timer_, &QTimer::timeout, this, &NIMBProRGB::arrival_settled);
}

void NIMBProRGB::init_update()
{
    auto_update_ = std::make_unique<AutoUpdate>();
    auto_update_->setupVersion(program_version(), readini::read_language().toInt());
    auto_update_->checkOldVersion();
}

void NIMBProRGB::kk_time_function()
{
    qCDebug(lcMainWindow) << "kk_time_function";
    sand_cmd_->init_lib_usb();
}

// ---- Command routing and keyboard status ----

// Every command joins the keyboard's one ordered stream, which the key page
// keeps: it reaches the keyboard after everything issued before it. Nothing
// follows the goodbye.
void NIMBProRGB::connect_sand_cmd_function(const unsigned char* command)
{
    qCDebug(lcMainWindow) << "connect_sand_cmd_function()" << command[0] << command[1] << command[2]
                          << command[3] << command[4];
    if (keyboard_connected && !quitting_)
        home_view_->send_in_order(command);
}

// A packet that cannot be written (no keyboard, or the goodbye is under
// way) is not taken: the key page hears so at once, so that work of the
// user's is not stored as made, and what the keyboard is owed stays owed.
// The page's other commands ignore it: the lighting, and the modes the
// handshake reads, are given to the next keyboard as it connects.
void NIMBProRGB::connect_key_sequence_cmd_function(const unsigned char* command)
{
    qCDebug(lcMainWindow) << "connect_key_sequence_cmd_function()" << command[0] << command[1];
    if (keyboard_connected && !quitting_)
        sand_cmd_->sand_data(command);
    else
        home_view_->keyboard_write_absent();
}

void NIMBProRGB::connect_macro_array(const QByteArray& report)
{
    qCDebug(lcMainWindow) << "connect_macro_array()" << report.left(5).toHex(' ');
    home_view_->home_macro_array_cmd_read_function(report);
}

void NIMBProRGB::return_usb_drive_connect_function(bool ok)
{
    qCDebug(lcMainWindow) << "return_usb_drive_connect_function()" << ok;
    keyboard_connected = ok;
    if (ok) {
        // A freshly opened keyboard holds no key and no Fn from before, and
        // gets nothing meant for another: the handshake comes first.
        fn_held = false;
        held_keys.clear();
        sand_cmd_->test_data();
        main_usb_view_->hide();
        home_view_->keyboard_gone();
        // The handshake puts the keyboard on its first hardware profile. The
        // user stays on the one the window shows: the keyboard goes back to
        // it before anything else reaches it, so that the slot array asked
        // for next and every later key assignment belong to the profile
        // whose folder the window reads and writes.
        home_view_->keyboard_came(main_menu_->current_profile() - 1, sand_cmd_->first_profile_selected());
    } else {
        main_menu_->hide();
        main_usb_view_->set_keyboard_refused(sand_cmd_->keyboard_open_refused());
        hide_settings_under_cover();
        main_usb_view_->show();
        main_usb_view_->raise();
    }
}

void NIMBProRGB::catch_up_keyboard()
{
    light_control_view_->resend_lighting();
    if (!keyboard_connected || leaving_)
        return;
    // Behind work the keyboard is retried with, one copy waiting is enough:
    // a copy dropped or not taken leaves it owed for the next tick.
    for (keyboard_command command : sand_cmd_->owed_handshake())
        if (!home_view_->waits_in_order(command.data()))
            connect_sand_cmd_function(command.data());
    home_view_->output_catch_up();
}

void NIMBProRGB::return_usb_fw_version_function(int version)
{
    qCDebug(lcMainWindow) << "return_usb_fw_version_function()" << version;
    breadcrumb::write(breadcrumb::fw_version_key,
                     QLatin1String(breadcrumb::fw_version_value_prefix) + QString::number(version));
    main_setting_view_->main_setting_set_version(version);
    if (version >= lowest_usable_firmware) {
        breadcrumb::write(breadcrumb::fw_version_check_key, breadcrumb::fw_version_current);
        main_menu_->show();
        main_control_view_->set_settings_button_shown(true);
        main_fw_updata_view_->hide();
        init_do();
    } else {
        breadcrumb::write(breadcrumb::fw_version_check_key, breadcrumb::fw_version_too_old);
        show_firmware_page(version);
    }
}

void NIMBProRGB::return_usb_drive_fw_is_death_function()
{
    qCDebug(lcMainWindow) << "return_usb_drive_fw_is_death_function()";
    show_firmware_page(0);
}

void NIMBProRGB::show_firmware_page(int version)
{
    main_menu_->hide();
    hide_settings_under_cover();
    main_fw_updata_view_->set_main_fw_context_user_2_version(version);
    main_fw_updata_view_->show();
    main_fw_updata_view_->raise();
}

// The plug-in prompt and the firmware page cover the whole window and leave
// no way back from the settings page: it is not offered while they show.
void NIMBProRGB::hide_settings_under_cover()
{
    main_control_view_->set_settings_button_shown(false);
}

void NIMBProRGB::init_do()
{
    qCDebug(lcMainWindow) << "init_do()";
    breadcrumb::write(breadcrumb::init_do_key, breadcrumb::init_do_start);
    home_view_->read_fw_macro_and_set_array();
    light_control_view_->read_pattern_and_customized_color();
    light_control_view_->read_light_apply();
    main_control_view_->set_rmain_re_btn(0);
    breadcrumb::write(breadcrumb::init_do_key, breadcrumb::init_do_done);
}

void NIMBProRGB::return_usb_game_type_function(int value)
{
    qCDebug(lcMainWindow) << "return_usb_game_type_function()" << value;
    game_mode_on = value == 1;
}

void NIMBProRGB::return_usb_win_lock_type_function(int value)
{
    qCDebug(lcMainWindow) << "return_usb_win_lock_type_function()" << value;
    win_lock_on = value == 1;
}

void NIMBProRGB::return_usb_key_fn_type_function(bool down)
{
    qCDebug(lcMainWindow) << "return_usb_key_fn_type_function()" << fn_held;
    fn_held = down;
    qCDebug(lcMainWindow) << "return_usb_key_fn_type_function()" << fn_held;
}

void NIMBProRGB::set_game_type_cmd()
{
    qCDebug(lcMainWindow) << "set_game_type_cmd()";
    keyboard_command command = make_keyboard_command(0x51, 0x91);
    command[4] = game_mode_on ? 1 : 0;
    connect_sand_cmd_function(command.data());
    command[1] = 0x92;
    connect_sand_cmd_function(command.data());
}

void NIMBProRGB::set_win_lock_type_cmd()
{
    qCDebug(lcMainWindow) << "set_win_lock_type_cmd()";
    keyboard_command command = make_keyboard_command(0x51, 0x10);
    command[4] = win_lock_on ? 1 : 0;
    connect_sand_cmd_function(command.data());
}

// The window goes at once and the effects stop, so no frame can follow the
// goodbye. A key-assignment sequence under way is let finish first, for a
// few seconds at most: the goodbye must not fall into a pause the keyboard
// needs after a flash save. What was issued behind it goes before the
// goodbye too. What the keyboard does not take now is not started over: a
// Reset begun again could not end within the wait. The profiles it leaves
// taken only in part are put back at the next start.
void NIMBProRGB::quit_function()
{
    quit_after(std::chrono::milliseconds(0));
}

void NIMBProRGB::quit_after(std::chrono::milliseconds waited)
{
    qCDebug(lcMainWindow) << "quit_function()" << waited.count();
    if (leaving_)
        return;
    leaving_ = true;
    quit_deadline_.setRemainingTime(std::max<qint64>(quit_wait_ms - waited.count(), 0));
    hide();
    light_control_view_->all_timer_stop();
    home_view_->wind_down();
    if (!home_view_->sending()) {
        say_goodbye();
        return;
    }
    connect(home_view_, &home_view::home_view_sequence_running, this, [this](bool running) {
        if (!running)
            say_goodbye();
    });
    QTimer::singleShot(int(std::max<qint64>(quit_deadline_.remainingTime() - goodbye_wait_ms, 0)), this,
                       &NIMBProRGB::say_goodbye);
}

// The goodbye is the last command. A keyboard that has just let a write time
// out, or takes no output yet, gets it as soon as it takes output again
// within what is left of the quit's wait; the program ends once it is taken
// or the time is up.
void NIMBProRGB::say_goodbye()
{
    if (quitting_)
        return;
    quitting_ = true;
    home_view_->drop_key_commands();
    // The end of a reset under way applies the lighting again.
    light_control_view_->all_timer_stop();
    if (!keyboard_connected) {
        end_quit();
        return;
    }
    connect(sand_cmd_, &sand_cmd::return_usb_goodbye_done, this, &NIMBProRGB::end_quit);
    sand_cmd_->say_goodbye(std::chrono::milliseconds(std::max<qint64>(quit_deadline_.remainingTime(), goodbye_wait_ms)));
}

void NIMBProRGB::end_quit()
{
    stop_threads();
    close();
    emit quit_done();
}

// The device watcher's thread is joined here, before the window goes; the
// link joins its reader when the window's children are destroyed. Stopping
// twice is harmless.
void NIMBProRGB::stop_threads()
{
    if (device_watcher_)
        device_watcher_->stop();
}

void NIMBProRGB::closeEvent(QCloseEvent* event)
{
    // A close request from the desktop (task bar, window list) is refused:
    // the program runs on in the background and ends through quit_function,
    // which says goodbye to the keyboard and stops the threads first.
    if (quitting_)
        event->accept();
    else
        event->ignore();
}

// ---- Key-report actions ----

void NIMBProRGB::connect_key_start_function()
{
    qCDebug(lcMainWindow) << "connect_key_start_function()" << last_key_report_code;
    if (fn_held)
        qCDebug(lcMainWindow) << "kkkkkkkkkkkkkkkkkk : fn + " << last_key_report_code;
    run_key_actions(last_key_report_code);
}

void NIMBProRGB::run_key_actions(int code)
{
    for (const key_action& action : key_report_actions(code, fn_held, game_mode_on)) {
        switch (action.what) {
        case key_action::toggle_game_mode:
            game_mode_on = !game_mode_on;
            set_game_type_cmd();
            break;
        case key_action::toggle_win_lock:
            win_lock_on = !win_lock_on;
            set_win_lock_type_cmd();
            break;
        case key_action::next_light_effect:
            light_control_view_->hot_key_change_light_effect();
            break;
        case key_action::change_profile:
            main_menu_->hot_key_change_profile_number(action.first);
            break;
        case key_action::light_start_by_key:
            light_control_view_->start_function_by_key(action.first, action.second);
            break;
        case key_action::home_start_by_key:
            home_view_->home_start_function_by_key(action.first, action.second);
            break;
        }
    }
}

// ---- Device arrival and removal ----

int NIMBProRGB::device_path_type(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('#'), Qt::KeepEmptyParts);
    qCDebug(lcMainWindow) << "device_path_type()" << parts.size();
    if (parts.size() < 2)
        return device_other;
    const QString& part = parts.at(1);
    constexpr int first_fan_product = 0x1FA5;
    constexpr int fan_controller_count = 16;
    for (int n = 0; n < fan_controller_count; ++n) {
        if (part == QStringLiteral("VID_7C3E&PID_") + QString::number(first_fan_product + n, 16).toUpper()) {
            qCDebug(lcMainWindow) << "Vyro Plus Controller No." << n + 1;
            return n;
        }
    }
    if (part.startsWith(QStringLiteral("VID_7C3E&PID_3013&MI_02&Col04"))) {
        qCDebug(lcMainWindow) << "Z9 ORE ";
        return device_keyboard;
    }
    if (part.startsWith(QStringLiteral("VID_7C3E&PID_3012"))) {
        qCDebug(lcMainWindow) << "Z9 ORE fw death";
        return device_keyboard_update_mode;
    }
    return device_other;
}

void NIMBProRGB::device_change_function(device_watcher::change kind, const QString& path)
{
    qCDebug(lcMainWindow) << "Event DEVICECHANGE Happend " << kind << path;
    const int device = device_path_type(path);
    if (kind == device_watcher::arrival) {
        if (device != device_keyboard && device != device_keyboard_update_mode)
            return;
        qCDebug(lcMainWindow) << "鍵盤是你 被插入了";
        // The keyboard is given time to settle; a second arrival within that
        // time does not open it twice.
        if (!keyboard_connected && !arrival_timer_->isActive()) {
            pending_arrival_class_ = device;
            arrival_timer_->start();
        }
        return;
    }
    if (device == device_keyboard)
        keyboard_removed();
}

void NIMBProRGB::arrival_settled()
{
    // The start timer may have opened the keyboard during the wait.
    if (keyboard_connected)
        return;
    if (pending_arrival_class_ == device_keyboard)
        sand_cmd_->init_lib_usb();
    else if (pending_arrival_class_ == device_keyboard_update_mode)
        return_usb_drive_fw_is_death_function();
}

// The key-assignment work under way ends here, after the prompt shows; its
// notice follows from the event loop.
void NIMBProRGB::keyboard_removed()
{
    keyboard_connected = false;
    fn_held = false;
    release_held_keys();
    light_control_view_->all_timer_stop();
    sand_cmd_->stop_usb_timer();
    return_usb_drive_connect_function(false);
    main_control_view_->set_rmain_re_btn(1);
    home_view_->keyboard_gone();
}

// ---- Notification area, autostart, dragging ----

QString NIMBProRGB::autostart_label(bool on, bool after_toggle) const
{
    const QString mark = on ? QStringLiteral("\u25A0") : QStringLiteral("\u25A1");
    if (after_toggle)
        return mark + tr(" Start Z9 ORE with the desktop session");
    return mark + tr(" Start with the Desktop Session");
}

bool NIMBProRGB::isRegist() const
{
    const bool present =
        autostart_entry(autostart_entry::default_path(), QCoreApplication::applicationFilePath()).is_present();
    qCDebug(lcMainWindow) << "isRegist : " << present;
    return present;
}

bool NIMBProRGB::isAutoRunEXE(bool on)
{
    return autostart_entry(autostart_entry::default_path(), QCoreApplication::applicationFilePath()).set_enabled(on);
}

void NIMBProRGB::trayIconAction()
{
    const bool done = isAutoRunEXE(!autostart_on);
    // The label shows what the autostart list really holds, also when the
    // entry could not be written or removed.
    autostart_on = isRegist();
    autostart_action_->setText(autostart_label(autostart_on, true));
    if (!done)
        message_box::warn(tr("Not saved: the start with the desktop session. The entry %1 cannot be written or "
                             "removed (write-protected, or the disk is full).")
                              .arg(autostart_entry::default_path()));
}

void NIMBProRGB::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick && isHidden())
        show();
}

void NIMBProRGB::showMainView()
{
    if (isHidden())
        show();
}

void NIMBProRGB::hideMainView()
{
    qCDebug(lcMainWindow) << "hideMainView()";
    // Without a notification area a hidden window could not be brought back.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
}

void NIMBProRGB::instance_message_function(quint32 message, qint32 wparam, qint32 lparam)
{
    qCDebug(lcMainWindow) << "instance_message_function()" << Qt::hex << message << wparam << lparam;
    // Starting the program again means the user wants its window: it comes
    // back from the notification area or from the task bar.
    if (message != second_start_message)
        return;
    showNormal();
    raise();
    activateWindow();
}

void NIMBProRGB::mousePressEvent(QMouseEvent* event)
{
    press_position_ = event->pos();
}

void NIMBProRGB::mouseMoveEvent(QMouseEvent* event)
{
    qCDebug(lcMainWindow) << "main_mouseMoveEvent";
    if (event->pos().y() < drag_band_bottom && event->pos().x() < drag_band_right)
        move(pos() + event->pos() - press_position_);
}

// ---- Pages, profiles and language ----

namespace {

// What each tab bar page index does to the three content pages.
enum class page_change { show, hide, keep };

struct page_row
{
    page_change home;
    page_change lighting;
    page_change macros;
};

const page_row page_table[] = {
    {page_change::show, page_change::hide, page_change::hide},   // 0 KEYBOARD
    {page_change::hide, page_change::show, page_change::hide},   // 1 LIGHTING
    {page_change::hide, page_change::hide, page_change::show},   // 2 MACROS
    {page_change::show, page_change::hide, page_change::keep},   // 3 CUSTOMIZE
};

void change_page(QWidget* page, page_change change)
{
    if (change == page_change::show)
        page->show();
    else if (change == page_change::hide)
        page->hide();
}

} // namespace

void NIMBProRGB::main_menu_nimb_change_view(int page)
{
    qCDebug(lcMainWindow) << "keyPrmain_menu_nimb_change_viewssEvent()" << page;
    main_setting_view_->hide();
    if (page < 0 || page >= int(std::size(page_table)))
        return;
    const page_row& row = page_table[page];
    change_page(home_view_, row.home);
    change_page(light_control_view_, row.lighting);
    change_page(macro_control_view_, row.macros);
    if (page == main_menu::page_keyboard) {
        home_view_->setFocus(Qt::OtherFocusReason);
        home_view_->re_set_macro_file();
    }
}

void NIMBProRGB::main_menu_nimb_change_use_file_neme(int profile)
{
    qCDebug(lcMainWindow) << "main_menu_nimb_change_use_file_neme() " << profile;
    if (profile < 1 || profile > profile_slot_count)
        return;
    const int slot = profile - 1;
    main_left_profile_->set_profile_link_file_name(slot);
    qCDebug(lcMainWindow) << "main_menu_nimb_change_use_file_neme() 1";
    home_view_->change_fw_profile(char(slot));
    qCDebug(lcMainWindow) << "main_menu_nimb_change_use_file_neme() 2";
    main_left_profile_->set_inster_left_profile_number(slot);
    qCDebug(lcMainWindow) << "main_menu_nimb_change_use_file_neme() 3";
    init_do();
}

void NIMBProRGB::left_profile_change_profile_function(const QString& name)
{
    qCDebug(lcMainWindow) << "left_profile_change_profile_function()" << name;
    current_profile_name = name;
    home_view_->change_profile();
}

void NIMBProRGB::left_profile_dle_profile_function()
{
    qCDebug(lcMainWindow) << "left_profile_dle_profile_function()";
    light_control_view_->reload_pattern();
    light_control_view_->read_light_apply();
}

void NIMBProRGB::main_control_box_btn_finction()
{
    qCDebug(lcMainWindow) << "main_control_box_btn_finction()";
    main_setting_view_->show();
    home_view_->hide();
    light_control_view_->hide();
    main_menu_->main_menu_set_all_close();
}

// Factory reset of all six profiles, once the user has agreed: each slot's
// folder loses its key assignments and custom colours, the keyboard its
// on-board profiles; the program ends on profile 1 with the factory lighting.
// The window shows profile 1 at once, so what the user does meanwhile
// follows the reset there. The keyboard's profile resets wait for each other
// without blocking the window; the folders change only once the keyboard
// has taken the whole reset, and a reset not taken sends the window back to
// the profile it showed.
void NIMBProRGB::main_control_re_btn_finction()
{
    qCDebug(lcMainWindow) << "main_control_re_btn_finction()";
    QStringList folders;
    for (int slot = 0; slot < profile_slot_count; ++slot)
        folders << main_left_profile_->link_of(slot);
    if (!home_view_->key_files_saveable(folders) || !confirm_reset())
        return;
    main_left_profile_->set_profile_link_file_name(0);
    show_profile(0);
    home_view_->set_fw_all_reset_profiles(folders, [this](const QStringList& now) { reset_profile_lighting(now); });
}

// The folders' custom colours go to zero and the first one's lighting
// record to the factory one, each under the name it has by now, one deleted
// meanwhile ("") not at all; the folder current by now (the user may have
// switched meanwhile) shows what it holds.
void NIMBProRGB::reset_profile_lighting(const QStringList& folders)
{
    const QString current = current_profile_name;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        current_profile_name = folder;
        light_control_view_->reset_customized_color();
    }
    if (!folders.value(0).isEmpty()) {
        current_profile_name = folders.first();
        light_control_view_->write_default_light_apply();
    }
    current_profile_name = current;
    light_control_view_->read_pattern_and_customized_color();
    light_control_view_->read_light_apply();
}

bool NIMBProRGB::confirm_reset()
{
    return message_box::confirm_destructive(
        tr("Reset all six profiles? Their key assignments and custom colours will be lost."));
}

// The tab bar and the profile panel show hardware profile `slot`. The tab
// bar's report of the change is held back: the keyboard goes there, or is
// there already, without a switch of its own.
void NIMBProRGB::show_profile(int slot)
{
    {
        const QSignalBlocker quiet(main_menu_);
        main_menu_->hot_key_change_profile_number(slot);
    }
    main_left_profile_->set_inster_left_profile_number(slot);
}

// The keyboard did not take a profile switch or a reset: the window goes
// back to the profile it showed, with that profile's folder and lighting,
// and the key page with its table. The lighting waits for a keyboard to
// show it on (the next one gets it as it connects) and is not started again
// on the way out.
void NIMBProRGB::keep_profile(int slot)
{
    qCDebug(lcMainWindow) << "keep_profile()" << slot;
    main_left_profile_->set_profile_link_file_name(slot);
    show_profile(slot);
    if (!keyboard_connected || leaving_)
        return;
    light_control_view_->read_pattern_and_customized_color();
    light_control_view_->read_light_apply();
}

void NIMBProRGB::main_setting_language_change_function(int index)
{
    qCDebug(lcMainWindow) << "change_language" << index;
    load_language(index);
    main_menu_->change_language_main_menu();
    main_control_view_->change_language_main_control();
    main_left_profile_->change_language_left_profile();
    main_setting_view_->change_language_main_setting();
    macro_control_view_->change_language_macro_ctrl();
    light_control_view_->change_language_light_ctrl();
    home_view_->retranslate_view();
}

// The translation is taken from the program's own folder, whatever the
// current folder; a file that cannot be loaded keeps the texts shown now.
// Qt's own texts (the buttons of dialogs) follow the language too.
const language_entry* NIMBProRGB::load_language(int index)
{
    const language_entry* language = language_for_index(index);
    if (!language)
        return nullptr;
    const QString file = application_folder + language->translation_file;
    QTranslator probe;
    if (probe.load(file))
        translator_.load(file);
    else
        qCDebug(lcMainWindow) << "no translation" << file;
    if (!load_qt_translation(qt_translator_, *language))
        qCDebug(lcMainWindow) << "no Qt translation for" << language->qt_locale;
    QCoreApplication::installTranslator(&translator_);
    QCoreApplication::installTranslator(&qt_translator_);
    ui_font_family = language->font_family;
    return language;
}

void NIMBProRGB::main_setting_password_set(const QString& password)
{
    qCDebug(lcMainWindow) << "main_setting_password_set()";
    socket_helper_->setPassword(password);
}

void NIMBProRGB::main_fw_update_later_function()
{
    qCDebug(lcMainWindow) << "main_fw_update_later_function()_nimb";
    quit_function();
}

// ---- Companion commands ----

void NIMBProRGB::socketHelperReceiveData(const QVariantMap& command)
{
    for (const companion_action& action : companion_actions(command, companion_effect))
        run_companion_action(action);
}

void NIMBProRGB::run_companion_action(const companion_action& action)
{
    switch (action.what) {
    case companion_action::set_color:
        light_control_view_->socke_set_color(action.first, action.second, action.third);
        break;
    case companion_action::set_pulse_color:
        light_control_view_->socke_set_pulse_color(action.first, action.second, action.third);
        break;
    case companion_action::change_pattern:
        light_control_view_->socke_change_pattern(action.first);
        break;
    case companion_action::change_music_mode:
        light_control_view_->socke_change_music_mode(action.first);
        break;
    case companion_action::effect_mode_set:
        light_control_view_->socke_effect_mode_set_function(action.first, action.second);
        break;
    case companion_action::change_mode_dir:
        light_control_view_->socke_change_mode_dir(action.first, action.second);
        break;
    case companion_action::choose_effect:
        companion_effect = action.first;
        break;
    case companion_action::apply_effect:
        light_control_view_->socke_change_mode(action.first);
        break;
    case companion_action::reply_macro_names:
        return_app_macro_name();
        break;
    case companion_action::reply_pattern_count:
        return_app_pattern_count();
        break;
    case companion_action::key_by_ones:
        real_time_macro_key_by_ones(quint8(action.first));
        break;
    case companion_action::key_down:
        real_time_macro_key_down(quint8(action.first));
        break;
    case companion_action::key_up:
        real_time_macro_key_up(quint8(action.first));
        break;
    case companion_action::start_by_key:
        light_control_view_->start_function_by_soket_key(action.first);
        break;
    case companion_action::play_macro:
        real_time_macro_nime(action.name);
        break;
    }
}

void NIMBProRGB::return_app_macro_name()
{
    socket_helper_->sendResponse(companion_replies::macro_name_reply(companion_replies::macro_names()));
}

void NIMBProRGB::return_app_pattern_count()
{
    qCDebug(lcMainWindow) << "return_app_pattern_count()";
    socket_helper_->sendResponse(companion_replies::pattern_count_reply(companion_replies::pattern_count()));
}

// ---- Live playback ----

void NIMBProRGB::send_real_time_packets(const real_time_packets& packets)
{
    for (const keyboard_command& packet : packets)
        connect_sand_cmd_function(packet.data());
}

void NIMBProRGB::real_time_macro_key_by_ones(quint8 key)
{
    qCDebug(lcMainWindow) << "real_time_macro_key_by_ones()" << key;
    send_real_time_packets(real_time::key_by_ones(key));
}

void NIMBProRGB::real_time_macro_key_down(quint8 key)
{
    send_real_time_packets(held_keys.press(key));
}

void NIMBProRGB::real_time_macro_key_up(quint8 key)
{
    send_real_time_packets(held_keys.release(key));
}

// Keys held for a companion client that has gone, or on a keyboard that has
// gone, must not stay down.
void NIMBProRGB::release_held_keys()
{
    qCDebug(lcMainWindow) << "release_held_keys()" << held_keys.keys();
    send_real_time_packets(held_keys.release_all());
}

void NIMBProRGB::real_time_macro_nime(const QString& name)
{
    qCDebug(lcMainWindow) << "real_time_macro_nime()" << name;
    // Only a macro the companion app could have seen in the macro-name reply
    // is played; any other name could lead out of the macro folder.
    if (!companion_replies::is_listed_macro(name)) {
        qCDebug(lcMainWindow) << "real_time_macro_nime() not a listed macro, ignored" << name;
        return;
    }
    if (is_key_macro(name))
        real_time_macro_macro(name);
    else
        real_time_macro_text(name);
}

void NIMBProRGB::real_time_macro_macro(const QString& name)
{
    qCDebug(lcMainWindow) << "real_time_macro_macro()" << name;
    send_real_time_packets(real_time::key_macro(read_key_macro(name)));
}

void NIMBProRGB::real_time_macro_text(const QString& name)
{
    qCDebug(lcMainWindow) << "real_time_macro_text()" << name;
    send_real_time_packets(real_time::text_macro(read_text_macro(name)));
}
