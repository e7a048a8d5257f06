// The map's side of building: the selector and its marker, the tap on a free tile, building for
// coins, the free placement of present and released turrets, and the floating "+N" coins.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleOverlays.h"
#include "battle/BattleScreenHooks.h"
#include "battle/BattleTrace.h"
#include "battle/turrets/TurretBase.h"
#include "battle/turrets/TurretConstants.h"
#include "battle/turrets/TurretFactory.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "presentation/AnimationManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using platform::Vec2;

namespace {
// Among the map's children a higher value draws over a lower one, so the selector covers the
// placement cloud and the floating coins cover both.
constexpr int kOverlayZOrder = 100;
constexpr int kCoinDisplayZOrder = 600;
constexpr int kCloudZOrder = 25;
// Parking spots left of and below the map's origin. hideTurretList sends the marker back to its
// spot, but for the selector it calls hide() and sets no position here.
const Vec2 kSelectorParking(-300, -300);
const Vec2 kMarkerParking(-100, -100);

void playSound(const char* file) { korvanel::TivAudioManager::sharedTivAudioManager()->playSound(file); }
}  // namespace

// The screen must be stored first: initTurretSelector asks gameLayer to create the selector and
// returns at once while it is null. A null screen therefore leaves the map without a selector, and
// a later call with a real one can still create it.
void TivTMXTiledMap::initGameLayer(BattleScreenHooks* screen)
{
    gameLayer = screen;
    initTurretSelector();
    initTurretUpgrade();
    initWaveLookahead();
}

void TivTMXTiledMap::onEnter()
{
    platform::TMXTiledMap::onEnter();
    // The flag is set only past this test, so entering before the map is ready places nothing and
    // a later entry can still do it.
    if (presentTurretsPlaced || !ready) return;
    presentTurretsPlaced = true;  // a map moved to another parent keeps its turrets
    // The two lists are read by the same index, so presentTurretTypes must hold at least as many
    // entries as presentTurretPoints.
    for (std::size_t i = 0; i < presentTurretPoints.size(); ++i)
        initTurretAfterMapIsReady(presentTurretPoints[i], presentTurretTypes[i]);
}

void TivTMXTiledMap::initTurretSelector()
{
    // A repeated call keeps the selector that is already a child of the map instead of adding a
    // second one.
    if (turretSelector || !gameLayer) return;
    turretSelector = gameLayer->createTurretSelector();
    if (!turretSelector) return;
    // With the anchor at (0, 0) and not ignored, setPosition sets the lower left corner.
    // placeSelector builds its rectangles from that corner, so another anchor would make its fit
    // tests check the wrong area.
    turretSelector->setIgnoreAnchorPointForPosition(false);
    turretSelector->setAnchorPoint(Vec2(0, 0));
    turretSelector->initTurretItemList(GameGlobal::sharedGlobal().getCurrentTurretList());
    turretSelector->setPosition(kSelectorParking);
    addChild(turretSelector, kOverlayZOrder);
}

void TivTMXTiledMap::handleTouchForTouchableTile(Vec2 p)
{
    if (!selectorShown) showTurretSelector(p);
}

// Opens the selector for the tile under p. The marker does more than show the tile:
// attemptPutTurret later reads the marker's position to learn where to build, so it must sit on
// the tile's centre while the selector is open.
void TivTMXTiledMap::showTurretSelector(Vec2 p)
{
    if (!turretSelector) return;
    playSound("music/other/turrentselect.mp3");
    if (selectionMarker) selectionMarker->setPosition(postionToTileCenterGL(p));
    placeSelector(p);
    // The selector gets the coins as they stand now; attemptPutTurret compares the price with the
    // current amount again when an icon is tapped.
    turretSelector->show(_currentCoinNum);
    selectorShown = true;
}

// Tries candidate positions from best to worst and takes the first that fits: the preferred side
// of the tile, the opposite side, beside the tile, and at last the preferred spot even if it
// overlaps something.
void TivTMXTiledMap::placeSelector(Vec2 p)
{
    const platform::Size size = turretSelector->getContentSize();
    const platform::Size tile = getTileSize();
    const float mapWidth = getMapSize().width * tile.width;
    const Vec2 gl = postionToTileGL(p);
    const int column = static_cast<int>(gl.x), row = static_cast<int>(gl.y);
    const Vec2 centre = postionToTileCenterGL(p);
    float x;
    // Near the left or right edge the selector lines up with the map's side; elsewhere it is
    // centred on the tile. With 80-unit tiles and a selector 200 wide, column 5 has its centre at
    // 440 and gives x = 340.
    if (column <= 1)
        x = 10;
    else if (column >= 12)
        x = row >= 4 ? mapWidth - size.width + 10 : mapWidth - size.width - 10;
    else
        x = centre.x - size.width / 2;
    platform::Director* director = platform::Director::getInstance();
    const float left = director->getVisibleOrigin().x;
    const float right = left + director->getVisibleSize().width;
    // Moves a left edge so that the selector stays on the screen. With a screen from 0 to 960 and
    // a width of 200, 800 would end at 1000 and becomes 740, while 10 becomes 30. The left limit
    // is applied last, so it wins when the selector is too wide for both.
    auto onScreen = [&](float at) {
        if (at + size.width > right) at = right - size.width - 20;
        return std::max(at, left + 30);
    };
    // The lower half opens it above the tile, the upper half below; either way it stays clear of
    // what the screen draws over the map and on the screen, moving aside, to the tile's other
    // side or beside it if it must.
    const float bottom = gl.y * tile.height;
    // For a tile 80 high in row 2 and a selector 100 high, bottom is 160, so above is 250 and
    // below is 70. The lower choice ends at 170 and so reaches 10 units into the tile.
    const float above = bottom + tile.height + 10, below = bottom + 10 - size.height;
    const std::vector<platform::Rect> keepOut = gameLayer ? gameLayer->overlayKeepOutAreas() : std::vector<platform::Rect>{};
    const platform::Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
    // Tests the height and the keep-out areas but not the sides: onScreen has already moved the
    // entries of xs, and the loop beside the tile tests the sides itself.
    auto fits = [&](float at, float y) {
        const platform::Rect area(at, y, size.width, size.height);
        return area.getMinY() >= screen.getMinY() && area.getMaxY() <= screen.getMaxY() && isClearOf(keepOut, area);
    };
    // The preferred x comes first, then the spots 4 units to the left and right of each keep-out
    // area. onScreen may push such a spot back over an area, so each one still has to pass fits.
    std::vector<float> xs{onScreen(x)};
    for (const platform::Rect& area : keepOut) {
        xs.push_back(onScreen(area.getMinX() - size.width - 4));
        xs.push_back(onScreen(area.getMaxX() + 4));
    }
    // Height is the outer loop, so the sideways moves are tried on the preferred side of the tile
    // before the selector changes to the other side.
    for (float y : row <= 3 ? std::vector<float>{above, below} : std::vector<float>{below, above})
        for (float at : xs)
            if (fits(at, y)) {
                turretSelector->setPosition(at, y);
                return;
            }
    // Beside the tile, level with it or a little above or below.
    const float level = centre.y - size.height / 2;
    // These spots skip onScreen, because a shift could push the selector over the tile; one that
    // leaves the screen is rejected instead. With the centre at 440, a tile of 80 and a width of
    // 200, the right spot starts at 490 and the left one at 190, ending at 390.
    for (float y : {level, level + 32, level - 32, level + 64, level - 64})
        for (float at : {centre.x + tile.width / 2 + 10, centre.x - tile.width / 2 - 10 - size.width})
            if (at >= screen.getMinX() && at + size.width <= screen.getMaxX() && fits(at, y)) {
                turretSelector->setPosition(at, y);
                return;
            }
    // Nothing fits, so the preferred spot is used despite the overlap; otherwise the selector
    // would stay where it was last put.
    turretSelector->setPosition(xs.front(), row <= 3 ? above : below);
}

bool TivTMXTiledMap::isClearOf(const std::vector<platform::Rect>& keepOut, const platform::Rect& area)
{
    // Meeting along an edge leaves them clear: only a shared inside takes a tap from the other.
    for (const platform::Rect& other : keepOut)
        if (area.getMaxX() > other.getMinX() && other.getMaxX() > area.getMinX() && area.getMaxY() > other.getMinY() &&
            other.getMaxY() > area.getMinY())
            return false;
    // An empty list also ends here, so without keep-out areas only the screen limits decide.
    return true;
}

// Closes the selector after a tap beside it and also after a successful build. It moves the marker
// away, so the chosen tile is lost once this has run.
void TivTMXTiledMap::hideTurretList()
{
    playSound("music/other/turrentdeselect.mp3");
    if (selectionMarker) selectionMarker->setPosition(kMarkerParking);
    if (turretSelector) turretSelector->hide();
    selectorShown = false;
}

bool TivTMXTiledMap::isInTurretList(Vec2 p) const { return turretSelector && turretSelector->isUnderSomeOneTurret(p); }

// Here p is the tap on an icon of the selector, not the place to build; the tile comes from the
// marker that showTurretSelector set. Each early return leaves the selector open.
void TivTMXTiledMap::attemptPutTurret(Vec2 p)
{
    // The screen is told before any check, so this call also happens for a tap that builds
    // nothing.
    if (gameLayer) gameLayer->aftercreateTurretDoThings(p);
    if (!turretSelector || !selectionMarker) return;
    const int type = turretSelector->getTurretType(p);
    if (type < 0 || type >= kTurretTypeCount) return;  // greyed: the selector stays open
    const int price = GameGlobal::sharedGlobal().getTurretCoinNums(type, TURRET_LV1);
    // A copy, because hideTurretList moves the marker at the end.
    const Vec2 at = selectionMarker->getPosition();
    // The grey state is the selector's view of the coins; the price is tested again here, so that
    // a stale icon can never build on credit, and the tile once more, so that no tile holds two.
    if (_currentCoinNum < price || tileStateByPos(at) != TILE_TOUCHABLE) return;
    TurretBase* turret = createTurret(type);
    if (!turret) return;
    playSound("music/other/turrentbuild.mp3");
    playBuildEffect(at, ANIMATION_SMOKE);
    turret->setPosition(at);
    addChild(turret, turretConstants(type)->mapZOrder);
    turret->launchTurret();
    turretArray.pushBack(turret);
    const Vec2 gl = postionToTileGL(at);
    // The indices are in range: tileStateByPos answered TILE_TOUCHABLE for this position, and
    // outside the table it answers TILE_BLOCKED.
    tileState[static_cast<int>(gl.x)][static_cast<int>(gl.y)] = TILE_TURRET;
    battletrace::turretBuilt(type, static_cast<int>(gl.x), static_cast<int>(gl.y), price);
    // Coins are taken once the turret stands, so a createTurret that returns null costs nothing.
    reduceCoinNums(price, "build");
    hideTurretList();
}

// Places a turret without taking coins and returns it, or nullptr if refused. Only a tile that
// already holds a turret is refused, so blocked, road and obstacle tiles are accepted. The turret
// stands exactly at p, so a caller that wants it centred must pass the centre.
TurretBase* TivTMXTiledMap::attemptPutTurret(Vec2 p, int type)
{
    const Vec2 gl = postionToTileGL(p);
    const int column = static_cast<int>(gl.x), row = static_cast<int>(gl.y);
    // The sign of p is tested on its own because truncation goes toward zero: with 80-unit tiles,
    // x = -40 would give column 0 and pass the column test.
    if (p.x < 0 || p.y < 0 || column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return nullptr;
    if (tileState[column][row] == TILE_TURRET) return nullptr;  // one turret a tile
    // A type outside the valid range asks for a random one from the current turret list. The drawn
    // value is checked again, since it indexes the constants.
    if (type < 0 || type >= kTurretTypeCount) {
        // An empty list has nothing to draw from; the draw itself never reaches the list's size.
        const std::vector<TurretType>& offered = GameGlobal::sharedGlobal().getCurrentTurretList();
        if (offered.empty()) return nullptr;
        type = offered[getRand(0, static_cast<int>(offered.size()) - 1)];
        if (type < 0 || type >= kTurretTypeCount) return nullptr;
    }
    TurretBase* turret = createTurret(type);
    if (!turret) return nullptr;
    playSound("music/other/turrentbuild.mp3");
    playBuildEffect(p, ANIMATION_SMOKE);
    turret->setPosition(p);
    addChild(turret, turretConstants(type)->mapZOrder);
    turret->launchTurret();
    turretArray.pushBack(turret);
    tileState[column][row] = TILE_TURRET;
    battletrace::turretBuilt(type, column, row, 0);
    return turret;
}

// Moves p to its tile's centre, places the turret free of charge and adds a puff of cloud. A
// refused placement shows no cloud, and a missing first picture loses the cloud but not the
// turret.
TurretBase* TivTMXTiledMap::initTurretAfterMapIsReady(Vec2 p, int type)
{
    const Vec2 centre = postionToTileCenterGL(p);
    TurretBase* turret = attemptPutTurret(centre, type);
    if (!turret) return nullptr;
    if (platform::Sprite* cloud = platform::Sprite::create("propfreeze/propStatus1.png")) {
        platform::Animation* puff = platform::Animation::create();
        // Five pictures at 0.1 seconds each play for half a second, after which the cloud removes
        // itself.
        for (int i = 1; i <= 5; ++i) puff->addSpriteFrameWithFile("propfreeze/propStatus" + std::to_string(i) + ".png");
        puff->setDelayPerUnit(0.1f);
        cloud->setPosition(centre);
        addChild(cloud, kCloudZOrder);
        cloud->runAction(platform::Sequence::create(platform::Animate::create(puff), platform::RemoveSelf::create()));
    }
    return turret;
}

void TivTMXTiledMap::playBuildEffect(Vec2 at, int animation)
{
    if (!buildEffect) return;
    // One sprite serves every build. Without this stop, the Hide still queued from an earlier
    // build would make the new effect vanish early.
    buildEffect->stopAllActions();
    if (buildEffectFrame) buildEffect->setSpriteFrame(buildEffectFrame.get());
    buildEffect->setPosition(at);
    // Its last picture must not stay on the map: over a turret it would look like a mark of its own.
    if (platform::Animate* play =
            AnimationManager::getInstance()->createAnimate(static_cast<TivAnimationType>(animation))) {
        // The Hide that ended the last run left the sprite invisible, so it has to be shown again.
        buildEffect->setVisible(true);
        buildEffect->runAction(platform::Sequence::create(play, platform::Hide::create()));
    } else {
        buildEffect->setVisible(false);
    }
}

// Gives the level of the turret added last, since both ways of building append to the array. The
// empty case is answered first because back() needs an element.
int TivTMXTiledMap::getTurretLevel() const
{
    if (turretArray.empty()) return 4;
    return turretArray.back()->getTurretLevel();
}

void TivTMXTiledMap::showAddCoinAnimation(Vec2 position, int n)
{
    platform::Node* display = platform::Node::create();
    // Zero or a negative n gives no digits, which leaves just the plus and the coin.
    const std::string digits = n > 0 ? std::to_string(n) : std::string();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (platform::Sprite* digit = platform::Sprite::create("number/b" + std::string(1, digits[i]) + ".png")) {
            // The plus stays at 0 and the digits follow in steps of 25: for 125 the 1 stands at
            // 25, the 2 at 50 and the 5 at 75. A missing digit picture leaves a gap and does not
            // shift the others.
            digit->setPosition(25.0f * static_cast<float>(i + 1), 0);
            display->addChild(digit);
        }
    }
    if (platform::Sprite* plus = platform::Sprite::create("number/bplus.png")) display->addChild(plus);
    if (platform::Sprite* coin = platform::Sprite::create("topmenu/coinIcon.png")) {
        coin->setPosition(-40, 0);
        display->addChild(coin);
    }
    // FadeOut changes the opacity of the parent node; without the cascade the sprites in it would
    // stay solid until removed.
    display->setCascadeOpacityEnabled(true);
    display->setPosition(position);
    display->setScale(0.6f);
    addChild(display, kCoinDisplayZOrder);
    // The rise of 40 units and the fade run together for 0.8 seconds, then the node removes itself
    // with its children.
    display->runAction(platform::Sequence::create(
        platform::Spawn::create(platform::MoveBy::create(0.8f, Vec2(0, 40)), platform::FadeOut::create(0.8f)),
        platform::RemoveSelf::create()));
}
