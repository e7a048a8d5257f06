// A host whose files live in memory (the browser's) copies the battle journal out when it hears of a
// flush. The journal says so after every flush, and only then: what it says is on disk when it says
// it, input and interruptions at once, plain play in batches of at most kFlushEvery frames, and the
// flushes are not signalled as saves of the game's own files.
#include "screens/support/BattleFixture.h"

#include "battle/journal/BattleJournal.h"
#include "platform/events/AppNotifications.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/DurableWrites.h"
#include "platform/scene/Director.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Signal {
    std::uint64_t frame;
    std::size_t journalBytes;  // what the file on disk held when the signal came
};

class JournalCopySignalTest : public testsupport::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        startBattle();
        platform::setDurableWriteListener([this](platform::DurableWrite kind) {
            if (kind != platform::DurableWrite::JournalFlushed) {
                ++saves;
                return;
            }
            signals.push_back({platform::Director::getInstance()->getFrameCount(), journalOnDisk().size()});
        });
    }
    void TearDown() override
    {
        platform::setDurableWriteListener({});
        BattleFixture::TearDown();
    }
    static std::string journalOnDisk() { return testsupport::readFile(BattleJournal::path()); }

    std::vector<Signal> signals;
    int saves = 0;
};

TEST_F(JournalCopySignalTest, PlainPlayIsSignalledInBatchesAndEveryRecordIsCovered)
{
    const std::uint64_t from = platform::Director::getInstance()->getFrameCount();
    constexpr int kFrames = 200;
    step(kFrames);
    ASSERT_FALSE(signals.empty());
    std::uint64_t last = from;
    std::size_t bytes = 0;
    for (const Signal& signal : signals) {
        EXPECT_LE(signal.frame - last, BattleJournal::kFlushEvery) << "a frame left uncopied too long";
        EXPECT_GT(signal.journalBytes, bytes) << "a signal with nothing new on disk, at frame " << signal.frame;
        last = signal.frame;
        bytes = signal.journalBytes;
    }
    // Batched: far fewer copies than frames.
    EXPECT_LE(signals.size(), kFrames / BattleJournal::kFlushEvery + 1);
    EXPECT_EQ(journalOnDisk().size(), bytes) << "records on disk that no signal announced";
    EXPECT_EQ(saves, 0) << "the journal's flushes are no saves of the game's files";
}

TEST_F(JournalCopySignalTest, InputAndInterruptionsAreSignalledAtOnce)
{
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a tap on the map",
         [] {
             platform::Director::getInstance()->getInputQueue().tap({300, 300});
             platform::Director::getInstance()->step();
         }},
        {"the game going to the background",
         [] { platform::NotificationCenter::getInstance().postNotification(platform::kDidEnterBackgroundNotification); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Just after a batch: plain play alone would not be copied for kFlushEvery frames.
        step(static_cast<int>(BattleJournal::kFlushEvery));
        signals.clear();
        const std::string before = journalOnDisk();
        c.act();
        ASSERT_FALSE(signals.empty());
        EXPECT_GT(signals.back().journalBytes, before.size());
        EXPECT_EQ(signals.back().journalBytes, journalOnDisk().size()) << "records after the last signal";
    }
}

}  // namespace
