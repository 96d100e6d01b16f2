#pragma once

#include "layouts/master_key_table.h"

#include <QRect>
#include <QString>
#include <QVector>

#include <cstdint>

// Which key lies under a point of the keyboard picture. The hit areas follow
// the key caps and are separate from the colour swatches; no two overlap.
namespace key_hit_test {

struct key_hit {
    QString caption = QStringLiteral("NULL");
    std::uint8_t code = input_code_none;  // plain HID usage code, 255 = none
    int key_number = key_none;
};

// The key under (x, y) of the layout; the ISO captions follow the picture
// language. A point on no key, or an unknown layout, gives "NULL", 255, 300.
key_hit hit_test(int layout, int picture_language, int x, int y);

// Every hit area of the key (two for the tall ISO and JP Enter); empty for a
// key without one.
QVector<QRect> hit_areas(int layout, int key_number);

// What the hit test answers anywhere on the key: its caption and code. A key
// without a hit area gives "NULL", 255, 300.
key_hit key_answer(int layout, int picture_language, int key_number);

} // namespace key_hit_test
