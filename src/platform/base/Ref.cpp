// Reference counting and the frame's autorelease pool.
#include "platform/base/Ref.h"

#include "platform/base/AutoreleasePool.h"

#include <algorithm>

namespace platform {

Ref::~Ref() = default;

Ref* Ref::autorelease()
{
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared()
{
    // Never destroyed: objects released by other statics at exit still find it.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain()
{
    // A destructor may autorelease more objects; keep going until the pool stays empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace platform
