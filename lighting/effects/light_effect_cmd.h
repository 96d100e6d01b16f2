#pragma once

#include "lighting/effects/effect_frame.h"

#include <QByteArray>
#include <QObject>

// The part every effect's command object shares: the packet buffer that
// per-key entries are filled into, and the signals the lighting page listens
// to. Everything here runs on the GUI thread.
//
// A lighting packet is 64 bytes: 0xC0 0x01 with the entry count n (1..15) at
// byte 2 and entry k (LED index, R, G, B) at bytes 4k..4k+3, or 0xC0 0x00 with
// one colour for the whole keyboard at bytes 4..6.
class light_effect_cmd : public QObject
{
    Q_OBJECT
public:
    static constexpr int packet_size = 64;

    explicit light_effect_cmd(QObject* parent = nullptr);

signals:
    // One packet to write to the keyboard. The receiver may keep the array;
    // the command object fills a fresh one for its next packet.
    void cmd_sand_cmd(const QByteArray& packet);
    // The frame is complete: the lighting page answers with the flush packet.
    void cmd_sand_finish_cmd();
    // The on-screen keyboard: one key (key number), or every key (a = 255).
    void cmd_change_signle_color(int key, int r, int g, int b);
    void cmd_change_all_color(int r, int g, int b, int a);

public slots:
    // Entry n (1..15) of the per-key packet being filled; other n are ignored.
    void set_led_single_add(int n, int led, int r, int g, int b);
    // Marks the buffer a per-key packet and sends it.
    void set_led_single_sand();
    // Empties the buffer for the next packet.
    void set_led_single_clean();
    // Asks the lighting page for the flush.
    void set_led_finish();
    // Sends the whole keyboard in one colour (no flush).
    void set_led_full(int r, int g, int b);

protected:
    // Sends one frame: its packets and flush request in order, then its
    // on-screen colours.
    void play_frame(const effect_frame& frame);

private:
    QByteArray packet_;
};
