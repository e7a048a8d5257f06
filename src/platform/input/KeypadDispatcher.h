// The back and menu keys: every registered handler hears them, in the order it was registered.
#pragma once

#include <vector>

namespace platform {

class KeypadHandler {
public:
    virtual ~KeypadHandler();
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

enum class Key { BACK, MENU };

class KeypadDispatcher {
public:
    void addHandler(KeypadHandler* handler);
    // Safe during delivery: a removed handler hears nothing more of the current key.
    void removeHandler(KeypadHandler* handler);
    bool hasHandler(const KeypadHandler* handler) const;
    void dispatch(Key key);

private:
    std::vector<KeypadHandler*> handlers_;
};

}  // namespace platform
