// A small synthesiser for the game's sounds: tones with pitch glides, filtered noise bursts,
// envelopes, seamless loops, levelling, and encoders to MP3 (LAME) and 16-bit WAV. Everything is
// deterministic.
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
    // A metallic, bell-like tone: a carrier at `f` whose phase is modulated at `f * ratio`; the
    // brightness (`index`) fades with the note, as a struck bar's overtones die first.
    Sound& bell(double start, double length, double f, double ratio, double index, double amplitude,
                double release = 0.3);

    // A loop of `loopSeconds` from a sound rendered longer: whatever rings past the loop's end is
    // added onto its start, where the next repetition plays it.
    Sound& wrapAround(double loopSeconds);
    // A loop of `loopSeconds` from a steady sound rendered `fadeSeconds` longer: the extra piece
    // is cross-faded (at equal power) into the start, so the last sample runs on into the first.
    Sound& crossfadeLoop(double loopSeconds, double fadeSeconds);

    // Scales the sound so that its loudness reaches `targetLoudness`, unless its peak would pass
    // `peakLimit` first.
    Sound& level(double targetLoudness, double peakLimit);
    // The RMS of the loudest 50 ms: what a listener hears as the sound's level, whatever its tail.
    double loudness() const;
    double peak() const;
    const std::vector<float>& samples() const { return samples_; }

private:
    std::vector<float> samples_;
    std::uint32_t noiseState_ = 0x1234567u;
};

// CBR MP3 with LAME's information frame, which carries the encoder delay and padding: a decoder
// that honours it (the game's, through SDL_mixer and mpg123) gives back exactly the samples put
// in, so loops join without a gap.
std::vector<std::uint8_t> encodeMp3(const Sound& sound, int kilobitsPerSecond);
std::vector<std::uint8_t> encodeWav(const Sound& sound);

// Frequency of a note: semitones from A4 (440 Hz).
double note(int semitonesFromA4);

}  // namespace assetgen
