// Reading the autoplayer's command line.
#include "AutoplayOptions.h"

#include "Strategy.h"

#include <cerrno>
#include <cstdlib>

namespace autoplay {

namespace {

// Reads all of `text` as a base-10 number from `low` to `high`, both included. `value` may be
// overwritten even when the result is false, so callers use it only after true. "12x" fails
// because parsing stops at the x, short of the terminator.
bool readWhole(const std::string& text, long long low, long long high, long long& value)
{
    // strtoll reports no error for an empty string: it gives 0 with `end` on the terminator, which
    // would pass as a valid 0 wherever `low` allows it.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so a value left by an earlier call would
    // make a good number fail.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}

// Splits at every comma and keeps empty pieces: "4,,9" gives "4", "" and "9", and "7," gives "7"
// and "". The result has at least one element, even for an empty text, which is why the --strategy
// branch may call front() on it.
std::vector<std::string> splitAtCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // Without a further comma the length is npos, so substr takes the rest of the text.
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return parts;
        from = comma + 1;
    }
}

}  // namespace

// A comma decides the meaning: "5" is a count and gives seeds 1 to 5, while "5," is a list holding
// only seed 5. Order and duplicates in a list are kept. One bad piece rejects the whole text.
std::optional<std::vector<long>> parseSeedList(const std::string& text)
{
    long long number = 0;
    std::vector<long> seeds;
    if (text.find(',') == std::string::npos) {
        if (!readWhole(text, 1, 10000, number)) return std::nullopt;
        for (long seed = 1; seed <= number; ++seed) seeds.push_back(seed);
        return seeds;
    }
    for (const std::string& part : splitAtCommas(text)) {
        if (part.empty()) continue;  // "7," is the list holding 7
        // Seed 0 is allowed in a list, though a count starts at 1. The upper bound is the largest
        // 32-bit signed value, so the cast to long below loses nothing even where long has 32
        // bits.
        if (!readWhole(part, 0, 2147483647LL, number)) return std::nullopt;
        seeds.push_back(static_cast<long>(number));
    }
    // A text of commas alone, such as ",", passes the loop without adding a seed and is refused
    // here.
    if (seeds.empty()) return std::nullopt;
    return seeds;
}

// The order is the search priority: the folders given with --assets come first, as typed, and the
// built root goes last so that it serves only the files they lack.
std::vector<std::string> assetLayers(const AutoplayOptions& options)
{
    std::vector<std::string> layers = options.assets;
    layers.push_back(VANTROBEL_DEFAULT_ASSET_ROOT);
    return layers;
}

// The defaults quoted in this text (seeds 1,2,3, greedy,human, 4 jobs, autoplay-report) are
// written out by hand; they repeat the initial values in AutoplayOptions and must change together
// with them.
const char* autoplayUsage()
{
    return "usage: vantrobel-autoplay --theme T --level L [--strategy S] [--seed N] [--frame-limit F]\n"
           "                          [--no-props] [--assets DIR]... [--trace FILE]\n"
           "       vantrobel-autoplay --all [--strategy S,...] [--seeds LIST|N] [--no-props] [--out DIR]\n"
           "                          [--jobs J] [--assets DIR]...\n"
           "       vantrobel-autoplay --campaign [--strategy S] [--seeds LIST|N] [--no-props] [--out DIR]\n"
           "                          [--jobs J] [--assets DIR]...\n"
           "\n"
           "Plays a level headless through the player's taps, as fast as the machine goes, and prints\n"
           "one JSON line for the battle. A battle still running after F frames (default 108000,\n"
           "30 minutes of play) fails, naming the map and the seed. --trace copies the battle's\n"
           "trace (JSON lines) to FILE. --assets DIR may hold only some files (a wave or health\n"
           "file being tuned): every other one comes from the built asset root; given more than\n"
           "once, the first folder that holds a file wins. --no-props empties the save's props\n"
           "before the battle (a new save holds one of each).\n"
           "\n"
           "Strategies:\n"
           "  idle    builds nothing.\n"
           "  greedy  spends its coins at once on the move that adds the most damage on the road per\n"
           "          coin: a turret on the free tile whose reach covers the most road, or an upgrade.\n"
           "          It learns from the battle's trace what each kind really deals, and tries every\n"
           "          kind the level offers once four turrets stand. Once the road is covered it\n"
           "          focuses the turrets on the obstacle that pays most; it heals a hurt crop, and\n"
           "          bombs or freezes enemies near it.\n"
           "  human   a player at a person's pace: a look every 0.5-1 s (seeded jitter), taps at\n"
           "          least 0.25 s apart; greedy's choice from what the screen and the help's\n"
           "          tables show, never an obstacle's hidden turret; only props the save holds.\n"
           "  random  a monkey: random legal taps from its own generator seeded by --seed (build,\n"
           "          upgrade, sell, props, speed, pause and resume, focus taps).\n"
           "\n"
           "--all plays every shipped map with each strategy named (default greedy,human) on the\n"
           "seeds (N: seeds 1..N, or a list such as 4,9,12; default 1,2,3) and with idle (seed 1),\n"
           "J battles at a time (default 4). Per map and strategy it reports the win rate, the\n"
           "least and the median crop, and the headroom: the largest factor on every enemy's\n"
           "health at which the strategy still wins 90 % of the seeds, found by bisection to 5 %\n"
           "(the health files scaled in an asset overlay under DIR/health). It writes\n"
           "DIR/report.jsonl, DIR/report.txt, DIR/curve.png and DIR/kinds.txt (each kind's damage on\n"
           "enemies per coin spent on it; default DIR: autoplay-report).\n"
           "\n"
           "--campaign plays the whole game in one save per seed, as a player would: from 1-1 in\n"
           "order, a lost map again with the next seed up to three attempts, gold from the win\n"
           "dialogs; after each win it keeps 10 gold for each collection map of the theme still\n"
           "shut, buys a collection map with it once the map before is won, and spends what is\n"
           "over on the cheapest prop the save holds none of. It writes DIR/campaign.jsonl and\n"
           "DIR/campaign.txt (the attempts per map).\n";
}

// Walks the arguments once, left to right, then checks the combination after the loop, so the
// order of the options does not matter to those checks. A later option replaces an earlier one of
// the same name, except --assets, which adds up. `error` is set whenever nothing is returned.
std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& arguments, std::string& error)
{
    AutoplayOptions options;
    bool themeGiven = false, levelGiven = false, strategyGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Help returns at once and skips the closing checks, so it needs no --theme or --level. A
        // bad argument standing before it is still reported first.
        if (name == "--help" || name == "-h") {
            options.showHelp = true;
            return options;
        }
        // The options without a value are handled before the test for a following argument;
        // otherwise a closing "--all" would be told that it needs a value.
        if (name == "--all" || name == "--campaign" || name == "--no-props") {
            (name == "--all" ? options.all : name == "--campaign" ? options.campaign : options.run.withoutProps) = true;
            continue;
        }
        // This runs before the name is looked up, so a last word is judged by its dashes alone:
        // "foo" is an unknown argument, "--foo" needs a value.
        if (i + 1 >= arguments.size()) {
            error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument " + name;
            return std::nullopt;
        }
        // Moves `i` past the value, whatever it looks like: in "--out --all" the folder is named
        // "--all" and the flag is not set.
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
            options.run.seed = static_cast<long>(number);
        } else if (name == "--frame-limit") {
            // The bound is 2 to the 40th; the LL suffix matters, as shifting a 32-bit int that far
            // is undefined.
            if (!readWhole(value, 1, 1LL << 40, number)) {
                error = "--frame-limit must be a positive whole number, not " + value;
                return std::nullopt;
            }
            options.run.frameLimit = static_cast<std::uint64_t>(number);
        } else if (name == "--strategy") {
            std::vector<std::string> names = splitAtCommas(value);
            // Each strategy is built with seed 0 just to learn whether the name exists, and
            // dropped at once. The one that plays is made in playBattle with the battle's own
            // seed.
            for (const std::string& strategy : names)
                if (!makeStrategy(strategy, 0)) {
                    error = "--strategy must be one of " + std::string(strategyNames()) + ", not " + value;
                    return std::nullopt;
                }
            // A single battle reads the first name from `run`, while --all takes the whole list,
            // so both are filled here before it is known which mode was asked for.
            options.run.strategy = names.front();
            options.strategies = names;
            strategyGiven = true;
        } else if (name == "--seeds") {
            std::optional<std::vector<long>> seeds = parseSeedList(value);
            if (!seeds) {
                error = "--seeds must be a count from 1 to 10000 or a list of seeds with commas, not " + value;
                return std::nullopt;
            }
            options.seeds = *seeds;
        } else if (name == "--campaign-seed") {
            if (!readWhole(value, 0, 2147483647LL, number)) {
                error = "--campaign-seed must be a whole number from 0 to 2147483647, not " + value;
                return std::nullopt;
            }
            // Naming a campaign seed switches campaign mode on by itself, so it needs neither
            // --campaign nor --theme and --level, and it clashes with --all in the check below.
            options.campaign = true;
            options.campaignSeed = static_cast<long>(number);
        } else if (name == "--jobs") {
            if (!readWhole(value, 1, 64, number)) {
                error = "--jobs must be a whole number from 1 to 64, not " + value;
                return std::nullopt;
            }
            options.jobs = static_cast<int>(number);
        } else if (name == "--assets") {
            options.assets.push_back(value);
        } else if (name == "--trace") {
            options.run.traceFile = value;
        } else if (name == "--out") {
            options.outDir = value;
        } else {
            error = "unknown argument " + name;
            return std::nullopt;
        }
    }
    if (options.all && options.campaign) {
        error = "--all and --campaign cannot be played together";
        return std::nullopt;
    }
    if (!options.all && !options.campaign && (!themeGiven || !levelGiven)) {
        error = "--theme and --level name the battle to play (or --all plays every map, --campaign the game)";
        return std::nullopt;
    }
    // `strategies` starts with two names, so its size alone would refuse a plain single battle;
    // `strategyGiven` limits the check to names the user typed.
    if (!options.all && strategyGiven && options.strategies.size() > 1) {
        error = "only --all plays several strategies, not " + std::to_string(options.strategies.size());
        return std::nullopt;
    }
    return options;
}

}  // namespace autoplay
