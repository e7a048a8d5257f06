// The listener of durable writes.
#include "platform/files/DurableWrites.h"

#include <utility>

namespace platform {

namespace {
std::function<void()>& listener()
{
    static std::function<void()> current;
    return current;
}
}  // namespace

void setDurableWriteListener(std::function<void()> newListener) { listener() = std::move(newListener); }

void notifyDurableWrite()
{
    if (listener()) listener()();
}

}  // namespace platform
