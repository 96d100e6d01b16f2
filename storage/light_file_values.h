#pragma once

#include <QString>
#include <QStringList>

// Keys and bounds of the profile lighting files, as plain data and functions
// so they can be checked without any file.

// light_apply.ini: effect, mode, mode2, color_r, color_g, color_b, speed, bir, pattern, sync.
QStringList light_record_keys();

// The ten record values clamped to what the lighting page can index:
// effect 0..11, mode and mode2 0..9, colour 0..255, speed and brightness 0..4,
// pattern 0..15, sync 0..1. Missing or non-numeric values read 0.
QStringList bounded_light_record(const QStringList& values);

// The record written on a factory reset: Static, red, full speed and brightness.
QStringList factory_light_record();

// CUSTOMIZED.ini: color_r, color_g, color_b.
QStringList customized_color_keys();

// Entries every custom colour list holds, and how many the layout uses
// (US 111, ISO 112, JP 115, KR 113; other codes as US).
constexpr int customized_key_count = 115;
int customized_layout_count(int layout);

// One custom colour list as 115 numbers 0..255. A list shorter than the
// layout uses keeps only its first 111 entries and zeroes the rest, as the
// keyboard picture's older files held 111 keys; longer lists are cut.
QString bounded_customized_list(const QString& list, int layout);

// pattern<N>.ini: RColor, GColor, BColor, VColor, YValue.
QStringList pattern_keys();

// The five pattern values as 11 colours 0..255 (VColor 3) and 11 flags 0..1.
QStringList bounded_pattern(const QStringList& values);

// A new pattern: red at stop 0 to black at stop 10, no middle stops.
QStringList new_pattern_values();
