// The observer of delivered input: it hears every frame's hand-over and its end, and each event
// before any handler acts on it, in the order delivered.
#include "platform/input/InputQueue.h"
#include "platform/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::InputEvent;

// Checks when an InputObserver is told about input as InputQueue hands it to the dispatchers. The
// recorder and the handler append to one shared log, so the order of its lines shows who was
// called first. Events wait in the queue until they are delivered or discarded.
struct Log {
    std::vector<std::string> lines;
};

class Recorder : public platform::InputObserver {
public:
    explicit Recorder(Log& log) : log_(log) {}
    void inputFrameBegan() override { log_.lines.push_back("frame"); }
    void inputFrameDelivered() override { log_.lines.push_back("end"); }
    void inputDelivered(const InputEvent& event) override
    {
        // The kind is logged as its number; the expected lines are built with the same cast, so
        // they follow the enum if its values change.
        log_.lines.push_back("heard " + std::to_string(static_cast<int>(event.kind)));
    }

private:
    // Held by reference, so the log must outlive the recorder; the test declares it first.
    Log& log_;
};

class Handler : public platform::TouchHandler, public platform::KeypadHandler {
public:
    explicit Handler(Log& log) : log_(log) {}
    bool onTouchBegan(platform::Touch&) override
    {
        log_.lines.push_back("began");
        return true;
    }
    void onTouchEnded(platform::Touch&) override { log_.lines.push_back("ended"); }
    void keyBackClicked() override { log_.lines.push_back("back"); }

private:
    Log& log_;
};

TEST(InputObserverTest, HearsEachFrameItsEndAndEachEventBeforeItsHandler)
{
    Log log;
    Recorder recorder(log);
    Handler handler(log);
    platform::InputQueue queue;
    platform::TouchDispatcher touches;
    platform::KeypadDispatcher keys;
    touches.addTargetedHandler(&handler, 0, true);
    keys.addHandler(&handler);
    queue.setObserver(&recorder);

    queue.deliver(touches, keys);  // a frame without input
    // One tap gives two events, a touch down and a touch up, so with the key this frame delivers
    // three.
    queue.tap({10, 10});
    queue.key(platform::Key::BACK);
    queue.deliver(touches, keys);
    queue.touchDown({1, 1});
    queue.discard();  // dropped input is not heard
    // Without an observer the handler still gets its input: the last tap adds only "began" and
    // "ended".
    queue.setObserver(nullptr);
    queue.tap({10, 10});
    queue.deliver(touches, keys);

    using Kind = InputEvent::Kind;
    auto heard = [](Kind kind) { return "heard " + std::to_string(static_cast<int>(kind)); };
    EXPECT_EQ(log.lines, (std::vector<std::string>{"frame", "end", "frame", heard(Kind::TOUCH_DOWN), "began",
                                                   heard(Kind::TOUCH_UP), "ended", heard(Kind::KEY), "back", "end",
                                                   "began", "ended"}));
}

}  // namespace
