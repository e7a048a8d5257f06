// Turning moves into taps on what the battle screen shows.
#include "PlayerHands.h"

#include "BattleSession.h"

#include "battle/BattleOverlays.h"
#include "battle/TileState.h"
#include "battle/TivTMXTiledMap.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/LayerGamePlay.h"
#include "screens/battle/LayerTopMenu.h"
#include "screens/battle/TurretSelector.h"
#include "screens/battle/TurretSelectorItem.h"
#include "screens/battle/TurretUpgrade.h"

#include <cmath>

using platform::Vec2;

namespace autoplay {

namespace {

// The tags the battle screen gives its prop buttons (the pressed three) and the sprites the
// tornado and the bomb are dragged from, by prop kind.
constexpr int kPropButtonTags[6] = {0, 5019, 5020, 5017, 5018, 5021};
constexpr float kTile = 64;

// The centre in map points: column 3, row 2 gives (224, 160).
Vec2 tileCentre(int column, int row) { return Vec2(column * kTile + kTile / 2, row * kTile + kTile / 2); }

// Searches depth first, a child's whole subtree before its next sibling. The starting node's own
// tag is not tested, and a null node gives nullptr.
platform::Node* findTagged(platform::Node* node, int tag)
{
    if (!node) return nullptr;
    for (platform::Node* child : node->getChildren()) {
        if (child->getTag() == tag) return child;
        if (platform::Node* found = findTagged(child, tag)) return found;
    }
    return nullptr;
}

// A node's position is given in its parent's space, so the parent does the conversion; a node
// without a parent is taken as it stands.
Vec2 worldOf(const platform::Node* node)
{
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

Move Move::build(int column, int row, int turret)
{
    Move move;
    move.kind = Kind::BUILD;
    move.column = column;
    move.row = row;
    move.turret = turret;
    return move;
}

Move Move::upgrade(int column, int row)
{
    Move move;
    move.kind = Kind::UPGRADE;
    move.column = column;
    move.row = row;
    return move;
}

Move Move::sell(int column, int row)
{
    // Selling names its tile just as upgrading does, and stepPanel plays both; only the kind
    // differs.
    Move move = upgrade(column, row);
    move.kind = Kind::SELL;
    return move;
}

// The drop point is used for the tornado and the bomb, which are dragged; the other props are
// tapped and ignore it.
Move Move::useProp(int prop, Vec2 dropAt)
{
    Move move;
    move.kind = Kind::PROP;
    move.prop = prop;
    move.at = dropAt;
    return move;
}

Move Move::focus(Vec2 at)
{
    Move move;
    move.kind = Kind::FOCUS;
    move.at = at;
    return move;
}

Move Move::speed()
{
    Move move;
    move.kind = Kind::SPEED;
    return move;
}

Move Move::pause()
{
    Move move;
    move.kind = Kind::PAUSE;
    return move;
}

Move Move::tapAt(Vec2 at)
{
    Move move;
    move.kind = Kind::TAP;
    move.at = at;
    return move;
}

// Replaces a move still under way without counting it as finished or given up, so ask isBusy
// first.
void PlayerHands::start(const Move& move)
{
    current = move;
    phase = 0;
    waited = 0;
}

void PlayerHands::finish(bool done)
{
    // This destroys the move, so a reference to it, as the step methods hold, must not be used
    // after this call.
    current.reset();
    if (done)
        ++finishedCount;
    else
        ++givenUpCount;
}

// True means that this frame's tap went into closing something. The caller then has to return and
// try again in a later frame, once the tap has been heard.
bool PlayerHands::closeOverlays(BattleSession& session)
{
    TivTMXTiledMap* map = session.map();
    if (!map || (!map->isSelectorShown() && !map->isUpgradeVisible())) return false;
    session.tap(session.mapToDesign(closingPoint()));
    return true;
}

// Gives at most one tap or drag per call. The state between calls is `phase` and `waited`, and the
// screen is read afresh each time.
void PlayerHands::beforeFrame(BattleSession& session)
{
    if (!current) return;
    TivTMXTiledMap* map = session.map();
    // With no map or the battle over there is nothing to tap, so the move is given up at once.
    if (!map || session.isOver()) {
        finish(false);
        return;
    }
    // Each of a move's three steps may wait for the gap after a tap; giving up is a tap too.
    ++waited;
    // Counts from the session's last tap, even one of an earlier move: with a gap of 15 and a tap
    // in frame 100, the next comes in frame 115 at the earliest.
    if (session.lastTapFrame() > 0 && session.frames() < session.lastTapFrame() + tapGap) return;
    // Frames spent in the gap count in `waited` too, hence the allowance for three gaps: the limit
    // is 33 frames with a gap of 1 and 75 with a gap of 15.
    if (waited > kPatience + 3 * tapGap) {
        closeOverlays(session);
        finish(false);
        return;
    }
    // A copy, because finish() clears the original.
    const Move move = *current;
    switch (move.kind) {
    case Move::Kind::BUILD: stepBuild(session); return;
    case Move::Kind::UPGRADE:
    case Move::Kind::SELL: stepPanel(session); return;
    case Move::Kind::PROP: {
        if (closeOverlays(session)) return;
        const std::optional<Vec2> button = propButton(session, move.prop);
        if (!button) {
            finish(false);
            return;
        }
        if (move.prop == LayerGamePlay::PROP_TORNADO || move.prop == LayerGamePlay::PROP_BOMB)
            session.drag(*button, session.mapToDesign(move.at));
        else
            session.tap(*button);
        // Finished means that the tap or drag was given; whether the game took it is not checked.
        finish(true);
        return;
    }
    case Move::Kind::FOCUS:
    case Move::Kind::TAP:
        // A focus tap must reach the map, so open overlays are closed first. A plain tap goes out
        // as it is and may land on an overlay.
        if (move.kind == Move::Kind::FOCUS && closeOverlays(session)) return;
        session.tap(session.mapToDesign(move.at));
        finish(true);
        return;
    case Move::Kind::SPEED: {
        const std::optional<Vec2> button = speedButton(session);
        if (button) session.tap(*button);
        // Without a button on show the move is given up at once rather than retried.
        finish(button.has_value());
        return;
    }
    case Move::Kind::PAUSE:
        session.tap(pauseButton());
        finish(true);
        return;
    }
}

// Shared by building, upgrading and selling. `phase` moves on only once the tile itself is tapped,
// so after closing an overlay the next call starts here again.
void PlayerHands::tapMoveTile(BattleSession& session, int expectedState)
{
    // Open overlays are closed first; the move is given up when its tile is not as it expects.
    if (closeOverlays(session)) return;
    const Move& move = *current;
    if (session.map()->getTileState(move.column, move.row) != expectedState) {
        finish(false);
        return;
    }
    session.tap(session.mapToDesign(tileCentre(move.column, move.row)));
    phase = 1;
}

// Three steps in separate frames: tap the tile, tap the icon in the selector that opens, then see
// whether the turret stands. Each step needs the game to have heard the tap before it.
void PlayerHands::stepBuild(BattleSession& session)
{
    TivTMXTiledMap* map = session.map();
    const Move& move = *current;
    if (phase == 0) {
        tapMoveTile(session, TILE_TOUCHABLE);
        return;
    }
    if (phase == 1) {
        // The tap on the tile opened no selector, so there is no icon to look for.
        if (!map->isSelectorShown()) {
            finish(false);
            return;
        }
        const std::optional<Vec2> icon = selectorIconOf(session, move.turret);
        // The kind is not offered or its icon is grayable; the selector is closed so that it does
        // not stay in the way of the next move.
        if (!icon) {
            session.tap(session.mapToDesign(closingPoint()));
            finish(false);
            return;
        }
        session.tap(*icon);
        phase = 2;
        return;
    }
    // The tap was heard in the last frame: the tile holds the turret, or the selector stayed open.
    const bool built = map->getTileState(move.column, move.row) == TILE_TURRET;
    if (!built) closeOverlays(session);
    finish(built);
}

// Upgrading and selling take the same steps: tap the turret's tile, tap the panel's button, then
// judge by whether the panel has closed.
void PlayerHands::stepPanel(BattleSession& session)
{
    TivTMXTiledMap* map = session.map();
    const Move& move = *current;
    if (phase == 0) {
        tapMoveTile(session, TILE_TURRET);
        return;
    }
    if (phase == 1) {
        if (!map->isUpgradeVisible()) {
            finish(false);
            return;
        }
        // The panel grows to its size in a tenth of a second; its buttons answer where they show.
        const std::optional<Vec2> button =
            move.kind == Move::Kind::UPGRADE ? upgradeButton(session) : sellButton(session);
        // Stays in this phase and looks again in the next frame, until beforeFrame runs out of
        // patience.
        if (!button) return;
        session.tap(*button);
        phase = 2;
        return;
    }
    // A refused upgrade leaves the panel open: it is closed as a player would.
    const bool open = map->isUpgradeVisible();
    if (open) session.tap(session.mapToDesign(closingPoint()));
    // A closed panel is the sign of success for both kinds; the turret itself is not examined.
    finish(!open);
}

std::optional<Vec2> PlayerHands::selectorIconOf(BattleSession& session, int turret)
{
    TivTMXTiledMap* map = session.map();
    if (!map || !map->isSelectorShown()) return std::nullopt;
    auto* selector = dynamic_cast<TurretSelector*>(map->getTurretSelector());
    if (!selector) return std::nullopt;
    for (TurretSelectorItem* item : selector->getItems()) {
        if (item->getTurretType() != turret) continue;
        if (item->isGrayable()) return std::nullopt;
        // Item positions are in the selector's space and are converted here to the point to tap.
        return selector->convertToWorldSpace(item->getPosition());
    }
    return std::nullopt;
}

namespace {

std::optional<Vec2> panelButton(BattleSession& session, bool upgrade)
{
    TivTMXTiledMap* map = session.map();
    if (!map || !map->isUpgradeVisible()) return std::nullopt;
    auto* panel = dynamic_cast<TurretUpgrade*>(map->getTurretUpgrade());
    // While the panel is still growing its buttons are not where they will end up, so none is
    // reported until the scale is within 0.001 of 1.
    if (!panel || std::fabs(panel->getScale() - 1.0f) > 1e-3f) return std::nullopt;
    const platform::Sprite* button = upgrade ? panel->getUpgradeSprite() : panel->getSellSprite();
    if (!button) return std::nullopt;
    return panel->convertToWorldSpace(button->getPosition());
}

}  // namespace

std::optional<Vec2> PlayerHands::upgradeButton(BattleSession& session) { return panelButton(session, true); }

std::optional<Vec2> PlayerHands::sellButton(BattleSession& session) { return panelButton(session, false); }

std::optional<Vec2> PlayerHands::propButton(BattleSession& session, int prop)
{
    LayerGamePlay* screen = session.screen();
    // The range check also keeps the index inside the tag table, whose entry 0 belongs to no prop.
    // While the bottom menu is shifted away no button is given.
    if (!screen || prop < 1 || prop > 5 || screen->isBottomMenuShifted()) return std::nullopt;
    platform::Node* button = findTagged(screen->getBottomMenu(), kPropButtonTags[prop]);
    if (!button) return std::nullopt;
    return worldOf(button);
}

std::optional<Vec2> PlayerHands::speedButton(BattleSession& session)
{
    LayerGamePlay* screen = session.screen();
    LayerTopMenu* bar = screen ? screen->getTopMenu() : nullptr;
    if (!bar) return std::nullopt;
    // Two buttons share the job, and the one to tap follows the current speed. The casts give both
    // branches one common type.
    platform::Node* shown = bar->isDoubleSpeed() ? static_cast<platform::Node*>(bar->getDoubleSpeedButton())
                                                 : static_cast<platform::Node*>(bar->getNormalSpeedButton());
    if (!shown) return std::nullopt;
    return worldOf(shown);
}

Vec2 PlayerHands::pauseButton()
{
    // A fixed offset from the visible origin, not looked up on the screen, so unlike the other
    // buttons it always has a point to give.
    const Vec2 origin = platform::Director::getInstance()->getVisibleOrigin();
    return Vec2(origin.x + 700, origin.y + 486);
}

// In map points this is (32, 224), the centre of column 0, row 3; callers convert it with
// mapToDesign before tapping.
Vec2 PlayerHands::closingPoint()
{
    // The middle of the left border column: no selector icon or panel button reaches it, and an
    // open overlay takes the tap before any tile does.
    return Vec2(kTile / 2, 3.5f * kTile);
}

}  // namespace autoplay
