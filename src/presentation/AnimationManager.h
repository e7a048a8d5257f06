// The catalog of the game's frame animations: built from atlas frames and strip images, cached in
// the platform's animation cache under the decimal string of their number, and played through
// one-shot animate actions.
#pragma once

#include "data/TurretType.h"
#include "presentation/AnimationTypes.h"

#include <string>

namespace platform {
class Animate;
class Animation;
}  // namespace platform

class AnimationManager {
public:
    static AnimationManager* getInstance();

    // Builds and caches the turret, bullet, picture and hit-effect animations; the loading screen
    // calls it once.
    void initAnimationMap();
    // Swaps the enemy atlas and walk cycles for the current theme's.
    void loadThemeAnimal();

    platform::Animation* getAnimation(TivAnimationType type) const;
    platform::Animation* getAnimation(EffectType type) const;
    // A new one-shot action over the cached animation, or null when nothing is cached under it.
    platform::Animate* createAnimate(TivAnimationType type) const;
    platform::Animate* createAnimate(EffectType type) const;
    platform::Animate* createAnimate(const char* name) const;
    // The splash or status effect of that number, built on first use and shared by every later one
    // (in the animation cache under "effect N", apart from the numbers the catalog answers for).
    // Users play it and never change it; a splash hits every enemy in reach in one frame.
    platform::Animation* createAnimationEffect(EffectType type) const;

    platform::Animation* createAnimationByTivAnimationType(TivAnimationType type) const;
    platform::Animation* createAnimationAboutTurret(TurretType type, TurretLevel level, bool unused = false) const;
    platform::Animation* createAnimationAboutBullet(TivAnimationType type, TurretType turret) const;
    platform::Animation* createAnimationOther(TivAnimationType type) const;

    // The first turret-look and bullet-look numbers of a turret type (the level-1 entry of its triple).
    static int turretLookBase(TurretType type);
    static int bulletLookBase(TurretType type);

private:
    AnimationManager();
    // A fresh animation of the effect, from the frames of its turret's atlas.
    platform::Animation* buildEffect(EffectType type) const;
};
