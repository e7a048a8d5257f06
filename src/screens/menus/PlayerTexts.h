// Every line of text the player reads on the screens (not the ones drawn into pictures), with the
// size it is set in and the box it must fit, so that a longer wording is caught before a player
// sees it cut or spilling over its panel.
#pragma once

#include "platform/base/Geometry.h"

#include <span>
#include <string>

namespace texts {

enum class TextId {
    NOT_ENOUGH_GOLD,
    NOT_ENOUGH_COINS,
    NONE_TO_SELL,
    PROP_NOT_READY,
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
    COUNT
};

struct PlayerText {
    TextId id;
    const char* text;
    float fontSize;
    platform::Size box;  // the widest and tallest the text may be drawn (a %d as 9999)
};

// The one font every on-screen line is set in.
inline constexpr const char* kFont = "Arial";

const PlayerText& playerText(TextId id);
inline const std::string text(TextId id) { return playerText(id).text; }
std::span<const PlayerText> allPlayerTexts();

// What each turret kind does, in one line under its new-turret card, by turret type 0..17 (an
// empty line for any other number).
inline constexpr int kTurretLines = 18;
const PlayerText& turretLine(int turretType);
std::span<const PlayerText> allTurretLines();

}  // namespace texts
