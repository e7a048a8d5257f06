// How each numbered animation is built: which frames, in which order, how long each shows.
#include "presentation/AnimationManager.h"

#include "data/GameGlobal.h"
#include "platform/actions/Animate.h"
#include "platform/base/Log.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/TextureCache.h"
#include "platform/store/UserDefault.h"
#include "presentation/GameTextureKey.h"

#include <cstdio>

using platform::Animate;
using platform::Animation;
using platform::AnimationCache;
using platform::SpriteFrame;
using platform::SpriteFrameCache;
using platform::Vector;

namespace {

// One turret's place in the catalog's numbering. The number of a look or flight is the base plus
// the level counted from 0, so the clover's level 3 look is 56 + 2 = 58 and its level 3 bullet is
// 111 + 2 = 113.
struct TurretNumbers {
    TurretType turret;
    int look;    // first of three turret-look numbers
    int bullet;  // first of three bullet-look numbers
};

// The looks fill 53 to 106 and the bullets 108 to 161 in triples with no overlap; a new row must
// keep clear of every number in use, because these numbers become cache keys. The bullet bases do
// not follow the order of the looks (sunshine has 129, snowflake 132), so neither can be worked
// out from the other.
constexpr TurretNumbers kTurretNumbers[] = {
    {TURRET_GOURD, 53, 108},        {TURRET_CLOVER, 56, 111},    {TURRET_ELECTRONIC_BALL, 59, 114},
    {TURRET_BUBBLE, 62, 117},       {TURRET_TOXIC, 65, 120},     {TURRET_SUNFLOWER, 68, 123},
    {TURRET_ICEPICK, 71, 126},      {TURRET_SNOWFLAKE, 74, 132}, {TURRET_FIRE_GOURD, 77, 135},
    {TURRET_SUNSHINE, 80, 129},     {TURRET_SKULL, 83, 138},     {TURRET_MUSHROOM, 86, 147},
    {TURRET_PLANE, 89, 144},        {TURRET_ROCKET, 92, 141},    {TURRET_ARROW, 95, 153},
    {TURRET_CLUSTER_BOMB, 98, 159}, {TURRET_OCTOPUS, 101, 150},  {TURRET_SNOWBALL, 104, 156},
};

// A: "%sEffect%02d.png", missing frames skipped. B: "%sEffect1%d.png" and C: "%sEffect0%d.png",
// every frame required.
enum class FramePattern { A, B, C };

// The recipe for one effect, read by buildEffect. Patterns A and C give the same name for frames 1
// to 9 ("Effect01" for the first), so they differ just in whether a missing frame is logged; B
// counts from "Effect11".
struct EffectRow {
    EffectType effect;
    TurretType turret;
    int frames;
    FramePattern pattern;
    float delay;
};

// findEffect takes the first row that matches, so an effect belongs here once. A turret may have
// several rows: the toxic hit and the toxic lasting effect show the same four pictures with delays
// of 0.2 and 0.05.
constexpr EffectRow kEffects[] = {
    {EFFECT_GOURD_HIT, TURRET_GOURD, 2, FramePattern::A, 0.05f},
    {EFFECT_CLOVER_HIT, TURRET_CLOVER, 2, FramePattern::A, 0.05f},
    {EFFECT_ELECTRONIC_BALL_HIT, TURRET_ELECTRONIC_BALL, 2, FramePattern::A, 0.05f},
    {EFFECT_BUBBLE_HIT, TURRET_BUBBLE, 2, FramePattern::A, 0.4f},
    {EFFECT_TOXIC_HIT, TURRET_TOXIC, 4, FramePattern::A, 0.2f},
    {EFFECT_SUNFLOWER_HIT, TURRET_SUNFLOWER, 6, FramePattern::A, 0.05f},
    {EFFECT_SUNFLOWER_SPLASH, TURRET_SUNFLOWER, 2, FramePattern::B, 0.05f},
    {EFFECT_ROCKET_SPLASH, TURRET_ROCKET, 2, FramePattern::B, 0.05f},
    {EFFECT_ARROW_SPLASH, TURRET_ARROW, 3, FramePattern::B, 0.05f},
    {EFFECT_FIRE_GOURD_HIT, TURRET_FIRE_GOURD, 2, FramePattern::A, 0.05f},
    {EFFECT_ICEPICK_HIT, TURRET_ICEPICK, 2, FramePattern::A, 0.05f},
    {EFFECT_SNOWFLAKE_HIT, TURRET_SNOWFLAKE, 6, FramePattern::A, 0.05f},
    {EFFECT_SNOWFLAKE_SPLASH, TURRET_SNOWFLAKE, 2, FramePattern::B, 0.05f},
    {EFFECT_SUNSHINE_HIT, TURRET_SUNSHINE, 2, FramePattern::A, 0.05f},
    {EFFECT_BUBBLE_SLOW, TURRET_BUBBLE, 2, FramePattern::C, 0.05f},
    {EFFECT_SNOWFLAKE_SLOW, TURRET_SNOWFLAKE, 1, FramePattern::C, 0.05f},
    {EFFECT_SNOWBALL_SLOW, TURRET_SNOWBALL, 1, FramePattern::C, 0.05f},
    {EFFECT_SKULL_STOP, TURRET_SKULL, 3, FramePattern::C, 0.05f},
    {EFFECT_TOXIC_LASTING, TURRET_TOXIC, 4, FramePattern::C, 0.05f},
    {EFFECT_SKULL_HIT, TURRET_SKULL, 2, FramePattern::A, 0.05f},
    {EFFECT_MUSHROOM_HIT, TURRET_MUSHROOM, 2, FramePattern::A, 0.05f},
    {EFFECT_CLUSTER_BOMB_HIT, TURRET_CLUSTER_BOMB, 6, FramePattern::A, 0.05f},
    {EFFECT_ARROW_HIT, TURRET_ARROW, 6, FramePattern::A, 0.05f},
    {EFFECT_ROCKET_HIT, TURRET_ROCKET, 5, FramePattern::A, 0.05f},
    {EFFECT_OCTOPUS_HIT, TURRET_OCTOPUS, 4, FramePattern::A, 0.05f},
    {EFFECT_PLANE_HIT, TURRET_PLANE, 2, FramePattern::A, 0.05f},
    {EFFECT_SNOWBALL_HIT, TURRET_SNOWBALL, 2, FramePattern::A, 0.05f},
};

// Effects built once at loading; the splashes and status effects are built per use.
constexpr EffectType kCachedEffects[] = {
    EFFECT_GOURD_HIT,     EFFECT_CLOVER_HIT,     EFFECT_ELECTRONIC_BALL_HIT, EFFECT_BUBBLE_HIT,    EFFECT_TOXIC_HIT,
    EFFECT_SUNFLOWER_HIT, EFFECT_FIRE_GOURD_HIT, EFFECT_ICEPICK_HIT,         EFFECT_SNOWFLAKE_HIT, EFFECT_SUNSHINE_HIT,
    EFFECT_SKULL_HIT,     EFFECT_MUSHROOM_HIT,   EFFECT_CLUSTER_BOMB_HIT,    EFFECT_ARROW_HIT,     EFFECT_ROCKET_HIT,
    EFFECT_OCTOPUS_HIT,   EFFECT_PLANE_HIT,      EFFECT_SNOWBALL_HIT,
};

// A picture strip cut into square frames from its left edge.
struct Strip {
    TivAnimationType type;
    const char* file;
    int frames;
    // Width and height of a frame. Frame i starts at x = i * side, so five frames of 30 need a
    // picture at least 150 wide.
    int side;
    float delay;
};

constexpr Strip kStrips[] = {
    {ANIMATION_AUTO_UPGRADE, "turret/autouplist.png", 5, 30, 0.1f},
    {ANIMATION_FOCUS_MARKER, "turret/convergelist.png", 5, 30, 0.1f},
    {ANIMATION_ENEMY_BIRTH, "enemybirth.png", 6, 70, 0.05f},
    {ANIMATION_TURRET_UPGRADE, "upgradeturrent.png", 5, 210, 0.1f},
};

// The pattern must take a string and then one int, in that order; it arrives as a variable, so a
// mismatch may go unnoticed when compiling. A result over 127 characters is cut short and would
// then match no frame name.
std::string format(const char* pattern, const std::string& text, int a)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, text.c_str(), a);
    return buffer;
}

std::string format(const char* pattern, const std::string& text, int a, int b)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, text.c_str(), a, b);
    return buffer;
}

// The cache key of an animation. Picture and effect numbers share this one key space, so an effect
// must not have the same value as a TivAnimationType in the cache.
std::string numberName(int number) { return std::to_string(number); }

const std::string& turretName(TurretType type) { return GameGlobal::sharedGlobal().getTurretName(type); }

// Has to run before a turret's frames are looked up, since appendFrame searches the frame cache
// and loads nothing itself.
void loadTurretAtlas(TurretType type)
{
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        GameGlobal::crossPlatformString("turret/" + turretName(type) + ".plist"));
}

// Appends the frame when the cache has it; reports whether it did.
bool appendFrame(Vector<SpriteFrame>& frames, const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // A missing frame leaves no gap, so the frame counts in the builders are upper limits: a
    // bullet with two pictures gets a two-frame animation out of a loop of five.
    if (frame) frames.pushBack(frame);
    return frame != nullptr;
}

// Can return null, which is why the callers that fill the cache test the result before adding it.
Animation* makeAnimation(const Vector<SpriteFrame>& frames, float delay, bool restoreOriginalFrame)
{
    Animation* animation = Animation::createWithSpriteFrames(frames, delay);
    if (animation) animation->setRestoreOriginalFrame(restoreOriginalFrame);
    return animation;
}

const EffectRow* findEffect(EffectType type)
{
    for (const EffectRow& row : kEffects)
        if (row.effect == type) return &row;
    return nullptr;
}

}  // namespace

AnimationManager* AnimationManager::getInstance()
{
    static AnimationManager manager;
    return &manager;
}

AnimationManager::AnimationManager()
{
    // Must come before the first enciphered texture is loaded; doing it in the constructor puts it
    // ahead of all loading done through this class.
    presentation::applyGameTextureKey();
    // Plain markers that the host's advertising side looks for; the game itself never reads them.
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setStringForKey("Music", "on");
    store.setStringForKey("SoundEffect", "on");
    store.flush();
    // The handler drops its argument and loadThemeAnimal asks GameGlobal for the theme, so the new
    // theme must already be set when the handler is called. Capturing this is sound because the
    // single instance is a function-local static.
    GameGlobal::sharedGlobal().setThemeChangedHandler([this](int) { loadThemeAnimal(); });
}

int AnimationManager::turretLookBase(TurretType type)
{
    for (const TurretNumbers& row : kTurretNumbers)
        if (row.turret == type) return row.look;
    // 0 means the type has no row; the looks start at 53, so it cannot be mistaken for a real
    // base.
    return 0;
}

int AnimationManager::bulletLookBase(TurretType type)
{
    for (const TurretNumbers& row : kTurretNumbers)
        if (row.turret == type) return row.bullet;
    return 0;
}

// Enemy walks are left out because they depend on the theme; loadThemeAnimal adds them.
void AnimationManager::initAnimationMap()
{
    AnimationCache* cache = AnimationCache::getInstance();
    for (const TurretNumbers& row : kTurretNumbers) {
        for (int level = TURRET_LV1; level <= TURRET_LV3; ++level) {
            if (Animation* look = createAnimationAboutTurret(row.turret, static_cast<TurretLevel>(level)))
                cache->addAnimation(look, numberName(row.look + level));
            auto bullet = static_cast<TivAnimationType>(row.bullet + level);
            if (Animation* flight = createAnimationAboutBullet(bullet, row.turret))
                cache->addAnimation(flight, numberName(bullet));
        }
    }
    // The numbers outside the turret triples: 107 lies between looks and bullets, 162 to 168
    // follow the bullets. Those made from named frames need their atlas loaded beforehand, as
    // createAnimationOther loads none for them.
    for (int number : {107, 162, 163, 164, 165, 166, 167, 168}) {
        if (Animation* other = createAnimationOther(static_cast<TivAnimationType>(number)))
            cache->addAnimation(other, numberName(number));
    }
    for (EffectType effect : kCachedEffects) {
        if (Animation* animation = buildEffect(effect)) cache->addAnimation(animation, numberName(effect));
    }
}

void AnimationManager::loadThemeAnimal()
{
    const int theme = GameGlobal::sharedGlobal().getCurrentTheme();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    auto atlasOf = [](int t) {
        return GameGlobal::crossPlatformString("subject/subject" + std::to_string(t) + "/enemy/enemy.plist");
    };
    // Themes 5 to 8 bring their own atlas, which also carries the first frames under the names of
    // themes 1 to 4; leaving any other theme drops the atlas of its group's first four.
    for (int other = 1; other <= 8; ++other)
        if (other != theme) frames->removeSpriteFramesFromFile(atlasOf(other < 5 ? other : other - 4));
    // Stands after the removal, so a theme outside 1 to 8 drops the atlases of themes 1 to 4 and
    // leaves the cached walks as they were.
    if (theme < 1 || theme > 8) return;
    // Has to follow the removal: the atlas of themes 5 to 8 reuses frame names of themes 1 to 4,
    // and removing those afterwards would take out frames just loaded.
    frames->addSpriteFramesWithFile(atlasOf(theme));

    // Themes four apart share a block of 13 types: theme 6 gives (5 % 4) * 13 + 1 = 14, so types
    // 14 to 26, the same keys as theme 2.
    const int firstType = ((theme - 1) % 4) * 13 + 1;
    AnimationCache* cache = AnimationCache::getInstance();
    for (int type = firstType; type < firstType + 13; ++type) {
        if (Animation* walk = createAnimationByTivAnimationType(static_cast<TivAnimationType>(type)))
            cache->addAnimation(walk, numberName(type));
    }
}

Animation* AnimationManager::getAnimation(TivAnimationType type) const
{
    return AnimationCache::getInstance()->getAnimation(numberName(type));
}

Animation* AnimationManager::getAnimation(EffectType type) const
{
    // Finds the effects cached by initAnimationMap; those from createAnimationEffect are stored
    // under "effect N" and are not reached by the plain number.
    return AnimationCache::getInstance()->getAnimation(numberName(type));
}

Animate* AnimationManager::createAnimate(TivAnimationType type) const
{
    // The temporary string lives until the full expression ends, so the pointer stays valid
    // throughout the call.
    return createAnimate(numberName(type).c_str());
}

Animate* AnimationManager::createAnimate(EffectType type) const { return createAnimate(numberName(type).c_str()); }

Animate* AnimationManager::createAnimate(const char* name) const
{
    Animation* animation = AnimationCache::getInstance()->getAnimation(name);
    return animation ? Animate::create(animation) : nullptr;
}

Animation* AnimationManager::createAnimationByTivAnimationType(TivAnimationType type) const
{
    if (type < ANIMATION_ENEMY_FIRST || type > ANIMATION_ENEMY_LAST) return nullptr;
    const int theme = GameGlobal::sharedGlobal().getCurrentTheme();
    // Brings the type down to a kind from 1 to 13: 30 becomes 17, then 4. Type 26 stays at 13,
    // where a plain remainder would give 0. The pictures come from the current theme, whichever
    // block the type is in.
    int kind = type;
    while (kind > 13) kind -= 13;
    Vector<SpriteFrame> frames;
    for (int i = 1; i <= 2; ++i) {
        char name[64];
        // The last digit is the frame and those before it the kind: in theme 6, type 14 is kind 1
        // and uses "theme6/11.png" and "theme6/12.png".
        std::snprintf(name, sizeof name, "theme%d/%d%d.png", theme, kind, i);
        appendFrame(frames, name);
    }
    return makeAnimation(frames, 0.09f, false);
}

Animation* AnimationManager::createAnimationAboutTurret(TurretType type, TurretLevel level, bool unused) const
{
    (void)unused;
    const std::string& name = turretName(type);
    if (name.empty()) return nullptr;
    loadTurretAtlas(type);
    const int frameCount = type == TURRET_ELECTRONIC_BALL ? 4 : 3;
    Vector<SpriteFrame> frames;
    // Levels count from 0 but picture names from 1, hence level + 1: the second frame of level 3
    // ends in "32.png".
    for (int i = 1; i <= frameCount; ++i) appendFrame(frames, format("%s%d%d.png", name, level + 1, i));
    return makeAnimation(frames, 0.02f, true);
}

Animation* AnimationManager::createAnimationAboutBullet(TivAnimationType type, TurretType turret) const
{
    if (type < ANIMATION_BULLET_FIRST || type > ANIMATION_BULLET_LAST) return nullptr;
    const std::string& name = turretName(turret);
    if (name.empty()) return nullptr;
    loadTurretAtlas(turret);
    // Recovers the level from the number alone. This holds because the bullet bases lie whole
    // multiples of three apart, provided ANIMATION_BULLET_FIRST is itself such a base; a base off
    // that grid would pick another level's pictures.
    const int levelDigit = (type - ANIMATION_BULLET_FIRST) % 3 + 1;
    Vector<SpriteFrame> frames;
    for (int i = 1; i <= 5; ++i) appendFrame(frames, format("%sBullet%d%d.png", name, levelDigit, i));
    // These are the sunflower's and the mushroom's triples in kTurretNumbers, written out as
    // numbers; they must change along with the table.
    const bool slow = (type >= 123 && type <= 125) || (type >= 147 && type <= 149);
    return makeAnimation(frames, slow ? 0.1f : 0.05f, false);
}

Animation* AnimationManager::createAnimationOther(TivAnimationType type) const
{
    Vector<SpriteFrame> frames;
    switch (type) {
    case ANIMATION_TILE_INDICATOR:
        for (int i = 1; i <= 5; ++i) appendFrame(frames, "tileIndicator" + std::to_string(i) + ".png");
        return makeAnimation(frames, 0.1f, false);
    case ANIMATION_ENEMY_DEATH:
    case ANIMATION_SMOKE:
        for (int i = 1; i <= 5; ++i) appendFrame(frames, "die0" + std::to_string(i) + ".png");
        return makeAnimation(frames, 0.05f, true);
    case ANIMATION_GORVO_TAP:
        for (int i = 1; i <= 4; ++i) appendFrame(frames, "gorvoani1" + std::to_string(i) + ".png");
        return makeAnimation(frames, 0.1f, false);
    default: break;
    }
    // Reached by types the switch does not handle. Strips are cut straight from the texture, so
    // they need no atlas.
    for (const Strip& strip : kStrips) {
        if (strip.type != type) continue;
        platform::Texture* texture =
            platform::TextureCache::getInstance()->addImage(GameGlobal::crossPlatformString(strip.file));
        if (!texture) return nullptr;
        for (int i = 0; i < strip.frames; ++i) {
            float side = static_cast<float>(strip.side);
            frames.pushBack(SpriteFrame::create(texture, platform::Rect(i * side, 0, side, side)));
        }
        return makeAnimation(frames, strip.delay, false);
    }
    return nullptr;
}

Animation* AnimationManager::createAnimationEffect(EffectType type) const
{
    AnimationCache* cache = AnimationCache::getInstance();
    const std::string name = "effect " + numberName(type);
    if (Animation* built = cache->getAnimation(name)) return built;
    Animation* animation = buildEffect(type);
    // A null result is not stored, so the next request tries to build the effect again.
    if (animation) cache->addAnimation(animation, name);
    return animation;
}

// Builds anew on each call and leaves caching to the caller: initAnimationMap files the result
// under the plain number, createAnimationEffect under "effect N".
Animation* AnimationManager::buildEffect(EffectType type) const
{
    const EffectRow* row = findEffect(type);
    if (!row) return nullptr;
    const std::string& name = turretName(row->turret);
    loadTurretAtlas(row->turret);
    Vector<SpriteFrame> frames;
    for (int i = 1; i <= row->frames; ++i) {
        std::string frameName;
        switch (row->pattern) {
        case FramePattern::A: frameName = format("%sEffect%02d.png", name, i); break;
        case FramePattern::B: frameName = format("%sEffect1%d.png", name, i); break;
        case FramePattern::C: frameName = format("%sEffect0%d.png", name, i); break;
        }
        // appendFrame must stay on the left of the &&: with the pattern tested first, frames of
        // pattern A would never be appended. After a warning the loop goes on, and the animation
        // is made from the frames that were found.
        if (!appendFrame(frames, frameName) && row->pattern != FramePattern::A)
            platform::logWarning("the effect " + std::to_string(type) + " needs the frame " + frameName +
                                 ", which no loaded atlas has");
    }
    return makeAnimation(frames, row->delay, true);
}
