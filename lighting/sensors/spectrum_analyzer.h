#pragma once

#include <array>
#include <cstddef>

// Eleven spectrum band levels, each 0..100, lowest band first.
using band_levels = std::array<int, 11>;

// Turns captured audio into the Sound Control band levels. Plain arithmetic,
// no I/O: the capture source hands over its sample packets and one call of
// next() per frame returns the levels.
//
// A short history of samples (every fourth sample of each packet, amplified)
// is analysed as 512 values, each sample twice, the older half under a Hann
// window. Bin levels are a log-plus-linear curve of the weighted magnitudes,
// capped at 1.0, held at their peak and let fall by 20 % per call; blocks of
// two neighbouring bins are averaged, and eleven of the blocks are the bands.
// The display state carries the peaks from one call to the next.
class spectrum_analyzer
{
public:
    static constexpr int history_size = 256;     // samples kept, oldest first
    static constexpr int analysis_size = 512;    // each sample counted twice
    static constexpr int display_size = 256;     // 4 entries per bin, 64 bins
    static constexpr int bin_count = display_size / 4;
    static constexpr int band_count = 11;
    static constexpr int sample_stride = 4;      // every fourth sample is kept
    static constexpr float gain = 100.0f;
    static constexpr float decay_factor = 0.8f;
    static constexpr int smoothing_width = 8;

    spectrum_analyzer();

    // One frame: decays the display, takes the packets captured since the
    // previous frame (oldest first) and returns the band levels.
    template <class Packets>
    band_levels next(const Packets& packets)
    {
        decay();
        for (const auto& packet : packets)
            push_packet(packet.data(), packet.size());
        return analyse();
    }

    // The display entry of each band.
    static int band_entry(int band);

    const std::array<float, display_size>& display() const { return display_; }

private:
    void decay();
    void push_packet(const float* samples, std::size_t count);
    void push_sample(float v);
    band_levels analyse();
    void hold_peaks(const std::array<float, 2 * bin_count>& spectrum);
    void smooth();

    std::array<float, display_size> display_{};
    std::array<float, history_size> history_{};  // ring, oldest at head_
    int head_ = 0;
};
