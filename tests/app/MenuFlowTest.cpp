// Scripted runs of the real binary through the menus: from launch to the first battle, the
// theme and map selectors' limits, buying a collection map, the help's tabs and pages, the back
// key on every screen, the switches, and progress read from a prepared data directory.
#include "support/HostProcess.h"
#include "support/StoredValues.h"
#include "support/TraceStory.h"

#include "data/GameGlobal.h"

#include "BuildKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(VANTROBEL_FIXTURES) / "menus";

class MenuFlowTest : public ::testing::Test {
protected:
    fs::path data() const { return dir / "data"; }

    // Runs the game headless on the data directory with a script of tests/fixtures/menus; the
    // trace lines. `options` holds --start and --frames.
    std::vector<std::string> run(const std::string& script, const std::string& options)
    {
        const fs::path trace = dir / "trace.jsonl";
        fs::remove(trace);
        std::string arguments =
            "--headless --seed 5 " + options + " --data-dir " + data().string() + " --trace " + trace.string();
        if (!script.empty())
            arguments +=
                " --script " + (fs::path(script).is_absolute() ? fs::path(script) : kScripts / script).string();
        lastRun = testsupport::runHost(arguments);
        EXPECT_EQ(lastRun.status, 0) << arguments << "\n" << lastRun.output;
        return testsupport::readLines(trace);
    }

    // A player's progress written into the data directory before the game starts: maps 1 to
    // `lastOpen` of theme 1 open, as winning each in turn opens them, with a gold medal on each
    // won map, and `gold` in the store.
    void prepare(int lastOpen, int gold)
    {
        testsupport::storeOpenMaps(data(), lastOpen);
        testsupport::storeGold(data(), gold);
    }

    // Themes 1 to `themes` open: the normal maps of each theme before the last won in turn.
    void prepareThemes(int themes)
    {
        testsupport::withSaves(data(), [themes] {
            GameGlobal global(buildkeys::kSaveFileKey);
            for (int theme = 1; theme < themes; ++theme) {
                global.setCurrentTheme(theme);
                const int normal = global.getCurrentThemeLevelNums() - global.getCollectionMaps(theme);
                for (int map = 1; map <= normal; ++map) {
                    global.setCurrentLevel(map);
                    global.setMedal(3);
                    global.nextMap();
                }
            }
        });  // the saves are written as `global` goes
    }

    static std::vector<std::string> events(const std::vector<std::string>& lines, const std::string& event)
    {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.find("\"event\":\"" + event + "\"") != std::string::npos) found.push_back(line);
        return found;
    }
    // The value of a number field of each line.
    static std::vector<int> numbers(const std::vector<std::string>& lines, const std::string& field)
    {
        std::vector<int> values;
        for (const std::string& line : lines) {
            const auto at = line.find("\"" + field + "\":");
            if (at != std::string::npos) values.push_back(std::stoi(line.substr(at + field.size() + 3)));
        }
        return values;
    }
    static std::vector<std::string> scenes(const std::vector<std::string>& lines)
    {
        std::vector<std::string> names;
        for (const std::string& line : events(lines, "scene")) {
            const auto start = line.find("\"name\":\"") + 8;
            names.push_back(line.substr(start, line.find('"', start) - start));
        }
        return names;
    }

    testsupport::TempFolder folder{"menus"};
    fs::path dir = folder.path();
    testsupport::HostRun lastRun;
};

TEST_F(MenuFlowTest, FromLaunchThroughTheMenusToTheFirstBattle)
{
    const std::vector<std::string> lines = run("launch-to-battle.script", "--frames 420");
    const std::vector<std::string> shown = scenes(lines);
    ASSERT_EQ(shown.size(), 5u) << lastRun.output;
    EXPECT_EQ(shown[0], "LayerLoading");
    EXPECT_EQ(shown[1], "LayerWelcome");
    EXPECT_EQ(shown[2], "LayerThemeSelect");
    EXPECT_EQ(shown[3], "LayerMapSelect");
    // Each change fades for a second; the loading screen leaves after its second.
    EXPECT_EQ(events(lines, "scene")[1].rfind(R"({"frame":60,)", 0), 0u) << events(lines, "scene")[1];
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_NE(events(lines, "scene")[i].find("\"transition\":\"fade\",\"duration\":1"), std::string::npos) << i;
    ASSERT_EQ(events(lines, "map-start").size(), 1u);
    EXPECT_NE(events(lines, "map-start")[0].find("\"theme\":1,\"map\":1"), std::string::npos);
    ASSERT_EQ(events(lines, "battle_started").size(), 1u);
    EXPECT_NE(events(lines, "battle_started")[0].find("\"theme\":1,\"level\":1"), std::string::npos);
    // The menu music plays on the main menu and stops for the battle; every button clicked.
    EXPECT_EQ(events(lines, "music").front().find("mainbg.mp3") != std::string::npos, true);
    int clicks = 0;
    for (const std::string& line : events(lines, "sound"))
        if (line.find("\"play\",\"path\":\"music/other/select.mp3\"") != std::string::npos) ++clicks;
    EXPECT_EQ(clicks, 3);
}

TEST_F(MenuFlowTest, TheThemeSelectorStopsAtItsEndsAndALockedCardDoesNothing)
{
    const std::vector<std::string> lines = run("theme-paging.script", "--start themes --frames 120");
    EXPECT_EQ(numbers(events(lines, "theme-page"), "page"), (std::vector<int>{1, 2, 3, 4, 4, 4, 3, 2}));
    EXPECT_EQ(numbers(events(lines, "theme-locked"), "theme"), (std::vector<int>{4, 2}));
    EXPECT_EQ(scenes(lines), (std::vector<std::string>{"LayerThemeSelect"}));
}

TEST_F(MenuFlowTest, MapSelectStopsAtItsEndsAndALockedMapSaysSo)
{
    const std::vector<std::string> lines = run("map-paging.script", "--start maps --frames 200");
    std::vector<int> expected{1};
    for (int map = 2; map <= 20; ++map) expected.push_back(map);
    expected.insert(expected.end(), {20, 20});
    EXPECT_EQ(numbers(events(lines, "map-page"), "map"), expected);
    EXPECT_EQ(numbers(events(lines, "map-locked"), "map"), (std::vector<int>{20}));
    EXPECT_EQ(scenes(lines), (std::vector<std::string>{"LayerMapSelect"}));
}

TEST_F(MenuFlowTest, ACollectionMapIsBoughtWithTenGoldKeptForTheNextRunAndRefusedWithNine)
{
    prepare(15, 9);
    std::vector<std::string> lines = run("buy-map.script", "--start maps --frames 180");
    ASSERT_EQ(events(lines, "map-purchase-refused").size(), 1u) << lastRun.output;
    EXPECT_NE(events(lines, "map-purchase-refused")[0].find("\"map\":16,\"gold\":9"), std::string::npos);
    EXPECT_TRUE(events(lines, "map-bought").empty());

    prepare(15, 10);
    lines = run("buy-map.script", "--start maps --frames 180");
    ASSERT_EQ(events(lines, "map-bought").size(), 1u) << lastRun.output;
    EXPECT_NE(events(lines, "map-bought")[0].find("\"map\":16,\"gold\":0,\"open\":true"), std::string::npos);

    // The next run finds map 16 open and the gold spent: a tap starts it, and nothing is charged.
    lines = run("buy-and-start-map.script", "--start maps --frames 180");
    EXPECT_TRUE(events(lines, "map-bought").empty());
    EXPECT_TRUE(events(lines, "map-purchase-refused").empty());
    ASSERT_EQ(events(lines, "map-start").size(), 1u) << lastRun.output;
    EXPECT_NE(events(lines, "map-start")[0].find("\"theme\":1,\"map\":16"), std::string::npos);
}

TEST_F(MenuFlowTest, TheHelpsTabsKeepTheirPagesWithinRange)
{
    const std::vector<std::string> lines = run("help-tabs.script", "--start help --frames 140");
    EXPECT_EQ(numbers(events(lines, "help-page"), "page"), (std::vector<int>{2, 3, 4, 4, 4, 2, 3, 4, 5, 6, 6, 6, 2}));
    EXPECT_EQ(numbers(events(lines, "help-page"), "tab"), (std::vector<int>{0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(numbers(events(lines, "help-tab"), "tab"), (std::vector<int>{2, 1}));
}

TEST_F(MenuFlowTest, TheBackKeyOnEveryScreen)
{
    struct Case {
        const char* start;
        const char* script;
        int frames;
        std::vector<std::string> scenes;
        // What the run's story must hold, in order, of the events in `watched` (below).
        std::vector<std::string> story;
        int endFrame;  // of the run: the frame of a request to leave, or the last one
    };
    const std::vector<std::string> watched = {"host-call", "shop-panel", "shop-closed", "battle-screen", "leave-asked"};
    const Case cases[] = {
        // The loading screen ignores the key and goes on to the main menu after its second.
        {"loading", "back-key.script", 90, {"LayerLoading", "LayerWelcome"}, {}, 90},
        // The main menu asks the player whether to leave, and stays until Yes is tapped.
        {"menu", "back-key.script", 90, {"LayerWelcome"}, {"leave-asked@10"}, 90},
        {"themes", "back-key.script", 90, {"LayerThemeSelect", "LayerWelcome"}, {}, 90},
        {"maps", "back-key.script", 90, {"LayerMapSelect", "LayerThemeSelect"}, {}, 90},
        {"help", "back-key.script", 90, {"LayerHelp", "LayerWelcome"}, {}, 90},
        // Over a shop the key steps back through it, never out of the game from under it.
        {"shop", "shop-back-key.script", 120, {"LayerWelcome"}, {"shop-closed@21", "leave-asked@50"}, 120},
        {"shop:sell", "shop-back-key.script", 120, {"LayerWelcome"}, {"shop-panel@10:\"prop\"", "shop-closed@61"}, 120},
        // A battle (its countdown ends on frame 204): the pause dialog opens, closes, opens.
        {"battle:1-1",
         "battle-back-key.script",
         320,
         {"LayerGamePlay"},
         {"battle-screen@204:\"start\"", "battle-screen@230:\"pause-dialog\"", "battle-screen@300:\"pause-dialog\""},
         320},
        // The help over a battle closes once, and the battle runs on.
        {"battle:1-1",
         "battle-help-back-key.script",
         320,
         {"LayerGamePlay"},
         {"battle-screen@204:\"start\"", "battle-screen@230:\"help\"", "battle-screen@260:\"help-closed\"",
          "battle-screen@300:\"pause-dialog\""},
         320},
    };
    // The battles are a player's who has seen the first map's tutorial: they start with the countdown.
    testsupport::storeFirstShowHelp(data());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.script);
        const std::vector<std::string> lines =
            run(c.script, std::string("--start ") + c.start + " --frames " + std::to_string(c.frames));
        EXPECT_EQ(scenes(lines), c.scenes);
        // Of the host calls only the exit: the banner and advertising calls are each screen's own.
        std::vector<std::string> story;
        for (const std::string& entry :
             testsupport::traceStory(lines, watched, {"method", "argument", "panel", "what"}))
            if (entry.rfind("host-call", 0) != 0 || entry.find("CPP_exit") != std::string::npos) story.push_back(entry);
        EXPECT_EQ(story, c.story);
        ASSERT_EQ(events(lines, "run-end").size(), 1u);
        EXPECT_EQ(events(lines, "run-end")[0], "{\"frame\":" + std::to_string(c.endFrame) + ",\"event\":\"run-end\"}");
    }
}

// Each theme's map select, reached through the theme selector: the right arrow pages to the last
// map and is gone there (a tap where it was acts on the map, a closed one), the left arrow pages
// back to the first and is gone there too (the tap starts map 1).
TEST_F(MenuFlowTest, MapSelectsArrowsStopAtEachThemesEnds)
{
    prepareThemes(4);
    for (int theme = 1; theme <= 4; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        std::string script;
        int frame = 10;
        auto line = [&](const std::string& what) { script += std::to_string(frame) + " " + what + "\n"; };
        // Back to the first card whatever the page it opens on, then on to this theme's.
        for (int i = 0; i < 3; ++i, frame += 6) {
            line("down 300 256");
            ++frame;
            line("move 450 256");
            ++frame;
            line("up 600 256");
        }
        for (int i = 1; i < theme; ++i, frame += 6) {
            line("down 600 256");
            ++frame;
            line("move 450 256");
            ++frame;
            line("up 300 256");
        }
        frame += 10;
        line("tap 448 256");
        frame += 80;  // the fade to map select
        for (int i = 0; i < 20; ++i, frame += 4) line("tap 796 256");
        for (int i = 0; i < 20; ++i, frame += 4) line("tap 100 256");
        const fs::path file = dir / "arrows.script";
        std::ofstream(file) << script;
        const std::vector<std::string> lines =
            run(file.string(), "--start themes --frames " + std::to_string(frame + 5));

        ASSERT_EQ(events(lines, "map-select").size(), 1u) << lastRun.output;
        EXPECT_NE(events(lines, "map-select")[0].find("\"theme\":" + std::to_string(theme) + ",\"map\":1,"),
                  std::string::npos)
            << events(lines, "map-select")[0];
        std::vector<int> pages;
        for (int map = 2; map <= 20; ++map) pages.push_back(map);
        for (int map = 19; map >= 1; --map) pages.push_back(map);
        EXPECT_EQ(numbers(events(lines, "map-page"), "map"), pages);
        EXPECT_EQ(numbers(events(lines, "map-locked"), "map"), (std::vector<int>{20}));
        ASSERT_EQ(events(lines, "map-start").size(), 1u);
        EXPECT_NE(events(lines, "map-start")[0].find("\"theme\":" + std::to_string(theme) + ",\"map\":1"),
                  std::string::npos);
    }
}

// Leaving a battle through its pause dialog opens map select on the battle's map, the strip
// standing at its card.
TEST_F(MenuFlowTest, MapSelectOpensOnTheMapOfTheBattleLeft)
{
    prepare(5, 0);
    const std::vector<std::string> lines = run("leave-battle.script", "--start battle:1-4 --frames 360");
    ASSERT_EQ(events(lines, "map-select").size(), 1u) << lastRun.output;
    EXPECT_NE(events(lines, "map-select")[0].find("\"theme\":1,\"map\":4,\"offset\":-2688"), std::string::npos)
        << events(lines, "map-select")[0];
    // The page turns go on from there.
    EXPECT_EQ(numbers(events(lines, "map-page"), "map"), (std::vector<int>{5, 4}));
}

TEST_F(MenuFlowTest, ProgressComesFromTheDataDirectory)
{
    // A new player: map 2 is closed, and a battle on it is refused at the start with one line.
    std::vector<std::string> lines = run("second-map.script", "--start maps --frames 60");
    EXPECT_EQ(numbers(events(lines, "map-locked"), "map"), (std::vector<int>{2}));
    testsupport::HostRun refused =
        testsupport::runHost("--headless --frames 5 --start battle:1-2 --data-dir " + data().string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(std::count(refused.output.begin(), refused.output.end(), '\n'), 1) << refused.output;
    EXPECT_NE(refused.output.find("battle:1-2"), std::string::npos) << refused.output;

    // Map 1 won: map 2 is open on map select and starts from it and from --start.
    prepare(2, 0);
    lines = run("second-map.script", "--start maps --frames 60");
    EXPECT_TRUE(events(lines, "map-locked").empty());
    ASSERT_EQ(events(lines, "map-start").size(), 1u);
    EXPECT_NE(events(lines, "map-start")[0].find("\"theme\":1,\"map\":2"), std::string::npos);
    lines = run("", "--start battle:1-2 --frames 5");
    EXPECT_EQ(events(lines, "scene").size(), 1u);
}

TEST_F(MenuFlowTest, TheSwitchesAreKeptForTheNextRun)
{
    std::vector<std::string> lines = run("switches-off.script", "--start menu --frames 30");
    EXPECT_NE(events(lines, "sound-switch").at(0).find("\"sound\":false"), std::string::npos);
    EXPECT_NE(events(lines, "music-switch").at(0).find("\"music\":false"), std::string::npos);

    // The next run's menu plays no music, and its play button makes no sound.
    lines = run("play.script", "--start menu --frames 30");
    for (const std::string& line : events(lines, "music")) EXPECT_EQ(line.find("\"play\""), std::string::npos) << line;
    for (const std::string& line : events(lines, "sound")) EXPECT_EQ(line.find("\"play\""), std::string::npos) << line;
    EXPECT_EQ(scenes(lines), (std::vector<std::string>{"LayerWelcome", "LayerThemeSelect"}));
}

}  // namespace
