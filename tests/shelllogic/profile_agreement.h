#pragma once

#include "tests/shelllogic/shell_window_fixture.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

class home_view;

// Checks shared by the key page's tests on the emulated keyboard: whether
// the keyboard, the key page and the profiles' key files agree.
namespace profile_agreement {

using ::answer_yes_noting_notices;
using ::button_with_text;
using ::copies;
using ::keyboard;
using ::keyboard_against_files;
using ::page_against_file;

// Picks the key of the usage on the key page (the kind list follows the
// key), chooses the kind and presses APPLY.
void choose_key(home_view& keys, int usage);
void apply_to_key(home_view& keys, int usage, int kind);
// The page may be used: it holds the window's table and sends nothing.
bool page_ready(const home_view& keys);
// apply_to_key once the page is ready, and waits until it is sent.
void apply_and_wait(home_view& keys, int usage, int kind);

// The kind the folder's file stores for the key of the usage.
QString stored_kind(const QString& folder, int usage);
// The folder's key file and the keyboard's hardware profile `slot`, working
// copy and flash, hold the keys of `kinds` (usage, kind): a slot kind plays
// its first function (media 1, others 200) from a macro slot of its own,
// Disable is remapped to nothing.
void put_profile(const QString& folder, int slot, const QVector<QPair<int, int>>& kinds);
// Every file of PROFILE 1..6, by folder and path inside it.
QMap<QString, QMap<QString, QByteArray>> profile_folders();

} // namespace profile_agreement
