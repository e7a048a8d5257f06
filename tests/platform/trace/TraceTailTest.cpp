// The trace's tail the crash report reads: the last lines in order once the ring has wrapped, long
// lines cut, the screen from the scene lines, and all of it whether or not a trace is written.
#include "platform/trace/Trace.h"
#include "platform/trace/TraceTail.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <string>

namespace {

using platform::Trace;
using platform::TraceEvent;
using platform::TraceTail;

// Exercises the in-memory tail that sits behind the trace. Events enter through Trace::write, or
// directly through keepLine and keepScreen, and come out as a list of lines, as the screen name,
// or as bytes written to a file descriptor. The tail is static state shared by the whole process,
// so it is cleared both before and after each test.
class TraceTailTest : public ::testing::Test {
protected:
    void SetUp() override { TraceTail::clear(); }
    void TearDown() override
    {
        Trace::close();
        TraceTail::clear();
    }
};

TEST_F(TraceTailTest, KeepsTheLastLinesOldestFirstWithNoTraceOpen)
{
    ASSERT_FALSE(Trace::isOpen());
    // Seven more than the ring holds: events 0 to 6 are pushed out and the oldest one left is i =
    // 7.
    const int written = static_cast<int>(TraceTail::kLines) + 7;
    for (int i = 0; i < written; ++i) Trace::write(TraceEvent("step").add("i", i));
    const std::vector<std::string> lines = TraceTail::lines();
    ASSERT_EQ(lines.size(), TraceTail::kLines);
    EXPECT_EQ(lines.front(), R"({"frame":0,"event":"step","i":7})");
    EXPECT_EQ(lines.back(), "{\"frame\":0,\"event\":\"step\",\"i\":" + std::to_string(written - 1) + "}");
}

TEST_F(TraceTailTest, CutsLongLinesAndWritesWhatItKeeps)
{
    TraceTail::keepLine(std::string(TraceTail::kLineBytes + 50, 'x'));
    TraceTail::keepLine("short");
    TraceTail::keepScreen("LayerGamePlay");
    testsupport::TempFolder folder("tail");
    const std::string path = folder / "out.txt";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    TraceTail::writeScreen(fd);
    // writeScreen ends without a newline, so one is written here to part the name from the lines.
    platform::writeFully(fd, "\n");
    TraceTail::writeLines(fd);
    ::close(fd);
    EXPECT_EQ(testsupport::readFile(path),
              "LayerGamePlay\n" + std::string(TraceTail::kLineBytes, 'x') + "\nshort\n");
}

TEST_F(TraceTailTest, TheScreenIsTheNameOfTheLastSceneLine)
{
    struct Case {
        TraceEvent event;
        const char* screen;
    };
    // The cases run in order on one tail and build on each other: the touch must leave the first
    // case's name standing, and a scene without a name must empty it. The name stays in its
    // escaped JSON form, and an escaped quote does not end it.
    const Case cases[] = {
        {TraceEvent("scene").add("name", "LayerMainMenu"), "LayerMainMenu"},
        {TraceEvent("touch").add("name", "NotAScreen"), "LayerMainMenu"},  // only scene lines name one
        {TraceEvent("scene").add("name", "Layer\"Odd\"").add("transition", "fade"), "Layer\\\"Odd\\\""},
        {TraceEvent("scene").add("transition", "fade"), ""},
    };
    for (const Case& c : cases) {
        Trace::write(c.event);
        EXPECT_EQ(TraceTail::screen(), c.screen);
    }
}

}  // namespace
