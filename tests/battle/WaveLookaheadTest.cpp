// The calm before a wave: the preview's rows from the wave file and their place off the road, and
// calling the next wave early through the start sign for the coins its calm is worth.
#include "battle/BattleOverlays.h"
#include "battle/WaveFile.h"
#include "battle/WaveLookahead.h"
#include "battle/support/BattleFixture.h"
#include "battle/support/RecordingScreen.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using platform::Rect;
using platform::Size;
using platform::Vec2;

// Checks the preview rows, the search for a clear spot and the early-call reward first as plain
// functions, then through a running map. For the map tests, start() writes the wave file, loads a
// short road and hands the map a screen whose createWaveLookahead supplies a view that just stores
// what it was last told. The tests step frames and compare the stored values with what
// previewOfWave and earlyCallReward return for the same input. The wave file and level must be set
// before loadMap, and screen.view may be read only after initGameLayer.
TEST(WavePreviewRows, OneRowPerTypeInTheOrderTheWaveFirstBringsIt)
{
    // A row holds type, count, flies, big. Type 1 stands first, second and fifth, so its one row
    // counts 3; type 20 stands third and last, counts 2, and keeps its place ahead of 8 because it
    // was met first.
    const std::vector<WavePreviewRow> rows = previewOfWave({1, 1, 20, 8, 1, 12, 20});
    const std::vector<WavePreviewRow> expected{
        {1, 3, false, false},  // walks, small
        {20, 2, true, true},   // a later group: flies; kind 7: big
        {8, 1, false, true},
        {12, 1, true, true},  // the first group's kind 12 flies too
    };
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(previewOfWave({}).empty());
}

TEST(WavePreviewSpot, NearestPlaceInsideTheScreenAndClearOfEveryKeepOut)
{
    const Rect screen(0, 0, 200, 100);
    struct Case {
        const char* name;
        Size box;
        Vec2 near;
        std::vector<Rect> keepOut;
        std::optional<Vec2> expected;
    };
    // Spots are box centres. Asked for x 4, a box 40 wide moves to x 20, half its width from the
    // edge. The road row fills y 40 to 60, so a box 20 high needs its centre at 30 or lower, or at
    // 70 or higher; 26 is 50 less 24. Keep-out up to y 90 leaves only 10 points of height, too few
    // for the box.
    const Case cases[] = {
        {"free: where asked", {40, 20}, {100, 50}, {}, Vec2(100, 50)},
        {"at the edge: moved in", {40, 20}, {4, 50}, {}, Vec2(20, 50)},
        // A road row through the middle: 24 points up or down on the grid clear it; the lower wins.
        {"over a road: beside it", {40, 20}, {100, 50}, {Rect(0, 40, 200, 20)}, Vec2(100, 26)},
        {"meeting an edge is clear", {40, 20}, {100, 50}, {Rect(0, 60, 200, 40)}, Vec2(100, 50)},
        {"no room left", {40, 20}, {100, 50}, {Rect(0, 0, 200, 90)}, std::nullopt},
        {"larger than the screen", {300, 20}, {100, 50}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> spot = findClearSpot(c.box, c.near, c.keepOut, screen);
        // Stops the test on a mismatch before the spot is dereferenced; past this line an empty
        // spot means that none was expected, and the case is done.
        ASSERT_EQ(spot.has_value(), c.expected.has_value()) << c.name;
        if (!spot) continue;
        EXPECT_EQ(*spot, *c.expected) << c.name;
        const Rect box(spot->x - c.box.width / 2, spot->y - c.box.height / 2, c.box.width, c.box.height);
        EXPECT_TRUE(TivTMXTiledMap::isClearOf(c.keepOut, box)) << c.name;
    }
}

TEST(EarlyCallReward, PaysTheCalmLeftAtNormalSpeedPerSecond)
{
    struct Case {
        int gap, counter;
        bool doubleSpeed;
        int coins;
    };
    // A second of calm is 60 frames at normal speed and 30 at double, so gaps of 180 and 90 are
    // both worth three seconds. With 90 of 180 frames gone, one and a half seconds are paid. A
    // single frame left pays a sixtieth, rounded down by the integer division, and a counter past
    // the gap pays 0, not a negative sum.
    const Case cases[] = {
        {180, 0, false, 3 * kEarlyCallCoinsPerSecond},  {180, 90, false, 3 * kEarlyCallCoinsPerSecond / 2},
        {90, 0, true, 3 * kEarlyCallCoinsPerSecond},    {90, 45, true, 3 * kEarlyCallCoinsPerSecond / 2},
        {180, 179, false, kEarlyCallCoinsPerSecond / 60}, {180, 200, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(earlyCallReward(c.gap, c.counter, c.doubleSpeed), c.coins)
            << c.gap << " " << c.counter << " fast " << c.doubleSpeed;
}

// A view that writes down what the map shows.
class RecordingLookahead : public WaveLookaheadView {
public:
    static RecordingLookahead* create() { return platform::makeAutoreleased<RecordingLookahead>(); }
    Size previewSize(const std::vector<WavePreviewRow>& rows) const override
    {
        // The width grows with the rows, 50 for one and 90 for two, so the place the map finds has
        // to suit the wave being shown.
        return Size(40.0f * static_cast<float>(rows.size()) + 10, 60);
    }
    void showPreview(int wave, const std::vector<WavePreviewRow>& rows, Vec2 centre) override
    {
        previewWave = wave;
        previewRows = rows;
        // The centre is turned into a lower-left corner with the same size previewSize reports, so
        // coversRoad judges the rectangle the map made room for.
        previewBox = Rect(centre.x - previewSize(rows).width / 2, centre.y - 30, previewSize(rows).width, 60);
    }
    // Waves count from 1, so 0 means hidden. The rows and the box keep their last values; look at
    // previewWave before trusting them.
    void hidePreview() override { previewWave = 0; }
    Size earlyCallSize() const override { return Size(80, 24); }
    void showEarlyCall(int coins, Vec2 centre) override
    {
        callCoins = coins;
        badge = Rect(centre.x - 40, centre.y - 12, 80, 24);
    }
    // Hidden is -1 because 0 is a reward that can really be on offer.
    void hideEarlyCall() override { callCoins = -1; }
    Rect earlyCallArea() const override { return callCoins < 0 ? Rect() : badge; }

    int previewWave = 0;
    std::vector<WavePreviewRow> previewRows;
    Rect previewBox;
    int callCoins = -1;
    Rect badge;
};

class LookaheadScreen : public testsupport::RecordingScreen {
public:
    WaveLookaheadView* createWaveLookahead() override
    {
        // Each call makes a new view and overwrites the pointer, which does not own it; after
        // loading another map, read it only once that map's initGameLayer has run.
        view = RecordingLookahead::create();
        return view;
    }
    int getFirstShowHelp() const override { return firstShowHelp; }
    RecordingLookahead* view = nullptr;
    // 0 stands for a player who has not been through the help; together with the first map of
    // theme 1 it blocks early calls.
    int firstShowHelp = 1;
};

class WaveLookaheadTest : public testsupport::BattleFixture {
protected:
    void start(const std::string& waves)
    {
        writeWaves(waves);
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with its
        // next line.
        ASSERT_TRUE(loadMap("short.tmx"));
        map->initGameLayer(&screen);
    }
    void stepUntilWaveSpawned()
    {
        // The map previews the wave after the current one only once the current one is out, so
        // that is the sign waited for. The limit of 3000 frames turns a wave that never finishes
        // into a failure instead of an endless loop.
        for (int i = 0; i < 3000 && map->getPreviewWave() != map->getCurrentWave() + 1; ++i) step(1);
        ASSERT_EQ(map->getPreviewWave(), map->getCurrentWave() + 1);
    }
    Vec2 sign() const { return map->getStartSign()->getPosition(); }
    // Every road tile the strip covers.
    bool coversRoad(const Rect& box) const
    {
        // Samples start one point inside the box, because a strip that merely meets the edge of a
        // road tile counts as clear.
        for (float x = box.getMinX() + 1; x < box.getMaxX(); x += 4)
            for (float y = box.getMinY() + 1; y < box.getMaxY(); y += 4)
                if (map->tileStateByPos(Vec2(x, y)) == TILE_ROAD) return true;
        return false;
    }
    LookaheadScreen screen;
};

TEST_F(WaveLookaheadTest, PreviewShowsEachComingWaveAsTheWaveFileListsIt)
{
    // Three waves: 1 1, then 8 2 8, then 20. The repeated 8 makes the second preview count across
    // a gap.
    start("3 2 1 1  3 8 2 8  1 20");
    step(1);
    ASSERT_EQ(screen.view->previewWave, 1) << "the first wave shows during the start hold";
    EXPECT_EQ(screen.view->previewRows, previewOfWave({1, 1}));
    EXPECT_FALSE(coversRoad(screen.view->previewBox));
    stepUntilBattleRuns();
    // Wave 1 has two enemies so that it is still coming out after these 60 frames.
    step(60);
    EXPECT_EQ(screen.view->previewWave, 0) << "hidden while the first wave is still coming out";
    for (const int wave : {2, 3}) {
        stepUntilWaveSpawned();
        step(1);
        EXPECT_EQ(screen.view->previewWave, wave);
        EXPECT_EQ(screen.view->previewRows, previewOfWave(map->getWaveEnemies(wave)));
        EXPECT_FALSE(coversRoad(screen.view->previewBox)) << wave;
        // Calling at once makes this wave the current one, so the next pass waits for its enemies
        // and then sees the preview move on; after wave 3 nothing is left to show.
        ASSERT_TRUE(map->callNextWaveEarly());
        EXPECT_EQ(map->getCurrentWave(), wave);
    }
    step(1);
    EXPECT_EQ(screen.view->previewWave, 0) << "nothing follows the final wave";
}

// The shipped wave files, read here on their own: the strip of every wave of the last map of each
// theme says what the file lists, called early wave after wave with a crop that cannot fall.
TEST_F(WaveLookaheadTest, PreviewOfEveryWaveOfShippedMapsIsTheirWaveFiles)
{
    for (const int theme : {1, 2, 3, 4}) {
        const std::string file =
            std::string(VANTROBEL_BUILD_DIR) + "/assets/data/subject" + std::to_string(theme) + "/map20.txt";
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        WaveList list;
        std::string error;
        ASSERT_TRUE(parseWaveFile(text.str(), list, error)) << file << ": " << error;
        // The level chooses which wave file the map reads, while the road stays the short fixture.
        useLevel(theme, 20);
        ASSERT_TRUE(loadMap("short.tmx"));
        map->initGameLayer(&screen);
        map->setSugarHP(1000000);
        step(1);
        // Needs the waves in rising order, since each pass checks one preview and then brings that
        // same wave on.
        for (const auto& [wave, enemies] : list.waves) {
            if (wave > 1) {
                stepUntilWaveSpawned();
                step(1);
            }
            EXPECT_EQ(screen.view->previewWave, wave) << file;
            EXPECT_EQ(screen.view->previewRows, previewOfWave(enemies)) << file << " wave " << wave;
            // Wave 1 comes by itself when the start hold ends, so its preview is checked before
            // the battle runs and it is never called.
            if (wave == 1) stepUntilBattleRuns();
            if (wave > 1) {
                ASSERT_TRUE(map->callNextWaveEarly()) << file << " wave " << wave;
            }
        }
        EXPECT_EQ(map->getCurrentWave(), static_cast<int>(list.waves.size())) << file << ": every wave was called";
        map->removeFromParent();
    }
}

TEST_F(WaveLookaheadTest, TapOnTheSignCallsTheNextWaveAndPaysItsCalm)
{
    start("3 1 1 1 1 1 1");
    stepUntilBattleRuns();
    EXPECT_FALSE(map->canCallNextWave()) << "not before the first wave";
    stepUntilWaveSpawned();
    step(1);
    ASSERT_TRUE(map->canCallNextWave());
    // The calm counts only once the road is empty: until then the whole calm is on offer.
    EXPECT_EQ(map->getEarlyCallReward(), earlyCallReward(180, 0, false));
    EXPECT_EQ(screen.view->callCoins, map->getEarlyCallReward());
    for (int i = 0; i < 3000 && !map->getEnemyArray().empty(); ++i) step(1);
    step(60);
    // The counter moves one per frame from the moment the road is empty, so 120 of the 180 frames
    // are left and the reward is two seconds' worth.
    ASSERT_EQ(map->getWaveGapCounter(), 60);
    const int reward = earlyCallReward(180, 60, false);
    EXPECT_EQ(screen.view->callCoins, reward) << "the badge counts down with the calm";
    const int coins = TivTMXTiledMap::_currentCoinNum;
    // Emptied so that the list below holds just what the tap caused.
    screen.calls.clear();
    map->handleTouch(sign());
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins + reward);
    EXPECT_EQ(map->getCurrentWave(), 2);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"updateCurWave 2"}));
    EXPECT_EQ(screen.view->callCoins, -1) << "the badge goes with the call";
    // Were a second call accepted here, one calm could be paid for twice.
    EXPECT_FALSE(map->callNextWaveEarly()) << "the called wave has not spawned yet";
    // 59 frames show that nothing comes early; the sixtieth brings the first enemy.
    step(59);
    EXPECT_TRUE(map->getEnemyArray().empty());
    step(1);
    EXPECT_EQ(map->getEnemyArray().size(), 1u) << "a called wave spawns as a wave whose calm ended";
}

TEST_F(WaveLookaheadTest, NoCallWhileHeldInTheFinalWaveOrInTheFirstTimeTutorial)
{
    start("2 1 1 1 1");
    stepUntilBattleRuns();
    stepUntilWaveSpawned();
    map->pauseMap();
    EXPECT_FALSE(map->canCallNextWave()) << "held";
    const int coins = TivTMXTiledMap::_currentCoinNum;
    map->handleTouch(sign());
    EXPECT_EQ(map->getCurrentWave(), 1);
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins);
    map->resumeMap();
    // The same call succeeds once resumed, which shows that the pause alone held it back.
    ASSERT_TRUE(map->callNextWaveEarly());
    ASSERT_TRUE(map->isFinalWave());
    step(61);
    // Both waves' single enemies are out, so the refusal below comes from the final wave and not
    // from one still spawning.
    ASSERT_EQ(map->getSpawnedCount(), 2);
    EXPECT_FALSE(map->canCallNextWave()) << "nothing after the final wave";
    map->removeFromParent();

    useLevel(1, 1);
    // Set before start(), so the map finds it when it is given the screen.
    screen.firstShowHelp = 0;
    start("2 1 1 1 1");
    for (int i = 0; i < 3000 && map->getSpawnedCount() == 0; ++i) step(1);
    // Wave 1 is a single enemy and long out by now, so an unfinished wave cannot be the reason for
    // the refusal.
    for (int i = 0; i < 200; ++i) step(1);
    EXPECT_FALSE(map->canCallNextWave()) << "the tutorial's first map";
}

}  // namespace
