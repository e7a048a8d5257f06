/*
 * Builds the web asset root from the desktop one. writeWebRoot lists the desktop files, lets
 * several threads work out the web bytes of each through makeOne, then goes on alone in name
 * order: it counts, writes each distinct content once and records the duplicates as shared names.
 * Only after the writes does it delete what the web root holds beyond them. The web root must
 * therefore be a directory of its own, holding nothing that has to survive a run.
 */
#include "WebAssetRoot.h"

#include "LighterPicture.h"

#include "platform/files/SharedFiles.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace webassets {

namespace fs = std::filesystem;

namespace {

// Nothing comes back when the file cannot be opened or read; an empty file gives an empty vector
// instead.
std::optional<std::vector<std::uint8_t>> readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Leaves a file that already holds these bytes alone, so that the page is linked again only when
// something in it changed.
bool writeIfChanged(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    if (auto old = readFile(path); old && *old == bytes) return true;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The bytes go to a neighbour of the target first, so the rename stays within one directory
    // and the target never holds half a file.
    const fs::path temporary = path.string() + ".part";
    {
        // The inner scope closes the stream before the rename, and the flush brings write errors
        // to light while the old file is still in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    fs::rename(temporary, path, error);
    return !error;
}

// What the page never reads: the desktop launcher's icons, the install icons the site takes from
// the desktop root itself, and the generator's list of what it made.
bool onlyForTheDesktop(const std::string& name)
{
    return name.rfind("icons/", 0) == 0 || name.rfind("web/", 0) == 0 || name == "assetgen-manifest.txt";
}

// The match is case-sensitive, so a name ending in .PNG is copied unchanged.
bool isPicture(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0; }

// Names are relative to root with forward slashes. A root that does not exist gives an empty list,
// as the iterator reports through error instead of throwing. Sorting removes the dependence on
// directory order.
std::vector<std::string> filesBelow(const fs::path& root)
{
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file()) names.push_back(fs::relative(it->path(), root).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The outcome for one name, filled by a worker and read after the joins. A problem does not mean
// there are no bytes: a picture that failed to decode carries both.
struct Made {
    std::vector<std::uint8_t> bytes;
    bool picture = false, paletted = false, soundReplaced = false;
    PictureDifference difference;
    std::string problem;
};

// A file of the same name under webSounds wins, whatever its type, and the desktop file is then
// not opened. Pictures go through lighterPicture; the rest is passed on as it is.
Made makeOne(const WebRootOptions& options, const std::string& name)
{
    Made made;
    if (!options.webSounds.empty()) {
        if (auto sound = readFile(fs::path(options.webSounds) / name)) {
            made.bytes = std::move(*sound);
            made.soundReplaced = true;
            return made;
        }
    }
    auto bytes = readFile(fs::path(options.desktopRoot) / name);
    if (!bytes) {
        made.problem = "cannot read " + name;
        return made;
    }
    if (!isPicture(name)) {
        made.bytes = std::move(*bytes);
        return made;
    }
    made.picture = true;
    LighterPicture lighter = lighterPicture(*bytes, options.key, options.limits);
    made.paletted = lighter.paletted;
    made.difference = lighter.difference;
    made.bytes = std::move(lighter.bytes);
    if (!lighter.problem.empty()) made.problem = name + ": kept as it is (" + lighter.problem + ")";
    return made;
}

}  // namespace

WebRootReport writeWebRoot(const WebRootOptions& options)
{
    WebRootReport report;
    std::vector<std::string> names = filesBelow(options.desktopRoot);
    std::erase_if(names, onlyForTheDesktop);
    std::vector<Made> made(names.size());
    // Each index is handed out once, so every thread writes only its own elements of made. The
    // vector has its full size before the threads start and needs no lock.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < names.size(); i = next++) made[i] = makeOne(options, names[i]);
    };
    std::vector<std::thread> workers;
    // SDL keeps each thread's error text in storage of its own, which it frees only for threads it
    // started itself: the workers hand theirs back before they end.
    for (int t = 1; t < options.threads; ++t) workers.emplace_back([&work] {
        work();
        SDL_TLSCleanup();
    });
    work();
    for (std::thread& worker : workers) worker.join();

    // In name order, so that the same root always keeps the same copy.
    std::map<std::vector<std::uint8_t>, std::string> keptByBytes;
    std::vector<platform::SharedFile> shared;
    // The list's own name is in from the start, or the clean-up at the end would delete the list
    // just written.
    std::set<std::string> written{platform::kSharedFilesList};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        // The list is generated below, so one found in the desktop root is not copied.
        if (name == platform::kSharedFilesList) continue;
        Made& one = made[i];
        if (!one.problem.empty()) report.problems.push_back(one.problem);
        // This is a file that could not be read. Its name stays out of written, so the clean-up
        // also removes a copy from an earlier run.
        if (one.bytes.empty() && !one.problem.empty() && !one.picture) continue;
        ++report.files;
        report.pictures += one.picture;
        report.picturesPaletted += one.paletted;
        report.soundsReplaced += one.soundReplaced;
        std::error_code error;
        const std::uintmax_t desktopSize = fs::file_size(fs::path(options.desktopRoot) / name, error);
        report.desktopBytes += error ? 0 : desktopSize;
        if (one.picture) {
            char line[512];
            std::snprintf(line, sizeof line, "%s %s max-error %d psnr %.1f dB worst-block %.1f dB, %ju -> %zu bytes",
                          name.c_str(), one.paletted ? "palette" : "kept", one.difference.maxChannelError,
                          one.difference.psnrDecibels, one.difference.worstBlockPsnrDecibels, desktopSize,
                          one.bytes.size());
            report.pictureLines.push_back(line);
        }
        // The first name with given bytes keeps the file. If a.ogg and b.ogg are equal, b.ogg is
        // only listed as sharing a.ogg, and a b.ogg left by an earlier run is removed below.
        auto [kept, first] = keptByBytes.emplace(one.bytes, name);
        if (!first) {
            shared.push_back({name, kept->second});
            ++report.sharedFiles;
            continue;
        }
        report.webBytes += one.bytes.size();
        // Entered before the write is tried, so a failed write leaves the previous copy in place.
        written.insert(name);
        if (!writeIfChanged(fs::path(options.webRoot) / name, one.bytes))
            report.problems.push_back("cannot write " + (fs::path(options.webRoot) / name).string());
    }
    const std::string list = platform::formatSharedFiles(shared);
    if (!writeIfChanged(fs::path(options.webRoot) / platform::kSharedFilesList,
                        std::vector<std::uint8_t>(list.begin(), list.end())))
        report.problems.push_back(std::string("cannot write the list ") + platform::kSharedFilesList);
    // The names are collected in full before the first removal. Only files go; directories emptied
    // by this stay.
    for (const std::string& old : filesBelow(options.webRoot)) {
        std::error_code error;
        if (!written.count(old)) fs::remove(fs::path(options.webRoot) / old, error);
    }
    return report;
}

}  // namespace webassets
