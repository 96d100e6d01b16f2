#pragma once

#include "tests/support/FanControllerEmulator.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

// The emulated RGB power supply (vendor 0x7C3E, product 0x2329): twelve
// LEDs. It answers the hello, the model query (with its model text, dashes
// and all, from byte 2 on) and every LED report, keeps the colours it was
// last given and notes every report that breaks the format.
class PsuEmulator
{
public:
    static constexpr quint16 vendor_id = 0x7C3E;
    static constexpr quint16 product_id = 0x2329;
    static constexpr int led_count = FanControllerEmulator::led_count;
    using Leds = FanControllerEmulator::Leds;

    explicit PsuEmulator(const QByteArray& model = QByteArray());

    QByteArray model() const { return model_; }

    // Takes one output report; returns the answer to queue (empty: none).
    QByteArray receive(const QByteArray& report);

    QVector<QByteArray> reports() const { return reports_; }
    void clear_reports() { reports_.clear(); }
    int hellos() const { return hellos_; }
    int model_queries() const { return model_queries_; }
    int led_reports() const { return led_reports_; }
    Leds leds() const { return leds_; }
    QStringList faults() const { return faults_; }

private:
    QByteArray model_;
    QVector<QByteArray> reports_;
    int hellos_ = 0;
    int model_queries_ = 0;
    int led_reports_ = 0;
    Leds leds_{};
    QStringList faults_;
};
