// The factory the eases share: an ease around a missing action is refused with a warning.
#pragma once

#include "platform/base/Log.h"
#include "platform/base/Ref.h"

#include <string>

namespace platform {

class ActionInterval;

template <typename Ease, typename... Args>
Ease* createEase(const char* name, ActionInterval* action, Args... args)
{
    if (!action) {
        logWarning(std::string(name) + ": no action to ease");
        return nullptr;
    }
    return makeAutoreleased<Ease>(action, args...);
}

}  // namespace platform
