// The crash report: signal handlers and a terminate handler that write a prepared buffer and the
// trace's tail with open(2), write(2) and close(2) only.
#include "app/desktop/CrashReport.h"

#include "GameVersion.h"
#include "platform/trace/TraceTail.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

namespace host {

namespace {

using platform::writeFully;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr std::size_t kSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];

const char* signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV (a bad memory access)";
    case SIGBUS: return "SIGBUS (a bad memory access)";
    case SIGFPE: return "SIGFPE (an arithmetic fault)";
    case SIGILL: return "SIGILL (an illegal instruction)";
    case SIGABRT: return "SIGABRT (the program aborted)";
    case SIGTRAP: return "SIGTRAP";
    case SIGSYS: return "SIGSYS";
    default: return "an unknown signal";
    }
}

// Made ready by armCrashReport, read by the handlers.
struct Prepared {
    char path[4096];
    char head[512];  // the version and seed lines
    bool armed;
};
Prepared prepared;
volatile std::sig_atomic_t writing = 0;

struct sigaction previousActions[kSignalCount];
stack_t previousStack;
std::terminate_handler previousTerminate = nullptr;
// A stack of its own for the handlers, so that a stack overflow can still be reported.
alignas(16) char handlerStack[64 * 1024];

void writeReport(const char* cause, const char* detail)
{
    if (!prepared.armed || writing) return;
    writing = 1;
    const int fd = ::open(prepared.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    writeFully(fd, "Vantrobel ended in a crash: ");
    writeFully(fd, cause);
    writeFully(fd, detail);
    writeFully(fd, "\n");
    writeFully(fd, prepared.head);
    writeFully(fd, "screen: ");
    platform::TraceTail::writeScreen(fd);
    writeFully(fd, "\nlast trace lines, oldest first:\n");
    platform::TraceTail::writeLines(fd);
    ::fsync(fd);
    ::close(fd);
}

void onFatalSignal(int signal)
{
    writeReport(signalName(signal), "");
    // SA_RESETHAND has put the default action back: raised again, the signal ends the process
    // as it would have (a core file, the status a parent sees) once this handler returns.
    std::raise(signal);
}

// Not in a signal handler: the exception's text may be built here.
[[noreturn]] void onTerminate()
{
    const char* cause = "std::terminate";
    std::string what;
    if (std::exception_ptr thrown = std::current_exception()) {
        cause = "an uncaught exception";
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& exception) {
            what = std::string(": ") + exception.what();
        } catch (...) {
            what = " of no standard type";
        }
    }
    writeReport(cause, what.c_str());
    std::signal(SIGABRT, SIG_DFL);  // reported already
    std::abort();
}

bool copyInto(char* into, std::size_t room, const std::string& text)
{
    if (text.size() >= room) return false;
    std::memcpy(into, text.c_str(), text.size() + 1);
    return true;
}

}  // namespace

std::string takeEarlierCrashNotice(const std::string& dataDir)
{
    namespace fs = std::filesystem;
    const fs::path report = fs::path(dataDir + kCrashReportName);
    std::error_code failure;
    if (!fs::is_regular_file(report, failure)) return {};
    const fs::path seen = fs::path(dataDir + kSeenCrashReportName);
    fs::rename(report, seen, failure);
    const fs::path& where = failure ? report : seen;
    return "the game crashed the last time it ran; what it was doing then is in " + where.string();
}

void armCrashReport(const std::string& dataDir, long seed)
{
    disarmCrashReport();
    const std::string head = std::string("version: ") + gameversion::kVersion + "\nseed: " + std::to_string(seed) + "\n";
    if (!copyInto(prepared.path, sizeof prepared.path, dataDir + kCrashReportName) ||
        !copyInto(prepared.head, sizeof prepared.head, head))
        return;  // a data directory path too long for any file system to open

    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    ::sigaltstack(&stack, &previousStack);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) ::sigaction(kFatalSignals[i], &action, &previousActions[i]);
    previousTerminate = std::set_terminate(onTerminate);
    writing = 0;
    prepared.armed = true;
}

void disarmCrashReport()
{
    if (!prepared.armed) return;
    prepared.armed = false;
    for (std::size_t i = 0; i < kSignalCount; ++i) ::sigaction(kFatalSignals[i], &previousActions[i], nullptr);
    ::sigaltstack(&previousStack, nullptr);
    std::set_terminate(previousTerminate);
}

}  // namespace host
