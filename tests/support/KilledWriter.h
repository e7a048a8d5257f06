// Killing a writer in the middle of its work, as a crash or an empty battery would, for the tests
// that prove a save is never left half written.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>

namespace testsupport {

// Runs `writeForever` in a child process and sends it SIGKILL after a random wait of up to
// `maxMicroseconds`, counted from the moment the child has started its loop.
template <typename WriteForever>
::testing::AssertionResult killWriterAtRandomMoment(WriteForever writeForever, std::mt19937& jitter,
                                                    int maxMicroseconds)
{
    int ready[2];
    if (::pipe(ready) != 0) return ::testing::AssertionFailure() << "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "no child process";
    if (child == 0) {
        ::close(ready[0]);
        const char go = 1;
        (void)!::write(ready[1], &go, 1);
        writeForever();
        ::_exit(0);  // never reached: the loop runs until the kill
    }
    ::close(ready[1]);
    char go = 0;
    const bool started = ::read(ready[0], &go, 1) == 1;
    ::close(ready[0]);
    ::usleep(std::uniform_int_distribution<int>(0, maxMicroseconds)(jitter));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!started) return ::testing::AssertionFailure() << "the writer never started";
    if (!WIFSIGNALED(status)) return ::testing::AssertionFailure() << "the writer ended before the kill";
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
