// Drawing, sounding and tracing a refusal's note.
#include "screens/menus/RefusalNote.h"

#include "framework/MotionSetting.h"
#include "framework/TivAudioManager.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"

#include <algorithm>

using namespace platform;

namespace feedback {

namespace {

// The next refusal finds the note still showing by this tag, so no other child of a scene may
// carry it.
constexpr int kNoteTag = 20270104;
constexpr int kNoteZ = 100000;
constexpr float kPadX = 14;
constexpr float kPadY = 6;
// The least gap between a note and the visible area's edges.
constexpr float kEdge = 6;

}  // namespace

// Tries above the tap first, then below, and last pushes the note inside the edges. In an 800 by
// 480 area at the origin, a 200 by 40 note for a tap at (30, 460) would reach up to 520, so it
// goes below to 420, and x is pushed from 30 to 106.
Vec2 notePosition(Vec2 tap, Size size, Vec2 origin, Size visible)
{
    const float halfW = size.width / 2, halfH = size.height / 2;
    float y = tap.y + kNoteLift;
    // Under the finger only where above it would leave the screen.
    if (y + halfH > origin.y + visible.height - kEdge) y = tap.y - kNoteLift;
    // The note must be at least 12 smaller than the visible area each way; otherwise the lower
    // bound passes the upper one, which std::clamp does not allow.
    const float x = std::clamp(tap.x, origin.x + halfW + kEdge, origin.x + visible.width - halfW - kEdge);
    y = std::clamp(y, origin.y + halfH + kEdge, origin.y + visible.height - halfH - kEdge);
    return {x, y};
}

// The label is measured first and the band made around it: a text of 200 by 24 gets a band of 228
// by 36.
Node* noteBox(const texts::PlayerText& line)
{
    Label* label = Label::create(line.text, texts::kFont, line.fontSize);
    const Size textSize = label->getContentSize();
    const Size size{textSize.width + 2 * kPadX, textSize.height + 2 * kPadY};
    Node* note = Node::create();
    note->setContentSize(size);
    note->setAnchorPoint({0.5f, 0.5f});
    // The fade runs on the note, which draws nothing itself; cascading carries its opacity to the
    // band and the text.
    note->setCascadeOpacityEnabled(true);
    LayerColor* band = LayerColor::create({96, 24, 16, 215}, size.width, size.height);
    band->setCascadeOpacityEnabled(true);
    note->addChild(band);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height / 2);
    label->setColor({255, 236, 170});
    note->addChild(label);
    return note;
}

Node* refuse(texts::TextId why, Vec2 tap)
{
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    // Played before the scene is looked at, so the refusal is heard even where no note can be
    // shown.
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/selectfault.mp3");
    if (!scene) return nullptr;
    if (Node* old = scene->getChildByTag(kNoteTag)) old->removeFromParent();

    const texts::PlayerText& line = texts::playerText(why);
    Node* note = noteBox(line);
    const Vec2 at = notePosition(tap, note->getContentSize(), director->getVisibleOrigin(), director->getVisibleSize());
    note->setPosition(at);
    scene->addChild(note, kNoteZ, kNoteTag);

    // A copy that the callback below keeps for itself until the note goes.
    const std::string text = line.text;
    Trace::write(TraceEvent("refusal")
                     .add("text", text)
                     .add("size", static_cast<int>(line.fontSize))
                     .add("x", static_cast<int>(at.x))
                     .add("y", static_cast<int>(at.y))
                     .add("tap_x", static_cast<int>(tap.x))
                     .add("tap_y", static_cast<int>(tap.y)));
    // The note takes itself away after 1.2 + 0.3 = 1.5 seconds, and its going is traced just
    // before the removal. A caller that keeps the returned pointer must not count on it for
    // longer.
    note->runAction(Sequence::create(DelayTime::create(kNoteHoldSeconds), FadeOut::create(kNoteFadeSeconds),
                                     CallFunc::create([text] { Trace::write(TraceEvent("refusal-gone").add("text", text)); }),
                                     RemoveSelf::create()));
    return note;
}

void shakeRed(Node* node)
{
    if (!node) return;
    constexpr int kShakeTag = 20270105;
    // A shake ends where it began; a second one over it would not.
    if (node->getActionByTag(kShakeTag)) return;
    // Read only when no shake is running, so it is the node's own colour and not a half-way red.
    const Color3B was = node->getColor();
    Sequence* redden =
        Sequence::create(TintTo::create(0.05f, {255, 60, 40}), DelayTime::create(0.5f), TintTo::create(0.2f, was));
    // With less motion asked for, the red alone says it.
    Action* shake = korvanel::isMotionReduced()
                        ? static_cast<Action*>(redden)
                        : Spawn::create(redden, Sequence::create(MoveBy::create(0.05f, {-5, 0}),
                                                                 MoveBy::create(0.1f, {10, 0}),
                                                                 MoveBy::create(0.1f, {-10, 0}),
                                                                 MoveBy::create(0.1f, {10, 0}),
                                                                 MoveBy::create(0.05f, {-5, 0})));
    // The tag goes on the outermost action in both forms, so the test above finds it until the
    // colour is back.
    shake->setTag(kShakeTag);
    node->runAction(shake);
}

}  // namespace feedback
