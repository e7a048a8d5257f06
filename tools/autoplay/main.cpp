// vantrobel-autoplay: plays levels headless through the player's own taps, as fast as the machine
// goes, and reports each battle as one JSON line.
//
//   vantrobel-autoplay --theme T --level L [--strategy S] [--seed N] [--frame-limit F] [--assets DIR]
//   vantrobel-autoplay --all [--strategy S,...] [--seeds LIST|N] [--out DIR] [--jobs J] [--assets DIR]
//   vantrobel-autoplay --campaign [--strategy S] [--seeds LIST|N] [--out DIR] [--jobs J] [--assets DIR]
#include "AutoplayOptions.h"
#include "BattleRun.h"
#include "BattleSession.h"
#include "Campaign.h"
#include "PlayAll.h"
#include "ScratchFolder.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<autoplay::AutoplayOptions> options = autoplay::parseAutoplayOptions(arguments, error);
    if (!options) {
        std::fprintf(stderr, "vantrobel-autoplay: %s\n%s", error.c_str(), autoplay::autoplayUsage());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(autoplay::autoplayUsage(), stdout);
        return 0;
    }
    if (options->all) return autoplay::playAllMaps(*options, argv[0]);
    if (options->campaignSeed) return autoplay::playOneCampaign(*options, *options->campaignSeed);
    if (options->campaign) return autoplay::playCampaigns(*options, argv[0]);

    // The saves of the battle go to a folder of its own, gone when the program ends (after the
    // game's last save at exit).
    const std::string scratch = autoplay::makeScratchFolder(error);
    if (scratch.empty()) {
        std::fprintf(stderr, "vantrobel-autoplay: %s\n", error.c_str());
        return 1;
    }
    // --assets may hold only the files being tried; every other one comes from the built root.
    autoplay::BattleSession::useAssets(autoplay::assetLayers(*options));
    const autoplay::RunResult result = autoplay::playBattle(options->run, scratch);
    std::printf("%s\n", autoplay::resultLine(options->run, result).c_str());
    std::fflush(stdout);
    if (!result.error.empty()) {
        std::fprintf(stderr, "vantrobel-autoplay: %s\n", result.error.c_str());
        return 1;
    }
    if (result.timedOut) {
        std::fprintf(stderr, "vantrobel-autoplay: map %d-%d seed %ld ran past %llu frames\n", options->run.theme,
                     options->run.level, options->run.seed, static_cast<unsigned long long>(options->run.frameLimit));
        return 1;
    }
    return 0;
}
