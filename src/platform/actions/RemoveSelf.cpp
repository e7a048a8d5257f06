// Removes the node, keeping it alive until the removal has returned.
#include "platform/actions/RemoveSelf.h"

#include "platform/scene/Node.h"

namespace platform {

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup)
{
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float progress)
{
    (void)progress;
    if (!target_) return;
    RefPtr<Node> node(target_);  // the parent may hold the last reference
    node->removeFromParent(cleanup_);
}

}  // namespace platform
