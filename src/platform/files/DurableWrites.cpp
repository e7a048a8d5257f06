// The listener of durable writes.
#include "platform/files/DurableWrites.h"

#include <utility>

namespace platform {

namespace {
// A function-local static is built on first use, so a listener can be set even while other globals
// are still being initialised.
std::function<void(DurableWrite)>& listener()
{
    static std::function<void(DurableWrite)> current;
    return current;
}
}  // namespace

void setDurableWriteListener(std::function<void(DurableWrite)> newListener) { listener() = std::move(newListener); }

void notifyDurableWrite(DurableWrite kind)
{
    // Calling an empty `std::function` throws, hence the test.
    if (listener()) listener()(kind);
}

}  // namespace platform
