// The kill switches of the resume tests: a real SIGKILL, at a frame or in the middle of a write.
#include "app/desktop/TestKillSwitches.h"

#include "battle/journal/BattleJournal.h"
#include "platform/files/DurableWrites.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace host {

namespace {

// Both hold -1 while their switch is off. Frame numbers are not negative, so killIfFrameReached()
// can compare them directly without asking whether a switch is set.
long long killFrame = -1;
long long crashFrame = -1;

// Accepts only a whole text that is a positive decimal number: "12" gives 12, while unset, empty,
// "0", "-3" and "12x" all give -1.
long long environmentNumber(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text) return -1;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return *end == '\0' && value > 0 ? value : -1;
}

}  // namespace

void installTestKillSwitches()
{
    killFrame = environmentNumber("VANTROBEL_TEST_KILL_AT_FRAME");
    crashFrame = environmentNumber("VANTROBEL_TEST_CRASH_AT_FRAME");
    const long long durableWrite = environmentNumber("VANTROBEL_TEST_KILL_AFTER_DURABLE_WRITE");
    if (durableWrite > 0) {
        // The count lives in the listener itself, hence mutable, and starts at 0 when the switch
        // is installed.
        platform::setDurableWriteListener([durableWrite, written = 0LL](platform::DurableWrite kind) mutable {
            // The journal's flushes have kill switches of their own.
            if (kind == platform::DurableWrite::Saved && ++written == durableWrite) std::raise(SIGKILL);
        });
    }
    const long long record = environmentNumber("VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE");
    if (record < 0) return;
    BattleJournal::setRecordWriter([record, written = 0LL](std::FILE* file, std::string_view text) mutable {
        if (++written == record) {
            std::fwrite(text.data(), 1, text.size() / 2, file);
            // SIGKILL leaves no time for stdio to empty its buffer, so without this flush the half
            // record could be lost instead of torn.
            std::fflush(file);
            std::raise(SIGKILL);
        }
        return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    });
}

void killIfFrameReached(long long frame)
{
    // Tested first, so SIGKILL wins when both switches name the same frame.
    if (frame == killFrame) std::raise(SIGKILL);
    if (frame != crashFrame) return;
    const char* how = std::getenv("VANTROBEL_TEST_CRASH_WITH");
    if (how && std::strcmp(how, "throw") == 0) throw std::runtime_error("a test asked for a crash");
    if (how && std::strcmp(how, "abort") == 0) std::abort();
    // Reached when HOW is unset or is neither "throw" nor "abort".
    std::raise(SIGSEGV);
}

}  // namespace host
