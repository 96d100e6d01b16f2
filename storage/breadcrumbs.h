#pragma once

#include <QString>

// Keys and values of the start-up log system/j9_log.ini. The file is data a
// support person reads, so the texts stay exactly as they always were,
// spelling included.
namespace breadcrumb {

// Sets one breadcrumb in the file (through readini::write_log_int).
void write(const char* key, const QString& value);
void write(const char* key, const char* value);
// A step of building the window, under class_key.
void class_step(const char* value);

// Keys, in the order of a normal start.
inline constexpr char language_key[] = "log_lanuage";
inline constexpr char icon_key[] = "log_init_icon";
inline constexpr char view_key[] = "log_init_view";
inline constexpr char class_key[] = "log_init_class";
inline constexpr char connect_key[] = "log_init_connect";
inline constexpr char menu_view_key[] = "log_init_menu_view";
inline constexpr char control_view_key[] = "log_init_control_view";
inline constexpr char left_profile_view_key[] = "log_init_left_profile_view";
inline constexpr char usb_key[] = "log_init_usb";
inline constexpr char register_device_key[] = "log_init_RegisterDevice";
inline constexpr char lib_usb_key[] = "log_init_lib_usb";
inline constexpr char descriptor_fail_key_prefix[] = "libusb_get_device_descriptor_fail"; // + 1-based device position
inline constexpr char claim_failed_key[] = "libusb_claim_interface_x";
inline constexpr char claim_key[] = "libusb_claim_interface";
inline constexpr char fw_version_key[] = "log_fw_version";
inline constexpr char fw_version_check_key[] = "log_fw_version_";
inline constexpr char init_do_key[] = "log_init_do";
// Not a step of the start: the hardware profiles whose key assignments the
// keyboard took only in part, put back from their folders when a keyboard
// next connects (see keys/owed_profiles.h).
inline constexpr char put_back_key[] = "profiles_to_put_back";

// Values.
inline constexpr char language_unknown[] = "lanuage_no_country";
inline constexpr char icon_done[] = "log_init_icon_security";
inline constexpr char view_done[] = "log_init_brackground_security";
inline constexpr char class_sand_cmd[] = "log_init_sand_cmd_nimb_security";
inline constexpr char class_sockethelper[] = "log_init_sockethelper_nimb_security";
inline constexpr char class_main_menu[] = "log_init_main_menu_nimb_security";
inline constexpr char class_main_control_view[] = "log_init_main_control_view_nimb_security";
inline constexpr char class_main_left_profile[] = "log_init_main_left_profile_nimb_security";
inline constexpr char class_home_view[] = "log_init_home_view_nimb_security";
inline constexpr char class_init_keyboard_view[] = "init_keyboard_view";
inline constexpr char class_init_effect_view[] = "init_effect_view";
inline constexpr char class_connect_effect_mode[] = "connect_effect_mode";
inline constexpr char class_init_light_cmd[] = "init_light_cmd";
inline constexpr char class_light_effect_first_load[] = "light_effect_fist_load";
inline constexpr char class_read_customized_color[] = "read_customized_color";
inline constexpr char class_light_control_view[] = "log_init_light_control_view_nimb_security";
inline constexpr char class_macro_control_view[] = "log_init_macro_control_view_nimb_security";
inline constexpr char class_main_usb_view[] = "log_init_main_usb_view_nimb_security";
inline constexpr char class_main_setting_view[] = "log_init_main_setting_view_nimb_security";
inline constexpr char class_main_fw_updata_view[] = "log_init_main_fw_updata_view_nimb_security";
inline constexpr char class_done[] = "log_init_class_security";
inline constexpr char connect_done[] = "log_init_connect_security";
inline constexpr char menu_view_done[] = "log_init_menu_view_security";
inline constexpr char control_view_done[] = "log_init_control_view_security";
inline constexpr char left_profile_view_done[] = "log_init_left_profile_view_security";
inline constexpr char usb_done[] = "log_init_usb_security";
inline constexpr char register_device_done[] = "log_init_RegisterDevice_security";
inline constexpr char lib_usb_start[] = "log_init_lib_usb_start";
inline constexpr char lib_usb_not_found[] = "log_init_lib_usb_not_found";
inline constexpr char lib_usb_found[] = "log_init_lib_usb_ok_found";
inline constexpr char descriptor_fail_value_prefix[] = "libusb_get_device_descriptor "; // + vendor id in decimal
inline constexpr char claim_failed_value_prefix[] = "libusb_claim_interface_xxxx";    // + libusb error name
inline constexpr char claim_done[] = "libusb_claim_interface_okok";
inline constexpr char fw_version_value_prefix[] = "log_fw_version";                  // + version in decimal
inline constexpr char fw_version_current[] = "log_fw_version_security";
inline constexpr char fw_version_too_old[] = "log_fw_version_false";
inline constexpr char init_do_start[] = "log_init_log_init_do...";
inline constexpr char init_do_done[] = "log_init_log_init_do_security";

} // namespace breadcrumb
