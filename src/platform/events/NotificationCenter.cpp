// Synchronous notifications that tolerate observers leaving in the middle of a post.
#include "platform/events/NotificationCenter.h"

#include <algorithm>

namespace platform {

// Keeps registrations in one list and calls the matching ones in order. While a post runs,
// removing only marks an entry; compact erases the marked ones once posting_, the depth of nested
// posts, is back at zero. So the indexes and the running handler in postNotification stay valid
// when a handler adds, removes or posts.
NotificationCenter& NotificationCenter::getInstance()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler)
{
    observers_.push_back(std::make_unique<Observer>(Observer{observer, name, std::move(handler), false}));
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    for (auto& entry : observers_)
        if (entry->observer == observer && entry->name == name) entry->removed = true;
    if (!posting_) compact();
}

int NotificationCenter::removeAllObservers(const void* observer)
{
    int removed = 0;
    for (auto& entry : observers_) {
        // Entries marked earlier in a running post are still in the list; skipping them limits the
        // count to registrations ended by this call.
        if (entry->observer == observer && !entry->removed) {
            entry->removed = true;
            ++removed;
        }
    }
    if (!posting_) compact();
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // A handler may drop the last other reference to the object; this one keeps it alive for the
    // handlers that follow.
    RefPtr<Ref> keepAlive(object);
    ++posting_;
    // Registrations made during the post are past `total` and hear the next post only.
    const std::size_t total = observers_.size();
    for (std::size_t i = 0; i < total; ++i) {
        Observer* entry = observers_[i].get();
        if (entry->removed || entry->name != name) continue;
        entry->handler(object);
    }
    --posting_;
    if (!posting_) compact();
}

std::size_t NotificationCenter::observerCount(const std::string& name) const
{
    return static_cast<std::size_t>(std::count_if(observers_.begin(), observers_.end(), [&](const auto& entry) {
        return !entry->removed && entry->name == name;
    }));
}

void NotificationCenter::compact()
{
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(), [](const auto& entry) { return entry->removed; }),
        observers_.end());
}

}  // namespace platform
