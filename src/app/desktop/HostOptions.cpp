// Reading the desktop host's command line; every fault names the option and what it expected.
#include "app/desktop/HostOptions.h"

#include "app/WholeNumber.h"

namespace host {

namespace {

bool parseWindowSize(const std::string& text, int& width, int& height)
{
    auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    auto w = app::parseWholeNumber(text.substr(0, cross));
    auto h = app::parseWholeNumber(text.substr(cross + 1));
    if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

}  // namespace

const char* hostUsage()
{
    return "usage: vantrobel [--headless] [--frames N] [--seed S] [--start WHERE] [--script FILE]\n"
           "                 [--trace FILE] [--screenshot FILE.png] [--assets DIR] [--data-dir DIR]\n"
           "                 [--window WxH] [--fullscreen] [--mute] [--trace-memory]\n"
           "  WHERE: loading (default), menu, themes, maps, help, shop (the main menu with the prop shop\n"
           "         open), shop:sell (with the sell shop open), or battle:T-L (theme T, level L)\n"
           "  script lines: FRAME tap X Y | FRAME down X Y | FRAME move X Y | FRAME up X Y |\n"
           "                FRAME key back | FRAME key menu   (design coordinates, 896 x 512)\n"
           "                FRAME key space | FRAME key d     (the desktop's pause and speed keys)\n"
           "                FRAME background | FRAME foreground   (headless: focus lost and back;\n"
           "                the script's frames count on in the background, the game's stand still)\n"
           "  --screenshot: after the last frame, the picture the window showed, read back from it;\n"
           "                headless, the same frame drawn offscreen at the --window size\n"
           "  --frames in a window: the frames run even while another window has the focus\n"
           "  --trace-memory: the trace gets the process's resident and peak memory each time a\n"
           "                  new screen is on stage, and its \"run-end\" line the peak\n"
           "  one game per data directory: a second start on the same one stops with a message\n";
}

ParseResult parseHostOptions(const std::vector<std::string>& arguments)
{
    HostOptions options;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--mute") {
            options.mute = true;
        } else if (argument == "--trace-memory") {
            options.traceMemory = true;
        } else if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--frames") {
            if (!value(text)) return fail("--frames needs a number of frames");
            auto frames = app::parseWholeNumber(text);
            if (!frames || *frames < 1) return fail("--frames needs a whole number of at least 1, not '" + text + "'");
            options.frames = *frames;
        } else if (argument == "--seed") {
            if (!value(text)) return fail("--seed needs a number");
            auto seed = app::parseWholeNumber(text);
            if (!seed) return fail("--seed needs a whole number, not '" + text + "'");
            options.seed = static_cast<long>(*seed);
        } else if (argument == "--start") {
            if (!value(text)) return fail("--start needs a place to start");
            auto start = parseStartPoint(text);
            if (!start) return fail("--start does not know '" + text + "'");
            options.start = *start;
        } else if (argument == "--script") {
            if (!value(options.scriptFile)) return fail("--script needs a file");
        } else if (argument == "--trace") {
            if (!value(options.traceFile)) return fail("--trace needs a file");
        } else if (argument == "--screenshot") {
            if (!value(options.screenshotFile)) return fail("--screenshot needs a file");
            const std::string& file = options.screenshotFile;
            if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0)
                return fail("--screenshot needs a file ending in .png, not '" + file + "'");
        } else if (argument == "--assets") {
            if (!value(options.assetsDir)) return fail("--assets needs a folder");
        } else if (argument == "--data-dir") {
            if (!value(options.dataDir)) return fail("--data-dir needs a folder");
        } else if (argument == "--window") {
            if (!value(text)) return fail("--window needs a size like 1280x720");
            if (!parseWindowSize(text, options.windowWidth, options.windowHeight))
                return fail("--window needs a size like 1280x720 (64 to 16384 each way), not '" + text + "'");
        } else {
            return fail("unknown option '" + argument + "'");
        }
    }
    if (options.headless && options.frames < 0) return fail("--headless needs --frames N, or it would never stop");
    return ParseResult{options, {}};
}

}  // namespace host
