// Killing a writer in the middle of its work, as a crash or an empty battery would, for the tests
// that prove a save is never left half written.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>

namespace testsupport {

// Runs `writeForever(passDone)` in a child process, which calls `passDone()` after each complete
// pass of its loop, and sends it SIGKILL after a random wait of up to `maxMicroseconds`, counted
// from the end of its first or second pass (chosen at random). Counting from a finished pass, not
// from the start, makes the outcome independent of the machine's speed: however slow the writes,
// each round ends with one of the versions a pass leaves, and both kinds of round occur.
template <typename WriteForever>
::testing::AssertionResult killWriterAtRandomMoment(WriteForever writeForever, std::mt19937& jitter,
                                                    int maxMicroseconds)
{
    const int passesBeforeWait = std::uniform_int_distribution<int>(1, 2)(jitter);
    const int wait = std::uniform_int_distribution<int>(0, maxMicroseconds)(jitter);
    int passes[2];
    if (::pipe(passes) != 0) return ::testing::AssertionFailure() << "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "no child process";
    if (child == 0) {
        ::close(passes[0]);
        const int out = passes[1];
        writeForever([out] {
            const char done = 1;
            (void)!::write(out, &done, 1);
        });
        ::_exit(0);  // never reached: the loop runs until the kill
    }
    ::close(passes[1]);
    int seen = 0;
    char done = 0;
    while (seen < passesBeforeWait && ::read(passes[0], &done, 1) == 1) ++seen;
    ::usleep(wait);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(passes[0]);
    if (seen < passesBeforeWait) return ::testing::AssertionFailure() << "the writer never finished a pass";
    if (!WIFSIGNALED(status)) return ::testing::AssertionFailure() << "the writer ended before the kill";
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
