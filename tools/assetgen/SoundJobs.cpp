// Every sound the game plays, each a short recipe of tones and noise, levelled by what it is for:
// shots are quiet enough that a volley does not clip, events loudest; the loops join seamlessly.
#include "Generator.h"
#include "Synth.h"

#include <array>
#include <cstdio>
#include <functional>
#include <string>

namespace assetgen {

namespace {

// Loudness (RMS of the loudest 50 ms) and peak ceiling per kind of sound.
struct Loudness {
    double target;
    double peakLimit;
};
// Turrets fire many times a second: eight shots whose peaks land on one sample, over both beam
// loops, stay below full scale (8 x 0.09 + 2 x 0.05 = 0.82, with room for the MP3's overshoot),
// however many copies of one shot the audio service lets play at once.
constexpr Loudness kShot{0.03, 0.09};
constexpr Loudness kBeamLoop{0.025, 0.05};
// Kills, the crop and obstacles: feedback from the battle, above the shots.
constexpr Loudness kBattle{0.06, 0.2};
// Taps on buttons, the map and the shop: heard over the music and the battle.
constexpr Loudness kInterface{0.11, 0.5};
// What the whole battle turns on: the last wave, winning, losing, a prop going off.
constexpr Loudness kEvent{0.2, 0.89};
constexpr Loudness kMusic{0.09, 0.45};

Sound level(Sound s, const Loudness& l)
{
    s.level(l.target, l.peakLimit);
    return s;
}

// A sound and the loudness it is levelled to.
struct Recipe {
    Loudness loudness;
    std::function<Sound()> make;
    Sound levelled() const { return level(make(), loudness); }
};

constexpr double kTuneSeconds = 16.0;

Sound menuTune()
{
    // 120 beats a minute, eight bars of four beats: 16 s that loop on the downbeat. Each note
    // fades only once the next has begun, and the last ones ring on over the loop's start, so the
    // tune never falls silent, the join included.
    const double beat = 0.5;
    Sound s(kTuneSeconds + 1.0);
    const int roots[4] = {-21, -26, -24, -28};  // C, G, A minor, F (bass)
    const int chords[4][3] = {{-9, -5, -2}, {-14, -10, -7}, {-12, -9, -5}, {-16, -12, -9}};
    const int melody[32] = {3, 7,  10, 7,  5, 2, 5, 10, 3, 7, 3, 0, -4, 0, 3, 5,
                            7, 10, 12, 10, 5, 7, 5, 2,  3, 0, 3, 7, 8,  7, 5, 3};
    for (int bar = 0; bar < 8; ++bar) {
        const int c = bar % 4;
        // A soft pad holds the chord under the whole bar and fades into the next one.
        for (int n = 0; n < 3; ++n) {
            s.tone(bar * 4 * beat, 4 * beat + 0.4, note(chords[c][n]), note(chords[c][n]), Wave::SINE, 0.035, 0.15,
                   0.4);
        }
        for (int b = 0; b < 4; ++b) {
            const double t = (bar * 4 + b) * beat;
            const int bass = roots[c] + (b % 2 ? 7 : 0);
            s.tone(t, beat + 0.15, note(bass), note(bass), Wave::TRIANGLE, 0.32, 0.01, 0.15);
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
        s.tone(t, beat + 0.2, note(melody[i]), note(melody[i]), Wave::SQUARE, 0.14, 0.01, 0.2);
        s.tone(t, beat + 0.2, note(melody[i] + 12), note(melody[i] + 12), Wave::SINE, 0.05, 0.01, 0.2);
    }
    return level(s.wrapAround(kTuneSeconds), kMusic);
}

// One death per enemy kind, each its own kind of noise, from the little ones' pops and squeaks to
// the big one's crash; a listener tells the kinds apart by ear.
Sound enemyDeath(int kind)
{
    static const std::array<std::function<Sound()>, 13> recipes = {{
        [] {  // a pop
            return Sound(0.14)
                .tone(0, 0.09, 1100, 350, Wave::SINE, 0.8, 0.001, 0.05)
                .noise(0, 0.015, 0.5, 9000, 4000, 0.0005, 0.01);
        },
        [] {  // a boing
            return Sound(0.5).vibrato(0, 0.45, 330, Wave::TRIANGLE, 0.7, 3.0, 16, 0.002, 0.35);
        },
        [] {  // a splat
            return Sound(0.35)
                .noise(0, 0.3, 0.9, 1500, 200, 0.001, 0.25)
                .tone(0, 0.08, 140, 60, Wave::SINE, 0.2, 0.001, 0.05);
        },
        [] {  // a long falling whistle
            return Sound(0.7).tone(0, 0.65, 2200, 450, Wave::SINE, 0.6, 0.01, 0.15);
        },
        [] {  // bubbles bursting one after another
            Sound s(0.36);
            for (int i = 0; i < 6; ++i)
                s.tone(i * 0.05, 0.045, 500 + i * 90, 1000 + i * 150, Wave::SINE, 0.6, 0.002, 0.02);
            return s;
        },
        [] {  // a crackling zap
            return Sound(0.4)
                .noise(0, 0.35, 0.5, 10000, 5000, 0.001, 0.25)
                .tone(0, 0.35, 95, 70, Wave::SQUARE, 0.5, 0.001, 0.25);
        },
        [] {  // a falling chime
            Sound s(0.75);
            const int notes[3] = {19, 15, 10};
            for (int i = 0; i < 3; ++i) s.bell(i * 0.12, 0.45, note(notes[i]), 3.5, 2.0, 0.5, 0.3);
            return s;
        },
        [] {  // a thud and a groan
            return Sound(0.7)
                .tone(0, 0.15, 90, 45, Wave::SINE, 0.8, 0.001, 0.1)
                .tone(0.05, 0.6, 200, 110, Wave::SAW, 0.35, 0.05, 0.3);
        },
        [] {  // a squawk
            return Sound(0.3).vibrato(0, 0.25, 700, Wave::SQUARE, 0.6, 4, 28, 0.005, 0.1);
        },
        [] {  // a soft poof that swells and fades
            return Sound(0.55).noise(0, 0.5, 0.7, 1200, 500, 0.15, 0.3);
        },
        [] {  // a rattle that speeds up
            Sound s(0.55);
            for (int i = 0; i < 9; ++i) {
                const double u = i / 9.0;
                const double t = 0.5 * (1 - (1 - u) * (1 - u));
                s.noise(t, 0.02, 0.8, 7000, 3000, 0.0005, 0.015)
                    .tone(t, 0.03, 900, 700, Wave::TRIANGLE, 0.4, 0.001, 0.02);
            }
            return s;
        },
        [] {  // a wavering wail, for the fliers
            return Sound(0.95)
                .vibrato(0, 0.9, 420, Wave::TRIANGLE, 0.6, 1.5, 5, 0.05, 0.3)
                .tone(0, 0.9, 650, 260, Wave::SINE, 0.3, 0.05, 0.3);
        },
        [] {  // the big one comes down with a boom, and its pieces after it
            return Sound(1.0)
                .noise(0, 0.35, 0.9, 2500, 150, 0.001, 0.3)
                .tone(0, 0.4, 80, 30, Wave::SINE, 0.3, 0.002, 0.3)
                .noise(0.42, 0.2, 0.5, 3000, 400, 0.001, 0.17)
                .noise(0.7, 0.25, 0.4, 2000, 200, 0.001, 0.22);
        },
    }};
    return level(recipes.at(static_cast<std::size_t>(kind - 1))(), kBattle);
}

constexpr double kBeamLoopSeconds = 1.0;

// The fire sound of each turret kind, in the order of the kinds; the electronic ball's and the
// fire gourd's play as loops while those turrets attack.
Sound turretFire(int type)
{
    static const std::array<Recipe, 18> recipes = {{
        {kShot,
         [] {  // gourd
             return Sound(0.2).tone(0, 0.12, 520, 260, Wave::SQUARE, 0.5, 0.002, 0.06).noise(0, 0.06, 0.4, 4000, 1500);
         }},
        {kShot,
         [] {  // clover: a leaf flicked off, a quick bright pluck
             return Sound(0.12)
                 .tone(0, 0.07, 1500, 800, Wave::TRIANGLE, 0.7, 0.001, 0.05)
                 .noise(0, 0.01, 0.4, 9000, 6000, 0.0005, 0.008);
         }},
        {kBeamLoop,
         [] {  // electronic ball: a buzz of whole 120 Hz cycles with crackles, one second a loop
             Sound s(kBeamLoopSeconds);
             s.tone(0, kBeamLoopSeconds, 120, 120, Wave::SAW, 0.4, 0, 0);
             s.tone(0, kBeamLoopSeconds, 360, 360, Wave::SQUARE, 0.15, 0, 0);
             for (int i = 0; i < 10; ++i) s.noise(i * 0.1, 0.03, 0.4, 9000, 3000, 0.001, 0.02);
             return s;
         }},
        {kShot,
         [] {  // bubble
             return Sound(0.3)
                 .tone(0, 0.18, 300, 900, Wave::SINE, 0.6, 0.005, 0.08)
                 .tone(0.08, 0.12, 500, 1200, Wave::SINE, 0.3);
         }},
        {kShot,
         [] {  // toxic
             return Sound(0.35).noise(0, 0.25, 0.6, 900, 300, 0.005, 0.15).tone(0, 0.2, 200, 120, Wave::SINE, 0.4);
         }},
        {kShot,
         [] {  // sunflower
             return Sound(0.35)
                 .tone(0, 0.25, note(15), note(15), Wave::SINE, 0.5, 0.002, 0.2)
                 .tone(0, 0.25, note(22), note(22), Wave::SINE, 0.25, 0.002, 0.2);
         }},
        {kShot,
         [] {  // snowflake
             return Sound(0.5)
                 .tone(0, 0.4, note(19), note(19), Wave::SINE, 0.4, 0.002, 0.35)
                 .tone(0.06, 0.35, note(26), note(26), Wave::SINE, 0.3, 0.002, 0.3);
         }},
        {kBeamLoop,
         [] {  // fire gourd: a steady roar, cross-faded into itself
             Sound s(kBeamLoopSeconds + 0.1);
             s.noise(0, kBeamLoopSeconds + 0.1, 0.7, 700, 700, 0, 0);
             s.noise(0, kBeamLoopSeconds + 0.1, 0.25, 3000, 3000, 0, 0);
             s.crossfadeLoop(kBeamLoopSeconds, 0.1);
             return s;
         }},
        {kShot,
         [] {  // sunshine
             return Sound(0.6)
                 .tone(0, 0.5, note(10), note(17), Wave::TRIANGLE, 0.4, 0.05, 0.3)
                 .noise(0, 0.5, 0.15, 8000, 8000, 0.1, 0.3);
         }},
        {kShot,
         [] {  // icepick
             return Sound(0.3)
                 .tone(0, 0.15, 2400, 1800, Wave::TRIANGLE, 0.4, 0.001, 0.12)
                 .noise(0, 0.05, 0.4, 9000, 5000);
         }},
        {kShot,
         [] {  // skull
             return Sound(0.4).vibrato(0, 0.3, 220, Wave::SAW, 0.5, 1.5, 12, 0.01, 0.15);
         }},
        {kShot,
         [] {  // mushroom
             return Sound(0.35).noise(0, 0.3, 0.6, 2500, 500, 0.02, 0.2).tone(0, 0.15, 180, 140, Wave::SINE, 0.3);
         }},
        {kShot,
         [] {  // cluster bomb
             return Sound(0.35).tone(0, 0.2, 150, 60, Wave::SINE, 0.7, 0.002, 0.15).noise(0, 0.12, 0.5, 2000, 400);
         }},
        {kShot,
         [] {  // arrow
             return Sound(0.3).tone(0, 0.2, 420, 380, Wave::TRIANGLE, 0.5, 0.001, 0.15).noise(0, 0.08, 0.4, 6000, 2500);
         }},
        {kShot,
         [] {  // rocket: the thump of ignition, then a hiss that climbs as it flies off
             return Sound(0.7)
                 .tone(0, 0.08, 110, 55, Wave::SINE, 0.8, 0.001, 0.05)
                 .noise(0.02, 0.6, 0.6, 700, 7000, 0.12, 0.3);
         }},
        {kShot,
         [] {  // octopus
             return Sound(0.3).noise(0, 0.2, 0.6, 1200, 3000, 0.01, 0.1).tone(0, 0.15, 400, 200, Wave::SINE, 0.3);
         }},
        {kShot,
         [] {  // plane
             return Sound(0.45)
                 .tone(0, 0.35, 1800, 300, Wave::SQUARE, 0.4, 0.005, 0.2)
                 .tone(0, 0.35, 1810, 305, Wave::SQUARE, 0.3, 0.005, 0.2);
         }},
        {kShot,
         [] {  // snowball: a muffled, packed-snow pomf
             return Sound(0.2)
                 .noise(0, 0.15, 0.8, 700, 250, 0.002, 0.1)
                 .tone(0, 0.1, 220, 90, Wave::SINE, 0.5, 0.002, 0.06);
         }},
    }};
    return recipes.at(static_cast<std::size_t>(type)).levelled();
}

Sound arpeggio(const std::vector<int>& notes, double step, Wave wave, double length)
{
    Sound s(step * notes.size() + length);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        s.tone(i * step, length, note(notes[i]), note(notes[i]), wave, 0.4, 0.004, length * 0.6);
    }
    return s;
}

struct NamedRecipe {
    const char* name;
    Recipe recipe;
};

std::vector<NamedRecipe> otherRecipes()
{
    return {
        {"music/other/select.mp3",
         {kInterface, [] { return Sound(0.12).tone(0, 0.08, 900, 1300, Wave::SQUARE, 0.5, 0.002, 0.04); }}},
        {"music/other/slide.mp3", {kInterface, [] { return Sound(0.3).noise(0, 0.25, 0.6, 800, 5000, 0.05, 0.15); }}},
        {"music/other/menuselect.mp3",
         {kInterface,
          [] {
              return arpeggio({3, 10}, 0.06, Wave::SQUARE, 0.08);
          }}},
        {"music/other/sugar1.mp3",
         {kBattle,
          [] {
              return arpeggio({7, 10, 14, 19}, 0.05, Wave::TRIANGLE, 0.08);
          }}},
        {"music/other/sugar2.mp3",
         {kBattle, [] { return Sound(0.5).vibrato(0, 0.4, note(14), Wave::TRIANGLE, 0.5, 2, 9); }}},
        {"music/other/sugar3.mp3",
         {kBattle,
          [] {
              return arpeggio({19, 14, 19, 22, 26}, 0.045, Wave::SINE, 0.07);
          }}},
        {"music/other/crash.mp3",
         {kEvent,
          [] { return Sound(0.7).noise(0, 0.6, 0.7, 5000, 600, 0.001, 0.45).tone(0, 0.3, 160, 50, Wave::SINE, 0.5); }}},
        {"music/other/finalwave.mp3",
         {kEvent,
          [] {
              Sound s(1.6);
              for (int i = 0; i < 3; ++i) s.tone(i * 0.5, 0.4, note(-2), note(3), Wave::SAW, 0.4, 0.02, 0.1);
              return s;
          }}},
        {"music/other/addenemy.mp3",
         {kShot, [] { return Sound(0.2).tone(0, 0.15, 200, 600, Wave::TRIANGLE, 0.5, 0.005, 0.06); }}},
        {"music/other/lose.mp3",
         {kEvent,
          [] {
              return arpeggio({3, 2, 1, 0, -5}, 0.3, Wave::TRIANGLE, 0.45);
          }}},
        {"music/other/win.mp3",
         {kEvent,
          [] {
              return arpeggio({3, 7, 10, 15, 10, 15, 19}, 0.12, Wave::SQUARE, 0.2);
          }}},
        {"music/other/jamdie.mp3",
         {kBattle,
          [] {
              return Sound(0.6).noise(0, 0.5, 0.7, 2500, 300, 0.001, 0.35).tone(0, 0.25, 120, 60, Wave::SINE, 0.5);
          }}},
        {"music/other/selectfault.mp3",
         {kInterface,
          [] {
              return Sound(0.3)
                  .tone(0, 0.1, 160, 150, Wave::SQUARE, 0.5, 0.002, 0.02)
                  .tone(0.13, 0.12, 150, 140, Wave::SQUARE, 0.5, 0.002, 0.04);
          }}},
        {"music/other/shootselect.mp3",
         {kInterface,
          [] {
              return arpeggio({15, 15}, 0.09, Wave::SQUARE, 0.06);
          }}},
        {"music/other/turrentbuild.mp3",
         {kInterface,
          [] {
              Sound s(0.6);
              s.noise(0, 0.08, 0.6, 3000, 800, 0.001, 0.05).tone(0, 0.1, 220, 110, Wave::SINE, 0.5);
              s.noise(0.15, 0.08, 0.6, 3000, 800, 0.001, 0.05).tone(0.15, 0.1, 220, 110, Wave::SINE, 0.5);
              s.tone(0.3, 0.25, note(15), note(15), Wave::SINE, 0.4, 0.002, 0.2);
              return s;
          }}},
        {"music/other/turrentselect.mp3",
         {kInterface, [] { return Sound(0.15).tone(0, 0.12, 500, 900, Wave::TRIANGLE, 0.5, 0.003, 0.05); }}},
        {"music/other/turrentdeselect.mp3",
         {kInterface, [] { return Sound(0.15).tone(0, 0.12, 900, 500, Wave::TRIANGLE, 0.5, 0.003, 0.05); }}},
        {"music/other/turrentsell.mp3",
         {kInterface,
          [] {
              return arpeggio({22, 27, 22, 27}, 0.06, Wave::SINE, 0.12);
          }}},
        {"music/other/turrentupdate.mp3",
         {kInterface,
          [] {
              return arpeggio({3, 7, 10, 15, 19}, 0.07, Wave::TRIANGLE, 0.12);
          }}},
        {"music/countDown321.mp3",
         {kInterface,
          [] {
              Sound s(3.6);
              for (int i = 0; i < 3; ++i) s.tone(i * 1.0, 0.2, note(3), note(3), Wave::SQUARE, 0.5, 0.003, 0.08);
              s.tone(3.0, 0.5, note(15), note(15), Wave::SQUARE, 0.5, 0.003, 0.25);
              return s;
          }}},
        {"music/prop_freeze.mp3",
         {kEvent,
          [] {
              Sound s(1.2);
              for (int i = 0; i < 8; ++i)
                  s.tone(i * 0.08, 0.5, note(19 + (i * 5) % 12), note(19 + (i * 5) % 12), Wave::SINE, 0.25, 0.002, 0.4);
              s.noise(0, 1.0, 0.2, 9000, 4000, 0.05, 0.6);
              return s;
          }}},
        {"music/prop_cyclone.mp3",
         {kEvent,
          [] { return Sound(2.0).noise(0, 1.9, 0.7, 400, 2500, 0.3, 0.8).noise(0, 1.9, 0.3, 2500, 400, 0.3, 0.8); }}},
        {"music/bonus.mp3",
         {kEvent,
          [] {
              return arpeggio({10, 14, 17, 22, 26}, 0.08, Wave::SINE, 0.25);
          }}},
        {"music/coinsnd.mp3",
         {kInterface,
          [] {
              return arpeggio({19, 24}, 0.07, Wave::SQUARE, 0.2);
          }}},
    };
}

std::string numbered(const char* pattern, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

void addSoundJobs(std::vector<Job>& jobs, SoundBitrates rates)
{
    jobs.push_back(Job{"menu tune", [rates](AssetSink& s) {
                           s.writeSound("music/other/mainbg.mp3", encodeMp3(menuTune(), rates.musicKbps));
                       }});
    jobs.push_back(
        Job{"bomb", [](AssetSink& s) {
                Sound bomb(1.4);
                bomb.noise(0, 1.3, 0.8, 3000, 150, 0.001, 1.0).tone(0, 0.6, 90, 35, Wave::SINE, 0.8, 0.002, 0.4);
                s.writeSound("music/bombsnd.wav", encodeWav(level(bomb, kEvent)));
            }});
    jobs.push_back(Job{"enemy deaths", [rates](AssetSink& s) {
                           for (int kind = 1; kind <= 13; ++kind)
                               s.writeSound(numbered("music/enemy/enemy%d.mp3", kind),
                                            encodeMp3(enemyDeath(kind), rates.effectKbps));
                       }});
    jobs.push_back(Job{"turret shots", [rates](AssetSink& s) {
                           for (int type = 0; type < 18; ++type)
                               s.writeSound(numbered("music/pt/pt%d.mp3", type + 1),
                                            encodeMp3(turretFire(type), rates.effectKbps));
                       }});
    jobs.push_back(Job{"other sounds", [rates](AssetSink& s) {
                           for (const NamedRecipe& r : otherRecipes())
                               s.writeSound(r.name, encodeMp3(r.recipe.levelled(), rates.effectKbps));
                       }});
}

}  // namespace assetgen
