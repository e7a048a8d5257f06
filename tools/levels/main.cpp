// vantrobel-levels: writes the maps from their sources, checks levels, and draws their pictures.
//
//   vantrobel-levels build --out ROOT SOURCE...        write subject/subjectT/tmx/mapM.tmx under ROOT
//   vantrobel-levels check [--assets ROOT] [FILE...]   check the named TMX files, or every level of ROOT
//   vantrobel-levels previews [--assets ROOT]          draw the map-select cards into ROOT
//   vantrobel-levels render [--assets ROOT] [--tiles] T-L OUT.png
//                                                      draw one level as the battle shows it
#include "LevelCheck.h"
#include "LevelKinds.h"
#include "MapRender.h"
#include "MapSource.h"
#include "TmxWriter.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Returns 2, where a failed command returns 1, so callers can tell a wrong command line from a
// fault and simply return this result.
int usage()
{
    std::fputs(
        "usage: vantrobel-levels build --out ROOT SOURCE...\n"
        "       vantrobel-levels check [--assets ROOT] [FILE.tmx...]\n"
        "       vantrobel-levels previews [--assets ROOT]\n"
        "       vantrobel-levels render [--assets ROOT] [--tiles] T-L OUT.png\n",
        stderr);
    return 2;
}

// An empty name stays empty; adding a slash would turn it into the root of the file system.
std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Stops at the first source or map that fails. Files written before that stay in place.
int build(const std::string& out, const std::vector<std::string>& sources)
{
    for (const std::string& source : sources) {
        std::ifstream in(source);
        if (!in) {
            std::fprintf(stderr, "vantrobel-levels: cannot read %s\n", source.c_str());
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        const std::vector<levels::MapPlan> plans = levels::parseMapSource(text.str(), source, error);
        // The parser signals a fault by an empty list, so its `error` is read only here.
        if (plans.empty()) {
            std::fprintf(stderr, "vantrobel-levels: %s\n", error.c_str());
            return 1;
        }
        for (const levels::MapPlan& plan : plans) {
            const std::string tmx = levels::writeTmx(plan, error);
            if (tmx.empty()) {
                std::fprintf(stderr, "vantrobel-levels: %s: %s\n", source.c_str(), error.c_str());
                return 1;
            }
            // Has to agree with LevelFiles::tmx and the shape in levelFilesOfPath, or the check
            // would not find the maps written here.
            const fs::path target = fs::path(out) / ("subject/subject" + std::to_string(plan.theme)) / "tmx" /
                                    ("map" + std::to_string(plan.map) + ".tmx");
            // The result is not examined: if the folder could not be made, the write below fails
            // and ends the build.
            std::error_code ignored;
            fs::create_directories(target.parent_path(), ignored);
            // Written only when it changed, so that a rebuild leaves the later steps alone.
            std::ifstream old(target);
            std::ostringstream oldText;
            oldText << old.rdbuf();
            // A target that does not exist yet leaves `old` in a failed state, so it goes on to be
            // written.
            if (old && oldText.str() == tmx) continue;
            // Closed first, so that the file is not held open by this process while it is
            // replaced.
            old.close();
            if (!platform::FileUtils::getInstance().writeFileAtomically(target.string(), tmx)) return 1;
        }
    }
    return 0;
}

// Faults go to standard output, one per line, and the closing count to standard error, so the list
// can be piped on its own. The result is 0 only when no fault was found.
int check(const std::string& root, const std::vector<std::string>& files)
{
    std::vector<levels::LevelFiles> levelsToCheck;
    if (files.empty()) {
        // One line for a root that is not there, rather than one for each file it would hold.
        std::error_code ignored;
        if (!fs::is_directory(root, ignored)) {
            std::printf("%s: there is no such asset folder\n", root.c_str());
            return 1;
        }
        // With no file named, all 4 x 20 = 80 levels are checked, and one that lacks its files
        // shows up as faults.
        for (int theme = 1; theme <= levels::kThemes; ++theme)
            for (int map = 1; map <= levels::kMapsPerTheme; ++map) levelsToCheck.push_back({root, theme, map});
    }
    for (const std::string& file : files) {
        levels::LevelFiles level;
        // Made absolute so that a bare "map3.tmx", named from inside its own tmx folder, still
        // shows the folders the shape asks for. The level's asset root then comes from this path,
        // not from --assets.
        std::string absolute = fs::absolute(file).lexically_normal().string();
        if (!levels::levelFilesOfPath(absolute, level)) {
            std::printf("%s: not a level map (subject/subjectT/tmx/mapM.tmx)\n", file.c_str());
            return 1;
        }
        levelsToCheck.push_back(level);
    }
    int faults = 0;
    for (const levels::LevelFiles& level : levelsToCheck) {
        for (const std::string& fault : levels::checkLevel(level)) {
            std::printf("%s\n", fault.c_str());
            ++faults;
        }
        // Lets go of the pooled objects after each level, so they do not pile up over a whole run.
        platform::AutoreleasePool::shared().drain();
    }
    std::fprintf(stderr, "vantrobel-levels: %zu levels checked, %d faults\n", levelsToCheck.size(), faults);
    return faults == 0 ? 0 : 1;
}

int previews()
{
    std::string error;
    for (int theme = 1; theme <= levels::kThemes; ++theme) {
        // Relies on main having set the asset root before the command runs.
        const fs::path folder = fs::path(platform::FileUtils::getInstance().getAssetRoot()) /
                                ("subject/subject" + std::to_string(theme)) / "selectmap";
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        for (int map = 1; map <= levels::kMapsPerTheme; ++map) {
            const std::string png = (folder / ("selectmap" + std::to_string(map) + ".png")).string();
            if (!levels::writeMapCard(theme, map, png, error)) {
                std::fprintf(stderr, "vantrobel-levels: %s\n", error.c_str());
                return 1;
            }
        }
    }
    return 0;
}

int render(const std::string& level, const std::string& png, bool tilesOnly)
{
    int theme = 0, map = 0;
    char dash = 0;
    std::istringstream in(level);
    // "2-15" is read as theme 2, the dash and map 15. The numbers are not checked against the
    // shipped themes and maps here.
    if (!(in >> theme >> dash >> map) || dash != '-') return usage();
    std::string error;
    auto image = tilesOnly
                     ? levels::renderTileLayers(
                           "subject/subject" + std::to_string(theme) + "/tmx/map" + std::to_string(map) + ".tmx", error)
                     : levels::renderLevel(theme, map, true, error);
    if (!image || !image->savePng(png)) {
        // An empty `error` means the picture was drawn and only saving it failed, since savePng
        // gives no reason of its own.
        std::fprintf(stderr, "vantrobel-levels: %s\n", error.empty() ? ("cannot write " + png).c_str() : error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    const std::string command = args.front();
    std::string root = VANTROBEL_DEFAULT_ASSET_ROOT, out;
    bool tiles = false;
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // An option standing last has no value, so it fails this test and ends in the usage text
        // through the "--" branch below.
        if ((args[i] == "--assets" || args[i] == "--out") && i + 1 < args.size()) {
            std::string& target = args[i] == "--out" ? out : root;
            // Stepping `i` here keeps the value from being read again as a positional argument.
            target = args[++i];
        } else if (args[i] == "--tiles") {
            tiles = true;
        } else if (args[i].rfind("--", 0) == 0) {
            return usage();
        } else {
            rest.push_back(args[i]);
        }
    }
    // LevelFiles builds its paths by plain concatenation, so the root needs its trailing slash.
    // This also applies to the default root when --assets is not given.
    root = withSlash(fs::absolute(root).lexically_normal().string());
    platform::FileUtils::getInstance().setAssetRoot(root);
    // Writes under --out alone; the asset root plays no part in the target paths.
    if (command == "build") return out.empty() || rest.empty() ? usage() : build(out, rest);
    if (command == "check") return check(root, rest);
    if (command == "previews") return rest.empty() ? previews() : usage();
    if (command == "render") return rest.size() == 2 ? render(rest[0], rest[1], tiles) : usage();
    return usage();
}
