// Scaling a node by given factors.
#pragma once

#include "platform/actions/ScaleTo.h"

namespace platform {

// Multiplies the scale the node has when the action starts by the given factors: a scale-to whose
// end is known only then.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    float factorX_ = 1, factorY_ = 1;
};

}  // namespace platform
