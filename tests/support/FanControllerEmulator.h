#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <array>

// One emulated fan controller (vendor 0x7C3E, product 0x1FA5 + n): five fan
// ports of twelve LEDs. It takes the 65-byte output reports the link writes,
// answers the hello, keeps the colours each port was last given and notes
// every report that breaks the format. No device access: fake_hidapi.cpp
// (FakeHidapi) puts it on the emulated bus.
class FanControllerEmulator
{
public:
    static constexpr quint16 vendor_id = 0x7C3E;
    static constexpr quint16 first_product_id = 0x1FA5;
    static constexpr int port_count = 5;
    static constexpr int led_count = 12;
    static constexpr int report_size = 65;
    static constexpr int answer_size = 64;

    struct Rgb
    {
        int r = 0;
        int g = 0;
        int b = 0;
        bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
    };
    using Leds = std::array<Rgb, led_count>;

    explicit FanControllerEmulator(int number = 0);

    int number() const { return number_; }
    quint16 product_id() const { return static_cast<quint16>(first_product_id + number_); }

    // Takes one output report; returns the answer to queue (empty: none).
    QByteArray receive(const QByteArray& report);

    QVector<QByteArray> reports() const { return reports_; }
    void clear_reports() { reports_.clear(); }
    int hellos() const { return hellos_; }
    int led_reports(int port) const { return led_reports_[port]; }   // port 0..4
    Leds leds(int port) const { return leds_[port]; }                  // port 0..4, as last set
    QStringList faults() const { return faults_; }

private:
    int number_;
    QVector<QByteArray> reports_;
    int hellos_ = 0;
    std::array<int, port_count> led_reports_{};
    std::array<Leds, port_count> leds_{};
    QStringList faults_;
};
