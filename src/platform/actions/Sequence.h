// Actions one after another: each part starts in the frame the previous one ends, with the time
// that frame had left over, so a chain of parts ends on the frame the sum of their lengths gives.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/actions/ChildAction.h"
#include "platform/base/Vector.h"

#include <vector>

namespace platform {

// Instant parts act in the frame their time is reached: at the end of a sequence, in the frame the
// part before them ends. When an ease swings the time backwards the sequence stays in the part it is
// in (which extrapolates); finished parts are never re-entered, so each call-back fires once a run.
class Sequence : public ActionInterval {
public:
    // Missing (null) parts are left out with a warning.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More*... more)
    {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(const Vector<FiniteTimeAction>& actions);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    void updateToTime(double time) override;
    double getExactDuration() const override { return total_; }

    std::size_t getActionCount() const { return parts_.size(); }

private:
    std::vector<ChildAction> parts_;
    double total_ = 0;
    std::size_t current_ = 0;  // parts before it have ended and been stopped
    bool currentStarted_ = false;
    unsigned run_ = 0;  // changes on every start and stop, so a call-back that stops us is noticed
};

}  // namespace platform
