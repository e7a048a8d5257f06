// Notifications: synchronous delivery with the posted object, and observers leaving mid-post.
#include "platform/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Registers lambdas that write to a log, posts by name, and compares the log to see who was
// called, in what order and with which object. The center is one shared instance, so observers are
// told apart by the addresses of the fixture's ints, and TearDown takes out whatever a test
// registered under them.
class Payload : public Ref {
public:
    int value = 0;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The lambdas capture by reference, so one left registered would touch a finished test's
        // objects at a later post.
        for (int& observer : observers) center.removeAllObservers(&observer);
    }
    NotificationCenter& center = NotificationCenter::getInstance();
    // Only the addresses matter, as observer identities; the values are not read.
    int observers[3] = {};
    std::vector<std::string> log;
};

TEST_F(NotificationCenterTest, ObserversHearTheirNameWithTheObjectInOrder)
{
    Payload* payload = new Payload();
    payload->value = 7;
    center.addObserver(&observers[0], "NOTI_BULLET_IS_DYING", [&](Ref* object) {
        log.push_back("0:" + std::to_string(static_cast<Payload*>(object)->value));
    });
    center.addObserver(&observers[1], "other", [&](Ref*) { log.push_back("other"); });
    center.addObserver(&observers[2], "NOTI_BULLET_IS_DYING", [&](Ref*) { log.push_back("2"); });
    center.postNotification("NOTI_BULLET_IS_DYING", payload);
    // Delivery has finished when the post returns, so the creator's reference can go now.
    payload->release();
    EXPECT_EQ(log, (std::vector<std::string>{"0:7", "2"}));
}

TEST_F(NotificationCenterTest, AnObserverMayRemoveItselfAndOthersWhileNotified)
{
    center.addObserver(&observers[0], "n", [&](Ref*) {
        log.push_back("0");
        center.removeObserver(&observers[0], "n");
        // Observer 1 was registered when the post began, yet must not be called once removed. The
        // first post logs 0 and 2, the second only 2.
        center.removeAllObservers(&observers[1]);
    });
    center.addObserver(&observers[1], "n", [&](Ref*) { log.push_back("1"); });
    center.addObserver(&observers[2], "n", [&](Ref*) { log.push_back("2"); });
    center.postNotification("n");
    center.postNotification("n");
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "2"}));
    EXPECT_EQ(center.observerCount("n"), 1u);
}

TEST_F(NotificationCenterTest, AnObserverAddedDuringAPostHearsOnlyTheNextOne)
{
    center.addObserver(&observers[0], "n", [&](Ref*) {
        log.push_back("0");
        // The count is 1 only during the first post, so the second observer is added once.
        if (center.observerCount("n") == 1) center.addObserver(&observers[1], "n", [&](Ref*) { log.push_back("1"); });
    });
    center.postNotification("n");
    center.postNotification("n");
    EXPECT_EQ(log, (std::vector<std::string>{"0", "0", "1"}));
}

}  // namespace
