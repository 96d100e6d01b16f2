#pragma once

#include "app/globals.h"
#include "keys/home_view.h"
#include "tests/storage/storage_fixture.h"
#include "tests/support/keyboard_firmware.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// A key-assignment page on a temporary data folder and a layout, whose
// commands go straight into an emulated keyboard's firmware, each noted with
// the time it was sent.
class home_fixture
{
public:
    explicit home_fixture(int layout = 0);
    ~home_fixture();

    home_view& page() { return *page_; }
    KeyboardFirmware firmware;
    // A command this returns true for is not taken: the page hears that the
    // link could not write it.
    std::function<bool(const QByteArray& command)> refuses;
    // No keyboard: no command is written, and the page hears so; counted in
    // unwritten.
    bool absent = false;
    int unwritten = 0;

    // A new page on the same folder, as after a restart of the program.
    void restart();

    // Every command sent, as hex without its trailing zero bytes (those
    // given to send_in_order marked "other "), and when it was sent
    // (milliseconds since the fixture was made).
    QList<QByteArray> log;
    QList<qint64> sent_at;
    void clear_log();

    // Waits until the page has sent everything and its last pause is over,
    // and has told what was not taken; returns how long that was after the
    // last command (0 when the page was done already).
    qint64 settle();

    // The key number of a usage code on the fixture's layout.
    int key(int usage) const;
    // A click on that key of the picture.
    void select(int usage);
    void choose_kind(int kind);
    // Chooses a kind for a key and applies it, and waits until it is sent.
    void apply(int usage, int kind);
    // Captures a key on the Single Key panel.
    void capture(int qt_key);

    // The keyboard's answer to the slot-array request, handed to the page.
    void answer_slot_array();

    // A macro file in the macro folder: entries of its [Setting] group.
    void put_macro(const QString& name, const QList<QPair<QString, QString>>& settings);
    // A key macro of n events (press of key 4 + i, 300 ms each).
    void put_key_macro(const QString& name, int events, int del_type = 0, int user_delay = 10);
    // The current profile's macro_file.ini: three lists, and the repeat counts when given.
    void put_assignments(const QStringList& types, const QStringList& files, const QStringList& onces,
                         const QStringList& counts = {});
    QStringList stored_list(const QString& key, const QString& profile = QStringLiteral("PROFILE 1")) const;
    // A file of the data folder.
    QString path(const QString& relative) const { return storage.path(relative); }

private:
    storage_fixture storage;
    QElapsedTimer clock;
    int saved_layout;
    int layout;
    std::unique_ptr<home_view> page_;
};

// Lists of n entries, all "0" or "", with the given entries set.
QStringList entries(int n, const QString& fill, const QList<QPair<int, QString>>& set);
