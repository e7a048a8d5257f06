// Observers by name, told synchronously when something is posted under that name.
#pragma once

#include "platform/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();

    // `observer` only identifies the registration; the centre never retains or calls it directly.
    void addObserver(const void* observer, const std::string& name, Handler handler);
    void removeObserver(const void* observer, const std::string& name);
    // Returns how many registrations were removed.
    int removeAllObservers(const void* observer);
    // Calls every observer of `name` registered before the post began, in the order they were added.
    // Observers removed during the post, by themselves or by others, are not called afterwards.
    void postNotification(const std::string& name, Ref* object = nullptr);
    std::size_t observerCount(const std::string& name) const;

private:
    struct Observer {
        const void* observer;
        std::string name;
        Handler handler;
        bool removed;
    };
    void compact();

    // On the heap, so that a handler being called stays put when a registration during the post
    // grows the list.
    std::vector<std::unique_ptr<Observer>> observers_;
    int posting_ = 0;
};

}  // namespace platform
