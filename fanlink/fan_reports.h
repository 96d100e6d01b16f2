#pragma once

#include "fanlink/led_content.h"

#include <array>
#include <string>

// The 65-byte output reports of the fan controllers and the power supply.
// Byte 0 is the report id 0; every byte not named is 0.

constexpr int hid_report_size = 65;
constexpr int hid_answer_size = 64;
constexpr int fan_port_count = 5;

using hid_report = std::array<unsigned char, hid_report_size>;
using hid_answer = std::array<unsigned char, hid_answer_size>;

// 00 FE 33: opens the talk with a fan controller; it answers.
hid_report fan_controller_hello();

// 00 32 52 p 18 and the twelve LEDs from byte 5, for fan port p = 0..4 of the
// link (sent as port number p + 1). No answer.
hid_report fan_led_report(int port, const led_bytes& leds);

// 00 FE 31: opens the talk with the power supply; it answers.
hid_report psu_hello();

// 00 31 3D: asks the power supply for its model; it answers with the text.
hid_report psu_model_query();

// 00 30 42 18 and the twelve LEDs from byte 4. The power supply answers.
hid_report psu_led_report(const led_bytes& leds);

// The model text of an answer of `count` bytes: bytes 2.. up to the first
// zero byte or the end, without "-". Fewer than three bytes (or a failed
// read, count < 0) give an empty text.
std::string psu_model_text(const hid_answer& answer, int count);
