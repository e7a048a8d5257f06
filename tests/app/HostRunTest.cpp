// The real host binary, run headless with a script: what it writes to the trace and how it exits.
#include "platform/render/PixelImage.h"
#include "support/TempFolder.h"
#include "support/HostProcess.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testsupport::readLines;
using RunResult = testsupport::HostRun;

RunResult runHost(const std::string& arguments) { return testsupport::runHost(arguments); }

class HostRunTest : public ::testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    testsupport::TempFolder folder{"host"};
    fs::path dir = folder.path();
};

TEST_F(HostRunTest, AScriptedTapReachesTheSceneAndTheTrace)
{
    fs::path script = write("script.txt", "2 down 10 10\n3 up 10 10\n5 tap 187 282\n");
    fs::path trace = dir / "trace.jsonl";
    // The main menu's play button, tapped on frame 5, opens the theme selector on that frame.
    RunResult run = runHost("--headless --frames 12 --seed 1 --start menu --data-dir " + (dir / "data").string() +
                            " --script " + script.string() + " --trace " + trace.string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> lines = readLines(trace);
    std::vector<std::string> touches;
    bool buttonPressed = false;
    for (const std::string& line : lines) {
        if (line.find("\"event\":\"touch\"") != std::string::npos) touches.push_back(line);
        if (line.find("\"event\":\"scene\",\"name\":\"LayerThemeSelect\"") != std::string::npos) {
            buttonPressed = true;
            EXPECT_NE(line.find("\"frame\":5,"), std::string::npos) << line;
        }
    }
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0], R"({"frame":2,"event":"touch","phase":"began","id":0,"x":10,"y":10})");
    EXPECT_EQ(touches[3], R"({"frame":5,"event":"touch","phase":"ended","id":0,"x":187,"y":282})");
    EXPECT_TRUE(buttonPressed);
}

// The trace names the generator state the run starts from, so a seed that is lost on the way (the
// time of day used instead, or a fixed state) shows as a difference.
TEST_F(HostRunTest, TheSameScriptAndSeedGiveTheSameTraceAndAnotherSeedAnother)
{
    fs::path script = write("script.txt", "3 tap 448 256\n4 key back\n");
    auto traceOf = [&](long seed, const std::string& name) {
        std::string arguments = "--headless --frames 8 --seed " + std::to_string(seed) + " --data-dir " +
                                (dir / ("data-" + name)).string() + " --script " + script.string() + " --trace " +
                                (dir / name).string();
        EXPECT_EQ(runHost(arguments).status, 0) << arguments;
        return readLines(dir / name);
    };
    const std::vector<std::string> first = traceOf(7, "a.jsonl");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(traceOf(7, "b.jsonl"), first);
    EXPECT_NE(traceOf(8, "c.jsonl"), first);
    EXPECT_EQ(first.front(), R"({"frame":0,"event":"start","seed":7,"random":"0x00000007330e"})");
}

// The size of the screen a full-screen window covers, or nothing without a display.
std::optional<platform::Size> displaySize()
{
    if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    SDL_DisplayMode mode{};
    bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known) return std::nullopt;
    return platform::Size{float(mode.w), float(mode.h)};
}

// After a window run the screenshot is what the window showed: the window's own size and fit,
// a full screen included, not a second drawing at the --window size.
TEST_F(HostRunTest, AWindowRunsScreenshotIsTheWindowsPicture)
{
    std::optional<platform::Size> display = displaySize();
    if (!display) GTEST_SKIP() << "no display; run under xvfb-run to open a window";
    struct Case {
        const char* what;
        std::string options;
        platform::Size size;
        bool barsAboveAndBelow;
    };
    const Case cases[] = {
        {"a 4:3 window", "--window 640x480", {640, 480}, true},
        {"full screen", "--window 640x480 --fullscreen", *display, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path shot = dir / "shot.png";
        fs::remove(shot);
        // SDL's software renderer: the same picture on every machine, GPU or none.
        RunResult run =
            testsupport::runHost("--frames 20 --mute --seed 1 --start menu " + c.options + " --data-dir " +
                                     (dir / "data").string() + " --screenshot " + shot.string(),
                                 std::string("SDL_RENDER_DRIVER=software ") + testsupport::kWindowEnvironment);
        ASSERT_EQ(run.status, 0) << run.output;
        std::string bytes = testsupport::readFile(shot);
        std::string error;
        auto picture = platform::PixelImage::decode(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->width(), int(c.size.width));
        EXPECT_EQ(picture->height(), int(c.size.height));
        // The main menu's sky in the middle; black bars only where the design area does not fill
        // the window.
        const platform::Color4B middle = picture->pixel(picture->width() / 2, picture->height() / 2);
        EXPECT_GT(middle.b, 200);
        EXPECT_GT(middle.g, 200);
        const platform::Color4B top = picture->pixel(picture->width() / 2, 2);
        EXPECT_EQ(top.r == 0 && top.g == 0 && top.b == 0, c.barsAboveAndBelow) << int(top.r);
    }
}

struct BadRun {
    const char* arguments;
    const char* firstLine;
};

// Names the case by its arguments in the test list.
void PrintTo(const BadRun& run, std::ostream* out) { *out << '"' << run.arguments << '"'; }

class HostRunFaults : public HostRunTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(HostRunFaults, ExitWithStatusTwoAndTheUsage)
{
    RunResult run = runHost(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    std::string firstLine = run.output.substr(0, run.output.find('\n'));
    EXPECT_EQ(firstLine, GetParam().firstLine);
    EXPECT_NE(run.output.find("usage: vantrobel"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostRunFaults,
    ::testing::Values(BadRun{"--frames x", "vantrobel: --frames needs a whole number of at least 1, not 'x'"},
                      BadRun{"--headless --frames 2 --script /nonexistent/script.txt",
                             "vantrobel: cannot read the script file /nonexistent/script.txt"},
                      BadRun{"--wat", "vantrobel: unknown option '--wat'"},
                      BadRun{"--headless --frames 2 --script /tmp", "vantrobel: the script file /tmp is a folder"},
                      BadRun{"--headless --frames 2 --assets /nonexistent/assets",
                             "vantrobel: no asset folder at /nonexistent/assets"}));

// Scripts that a reader without a cap would hang on or read until memory runs out: refused with
// one line and the usage before anything starts.
TEST_F(HostRunTest, ScriptsThatAreNoRegularFileOrTooLargeAreRefused)
{
    const fs::path fifo = dir / "script.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path sparse = dir / "huge.script";
    std::ofstream(sparse).close();
    fs::resize_file(sparse, std::uintmax_t(1) << 30);  // 1 GB of holes: nothing on disk
    const fs::path justOverTheCap = write("over.script", std::string(8 * 1024 * 1024 + 1, '\n'));
    struct Case {
        std::string script;
        std::string line;
    };
    const Case cases[] = {
        {"/dev/zero", "the script file /dev/zero is not a regular file"},
        {fifo.string(), "the script file " + fifo.string() + " is not a regular file"},
        {sparse.string(), "the script file " + sparse.string() + " is larger than 8 MB"},
        {justOverTheCap.string(), "the script file " + justOverTheCap.string() + " is larger than 8 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        RunResult run = runHost("--headless --frames 2 --data-dir " + (dir / "data").string() + " --script " + c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "vantrobel: " + c.line);
        EXPECT_NE(run.output.find("usage: vantrobel"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dir / "data" / "vantrobel.lock")) << "refused before the data directory is taken";
}

TEST_F(HostRunTest, ATraceThatDoesNotReachItsFileFailsTheRunWithOneLine)
{
    RunResult run = runHost("--headless --frames 30 --seed 1 --start menu --data-dir " + (dir / "data").string() +
                            " --trace /dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "vantrobel: cannot write the trace file /dev/full\n");
}

// An installed game whose asset folder went missing: it says so and stops, instead of showing a
// loading screen that never loads.
TEST_F(HostRunTest, WithoutItsAssetFolderTheGameSaysSoAndStops)
{
    const fs::path lonely = dir / "bin" / "vantrobel";
    fs::create_directories(lonely.parent_path());
    fs::copy_file(testsupport::hostBinary(), lonely);
    RunResult run = testsupport::runProgram(lonely.string(), "--headless --frames 5 --data-dir " + (dir / "data").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(run.output.rfind("vantrobel: no asset folder at " + dir.string(), 0), 0u) << run.output;
}

}  // namespace
