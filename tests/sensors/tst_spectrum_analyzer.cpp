#include "lighting/sensors/spectrum_analyzer.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

// The Sound Control band levels of synthetic audio.
class tst_spectrum_analyzer : public QObject
{
    Q_OBJECT
private slots:
    void silence_gives_zero_levels();
    void sine_lights_its_own_band_data();
    void sine_lights_its_own_band();
    void full_scale_stays_at_most_100();
    void levels_fall_by_the_decay_once_the_history_is_silent();
    void only_every_fourth_sample_counts();
    void bins_of_a_band_share_one_value();
};

namespace {

using packets = std::vector<std::vector<float>>;

constexpr double pi = 3.141592653589793;

// `count` kept samples of a sine whose period puts it on spectrum bin `bin`,
// as raw packets: each kept sample is followed by three ignored ones.
packets sine_packets(double bin, float amplitude, int count = spectrum_analyzer::history_size)
{
    std::vector<float> raw(std::size_t(4 * count), 0.0f);
    for (int m = 0; m < count; ++m)
        raw[std::size_t(4 * m)] = amplitude * float(std::sin(2.0 * pi * bin * m / 256.0));
    return {raw};
}

packets constant_packets(float value, int count = spectrum_analyzer::history_size)
{
    return {std::vector<float>(std::size_t(4 * count), value)};
}

int max_band(const band_levels& levels)
{
    return int(std::max_element(levels.begin(), levels.end()) - levels.begin());
}

// The first spectrum bin of each band.
constexpr int band_bins[] = {2, 4, 10, 14, 20, 24, 30, 34, 40, 44, 50};

} // namespace

void tst_spectrum_analyzer::silence_gives_zero_levels()
{
    spectrum_analyzer analyzer;
    QCOMPARE(analyzer.next(packets{}), band_levels{});
    QCOMPARE(analyzer.next(constant_packets(0.0f)), band_levels{});
    for (float v : analyzer.display())
        QCOMPARE(v, 0.0f);
}

void tst_spectrum_analyzer::sine_lights_its_own_band_data()
{
    QTest::addColumn<int>("band");
    for (int band = 0; band < spectrum_analyzer::band_count; ++band)
        QTest::addRow("band %d", band) << band;
}

void tst_spectrum_analyzer::sine_lights_its_own_band()
{
    QFETCH(int, band);
    spectrum_analyzer analyzer;
    // The higher a bin, the more it weighs: the tone is as much quieter.
    const double weight = 0.1 + band_bins[band] / 64.0;
    const band_levels levels = analyzer.next(sine_packets(band_bins[band] + 0.5, float(0.015 / weight)));
    QCOMPARE(max_band(levels), band);
    QVERIFY2(levels[std::size_t(band)] >= 50, qPrintable(QString::number(levels[std::size_t(band)])));
    // Bands far from the tone stay dark.
    for (int other = 0; other < spectrum_analyzer::band_count; ++other)
        if (std::abs(other - band) >= 3)
            QVERIFY2(levels[std::size_t(other)] < levels[std::size_t(band)] / 2,
                     qPrintable(QStringLiteral("band %1: %2").arg(other).arg(levels[std::size_t(other)])));
}

void tst_spectrum_analyzer::full_scale_stays_at_most_100()
{
    spectrum_analyzer analyzer;
    band_levels levels = analyzer.next(sine_packets(24.5, 1.0f));
    QCOMPARE(levels[5], 100);
    levels = analyzer.next(constant_packets(1.0f));
    for (int level : levels)
        QVERIFY(level >= 0 && level <= 100);
    for (float v : analyzer.display())
        QVERIFY(v >= 0.0f && v <= 1.0f);
}

void tst_spectrum_analyzer::levels_fall_by_the_decay_once_the_history_is_silent()
{
    spectrum_analyzer analyzer;
    QCOMPARE(analyzer.next(sine_packets(2.5, 1.0f))[0], 100);
    // The silence replaces the whole history; from then on only the decay acts.
    QCOMPARE(analyzer.next(constant_packets(0.0f))[0], 80);
    int calls = 1;
    int level = 80;
    while (level > 0) {
        const int next = analyzer.next(packets{})[0];
        QVERIFY(next <= level);
        level = next;
        ++calls;
    }
    QCOMPARE(calls, 21);
}

void tst_spectrum_analyzer::only_every_fourth_sample_counts()
{
    // Packets of four: the first sample is kept, the other three are not.
    packets ignored;
    packets kept;
    for (int m = 0; m < spectrum_analyzer::history_size; ++m) {
        const float v = float(std::sin(2.0 * pi * 24.5 * m / 256.0));
        ignored.push_back({0.0f, v, v, v});
        kept.push_back({v});
    }
    spectrum_analyzer quiet;
    QCOMPARE(quiet.next(ignored), band_levels{});
    spectrum_analyzer loud;
    QCOMPARE(loud.next(kept)[5], 100);
}

void tst_spectrum_analyzer::bins_of_a_band_share_one_value()
{
    spectrum_analyzer analyzer;
    analyzer.next(sine_packets(3.0, 0.01f));
    const auto& d = analyzer.display();
    for (int block = 0; block < spectrum_analyzer::display_size; block += 8)
        for (int i = 1; i < 8; ++i)
            QCOMPARE(d[std::size_t(block + i)], d[std::size_t(block)]);
}

QTEST_GUILESS_MAIN(tst_spectrum_analyzer)
#include "tst_spectrum_analyzer.moc"
