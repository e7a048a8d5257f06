// The fixed ring of recent trace lines. It is written between frames and read only by a crash
// handler, in the same thread: a line cut short by the crash itself is the worst it can show.
#include "platform/trace/TraceTail.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

struct Line {
    char bytes[TraceTail::kLineBytes];
    std::size_t size;
};

struct Tail {
    Line lines[TraceTail::kLines];
    std::size_t next;   // the slot the next line goes into
    std::size_t count;  // lines kept, at most kLines
    char screen[TraceTail::kScreenBytes];
    std::size_t screenSize;
};

// Plain static storage, ready before main and never freed, so that a crash during start-up or
// exit still finds it.
Tail tail;

std::size_t copyCut(char* into, std::size_t room, std::string_view text)
{
    const std::size_t size = std::min(room, text.size());
    if (size > 0) std::memcpy(into, text.data(), size);  // an empty view may hold no pointer at all
    return size;
}

}  // namespace

bool writeFully(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool writeFully(int fd, const char* text) { return writeFully(fd, text, std::strlen(text)); }

void TraceTail::keepLine(std::string_view line)
{
    Line& slot = tail.lines[tail.next];
    slot.size = copyCut(slot.bytes, kLineBytes, line);
    tail.next = (tail.next + 1) % kLines;
    if (tail.count < kLines) ++tail.count;
}

void TraceTail::keepScreen(std::string_view name) { tail.screenSize = copyCut(tail.screen, kScreenBytes, name); }

void TraceTail::clear()
{
    tail.next = 0;
    tail.count = 0;
    tail.screenSize = 0;
}

void TraceTail::writeLines(int fd)
{
    const std::size_t first = (tail.next + kLines - tail.count) % kLines;
    for (std::size_t i = 0; i < tail.count; ++i) {
        const Line& line = tail.lines[(first + i) % kLines];
        writeFully(fd, line.bytes, std::min(line.size, kLineBytes));
        writeFully(fd, "\n", 1);
    }
}

void TraceTail::writeScreen(int fd) { writeFully(fd, tail.screen, std::min(tail.screenSize, kScreenBytes)); }

std::vector<std::string> TraceTail::lines()
{
    std::vector<std::string> kept;
    const std::size_t first = (tail.next + kLines - tail.count) % kLines;
    for (std::size_t i = 0; i < tail.count; ++i) {
        const Line& line = tail.lines[(first + i) % kLines];
        kept.emplace_back(line.bytes, line.size);
    }
    return kept;
}

std::string TraceTail::screen() { return std::string(tail.screen, tail.screenSize); }

}  // namespace platform
