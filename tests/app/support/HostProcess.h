// Running the real host binary from the end-to-end tests: to completion with its output, or in
// the background while the test does something else.
#pragma once

#include "support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

struct HostRun {
    int status = -1;     // the exit status, -1 when it did not exit normally
    std::string output;  // standard error and output together
};

inline std::string hostBinary() { return std::string(VANTROBEL_BUILD_DIR) + "/vantrobel"; }

// For a run that opens a window: the display's GL driver is unloaded at exit with what it keeps,
// which no leak suppression can name (the window suites of the platform run so too).
inline const char* kWindowEnvironment = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

// `arguments` go through the shell; the tests' paths hold no blanks. `program` is the host binary
// or a copy of it.
inline HostRun runProgram(const std::string& program, const std::string& arguments, const std::string& environment = "")
{
    std::string command = environment + " " + program + " " + arguments + " 2>&1";
    HostRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline HostRun runHost(const std::string& arguments, const std::string& environment = "")
{
    return runProgram(hostBinary(), arguments, environment);
}

// Starts the host with `arguments` split at blanks; its output goes to `outputFile`. The pid, or -1.
inline pid_t spawnHost(const std::string& arguments, const std::string& outputFile)
{
    std::vector<std::string> words{hostBinary()};
    std::istringstream split(arguments);
    for (std::string word; split >> word;) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status of a started host, -1 when it did not exit normally.
inline int waitForHost(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::vector<std::string> readLines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
