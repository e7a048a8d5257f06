// What the menus' full-screen panels share (the settings, the about page and the questions over
// them): the dimmed screen that takes every touch outside the panel's own controls, the board in
// the middle of the visible area (shrunk to stand whole on a screen that shows less than the
// design's height), closing by the back key, and a word to whoever opened it once the panel is
// gone.
#pragma once

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Node.h"
#include "platform/ui/LayerColor.h"

#include <functional>
#include <string>

namespace platform {
class Menu;
class MenuItem;
}  // namespace platform

class PanelLayer : public platform::LayerColor, public platform::TouchHandler {
public:
    // Above the menus' buttons, the battle's dialogs and the main menu's questions; a question
    // opened over a panel stands a step higher still.
    static constexpr int kTouchPriority = -300;
    static constexpr int kQuestionStep = -20;

    using Closed = std::function<void()>;
    using platform::LayerColor::init;
    bool init(int touchPriority, Closed onClosed);

    // One level back: by default the panel closes, as its Done button.
    virtual void backKey() { close(); }
    // Goes once this frame's input is done (its own button may still be answering); tells the
    // opener. A second call does nothing.
    void close();
    bool isClosing() const { return closing; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(platform::Touch& touch) override;

    // What stands on the board: its picture, its lines and its controls, laid out about centre()
    // and scaled together.
    platform::Node* getBoard() const { return board; }

protected:
    // The board's middle as laid out: the visible area's centre.
    platform::Vec2 centre() const { return middle; }
    int touchPriority() const { return priority; }
    // A part of the board at `z`, placed in the board's layout.
    void addPart(platform::Node* part, int z);
    // A control of the board, heard before the panel's own blocker.
    platform::Menu* addControl(platform::MenuItem* item, platform::Vec2 at, int z = 3);
    // The board picture, centred.
    void addBoard(const std::string& file);
    // Once every part stands on the board: shrinks it to stand whole in the visible area.
    void fitBoard();
    // A point of the screen in the board's layout, where the panel's own controls are measured.
    platform::Vec2 onBoard(platform::Vec2 screenPoint) const;
    // Touches the blocker heard; they are the panel's own when it has controls of its own
    // (sliders), else they are held.
    virtual bool touchBegan(platform::Touch&) { return true; }

private:
    platform::Node* board = nullptr;  // a child
    platform::Vec2 middle;
    int priority = kTouchPriority;
    Closed closed;
    bool closing = false;
};
