// The table of the screens' texts.
#include "screens/menus/PlayerTexts.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace texts {

namespace {

// In the order of TextId. A refusal's note is one line over the tap, a phone's thumb wide at most.
constexpr std::array<PlayerText, static_cast<std::size_t>(TextId::COUNT)> kTexts{{
    {TextId::NOT_ENOUGH_GOLD, "Not enough gold", 22, {260, 34}},
    {TextId::NOT_ENOUGH_COINS, "Not enough coins", 22, {260, 34}},
    {TextId::NONE_TO_SELL, "None to sell", 22, {260, 34}},
    {TextId::PROP_NOT_READY, "Not ready yet", 22, {260, 34}},
    {TextId::CROP_IS_WHOLE, "The crop is whole", 22, {260, 34}},
    {TextId::TAP_THE_ROAD, "Tap the road", 22, {260, 34}},
    {TextId::PROP_TUTORIAL_TAP, "Drag the tornado or the bomb onto the road, or tap it, then the road", 20, {800, 30}},
    {TextId::LEAVE_THE_GAME, "Leave the game?", 30, {400, 44}},
    {TextId::YES, "Yes", 26, {120, 40}},
    {TextId::NO, "No", 26, {120, 40}},
    {TextId::TAP_TO_CONTINUE, "Tap to continue", 24, {300, 36}},
    {TextId::PLAY, "Play", 22, {70, 30}},
    // The fail dialog's tips, one line across its board.
    {TextId::TIP_NO_TURRET, "No turret stood in the way: tap a free tile to build one", 18, {520, 30}},
    {TextId::TIP_COINS_LEFT, "%d coins were left: spend them on turrets", 18, {520, 30}},
    {TextId::TIP_WAVE, "Wave %d reached the crop: build near the road's end", 18, {520, 30}},
    {TextId::TIP_UPGRADE, "An upgraded turret often does more than a new one", 18, {520, 30}},
    {TextId::TIP_FOCUS, "Tap an enemy and every turret in reach aims at it", 18, {520, 30}},
    // The questions' board: two lines over its Yes and No.
    {TextId::RESUME_BATTLE, "Continue the battle on map %d-%d?", 26, {440, 80}},
    {TextId::LEVEL_CANNOT_START, "Map %d-%d cannot start: its files are damaged or missing", 26, {860, 40}},
    // The settings panel's rows, left of their slider or tick box.
    {TextId::SETTINGS_MUSIC, "Music", 26, {170, 40}},
    {TextId::SETTINGS_EFFECTS, "Effects", 26, {170, 40}},
    {TextId::SETTINGS_REDUCE_MOTION, "Reduce motion", 26, {300, 40}},
    {TextId::RESET_QUESTION, "Start over? Every map closes again and the medals go", 24, {440, 80}},
    {TextId::RESET_DONE, "Progress reset", 22, {260, 34}},
    {TextId::RESET_FROM_MENU, "Reset it from the main menu", 22, {360, 34}},
    // The about panel's lines, one under the other across its board.
    {TextId::ABOUT_NAME, "Vantrobel", 34, {520, 48}},
    {TextId::ABOUT_VERSION, "Version %s", 20, {520, 30}},
    {TextId::ABOUT_LICENCE, "All rights reserved. Fonts: SIL Open Font Licence", 17, {520, 28}},
    {TextId::ABOUT_CREDITS, "By the Vantrobel team; letters in Comfortaa and Liberation Sans", 17, {520, 52}},
    {TextId::ABOUT_MAKING, "Every picture and sound is drawn and made by the game's own generator, in C++ on SDL2",
     17, {520, 52}},
    // The calm before a wave: the coming wave's strip (a title over a column per kind) and the
    // start sign's badge.
    {TextId::WAVE_PREVIEW, "Wave %d", 14, {90, 20}},
    {TextId::WAVE_PREVIEW_COUNT, "\u00d7%d", 15, {44, 20}},
    {TextId::WAVE_MARK_FLYING, "air", 11, {30, 15}},
    {TextId::WAVE_MARK_BIG, "big", 11, {30, 15}},
    {TextId::EARLY_CALL, "Go +%d", 15, {92, 22}},
}};

// By turret type. One line under the card, over the dimmed battle.
constexpr float kLineSize = 24;
// The text table's own sizes do not apply here: all the turret lines share this one size and box,
// so a new wording has 600 by 34 to fit in at size 24.
constexpr platform::Size kLineBox{600, 34};
// The position in this table is the turret type, and nothing else ties a line to its turret: type
// 3 reads the fourth row, the bubbles. The id is COUNT in each row because these lines have no
// TextId, so no check can notice two rows swapped. A row too many does not compile, but a row too
// few leaves a null text at the end.
constexpr std::array<PlayerText, kTurretLines> kTurretTexts{{
    {TextId::COUNT, "Shoots seeds at one enemy at a time", kLineSize, kLineBox},
    {TextId::COUNT, "Throws spinning leaves straight at enemies", kLineSize, kLineBox},
    {TextId::COUNT, "Holds one enemy in a beam that never lets go", kLineSize, kLineBox},
    {TextId::COUNT, "Its bubbles slow the enemies down", kLineSize, kLineBox},
    {TextId::COUNT, "Its poison keeps eating away health", kLineSize, kLineBox},
    {TextId::COUNT, "Its seeds burst over a crowd", kLineSize, kLineBox},
    {TextId::COUNT, "Slows a crowd and splashes it", kLineSize, kLineBox},
    {TextId::COUNT, "Burns one enemy with a flame that never lets go", kLineSize, kLineBox},
    {TextId::COUNT, "Burns every enemy in its circle", kLineSize, kLineBox},
    {TextId::COUNT, "Throws ice picks all around", kLineSize, kLineBox},
    {TextId::COUNT, "Stops an enemy for a moment", kLineSize, kLineBox},
    {TextId::COUNT, "Slows every enemy in its circle", kLineSize, kLineBox},
    {TextId::COUNT, "Heavy bombs for the tough ones", kLineSize, kLineBox},
    {TextId::COUNT, "Arrows that splash around the one they hit", kLineSize, kLineBox},
    {TextId::COUNT, "Rockets that blast a crowd", kLineSize, kLineBox},
    {TextId::COUNT, "Squirts ink in eight directions", kLineSize, kLineBox},
    {TextId::COUNT, "Strikes the road from the air", kLineSize, kLineBox},
    {TextId::COUNT, "Freezes every enemy in its circle", kLineSize, kLineBox},
}};
// Stands at file scope so that turretLine can hand out a reference to it that stays valid. Its
// text is an empty string and not null, so a caller may build a string from it without a check.
constexpr PlayerText kNoLine{TextId::COUNT, "", kLineSize, kLineBox};

}  // namespace

// Gives a reference into the constant tables, which the caller may keep but does not own.
const PlayerText& turretLine(int turretType)
{
    // The test comes before the cast below, which would turn a negative type into a huge index.
    // Types -1 and 18 both get the empty line; 17 is the last with a line of its own.
    if (turretType < 0 || turretType >= kTurretLines) return kNoLine;
    return kTurretTexts[static_cast<std::size_t>(turretType)];
}

// A view of the table itself in turret order, without the empty line for unknown types.
std::span<const PlayerText> allTurretLines() { return kTurretTexts; }

// Finds a text by using the id's number as the row, with no search, so the rows of kTexts must
// stand in the order of TextId. COUNT is not a text and must not be passed.
const PlayerText& playerText(TextId id)
{
    const PlayerText& found = kTexts[static_cast<std::size_t>(id)];
    // Catches a row out of place. An id added to TextId without its row shifts the later rows or
    // leaves a blank one at the end, and this stops at the first lookup that meets it. With NDEBUG
    // defined the check is gone and the wrong line would be returned.
    assert(found.id == id);
    return found;
}

std::span<const PlayerText> allPlayerTexts() { return kTexts; }

// Works from left to right, one value for each marker. RESUME_BATTLE with "1" and "12" finds its
// first %d at 27, goes on from 28, finds the second at 29 and gives "Continue the battle on map
// 1-12?". Values come as strings, so %d and %s are treated alike. With fewer values than markers,
// the markers left over stay in the text.
std::string filled(TextId id, std::initializer_list<std::string> values)
{
    std::string text = playerText(id).text;
    std::size_t from = 0;
    for (const std::string& value : values) {
        // Takes whichever marker comes first. A kind that is not found gives npos, the largest
        // value there is, so the other kind wins; npos is left only when neither is found.
        const std::size_t marker = std::min(text.find("%d", from), text.find("%s", from));
        // Values beyond the last marker are dropped.
        if (marker == std::string::npos) break;
        text.replace(marker, 2, value);
        // The search goes on behind the value just put in, so a value that itself holds "%d" is
        // not filled by the next one.
        from = marker + value.size();
    }
    return text;
}

}  // namespace texts
