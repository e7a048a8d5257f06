// Sounds decoded as the game decodes them (SDL_mixer, which hands MP3 to mpg123, at the mixer's
// default rate, on the dummy audio driver), and measures of how they sound.
#pragma once

#include <string>
#include <vector>

namespace assetgen_test {

inline constexpr int kDecodedRate = 44100;

struct DecodedSound {
    bool loaded = false;
    std::string error;
    std::vector<float> samples;  // the left channel (the files are mono), full scale 1
    double musicSeconds = -1;    // the length SDL_mixer gives the file opened as music
    double seconds() const { return static_cast<double>(samples.size()) / kDecodedRate; }
};

// Decodes a file of the built asset root as an effect (Mix_LoadWAV) and as music (Mix_LoadMUS).
DecodedSound decodeSound(const std::string& assetName);

// What a listener would describe: how long it is heard, how bright, how noisy, how it moves.
struct SoundCharacter {
    double audibleSeconds = 0;   // from the first to the last 10 ms above -30 dB of the loudest
    double centroidHz = 0;       // the energy-weighted mean frequency
    double tonality = 0;         // share of the energy in the strongest partials: 1 for a tone, low for noise
    double peakAt = 0;           // seconds from the sound's start to its loudest 10 ms
    double brightnessTrend = 0;  // octaves the centroid moves from the first half to the second
    int onsets = 0;              // separate bursts: rises of 12 dB within 30 ms
};

double peakOf(const std::vector<float>& samples);
// RMS of the loudest 50 ms.
double loudnessOf(const std::vector<float>& samples);
// RMS of `count` samples from `first`.
double rmsOf(const std::vector<float>& samples, std::size_t first, std::size_t count);
SoundCharacter characterOf(const std::vector<float>& samples);

}  // namespace assetgen_test
