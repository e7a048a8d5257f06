// savescramble: turns a plain progression file into its scrambled form with the save-file key, as
// the build does for the asset defaults; --decode shows what a scrambled save holds.
//
//   savescramble [--decode] KEY INPUT OUTPUT      (KEY: character code 1-254, OUTPUT "-" = stdout)
#include "framework/TivUtility.h"
#include "platform/files/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: savescramble [--decode] KEY INPUT OUTPUT   (KEY 1-254, OUTPUT - for stdout)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int first = 1;
    bool decode = false;
    if (argc > 1 && std::strcmp(argv[1], "--decode") == 0) {
        decode = true;
        first = 2;
    }
    if (argc - first != 3) return usage();

    char* end = nullptr;
    long key = std::strtol(argv[first], &end, 10);
    if (*argv[first] == '\0' || *end != '\0' || key < 1 || key > 254) {
        std::fprintf(stderr, "savescramble: the key must be a number from 1 to 254, got '%s'\n", argv[first]);
        return usage();
    }
    const std::string input = argv[first + 1];
    const std::string output = argv[first + 2];

    std::optional<std::string> text;
    if (std::FILE* in = std::fopen(input.c_str(), "rb")) {
        std::string content;
        char chunk[4096];
        std::size_t count = 0;
        while ((count = std::fread(chunk, 1, sizeof chunk, in)) > 0) content.append(chunk, count);
        if (!std::ferror(in)) text = std::move(content);
        std::fclose(in);
    }
    if (!text) {
        std::fprintf(stderr, "savescramble: cannot read %s\n", input.c_str());
        return 1;
    }

    const char keyChar = static_cast<char>(key);
    const std::string result = decode ? korvanel::TivUtility::simpleDecrypt255(*text, keyChar)
                                      : korvanel::TivUtility::simpleEncrypt255(*text, keyChar);
    if (output == "-") {
        std::fwrite(result.data(), 1, result.size(), stdout);
        return 0;
    }
    // The build may run several copies at once; an atomic write never shows a half-written default.
    const std::string target = std::filesystem::absolute(output).lexically_normal().string();
    return platform::FileUtils::getInstance().writeFileAtomically(target, result) ? 0 : 1;
}
