// Putting a node somewhere at once.
#pragma once

#include "platform/actions/ActionInstant.h"
#include "platform/base/Geometry.h"

namespace platform {

// Puts the node at `position`.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    Place* clone() const override { return create(position_); }
    void update(float progress) override;

private:
    Vec2 position_;
};

}  // namespace platform
