// The small health bar over an enemy or an obstacle: a strip scaled to the share of health left,
// shrinking towards its left edge.
#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Sprite;
}

class EnemyHPBar : public platform::Node {
public:
    // Null when the shared atlas with "EnemyHPBg.png" and "EnemyHP.png" is not loaded.
    static EnemyHPBar* create();
    bool init() override;

    // Current health over full health, in (0, 1].
    void setHP(float fraction);
    float getShownFraction() const;

private:
    platform::Sprite* background = nullptr;
    platform::Sprite* bar = nullptr;
};
