#include "lighting/sensors/spectrum_analyzer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr int n_points = spectrum_analyzer::analysis_size;
constexpr int windowed = 256;  // the older half of the analysis is windowed

struct analysis_tables
{
    std::array<float, windowed> window{};  // Hann over 256 points, w[0] = 0
    std::array<float, 2 * spectrum_analyzer::bin_count> weight{};  // per real/imaginary part
    std::array<double, n_points> cosine{};
    std::array<double, n_points> sine{};

    analysis_tables()
    {
        for (int i = 0; i < windowed; ++i)
            window[i] = float(0.5 * (1.0 - std::cos(two_pi * i / windowed)));
        // Higher parts count more: 0.1 for the first, about 1.09 for the last used.
        for (int j = 0; j < int(weight.size()); ++j)
            weight[j] = 0.1f + float(j) * 0.00390625f * 2.0f;
        for (int i = 0; i < n_points; ++i) {
            cosine[i] = std::cos(two_pi * i / n_points);
            sine[i] = std::sin(two_pi * i / n_points);
        }
    }
};

const analysis_tables& tables()
{
    static const analysis_tables t;
    return t;
}

// The display entry and the two bins behind each band.
constexpr std::array<int, spectrum_analyzer::band_count> band_entries{10, 20, 40, 60, 80, 100,
                                                                     120, 140, 160, 180, 200};

} // namespace

spectrum_analyzer::spectrum_analyzer()
{
    tables();
}

int spectrum_analyzer::band_entry(int band)
{
    return band_entries.at(std::size_t(band));
}

void spectrum_analyzer::decay()
{
    for (float& v : display_)
        v *= decay_factor;
}

void spectrum_analyzer::push_packet(const float* samples, std::size_t count)
{
    for (std::size_t i = 0; i < count; i += sample_stride)
        push_sample(samples[i] * 2.0f * gain);
}

void spectrum_analyzer::push_sample(float v)
{
    history_[std::size_t(head_)] = v;
    head_ = (head_ + 1) % history_size;
}

band_levels spectrum_analyzer::analyse()
{
    const analysis_tables& t = tables();

    std::array<double, n_points> x{};
    for (int n = 0; n < n_points; ++n) {
        const float sample = history_[std::size_t((head_ + n / 2) % history_size)];
        x[std::size_t(n)] = n < windowed ? sample * t.window[std::size_t(n)] : sample;
    }

    // Real and imaginary parts of the first 64 bins of the 512-point
    // transform (positive exponent, scaled by 1/512); the first pair holds
    // bin 1's real part in place of the DC term, and the Nyquist term.
    std::array<float, 2 * bin_count> spectrum{};
    double nyquist = 0.0;
    for (int n = 0; n < n_points; ++n)
        nyquist += (n % 2 ? -x[std::size_t(n)] : x[std::size_t(n)]);
    for (int k = 1; k < bin_count; ++k) {
        double re = 0.0;
        double im = 0.0;
        for (int n = 0; n < n_points; ++n) {
            const std::size_t phase = std::size_t((k * n) % n_points);
            re += x[std::size_t(n)] * t.cosine[phase];
            im += x[std::size_t(n)] * t.sine[phase];
        }
        spectrum[std::size_t(2 * k)] = float(re / n_points);
        spectrum[std::size_t(2 * k + 1)] = float(im / n_points);
    }
    spectrum[0] = spectrum[2];
    spectrum[1] = float(nyquist / n_points);
    for (std::size_t j = 0; j < spectrum.size(); ++j)
        spectrum[j] *= t.weight[j];

    hold_peaks(spectrum);
    smooth();

    band_levels levels{};
    for (int band = 0; band < band_count; ++band)
        levels[std::size_t(band)] = int(display_[std::size_t(band_entry(band))] * 100.0f);
    return levels;
}

void spectrum_analyzer::hold_peaks(const std::array<float, 2 * bin_count>& spectrum)
{
    for (int k = 0; k < bin_count; ++k) {
        const float re = spectrum[std::size_t(2 * k)];
        const float im = spectrum[std::size_t(2 * k + 1)];
        const float m = std::sqrt(re * re + im * im);
        // A silent bin gives minus infinity and keeps its decayed value.
        const float v = std::min(0.5f * std::log10(1.1f * m) + 0.9f * m, 1.0f);
        float& held = display_[std::size_t(4 * k)];
        if (v > held)
            held = v;
        if (held < 0.0f)
            held = 0.0f;
        std::fill_n(display_.begin() + 4 * k + 1, 3, held);
    }
}

void spectrum_analyzer::smooth()
{
    for (int start = 0; start < display_size; start += smoothing_width) {
        const auto first = display_.begin() + start;
        float sum = 0.0f;
        for (int i = 0; i < smoothing_width; ++i)
            sum += first[i];
        std::fill_n(first, smoothing_width, sum / smoothing_width);
    }
}
