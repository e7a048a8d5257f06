// A small synthesiser for the game's sounds: tones with pitch glides, filtered noise bursts,
// envelopes, and encoders to MP3 (LAME) and 16-bit WAV. Everything is deterministic.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

enum class Wave { SINE, TRIANGLE, SQUARE, SAW };

class Sound {
public:
    explicit Sound(double seconds);
    // A tone from `start` lasting `length` seconds, gliding from f0 to f1 Hz, with linear attack
    // and exponential-looking release (both in seconds).
    Sound& tone(double start, double length, double f0, double f1, Wave wave, double amplitude, double attack = 0.005,
                double release = 0.05);
    // Noise, low-passed at about `cutoff` Hz (a one-pole filter), sweeping to `cutoffEnd`.
    Sound& noise(double start, double length, double amplitude, double cutoff, double cutoffEnd, double attack = 0.002,
                 double release = 0.1);
    // Same tone with a vibrato of `depth` semitones at `rate` Hz.
    Sound& vibrato(double start, double length, double f, Wave wave, double amplitude, double depth, double rate,
                   double attack = 0.01, double release = 0.1);
    // Scales to the loudness all effects share (by RMS, capped so that the peak stays below `peak`).
    Sound& level(double targetRms, double peak);
    const std::vector<float>& samples() const { return samples_; }
    double peak() const;

private:
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x1234567u;
};

std::vector<std::uint8_t> encodeMp3(const Sound& sound, int kilobitsPerSecond);
std::vector<std::uint8_t> encodeWav(const Sound& sound);

// Frequency of a note: semitones from A4 (440 Hz).
double note(int semitonesFromA4);

}  // namespace assetgen
