// Every line of text the player reads on the screens (not the ones drawn into pictures), with the
// size it is set in and the box it must fit, so that a longer wording is caught before a player
// sees it cut or spilling over its panel.
#pragma once

#include "platform/base/Geometry.h"

#include <initializer_list>
#include <span>
#include <string>

namespace texts {

enum class TextId {
    NOT_ENOUGH_GOLD,
    NOT_ENOUGH_COINS,
    NONE_TO_SELL,
    PROP_NOT_READY,
    CROP_IS_WHOLE,
    TAP_THE_ROAD,
    PROP_TUTORIAL_TAP,
    LEAVE_THE_GAME,
    YES,
    NO,
    TAP_TO_CONTINUE,
    PLAY,
    TIP_NO_TURRET,
    TIP_COINS_LEFT,  // %d: the coins left
    TIP_WAVE,        // %d: the wave
    TIP_UPGRADE,
    TIP_FOCUS,
    RESUME_BATTLE,   // %d-%d: the theme and the map
    LEVEL_CANNOT_START,  // %d-%d: the theme and the map
    SETTINGS_MUSIC,
    SETTINGS_EFFECTS,
    SETTINGS_REDUCE_MOTION,
    RESET_QUESTION,
    RESET_DONE,
    RESET_FROM_MENU,
    ABOUT_NAME,
    ABOUT_VERSION,  // %s: the game's version
    ABOUT_LICENCE,
    ABOUT_CREDITS,
    ABOUT_MAKING,
    WAVE_PREVIEW,        // %d: the coming wave
    WAVE_PREVIEW_COUNT,  // %d: how many of a kind
    WAVE_MARK_FLYING,
    WAVE_MARK_BIG,
    EARLY_CALL,  // %d: the coins it pays
    COUNT
};

struct PlayerText {
    TextId id;
    const char* text;
    float fontSize;
    platform::Size box;  // the widest and tallest the text may be drawn (a %d or %s as 9999)
};

// The one font every on-screen line is set in: the game's rounded face, the one its pictures are
// lettered in, copied into the asset root.
inline constexpr const char* kFont = "fonts/Comfortaa-Bold.ttf";

const PlayerText& playerText(TextId id);
inline const std::string text(TextId id) { return playerText(id).text; }
// The text with its %d (or %s) markers filled in order by `values`.
std::string filled(TextId id, std::initializer_list<std::string> values);
std::span<const PlayerText> allPlayerTexts();

// What each turret kind does, in one line under its new-turret card, by turret type 0..17 (an
// empty line for any other number).
inline constexpr int kTurretLines = 18;
const PlayerText& turretLine(int turretType);
std::span<const PlayerText> allTurretLines();

}  // namespace texts
