// What a crashed game leaves behind: on a fatal signal or an uncaught exception, a short report in
// the data directory (the game's version, the seed, the screen on stage, why it ended and the last
// trace lines), and at the next start one line saying where it is. Nothing is sent anywhere.
#pragma once

#include <string>

namespace host {

inline constexpr const char* kCrashReportName = "crash-report.txt";
// Where the report of an earlier crash goes once a start has mentioned it, so that it is mentioned
// once; the next crash writes a new kCrashReportName beside it.
inline constexpr const char* kSeenCrashReportName = "crash-report-seen.txt";

// The line that tells of an earlier crash's report in `dataDir` (ending in "/"), after moving it
// to kSeenCrashReportName; "" when there is none.
std::string takeEarlierCrashNotice(const std::string& dataDir);

// From here on a fatal signal or an uncaught exception writes the report into `dataDir` (ending
// in "/") before the process ends as it would have. Everything the report needs besides the cause
// and the trace's tail is written into a buffer now, since a signal handler may not build text.
void armCrashReport(const std::string& dataDir, long seed);
// Puts back the handlers there were before.
void disarmCrashReport();

}  // namespace host
