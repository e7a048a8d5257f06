// Every sound the game plays, each a short recipe of tones and noise. Effects share one loudness
// and never clip; the menu tune is quieter and loops on a whole bar.
#include "Generator.h"
#include "Synth.h"

#include <cstdio>
#include <functional>
#include <string>

namespace assetgen {

namespace {

constexpr double kEffectRms = 0.16;
constexpr double kEffectPeak = 0.8;

Sound menuTune()
{
    // 120 beats a minute, eight bars of four beats: 16 s that loop on the downbeat.
    const double beat = 0.5;
    Sound s(32 * beat);
    const int roots[4] = {-21, -26, -24, -28};  // C, G, A minor, F (bass)
    const int chords[4][3] = {{-9, -5, -2}, {-14, -10, -7}, {-12, -9, -5}, {-16, -12, -9}};
    const int melody[32] = {3, 7,  10, 7,  5, 2, 5, 10, 3, 7, 3, 0, -4, 0, 3, 5,
                            7, 10, 12, 10, 5, 7, 5, 2,  3, 0, 3, 7, 8,  7, 5, 3};
    for (int bar = 0; bar < 8; ++bar) {
        const int c = bar % 4;
        for (int b = 0; b < 4; ++b) {
            const double t = (bar * 4 + b) * beat;
            s.tone(t, beat * 0.9, note(roots[c] + (b % 2 ? 7 : 0)), note(roots[c] + (b % 2 ? 7 : 0)), Wave::TRIANGLE,
                   0.32, 0.01, 0.15);
            for (int n = 0; n < 3; ++n) {
                s.tone(t + beat * 0.5, beat * 0.4, note(chords[c][n]), note(chords[c][n]), Wave::SQUARE, 0.05, 0.01,
                       0.1);
            }
            if (b == 0 || b == 2)
                s.noise(t, 0.06, 0.15, 6000, 2000, 0.001, 0.05);
            else
                s.noise(t, 0.1, 0.25, 1800, 600, 0.001, 0.08);
        }
    }
    for (int i = 0; i < 32; ++i) {
        const double t = i * beat;
        s.tone(t, beat * 0.85, note(melody[i]), note(melody[i]), Wave::SQUARE, 0.14, 0.01, 0.12);
        s.tone(t, beat * 0.85, note(melody[i] + 12), note(melody[i] + 12), Wave::SINE, 0.05, 0.01, 0.12);
    }
    return s.level(0.12, 0.7);
}

Sound enemyDeath(int kind)
{
    // Higher, quicker squeaks for the small kinds, a deeper groan for the big ones.
    const double base = note(12 - kind * 2);
    Sound s(0.45);
    s.tone(0, 0.25 + kind * 0.01, base * 1.5, base * 0.6, kind % 3 == 0 ? Wave::SQUARE : Wave::TRIANGLE, 0.5, 0.005,
           0.1);
    s.tone(0.02, 0.2, base * 2.2, base, Wave::SINE, 0.25, 0.005, 0.1);
    s.noise(0.0, 0.18, 0.35, 5000, 800, 0.001, 0.12);
    return s.level(kEffectRms, kEffectPeak);
}

Sound turretFire(int type)
{
    switch (type) {
    case 0:
        return Sound(0.2)
            .tone(0, 0.12, 520, 260, Wave::SQUARE, 0.5, 0.002, 0.06)
            .noise(0, 0.06, 0.4, 4000, 1500)
            .level(kEffectRms, kEffectPeak);
    case 1:
        return Sound(0.3)
            .noise(0, 0.25, 0.6, 1500, 6000, 0.02, 0.15)
            .tone(0, 0.2, 700, 900, Wave::SINE, 0.2)
            .level(kEffectRms, kEffectPeak);
    case 2: {  // electric buzz, loops: whole cycles of 60 Hz over exactly one second
        Sound s(1.0);
        s.tone(0, 1.0, 120, 120, Wave::SAW, 0.4, 0, 0);
        s.tone(0, 1.0, 360, 360, Wave::SQUARE, 0.15, 0, 0);
        for (int i = 0; i < 10; ++i) s.noise(i * 0.1, 0.03, 0.4, 9000, 3000, 0.001, 0.02);
        return s.level(kEffectRms * 0.8, kEffectPeak);
    }
    case 3:
        return Sound(0.3)
            .tone(0, 0.18, 300, 900, Wave::SINE, 0.6, 0.005, 0.08)
            .tone(0.08, 0.12, 500, 1200, Wave::SINE, 0.3)
            .level(kEffectRms, kEffectPeak);
    case 4:
        return Sound(0.35)
            .noise(0, 0.25, 0.6, 900, 300, 0.005, 0.15)
            .tone(0, 0.2, 200, 120, Wave::SINE, 0.4)
            .level(kEffectRms, kEffectPeak);
    case 5:
        return Sound(0.35)
            .tone(0, 0.25, note(15), note(15), Wave::SINE, 0.5, 0.002, 0.2)
            .tone(0, 0.25, note(22), note(22), Wave::SINE, 0.25, 0.002, 0.2)
            .level(kEffectRms, kEffectPeak);
    case 6:
        return Sound(0.5)
            .tone(0, 0.4, note(19), note(19), Wave::SINE, 0.4, 0.002, 0.35)
            .tone(0.06, 0.35, note(26), note(26), Wave::SINE, 0.3, 0.002, 0.3)
            .level(kEffectRms, kEffectPeak);
    case 7: {  // roaring flame, loops
        Sound s(1.0);
        s.noise(0, 1.0, 0.7, 700, 700, 0, 0);
        s.noise(0, 1.0, 0.25, 3000, 3000, 0, 0);
        return s.level(kEffectRms * 0.8, kEffectPeak);
    }
    case 8:
        return Sound(0.6)
            .tone(0, 0.5, note(10), note(17), Wave::TRIANGLE, 0.4, 0.05, 0.3)
            .noise(0, 0.5, 0.15, 8000, 8000, 0.1, 0.3)
            .level(kEffectRms, kEffectPeak);
    case 9:
        return Sound(0.3)
            .tone(0, 0.15, 2400, 1800, Wave::TRIANGLE, 0.4, 0.001, 0.12)
            .noise(0, 0.05, 0.4, 9000, 5000)
            .level(kEffectRms, kEffectPeak);
    case 10: return Sound(0.4).vibrato(0, 0.3, 220, Wave::SAW, 0.5, 1.5, 12, 0.01, 0.15).level(kEffectRms, kEffectPeak);
    case 11:
        return Sound(0.35)
            .noise(0, 0.3, 0.6, 2500, 500, 0.02, 0.2)
            .tone(0, 0.15, 180, 140, Wave::SINE, 0.3)
            .level(kEffectRms, kEffectPeak);
    case 12:
        return Sound(0.35)
            .tone(0, 0.2, 150, 60, Wave::SINE, 0.7, 0.002, 0.15)
            .noise(0, 0.12, 0.5, 2000, 400)
            .level(kEffectRms, kEffectPeak);
    case 13:
        return Sound(0.3)
            .tone(0, 0.2, 420, 380, Wave::TRIANGLE, 0.5, 0.001, 0.15)
            .noise(0, 0.08, 0.4, 6000, 2500)
            .level(kEffectRms, kEffectPeak);
    case 14:
        return Sound(0.5)
            .noise(0, 0.45, 0.6, 1500, 5000, 0.05, 0.2)
            .tone(0, 0.4, 200, 500, Wave::SAW, 0.15, 0.05, 0.2)
            .level(kEffectRms, kEffectPeak);
    case 15:
        return Sound(0.3)
            .noise(0, 0.2, 0.6, 1200, 3000, 0.01, 0.1)
            .tone(0, 0.15, 400, 200, Wave::SINE, 0.3)
            .level(kEffectRms, kEffectPeak);
    case 16:
        return Sound(0.45)
            .tone(0, 0.35, 1800, 300, Wave::SQUARE, 0.4, 0.005, 0.2)
            .tone(0, 0.35, 1810, 305, Wave::SQUARE, 0.3, 0.005, 0.2)
            .level(kEffectRms, kEffectPeak);
    default:
        return Sound(0.5)
            .noise(0, 0.45, 0.5, 6000, 1200, 0.05, 0.3)
            .tone(0, 0.3, note(22), note(26), Wave::SINE, 0.2, 0.01, 0.2)
            .level(kEffectRms, kEffectPeak);
    }
}

Sound arpeggio(const std::vector<int>& notes, double step, Wave wave, double length)
{
    Sound s(step * notes.size() + length);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        s.tone(i * step, length, note(notes[i]), note(notes[i]), wave, 0.4, 0.004, length * 0.6);
    }
    return s.level(kEffectRms, kEffectPeak);
}

struct Recipe {
    const char* name;
    std::function<Sound()> make;
};

std::vector<Recipe> otherRecipes()
{
    return {
        {"music/other/select.mp3",
         [] {
             return Sound(0.12).tone(0, 0.08, 900, 1300, Wave::SQUARE, 0.5, 0.002, 0.04).level(kEffectRms, kEffectPeak);
         }},
        {"music/other/slide.mp3",
         [] { return Sound(0.3).noise(0, 0.25, 0.6, 800, 5000, 0.05, 0.15).level(kEffectRms, kEffectPeak); }},
        {"music/other/menuselect.mp3",
         [] {
             return arpeggio({3, 10}, 0.06, Wave::SQUARE, 0.08);
         }},
        {"music/other/sugar1.mp3",
         [] {
             return arpeggio({7, 10, 14, 19}, 0.05, Wave::TRIANGLE, 0.08);
         }},
        {"music/other/sugar2.mp3",
         [] { return Sound(0.5).vibrato(0, 0.4, note(14), Wave::TRIANGLE, 0.5, 2, 9).level(kEffectRms, kEffectPeak); }},
        {"music/other/sugar3.mp3",
         [] {
             return arpeggio({19, 14, 19, 22, 26}, 0.045, Wave::SINE, 0.07);
         }},
        {"music/other/crash.mp3",
         [] {
             return Sound(0.7)
                 .noise(0, 0.6, 0.7, 5000, 600, 0.001, 0.45)
                 .tone(0, 0.3, 160, 50, Wave::SINE, 0.5)
                 .level(kEffectRms, kEffectPeak);
         }},
        {"music/other/finalwave.mp3",
         [] {
             Sound s(1.6);
             for (int i = 0; i < 3; ++i) s.tone(i * 0.5, 0.4, note(-2), note(3), Wave::SAW, 0.4, 0.02, 0.1);
             return s.level(kEffectRms, kEffectPeak);
         }},
        {"music/other/addenemy.mp3",
         [] {
             return Sound(0.2)
                 .tone(0, 0.15, 200, 600, Wave::TRIANGLE, 0.5, 0.005, 0.06)
                 .level(kEffectRms * 0.8, kEffectPeak);
         }},
        {"music/other/lose.mp3",
         [] {
             return arpeggio({3, 2, 1, 0, -5}, 0.3, Wave::TRIANGLE, 0.45);
         }},
        {"music/other/win.mp3",
         [] {
             return arpeggio({3, 7, 10, 15, 10, 15, 19}, 0.12, Wave::SQUARE, 0.2);
         }},
        {"music/other/jamdie.mp3",
         [] {
             return Sound(0.6)
                 .noise(0, 0.5, 0.7, 2500, 300, 0.001, 0.35)
                 .tone(0, 0.25, 120, 60, Wave::SINE, 0.5)
                 .level(kEffectRms, kEffectPeak);
         }},
        {"music/other/selectfault.mp3",
         [] {
             return Sound(0.3)
                 .tone(0, 0.1, 160, 150, Wave::SQUARE, 0.5, 0.002, 0.02)
                 .tone(0.13, 0.12, 150, 140, Wave::SQUARE, 0.5, 0.002, 0.04)
                 .level(kEffectRms, kEffectPeak);
         }},
        {"music/other/shootselect.mp3",
         [] {
             return arpeggio({15, 15}, 0.09, Wave::SQUARE, 0.06);
         }},
        {"music/other/turrentbuild.mp3",
         [] {
             Sound s(0.6);
             s.noise(0, 0.08, 0.6, 3000, 800, 0.001, 0.05).tone(0, 0.1, 220, 110, Wave::SINE, 0.5);
             s.noise(0.15, 0.08, 0.6, 3000, 800, 0.001, 0.05).tone(0.15, 0.1, 220, 110, Wave::SINE, 0.5);
             s.tone(0.3, 0.25, note(15), note(15), Wave::SINE, 0.4, 0.002, 0.2);
             return s.level(kEffectRms, kEffectPeak);
         }},
        {"music/other/turrentselect.mp3",
         [] {
             return Sound(0.15)
                 .tone(0, 0.12, 500, 900, Wave::TRIANGLE, 0.5, 0.003, 0.05)
                 .level(kEffectRms, kEffectPeak);
         }},
        {"music/other/turrentdeselect.mp3",
         [] {
             return Sound(0.15)
                 .tone(0, 0.12, 900, 500, Wave::TRIANGLE, 0.5, 0.003, 0.05)
                 .level(kEffectRms, kEffectPeak);
         }},
        {"music/other/turrentsell.mp3",
         [] {
             return arpeggio({22, 27, 22, 27}, 0.06, Wave::SINE, 0.12);
         }},
        {"music/other/turrentupdate.mp3",
         [] {
             return arpeggio({3, 7, 10, 15, 19}, 0.07, Wave::TRIANGLE, 0.12);
         }},
        {"music/countDown321.mp3",
         [] {
             Sound s(3.6);
             for (int i = 0; i < 3; ++i) s.tone(i * 1.0, 0.2, note(3), note(3), Wave::SQUARE, 0.5, 0.003, 0.08);
             s.tone(3.0, 0.5, note(15), note(15), Wave::SQUARE, 0.5, 0.003, 0.25);
             return s.level(kEffectRms, kEffectPeak);
         }},
        {"music/prop_freeze.mp3",
         [] {
             Sound s(1.2);
             for (int i = 0; i < 8; ++i)
                 s.tone(i * 0.08, 0.5, note(19 + (i * 5) % 12), note(19 + (i * 5) % 12), Wave::SINE, 0.25, 0.002, 0.4);
             s.noise(0, 1.0, 0.2, 9000, 4000, 0.05, 0.6);
             return s.level(kEffectRms, kEffectPeak);
         }},
        {"music/prop_cyclone.mp3",
         [] {
             return Sound(2.0)
                 .noise(0, 1.9, 0.7, 400, 2500, 0.3, 0.8)
                 .noise(0, 1.9, 0.3, 2500, 400, 0.3, 0.8)
                 .level(kEffectRms, kEffectPeak);
         }},
        {"music/bonus.mp3",
         [] {
             return arpeggio({10, 14, 17, 22, 26}, 0.08, Wave::SINE, 0.25);
         }},
        {"music/coinsnd.mp3",
         [] {
             return arpeggio({19, 24}, 0.07, Wave::SQUARE, 0.2);
         }},
    };
}

std::string numbered(const char* pattern, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

void addSoundJobs(std::vector<Job>& jobs)
{
    jobs.push_back(
        Job{"menu tune", [](AssetSink& s) { s.writeSound("music/other/mainbg.mp3", encodeMp3(menuTune(), 96)); }});
    jobs.push_back(
        Job{"bomb", [](AssetSink& s) {
                Sound bomb(1.4);
                bomb.noise(0, 1.3, 0.8, 3000, 150, 0.001, 1.0).tone(0, 0.6, 90, 35, Wave::SINE, 0.8, 0.002, 0.4);
                s.writeSound("music/bombsnd.wav", encodeWav(bomb.level(kEffectRms, kEffectPeak)));
            }});
    jobs.push_back(Job{"enemy deaths", [](AssetSink& s) {
                           for (int kind = 1; kind <= 13; ++kind)
                               s.writeSound(numbered("music/enemy/enemy%d.mp3", kind), encodeMp3(enemyDeath(kind), 64));
                       }});
    jobs.push_back(Job{"turret shots", [](AssetSink& s) {
                           for (int type = 0; type < 18; ++type)
                               s.writeSound(numbered("music/pt/pt%d.mp3", type + 1), encodeMp3(turretFire(type), 64));
                       }});
    jobs.push_back(Job{"other sounds", [](AssetSink& s) {
                           for (const Recipe& r : otherRecipes()) s.writeSound(r.name, encodeMp3(r.make(), 64));
                       }});
}

}  // namespace assetgen
