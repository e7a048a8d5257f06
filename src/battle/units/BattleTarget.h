// What bullets, splashes and area attacks hit: an enemy or an obstacle. It holds what both share:
// health and its bar, the bullets that already hit it (each hurts it once), poison, the dying
// hand-off of spent bullets, the hit pictures of each turret kind and the focus marker. Enemy and
// Obstacle add their own rules; the bullets say what their hits do.
#pragma once

#include "battle/units/UnitTypes.h"
#include "data/TurretType.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

#include <vector>

namespace platform {
class Action;
class Animate;
class Animation;
class Sprite;
class SpriteFrame;
}  // namespace platform

class BulletBase;
class EnemyHPBar;

class BattleTarget : public platform::Node {
public:
    ~BattleTarget() override;

    StatusType getStatus() const { return status; }
    float getHP() const { return hp; }
    float getOriginalHP() const { return fullHP; }
    // May still take damage; false from the moment it is killed.
    bool isAlive() const { return alive; }
    const platform::Size& getBodySize() const { return bodySize; }
    bool isConvergeVisible() const;
    // The highest the focus marker's top may stand, in the map's space: the bottom of the screen's
    // top bar. Above it the marker would be hidden or off the screen.
    void setConvergeCeiling(float ceiling) { convergeCeiling = ceiling; }
    // Where the marker's middle stands now, in the map's space.
    platform::Vec2 convergeSignPosition() const;

    // The body a bullet's hit test reads: its rectangle, and the circle of a beam's test.
    virtual platform::Rect bulletHitRect() const = 0;
    virtual platform::Vec2 bulletHitCentre() const = 0;
    float bulletHitRadius() const { return bodySize.height / 2; }
    // The box of both, for the map's grid.
    platform::Rect bulletQueryBox() const;

    virtual void showAttacked(BulletBase* bullet) = 0;
    virtual void destroy() = 0;
    // Takes `damage` off the health and shows it on the bar; damage at or above the health kills
    // instead. False when it killed.
    bool loseHealth(float damage);

    // Poison: `perTick` each frame, `totalFrames` − 1 times. `source` is the turret kind that laid
    // it (its hit picture ends with it); a call without one keeps the last.
    virtual void setCutHPValue(float perTick, int totalFrames, int source = -1);
    bool isCutHPActive() const { return cutHPActive; }
    int getCutHPTotalCount() const { return cutHPTotalCount; }
    int getPoisonSource() const { return poisonTurret; }
    void updateCutHP();

    // One frame's test against the map's bullets, in the map's bullet order.
    void updateVSBullet();
    // The dying hand-off: a spent bullet leaves the list of bullets that hit.
    void onBulletDying(BulletBase* bullet);
    bool isHitBy(const BulletBase* bullet) const;
    std::size_t getAttackedBulletCount() const { return attackedBullets.size(); }

    bool isHitAnimationPlaying(TurretType type) const { return isTurretType(type) && bombPlaying[type]; }

protected:
    BattleTarget(int focusZOrder, int plainZOrder);

    static bool isTurretType(int type) { return type >= 0 && type < kTurretTypeCount; }
    // The bullet's rules decide, told which kind of unit this is.
    virtual bool admits(const BulletBase& bullet) const = 0;
    virtual void strikeBy(BulletBase& bullet) = 0;

    // Shows the bar for 2 s from now, whatever hides were waiting.
    void showHPBarForAWhile();
    // A one-shot picture at the body centre, hidden when it ends (a splash). Each look has one
    // picture: a splash of a look still playing starts it again, in front as a new one would be.
    void playOnce(platform::Animation* animation);
    // Makes a hit sprite at `at` for each turret kind of the level.
    void loadHitAnimations(platform::Vec2 at);
    void releaseHitAnimations();
    // Runs the kind's hit animation `runs` times unless it is running; `blankFirst` shows the empty
    // frame before it starts, `blankAtEnd` empties the sprite when it ends.
    void playHitAnimation(TurretType type, int runs, bool blankFirst, bool blankAtEnd);
    // Poison that has run its length: the fields cleared, its kind's hit picture put away.
    void endPoison();
    virtual void poisonKills() { destroy(); }
    virtual void hideBarAfterPoison() { showHPBarForAWhile(); }
    void setConvergeVisibleAndZOrder(bool visible);
    // Stands the focus marker at `restY` over the body, or lower where its top would pass the
    // ceiling (in the parent's space): a target under the top bar keeps its marker in view.
    void placeConvergeSign();
    platform::Vec2 bodyCentre() const { return {bodySize.width / 2, bodySize.height / 2}; }

    platform::Size bodySize;
    StatusType status = STATUS_LIVE;
    float fullHP = 0;
    float hp = 0;
    bool alive = true;
    EnemyHPBar* hpBar = nullptr;
    platform::Sprite* convergeSign = nullptr;
    float convergeRestY = 0;  // the marker's middle over the body's bottom, where nothing hides it
    float convergeCeiling = 1e9f;
    platform::Sprite* deathSprite = nullptr;

    platform::Sprite* bombSprites[kTurretTypeCount] = {};
    platform::RefPtr<platform::SpriteFrame> blankFrame;  // an empty sprite's frame, to blank hit sprites
    platform::RefPtr<platform::Animate> bombAnimates[kTurretTypeCount];
    bool bombPlaying[kTurretTypeCount] = {};
    // Hit pictures and effects stand in front of the body, the bar among them.
    static constexpr int kHitPictureZOrder = 600;

    bool cutHPActive = false;
    float cutHPValue = 0;
    int cutHPTotalCount = 0;
    int cutHPCount = 0;
    int poisonTurret = -1;

private:
    // A kind's hit play as last built: it is built again only when asked with other runs or end.
    struct HitPlay {
        platform::RefPtr<platform::Action> action;
        int runs = 0;
        bool blankAtEnd = false;
    };
    struct SplashPicture {
        platform::RefPtr<platform::Animation> look;
        platform::RefPtr<platform::Sprite> sprite;
        platform::RefPtr<platform::Action> play;  // the look once, then hidden
    };

    void resetHitAnimation(TurretType type, bool blank);
    void rememberHit(BulletBase* bullet);
    platform::Action* hitPlay(TurretType type, int runs, bool blankAtEnd);

    HitPlay hitPlays[kTurretTypeCount];
    std::vector<SplashPicture> splashPictures;

    int focusZOrder;
    int plainZOrder;
    // Sorted by address: asked only whether a bullet is in it. Each bullet also lists this unit, so
    // that whichever goes first unlinks itself from the other.
    std::vector<BulletBase*> attackedBullets;
    std::vector<BulletBase*> candidates;  // reused every frame
};
