// The last lines of the event log and the screen on stage, kept in fixed memory whether or not a
// trace file is written, so that a crash can still tell what the game was doing. Reading them out
// uses nothing but write(2), which a signal handler may call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TraceTail {
public:
    static constexpr std::size_t kLines = 40;
    static constexpr std::size_t kLineBytes = 320;  // longer lines are cut
    static constexpr std::size_t kScreenBytes = 96;

    static void keepLine(std::string_view line);
    static void keepScreen(std::string_view name);
    static void clear();

    // Async-signal-safe: the kept lines, oldest first, each with its line break; then the screen,
    // "" before the first one came on stage.
    static void writeLines(int fd);
    static void writeScreen(int fd);

    // For tests.
    static std::vector<std::string> lines();
    static std::string screen();
};

// write(2) until every byte is out or it fails; async-signal-safe.
bool writeFully(int fd, const char* bytes, std::size_t size);
bool writeFully(int fd, const char* text);

}  // namespace platform
