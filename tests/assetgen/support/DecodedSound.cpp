// Decoding through SDL_mixer, and a short-time spectrum for the measures of character.
#include "assetgen/support/DecodedSound.h"

#include "assetgen/support/AssetManifest.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <functional>

namespace assetgen_test {

namespace {

// The mixer is opened once, as the game's audio player opens it, and closed at exit.
class Mixer {
public:
    // Opens SDL audio and then the mixer. Each step that fails leaves its message in `error_` and
    // returns with `open_` still false, which is how decodeSound learns that nothing can be
    // decoded. The driver variable has to be set before SDL_InitSubSystem, which reads it to
    // choose the driver.
    Mixer()
    {
        // No device is needed to decode; the dummy driver keeps the tests off the machine's sound.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = std::string("SDL audio: ") + SDL_GetError();
            return;
        }
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error_ = std::string("Mix_OpenAudio: ") + Mix_GetError();
            return;
        }
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // The device may not have the format asked for, and the default frequency is the library's
        // own. decodeSound reads chunks as interleaved 16-bit stereo at kDecodedRate, so another
        // format would give wrong samples and lengths.
        Mix_QuerySpec(&rate, &format, &channels);
        if (rate != kDecodedRate || format != AUDIO_S16SYS || channels != 2) {
            error_ = "the mixer opened with another format than the game's";
            return;
        }
        open_ = true;
    }
    ~Mixer()
    {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const std::string& error() const { return error_; }
    bool open() const { return open_; }

private:
    bool open_ = false;
    std::string error_;
};

// In-place forward transform without scaling. The size of `a` must be a power of two, as the index
// reversal and the doubling passes both rely on it; characterOf passes 1024.
void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order. `j` is `i` with its bits mirrored, counted up from
    // the top bit: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. The test i < j swaps each pair once,
    // where a second swap would undo the first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 into transforms of len, so 1024 values
    // take ten passes.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

constexpr std::size_t kFrame = kDecodedRate / 100;  // 10 ms

}  // namespace

// The mixer is opened by the first call and shared by the later ones, so a failure to open is
// answered again on each call. `loaded` depends on the effect decoding alone: a file that does not
// open as music still counts as loaded and keeps musicSeconds at -1.
DecodedSound decodeSound(const std::string& assetName)
{
    static Mixer mixer;
    DecodedSound out;
    if (!mixer.open()) {
        out.error = mixer.error();
        return out;
    }
    const std::string path = kRoot + assetName;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        out.error = std::string("Mix_LoadWAV: ") + Mix_GetError();
        return out;
    }
    const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
    // Four bytes a frame: two channels of 16 bits.
    const std::size_t frames = chunk->alen / 4;
    out.samples.resize(frames);
    // Even indices are the left channel. Dividing by 32768 maps -32768 to exactly -1 and 32767 to
    // just under 1.
    for (std::size_t i = 0; i < frames; ++i) out.samples[i] = pcm[2 * i] / 32768.0f;
    Mix_FreeChunk(chunk);
    if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
        out.musicSeconds = Mix_MusicDuration(music);
        Mix_FreeMusic(music);
    }
    out.loaded = true;
    return out;
}

double peakOf(const std::vector<float>& samples)
{
    float p = 0;
    for (float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

// A range that runs past the end is cut there, and the mean is taken over the samples really read;
// an empty range gives 0.
double rmsOf(const std::vector<float>& samples, std::size_t first, std::size_t count)
{
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = first; i < first + count && i < samples.size(); ++i, ++n)
        sum += double(samples[i]) * samples[i];
    return n ? std::sqrt(sum / n) : 0;
}

// Slides a window of 2205 samples in steps of 441 and keeps the highest RMS. A sound shorter than
// the window is measured whole.
double loudnessOf(const std::vector<float>& samples)
{
    const std::size_t window = std::min<std::size_t>(samples.size(), kDecodedRate / 20);
    double loudest = 0;
    for (std::size_t at = 0; at + window <= samples.size(); at += kFrame) {
        loudest = std::max(loudest, rmsOf(samples, at, window));
        if (window == 0) break;
    }
    return loudest;
}

// Measures the level of each 10 ms frame, finds the audible part from those levels, counts the
// bursts in it and then takes spectra over it. A sound shorter than one frame keeps the default
// values.
SoundCharacter characterOf(const std::vector<float>& samples)
{
    SoundCharacter c;
    std::vector<double> level;
    for (std::size_t at = 0; at + kFrame <= samples.size(); at += kFrame) level.push_back(rmsOf(samples, at, kFrame));
    if (level.empty()) return c;
    const std::size_t loudest = std::max_element(level.begin(), level.end()) - level.begin();
    // Levels are amplitudes, so 30 dB is a factor of 10^(30/20), about 31.6: a loudest frame of
    // 0.5 gives a threshold near 0.016. The loudest frame itself always reaches it, which stops
    // both searches below inside the array.
    const double threshold = level[loudest] / std::pow(10.0, 30 / 20.0);
    std::size_t first = 0, last = level.size() - 1;
    while (level[first] < threshold) ++first;
    while (level[last] < threshold) --last;
    // Both ends count: frames 2 to 5 are 0.04 s.
    c.audibleSeconds = (last - first + 1) * 0.01;
    c.peakAt = (static_cast<double>(loudest) - first) * 0.01;
    for (std::size_t i = first; i <= last; ++i) {
        // The quietest of the three frames before is the base of a rise. The first three audible
        // frames compare with 0, so the sound's own start counts as an onset. 12 dB is a factor of
        // about 3.98: after frames at 0.1, one at 0.4 is a new burst and one at 0.3 is not.
        const double before = i < first + 3 ? 0 : std::min({level[i - 1], level[i - 2], level[i - 3]});
        const bool rises = level[i] >= threshold && level[i] >= before * std::pow(10.0, 12 / 20.0);
        if (rises) {
            ++c.onsets;
            i += 2;  // one burst rises over a few frames
        }
    }

    // Short-time spectra of 1024 samples, half overlapping, over the audible part.
    constexpr std::size_t n = 1024;
    const std::size_t begin = first * kFrame, end = (last + 1) * kFrame;
    double weighted = 0, energy = 0, tonal = 0, halves[2] = {0, 0}, halfEnergy[2] = {0, 0};
    std::vector<std::complex<double>> bins(n);
    // Bins 1 to 511: the constant part and the topmost bin are left out.
    std::vector<double> powers(n / 2 - 1);
    // A window needs only its first half inside the audible part. A part of a single frame, 441
    // samples, is too short even for that, so its spectral measures stay 0.
    for (std::size_t at = begin; at + n / 2 <= end; at += n / 2) {
        for (std::size_t i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / n);
            // Zeros stand in for samples past the sound's end.
            bins[i] = at + i < samples.size() ? samples[at + i] * hann : 0.0;
        }
        fft(bins);
        double sum = 0, moment = 0;
        for (std::size_t k = 1; k < n / 2; ++k) {
            const double power = std::norm(bins[k]);
            powers[k - 1] = power;
            sum += power;
            // Bin k lies at k * 44100 / 1024 Hz, so bin 10 is at about 431 Hz.
            moment += power * k * kDecodedRate / n;
        }
        if (sum <= 0) continue;
        // A partial spreads over about three bins under the window: nine bins hold most of a
        // tone's energy (its three strongest partials), and a small share of a noise.
        std::nth_element(powers.begin(), powers.begin() + 9, powers.end(), std::greater<double>());
        double strongest = 0;
        for (std::size_t k = 0; k < 9; ++k) strongest += powers[k];
        weighted += moment;
        energy += sum;
        tonal += strongest;
        // The window's centre decides its half: with a part from 0 to 4410 the middle is 2205, so
        // the window at 1536 (centre 2048) is in the first half and the one at 2048 (centre 2560)
        // in the second.
        const int half = at + n / 2 < (begin + end) / 2 ? 0 : 1;
        halves[half] += moment;
        halfEnergy[half] += sum;
    }
    // Dividing the sums, not averaging each window's ratio, lets loud windows weigh more than
    // quiet ones.
    if (energy > 0) {
        c.centroidHz = weighted / energy;
        c.tonality = tonal / energy;
    }
    // Both halves need energy for a ratio, otherwise the trend stays 0. A centroid going from 800
    // to 1600 Hz gives +1, the reverse -1.
    if (halfEnergy[0] > 0 && halfEnergy[1] > 0 && halves[0] > 0 && halves[1] > 0) {
        c.brightnessTrend = std::log2((halves[1] / halfEnergy[1]) / (halves[0] / halfEnergy[0]));
    }
    return c;
}

}  // namespace assetgen_test
