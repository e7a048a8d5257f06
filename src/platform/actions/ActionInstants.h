// Actions that act at once, on their first step: showing, hiding, placing and removing a node, and
// calling back into game code. At the end of a sequence they act in the frame the part before ends.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

#include <functional>

namespace platform {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override { return create(); }
    void update(float progress) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override { return create(); }
    void update(float progress) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    ToggleVisibility* clone() const override { return create(); }
    void update(float progress) override;
};

// Puts the node at `position`.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    Place* clone() const override { return create(position_); }
    void update(float progress) override;

private:
    Vec2 position_;
};

// Takes the node out of its parent; with clean-up (the default) its actions and timers stop, this
// one and whatever the node was still running included.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float progress) override;

private:
    bool cleanup_ = true;
};

// Calls back into game code. The call may stop the node's actions or remove the node: the action
// and its node stay alive until the call has returned.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback);
    bool init(std::function<void()> callback);
    CallFunc* clone() const override { return create(callback_); }
    void update(float progress) override;

private:
    std::function<void()> callback_;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    bool init(std::function<void(Node*)> callback);
    CallFuncN* clone() const override { return create(callback_); }
    void update(float progress) override;

private:
    std::function<void(Node*)> callback_;
};

// Calls back with the node and a pointer given when the action was made (not owned).
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> callback, void* data);
    bool init(std::function<void(Node*, void*)> callback, void* data);
    CallFuncND* clone() const override { return create(callback_, data_); }
    void update(float progress) override;

private:
    std::function<void(Node*, void*)> callback_;
    void* data_ = nullptr;
};

}  // namespace platform
