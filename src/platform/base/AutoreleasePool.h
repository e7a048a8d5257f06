// Objects handed back by `create()` wait here until the end of the frame; whatever nobody retained
// by then is freed.
#pragma once

#include <vector>

namespace platform {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    // Releases every object added so far, including objects autoreleased while draining.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace platform
