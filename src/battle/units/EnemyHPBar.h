// The small health bar over an enemy or an obstacle: a strip scaled to the share of health left,
// shrinking towards its left edge. A hit shows it for 2 s.
#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

class BarHideCountdown;

class EnemyHPBar : public platform::Node {
public:
    // How long a hit shows the bar: 2 s.
    static constexpr int kShowFrames = 120;

    // Null when the shared atlas with "EnemyHPBg.png" and "EnemyHP.png" is not loaded.
    static EnemyHPBar* create();
    bool init() override;

    // Current health over full health, in (0, 1].
    void setHP(float fraction);
    float getShownFraction() const;

    // Shows the bar and hides it 2 s from now, whatever hides were waiting.
    void showForAWhile();
    // One more hide, 2 s from now, beside those waiting; the bar is shown or not as it is.
    void hideLater();
    // No hide waits any more.
    void cancelHides();
    bool hasHideWaiting() const;

private:
    // The countdown, running on the bar.
    BarHideCountdown& hides();

    platform::Sprite* background = nullptr;
    platform::Sprite* bar = nullptr;
    platform::RefPtr<BarHideCountdown> countdown;
};
