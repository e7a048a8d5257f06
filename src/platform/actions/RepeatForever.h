// Repeating an action for as long as the node lives.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Runs its action again and again and never ends; the time left over when a round ends starts the
// next one, so the rounds keep their phase with the frame clock.
class RepeatForever : public Action {
public:
    // Null when the action is missing (with a warning).
    static RepeatForever* create(ActionInterval* action);

    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    unsigned run_ = 0;
};

}  // namespace platform
