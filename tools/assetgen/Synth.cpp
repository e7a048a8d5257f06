// Sample generation, loops, levelling and encoding.
#include "Synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace assetgen {

namespace {

// Takes the phase modulo one cycle, so callers can let it grow without limit. The sine and square
// start their cycle at or just above the middle, but the triangle starts at its lowest point: p =
// 0 gives -1, 0.25 gives 0, 0.5 gives 1.
double waveAt(Wave wave, double phase)  // phase in cycles
{
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::SINE: return std::sin(2 * M_PI * p);
    case Wave::TRIANGLE: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::SQUARE: return p < 0.5 ? 0.6 : -0.6;  // squares sound louder; keep them level
    default: return (2 * p - 1) * 0.7;
    }
}

// The release is squared, so halfway through it the level is 0.25, not 0.5. Where attack and
// release overlap in a short note, both factors apply. Zero for both gives a flat 1, which the
// beam loops need so that they do not dip at the join.
double envelope(double t, double length, double attack, double release)
{
    if (t < 0 || t > length) return 0;
    double e = attack > 0 && t < attack ? t / attack : 1.0;
    const double left = length - t;
    if (release > 0 && left < release) e *= (left / release) * (left / release);
    return e;
}

}  // namespace

// Equal temperament: every 12 semitones double the frequency, so note(-21) is 440 * 2^-1.75, about
// 130.8 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// The buffer starts silent because every generator adds to what is there; its length is fixed
// here, and whatever a note would play past the end is dropped.
Sound::Sound(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0f) {}

Sound& Sound::tone(double start, double length, double f0, double f1, Wave wave, double amplitude, double attack,
                   double release)
{
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The glide is geometric, even in pitch rather than in hertz: from 200 to 800 Hz the
        // midpoint is 400, not 500. Both frequencies must therefore be above zero.
        const double f = f0 * std::pow(f1 / f0, t / length);
        // Summing the phase step by step keeps the wave continuous while the frequency moves; f *
        // t with a changing f would give the wrong pitch.
        phase += f / kSampleRate;
        samples_[first + i] +=
            static_cast<float>(amplitude * envelope(t, length, attack, release) * waveAt(wave, phase));
    }
    return *this;
}

Sound& Sound::vibrato(double start, double length, double f, Wave wave, double amplitude, double depth, double rate,
                      double attack, double release)
{
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The bend is a ratio, so it reaches equally far up and down in pitch: a depth of 3 at 330
        // Hz swings between about 277 and 392 Hz.
        const double bend = std::pow(2.0, depth * std::sin(2 * M_PI * rate * t) / 12.0);
        phase += f * bend / kSampleRate;
        samples_[first + i] +=
            static_cast<float>(amplitude * envelope(t, length, attack, release) * waveAt(wave, phase));
    }
    return *this;
}

Sound& Sound::noise(double start, double length, double amplitude, double cutoff, double cutoffEnd, double attack,
                    double release)
{
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
    double filtered = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The state wraps modulo 2^32 and carries over between calls, so layered noises in one
        // sound differ, while each new Sound starts from the same seed and renders identically.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, since the low bits of such a generator repeat quickly, and maps
        // them to -1 up to just below 1.
        const double white = (noiseState_ >> 8) / 8388608.0 - 1.0;
        const double c = cutoff * std::pow(cutoffEnd / cutoff, t / length);
        // The share of the gap to the new input that the filter closes per sample: about 0.09 at
        // 700 Hz, 0.72 at 9000 Hz. It is recomputed each time because the cutoff sweeps.
        const double k = 1.0 - std::exp(-2 * M_PI * c / kSampleRate);
        filtered += k * (white - filtered);
        // The one-pole filter loses level as the cutoff drops; give some of it back.
        const double gain = std::min(4.0, std::sqrt(8000.0 / std::max(c, 200.0)));
        samples_[first + i] += static_cast<float>(amplitude * gain * envelope(t, length, attack, release) * filtered);
    }
    return *this;
}

Sound& Sound::bell(double start, double length, double f, double ratio, double index, double amplitude, double release)
{
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Falls to about 0.018 by the end of the note. It scales both the modulation and the
        // volume, so the tone gets purer as it gets quieter.
        const double decay = std::exp(-4.0 * t / length);
        const double modulator = index * decay * std::sin(2 * M_PI * f * ratio * t);
        samples_[first + i] += static_cast<float>(amplitude * envelope(t, length, 0.001, release) * decay *
                                                  std::sin(2 * M_PI * f * t + modulator));
    }
    return *this;
}

Sound& Sound::wrapAround(double loopSeconds)
{
    const std::size_t loop = static_cast<std::size_t>(std::lround(loopSeconds * kSampleRate));
    assert(loop > 0 && loop <= samples_.size());
    // The modulo lets a tail longer than the loop wrap more than once. The sums can raise the
    // peak, so level the sound after this, as the menu tune does.
    for (std::size_t i = loop; i < samples_.size(); ++i) samples_[i % loop] += samples_[i];
    samples_.resize(loop);
    return *this;
}

Sound& Sound::crossfadeLoop(double loopSeconds, double fadeSeconds)
{
    const std::size_t loop = static_cast<std::size_t>(std::lround(loopSeconds * kSampleRate));
    const std::size_t fade = static_cast<std::size_t>(std::lround(fadeSeconds * kSampleRate));
    assert(fade > 0 && fade <= loop && loop + fade <= samples_.size());
    for (std::size_t i = 0; i < fade; ++i) {
        const double angle = M_PI / 2 * (static_cast<double>(i) + 0.5) / fade;
        // The first sample is almost wholly samples_[loop], the natural successor of the last one
        // kept. Squared sine and cosine add up to 1, which holds the power of unrelated noise
        // steady. As fade is at most loop, the extra piece is read before anything overwrites it.
        samples_[i] = static_cast<float>(samples_[i] * std::sin(angle) + samples_[loop + i] * std::cos(angle));
    }
    samples_.resize(loop);
    return *this;
}

double Sound::loudness() const
{
    // 2205 samples, moved on by 441 (10 ms) at a time; a shorter sound is measured as a whole.
    const std::size_t window = std::min<std::size_t>(samples_.size(), kSampleRate / 20);
    if (window == 0) return 0;
    const std::size_t hop = kSampleRate / 100;
    double loudest = 0;
    for (std::size_t at = 0; at + window <= samples_.size(); at += hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i) sum += static_cast<double>(samples_[i]) * samples_[i];
        loudest = std::max(loudest, sum / window);
    }
    return std::sqrt(loudest);
}

double Sound::peak() const
{
    float p = 0;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

Sound& Sound::level(double targetLoudness, double peakLimit)
{
    const double loud = loudness();
    const double p = peak();
    // Silence or an empty sound stays as it is, which also avoids dividing by zero.
    if (loud <= 0 || p <= 0) return *this;
    // The smaller gain wins. With loudness 0.1, peak 0.5 and limits 0.03 and 0.09, the gains are
    // 0.3 and 0.18, so the peak decides and the loudness ends at 0.018.
    const double gain = std::min(targetLoudness / loud, peakLimit / p);
    for (float& s : samples_) s = static_cast<float>(s * gain);
    return *this;
}

std::vector<std::uint8_t> encodeMp3(const Sound& sound, int kilobitsPerSecond)
{
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kilobitsPerSecond);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_write_id3tag_automatic(lame, 0);
    // Applies the settings above, so it has to come after them and before any encoding.
    lame_init_params(lame);
    const std::vector<float>& samples = sound.samples();
    // LAME's worst case is 1.25 bytes per sample plus 7200; the second 7200 leaves room for the
    // flush.
    std::vector<std::uint8_t> out(samples.size() * 5 / 4 + 7200 * 2);
    const int written =
        lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                      out.data(), static_cast<int>(out.size()));
    std::size_t size = written > 0 ? static_cast<std::size_t>(written) : 0;
    const int flushed = lame_encode_flush(lame, out.data() + size, static_cast<int>(out.size() - size));
    if (flushed > 0) size += static_cast<std::size_t>(flushed);
    // The encoder kept room for its information frame at the start; only now, with the padding
    // known, can it be filled in.
    std::uint8_t tag[2880];
    const std::size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    assert(tagSize > 0 && tagSize <= size);
    // Overwrites the reserved first frame in place, so size does not change. The frame must be
    // fetched after the flush and before lame_close frees the encoder.
    std::copy(tag, tag + tagSize, out.begin());
    lame_close(lame);
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> encodeWav(const Sound& sound)
{
    const std::vector<float>& samples = sound.samples();
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    // Writes the low byte first, as WAV requires, whatever the host's byte order: 44100 (0xAC44)
    // in four bytes becomes 44 AC 00 00.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36.
    put(36 + dataSize, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kSampleRate, 4);
    put(kSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(dataSize, 4);
    for (float s : samples) {
        // Clamped first, because a value beyond 16 bits would wrap round to the opposite sign; -1
        // becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xffff, 2);
    }
    return out;
}

}  // namespace assetgen
