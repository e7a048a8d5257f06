// vantrobel-webassets DESKTOP_ROOT WEB_ROOT [--web-sounds DIR] [--threads N]: the browser build's
// asset root, made from the desktop build's (see WebAssetRoot.h), with a line on what it saved;
// WEB_ROOT/../web-pictures.txt tells for each picture whether it took its palette form, and why not.
#include "BuildKeys.h"
#include "WebAssetRoot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Prints the problem and the usage to stderr and hands back 2, so a caller can stop with `return
// usage(...)`; 1 is kept for a run that found no files.
int usage(const std::string& problem)
{
    std::fprintf(stderr,
                 "vantrobel-webassets: %s\nusage: vantrobel-webassets DESKTOP_ROOT WEB_ROOT "
                 "[--web-sounds DIR] [--threads N]\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    webassets::WebRootOptions options;
    // hardware_concurrency() may return 0 when the count is unknown, so the default is held to at
    // least 1.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> roots;
    // Options and roots may come in any order; only the order of the two roots between themselves
    // counts.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--web-sounds" || arg == "--threads") {
            if (i + 1 >= argc) return usage("'" + arg + "' needs a value");
            // Takes the next argument whatever it looks like and moves i past it, so the value is
            // not read again as a root or an option.
            const std::string value = argv[++i];
            if (arg == "--web-sounds") {
                options.webSounds = value;
            } else {
                char* end = nullptr;
                const long n = std::strtol(value.c_str(), &end, 10);
                // "8x" leaves end at the x and is refused; an empty value parses as 0 and a huge
                // one clamps to LONG_MAX, so both fail the range.
                if (*end != '\0' || n < 1 || n > 256) return usage("--threads needs a number from 1 to 256");
                options.threads = static_cast<int>(n);
            }
        } else if (!arg.empty() && arg[0] == '-') {
            // A root whose name starts with a dash has to be given as "./-name".
            return usage("unknown argument '" + arg + "'");
        } else {
            roots.push_back(arg);
        }
    }
    if (roots.size() != 2) return usage("needs the desktop asset root and the web asset root");
    options.desktopRoot = roots[0];
    options.webRoot = roots[1];
    // The key comes from the build's own header, not the command line, and must be filled in
    // before writeWebRoot gets the options.
    for (int part = 0; part < 4; ++part) options.key.parts[part] = buildkeys::kTextureKey[part];

    const webassets::WebRootReport report = webassets::writeWebRoot(options);
    // For "out/web" this is "out/web-pictures.txt", beside the web root and not among its assets.
    const std::string pictures = (std::filesystem::path(options.webRoot).parent_path() / "web-pictures.txt").string();
    if (FILE* list = std::fopen(pictures.c_str(), "w")) {
        for (const std::string& line : report.pictureLines) std::fprintf(list, "%s\n", line.c_str());
        std::fclose(list);
    }
    for (const std::string& problem : report.problems)
        std::fprintf(stderr, "vantrobel-webassets: %s\n", problem.c_str());
    // MB here is 1e6 bytes: 2500000 prints as 2.50. Dividing by a double also gives %.2f the type
    // it needs.
    std::printf(
        "vantrobel-webassets: %d files, %d of %d pictures in palette form, %d sounds at web bit rates, "
        "%d stored once for another name; %.2f MB -> %.2f MB in %s\n",
        report.files, report.picturesPaletted, report.pictures, report.soundsReplaced, report.sharedFiles,
        report.desktopBytes / 1e6, report.webBytes / 1e6, options.webRoot.c_str());
    // Only a count of zero files changes the exit status here; the problems printed above do not.
    if (report.files == 0) {
        std::fprintf(stderr, "vantrobel-webassets: no files in %s\n", options.desktopRoot.c_str());
        return 1;
    }
    return 0;
}
