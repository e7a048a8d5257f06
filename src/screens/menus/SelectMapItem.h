// One map card of the map select: the map's preview and, when the map is open, the medal and the
// harvest medal earned on it and a "Play" cue; a lock when it is closed, with the price on a
// collection map's.
// Built once.
#pragma once

#include "platform/scene/Node.h"

class SelectMapItem : public platform::Node {
public:
    // The tag of a closed map's lock, which flies off when the map is bought.
    static constexpr int kLockTag = 20140929;
    // The tag of the price on a closed collection map's lock.
    static constexpr int kPriceTag = 1;
    // The tag of an open map's "Play" cue.
    static constexpr int kPlayCueTag = 2;

    static SelectMapItem* create(int map);
    using platform::Node::init;
    bool init(int map);

    // The medal's frame for a grade (1 copper, 2 silver, 3 gold), "" for any other.
    static const char* medalFrame(int grade);

private:
    void addPlayCue();
};
