#pragma once

#include <QByteArray>
#include <QVector>

// INI texts of unusual shapes that a reader could take quadratic time over
// (a search that runs past the line it belongs to, a rescan of what was
// read), each built to a given size from a head, a unit repeated and a tail.
// The tests read the full-size ones, the benchmark puts them beside a plain
// file of the same size.
// What the text reads as at full size is known from a small version (eight
// units), which reads as Qt reads it: the same, except that the value of
// key, when there is one, ends in unit_text once per unit (with in_key, the
// key named key followed by unit_text once per unit keeps its value). A
// shape over_bound spells keys beyond what the reader takes and reads as
// nothing.
struct ini_shape
{
    const char* name;
    QByteArray head;
    QByteArray unit;
    QByteArray tail;
    const char* key = "";
    const char* unit_text = "";
    bool over_bound = false;
    bool in_key = false;
};

const QVector<ini_shape>& ini_shapes();

// The shape at about size bytes: the head, as many units as fit, the tail.
QByteArray ini_shape_text(const ini_shape& shape, int size);
int ini_shape_units(const ini_shape& shape, int size);

// Eight units of the shape.
QByteArray small_ini_shape_text(const ini_shape& shape);

// A file as the program writes them, of about size bytes: one section of
// keys with short texts and lists.
QByteArray plain_ini_text(int size);
