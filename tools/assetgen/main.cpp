// assetgen: draws and synthesises the game's pictures, atlases, strips and sounds into the asset
// root, and writes the manifest of every name it made.
//
//   assetgen --out DIR [--contact-sheet DIR] [--mockup FILE.png] [--data DIR] [--threads N]
//   assetgen --contact-sheet DIR            (draw for review only, write no assets)
//   assetgen --mockup FILE.png              (a battle scene per theme, for review only)
//   assetgen --web-sounds DIR               (only the sounds, at the browser build's lighter bit rates)
//
// --data names the folder of the hand-authored data files the pictures depend on (the turret
// prices); it defaults to the source tree's.
#include "AssetSink.h"
#include "BuildKeys.h"
#include "ContactSheet.h"
#include "Draw.h"
#include "GameTables.h"
#include "Generator.h"
#include "Mockup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

int usage(const char* problem)
{
    std::fprintf(stderr,
                 "assetgen: %s\nusage: assetgen --out DIR [--contact-sheet DIR] [--mockup FILE.png] [--data DIR] "
                 "[--threads N]\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string out;
    std::string sheets;
    std::string mockup;
    std::string webSounds;
    std::string data = VANTROBEL_AUTHORED_DATA;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--out" || arg == "--contact-sheet" || arg == "--threads" || arg == "--mockup" ||
                                arg == "--data" || arg == "--web-sounds";
        if (takesValue && i + 1 >= argc) return usage(("'" + arg + "' needs a value").c_str());
        if (arg == "--out") {
            out = argv[++i];
        } else if (arg == "--contact-sheet") {
            sheets = argv[++i];
        } else if (arg == "--mockup") {
            mockup = argv[++i];
        } else if (arg == "--web-sounds") {
            webSounds = argv[++i];
        } else if (arg == "--data") {
            data = argv[++i];
        } else if (arg == "--threads") {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || n < 1 || n > 256) return usage("--threads needs a number from 1 to 256");
            threads = static_cast<int>(n);
        } else {
            return usage(("unknown argument '" + arg + "'").c_str());
        }
    }
    if (out.empty() && sheets.empty() && mockup.empty() && webSounds.empty()) return usage("nothing to do");
    if (threads < 1) threads = 2;
    platform::TextureKey key;
    for (int part = 0; part < 4; ++part) key.parts[part] = buildkeys::kTextureKey[part];
    if (!webSounds.empty()) {
        // The sounds are synthesised again rather than transcoded: no second loss, the same lengths.
        assetgen::AssetSink sounds(webSounds, key, false);
        std::vector<assetgen::Job> jobs;
        assetgen::addSoundJobs(jobs, assetgen::kWebBitrates);
        assetgen::runJobs(jobs, sounds, threads);
        if (!sounds.ok()) return 1;
        if (out.empty() && sheets.empty() && mockup.empty()) return 0;
    }

    std::string problem;
    if (!assetgen::labelFontIsInstalled(problem)) {
        std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
        return 1;
    }
    assetgen::GameTables tables;
    if (!assetgen::loadGameTables(data, tables, problem)) {
        std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
        return 1;
    }
    if (!mockup.empty() && !assetgen::writeMockup(mockup, tables, threads)) return 1;
    if (out.empty() && sheets.empty()) return 0;
    assetgen::AssetSink sink(out, key, !sheets.empty());
    assetgen::runJobs(assetgen::allJobs(tables), sink, threads);
    if (!out.empty()) sink.writeText("assetgen-manifest.txt", sink.manifest());
    if (!sheets.empty() && !assetgen::writeContactSheets(sink, sheets)) return 1;
    if (!sink.ok()) return 1;
    if (!out.empty()) {
        std::printf("assetgen: %d files written, %d unchanged in %s\n", sink.filesWritten(), sink.filesUnchanged(),
                    out.c_str());
    }
    return 0;
}
