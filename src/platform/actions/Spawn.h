// Actions side by side: every part starts together and the spawn lasts as long as its longest part.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/actions/ChildAction.h"
#include "platform/base/Vector.h"

#include <vector>

namespace platform {

// The actions are applied in the order given, every frame. A shorter part ends (and is stopped) in the frame
// its own length is reached; the longest parts stay open until the spawn stops, so an ease can swing
// them past their end.
class Spawn : public ActionInterval {
public:
    // Missing (null) parts are left out with a warning.
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More*... more)
    {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(const Vector<FiniteTimeAction>& actions);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    void updateToTime(double time) override;
    double getExactDuration() const override { return total_; }

private:
    enum class ChildState : unsigned char { WAITING, RUNNING, ENDED };

    bool isOpenEnded(const ChildAction& part) const;

    std::vector<ChildAction> parts_;
    std::vector<ChildState> states_;
    double total_ = 0;
    unsigned run_ = 0;  // changes on every start and stop, so a call-back that stops us is noticed
};

}  // namespace platform
