#pragma once

#include "app/NIMBProRGB.h"
#include "keys/home_view.h"
#include "link/keyboard_times.h"
#include "storage/main_left_profile.h"
#include "tests/support/keyboard_emulator.h"

#include <QByteArray>
#include <QColor>
#include <QComboBox>
#include <QMap>
#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

// The main window on the emulated keyboard, and what the window tests ask of
// it: the tests of switching, stalls, put-backs and quitting share it.

KeyboardEmulator& keyboard();

// Bytes 0, 1 and 4 of every profile command (class 0x50 or 0x51) among the
// commands (by default all the keyboard received), as hex.
QVector<QByteArray> profile_commands(const QVector<QByteArray>& commands = keyboard().commands());

QPushButton* button_with_text(QWidget* parent, const QString& text);

// The packets the key page and the lighting page sent, in order, and how
// many lighting packets came while a key assignment was under way.
struct sent_packets
{
    QVector<QByteArray> keys;
    QVector<QByteArray> lighting;
    int lighting_during_assignment = 0;
};

// What the six profile folders hold: key assignments and custom colours.
QStringList profile_files();

// The six profiles' resets and the closing select of profile 1, as
// profile_commands() shows them.
QVector<QByteArray> reset_commands();

// The commands since the keyboard last said hello (0x41 0x03, the first of
// the connect handshake).
QVector<QByteArray> since_last_hello();

// The keyboard's hardware profile `slot` binds its first macro slot to the
// key of `usage`; the other profiles bind none.
void bind_slot_on_keyboard(int slot, quint8 usage);

// The colour of the last whole-keyboard colour command (0xC0 0x00) the
// keyboard received.
QColor last_full_colour();

// Every file of the profile folder, by its path inside the folder.
QMap<QString, QByteArray> folder_bytes(const QString& folder);

// Every question is answered Yes; every other box is noted.
void answer_yes_noting_notices(QStringList& notices);

// A folder MINE no slot links, with A disabled.
void make_folder_with_a_disabled();

// What a profile's keys do on the keyboard as far as these tests tell them
// apart: the remap (0x00 for a disabled key, 0xFF for every other one) and
// the keys bound to a macro slot, each slot's key in slot order.
struct keyboard_keys
{
    std::array<quint8, 256> remap;
    QVector<quint8> slot_keys;
    bool operator==(const keyboard_keys& other) const { return remap == other.remap && slot_keys == other.slot_keys; }
};

keyboard_keys keys_of(const KeyboardFirmware::Assignments& assignments);

// The folder's keys as keyboard_keys: disabled keys, and keys of a kind
// that takes a macro slot.
keyboard_keys keys_of(const QString& folder);

enum class copies { both, working, flash };

// The first hardware profile whose working copy or flash (or only the one
// named) does not hold the keys of the folder linked to it, or "" when all
// agree.
QString keyboard_against_files(copies which = copies::both);

// The first key the key page shows otherwise than the folder's file holds
// it (its kind, and the macro or function of a slot kind), or "".
QString page_against_file(const home_view& keys, const QString& folder);

// The colour every LED of the keyboard shows, or no colour when they differ.
QColor keyboard_shows();

bool has_label(QWidget* parent, const QString& text);

// The keyboard's times for tests that only wait them out: a fraction of the
// real ones, in the same relations (retries and catch-up asks longer than
// the back-off), and long enough that a test sees each attempt.
keyboard_times short_keyboard_times();

// Each test function starts on a fresh emulated keyboard and data folder,
// with the keyboard times given at construction (the real ones by default).
class shell_window_fixture : public QObject
{
    Q_OBJECT
public:
    explicit shell_window_fixture(const keyboard_times& times = {});

private slots:
    void init();
    void cleanup();

protected:
    void build_window(bool connected = true);
    // Wave streams, then a key function is applied.
    void apply_key_function_while_wave_streams(sent_packets& sent);
    // Picks the key of the usage on the key page, chooses the kind and
    // presses APPLY, once the page offers it.
    void apply_to_key(int usage, int kind);
    // The window on PROFILE 3 with C disabled, as on the keyboard and in
    // the file; PROFILE 1 with A disabled.
    void build_window_on_profile_3();
    // Static in `colour`, from the lighting page or the companion app.
    void choose_static(const QColor& colour, bool companion);
    // After the quit the keyboard takes output again and the program starts
    // anew on the same keyboard; it returns once the key page has taken the
    // keyboard's answer to each slot-array read and nothing is being sent.
    void start_again_on_the_same_keyboard();
    // The window on PROFILE 3, which shows red; then the keyboard stalls, and
    // when `refused_tab`, a tab click to PROFILE 5 is refused while it does.
    void stall_on_profile_3(bool refused_tab, QStringList& notices);
    template <typename T> T* page() const { return window_->findChild<T*>(); }
    QString profile_panel_folder() const { return page<main_left_profile>()->findChild<QComboBox*>()->itemText(0); }

    std::unique_ptr<NIMBProRGB> window_;

private:
    keyboard_times times_;
};
