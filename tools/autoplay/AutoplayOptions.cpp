// Reading the autoplayer's command line.
#include "AutoplayOptions.h"

#include "Strategy.h"

#include <cerrno>
#include <cstdlib>

namespace autoplay {

namespace {

// Reads the whole of `text` as a decimal number and accepts it only from `low` to `high`, both
// ends included. "7x" fails because parsing stops at the x, while a sign or leading blanks pass,
// as strtoll allows them. `value` is overwritten even when the result is false, so use it only
// after true.
bool readWhole(const std::string& text, long long low, long long high, long long& value)
{
    // strtoll turns an empty text into 0 with `end` on the terminator, which would pass as a real
    // 0 wherever the range holds it, as the range of --seed does.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an error left by an
    // earlier call would reject a good number.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}

}  // namespace

// The defaults in this text are typed by hand: 108000 repeats RunSettings::frameLimit, 4 repeats
// AutoplayOptions::jobs and autoplay-report repeats outDir. Change them together.
const char* autoplayUsage()
{
    return "usage: vantrobel-autoplay --theme T --level L [--strategy S] [--seed N] [--frame-limit F]\n"
           "                          [--assets DIR] [--trace FILE]\n"
           "       vantrobel-autoplay --all [--out DIR] [--jobs J] [--assets DIR]\n"
           "\n"
           "Plays a level headless through the player's taps, as fast as the machine goes, and prints\n"
           "one JSON line for the battle. A battle still running after F frames (default 108000,\n"
           "30 minutes of play) fails, naming the map and the seed. --trace copies the battle's\n"
           "trace (JSON lines) to FILE. --assets DIR may hold only some files (a wave or health\n"
           "file being tuned): every other one comes from the built asset root.\n"
           "\n"
           "Strategies:\n"
           "  idle    builds nothing.\n"
           "  greedy  spends its coins at once on the move that adds the most damage on the road per\n"
           "          coin: a turret on the free tile whose reach covers the most road, or an upgrade.\n"
           "          It learns from the battle's trace what each kind really deals, and tries every\n"
           "          kind the level offers once four turrets stand. Once the road is covered it\n"
           "          focuses the turrets on the obstacle that pays most; it heals a hurt crop, and\n"
           "          bombs or freezes enemies near it.\n"
           "  random  a monkey: random legal taps from its own generator seeded by --seed (build,\n"
           "          upgrade, sell, props, speed, pause and resume, focus taps).\n"
           "\n"
           "--all plays every shipped map with greedy (seeds 1, 2, 3) and idle (seed 1), J battles at\n"
           "a time (default 4), and writes DIR/report.jsonl, DIR/report.txt and DIR/curve.png\n"
           "(default DIR: autoplay-report).\n";
}

// Walks the list once, first trying the flags that stand alone and then reading a name with its
// value. The first argument it cannot take ends the parse with `error` set. An option given twice
// keeps its last value. The list must not hold the program's name, since index 0 is already read
// as an option.
std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& arguments, std::string& error)
{
    AutoplayOptions options;
    bool themeGiven = false, levelGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Returns at once, so arguments after --help are not checked and no map is required; a bad
        // argument before it still fails. The caller must look at showHelp before it plays
        // anything.
        if (name == "--help" || name == "-h") {
            options.showHelp = true;
            return options;
        }
        // Takes no value, so it has to be handled before the check for a following argument;
        // otherwise --all could not stand last.
        if (name == "--all") {
            options.all = true;
            continue;
        }
        // Here the last argument has nothing after it. One that starts with "--" is told it needs
        // a value, even if the name is unknown; a bare word is called unknown.
        if (i + 1 >= arguments.size()) {
            error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument " + name;
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like, so "--seed -5" reaches the range
        // check instead of being read as another option.
        const std::string& value = arguments[++i];
        long long number = 0;
        if (name == "--theme" || name == "--level") {
            if (!readWhole(value, 1, 99, number)) {
                error = name + " must be a whole number from 1 to 99, not " + value;
                return std::nullopt;
            }
            (name == "--theme" ? options.run.theme : options.run.level) = static_cast<int>(number);
            (name == "--theme" ? themeGiven : levelGiven) = true;
        } else if (name == "--seed") {
            if (!readWhole(value, 0, 2147483647LL, number)) {
                error = "--seed must be a whole number from 0 to 2147483647, not " + value;
                return std::nullopt;
            }
            // The upper bound above is 2^31 - 1, so the seed fits a long even where that has 32
            // bits.
            options.run.seed = static_cast<long>(number);
        } else if (name == "--frame-limit") {
            if (!readWhole(value, 1, 1LL << 40, number)) {
                error = "--frame-limit must be a positive whole number, not " + value;
                return std::nullopt;
            }
            // The check has ruled out negative numbers, which this cast would turn into enormous
            // limits.
            options.run.frameLimit = static_cast<std::uint64_t>(number);
        } else if (name == "--strategy") {
            // Builds a strategy only to learn whether the name is known, then drops it; playBattle
            // makes the one that plays, with the real seed.
            if (!makeStrategy(value, 0)) {
                error = "--strategy must be one of " + std::string(strategyNames()) + ", not " + value;
                return std::nullopt;
            }
            options.run.strategy = value;
        } else if (name == "--jobs") {
            if (!readWhole(value, 1, 64, number)) {
                error = "--jobs must be a whole number from 1 to 64, not " + value;
                return std::nullopt;
            }
            options.jobs = static_cast<int>(number);
        } else if (name == "--assets") {
            options.assets = value;
        } else if (name == "--trace") {
            options.run.traceFile = value;
        } else if (name == "--out") {
            options.outDir = value;
        } else {
            error = "unknown argument " + name;
            return std::nullopt;
        }
    }
    // RunSettings already defaults to theme 1 and level 1, so the numbers cannot show what was
    // typed. The two flags can: "--theme 1" alone is refused.
    if (!options.all && (!themeGiven || !levelGiven)) {
        error = "--theme and --level name the battle to play (or --all plays every map)";
        return std::nullopt;
    }
    return options;
}

}  // namespace autoplay
