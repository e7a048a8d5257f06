// The node tree: transforms, z-order, opacity and colour, life on stage and clean-up.
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Checks the node tree on a live stage: each test starts with an empty running scene, builds a few
// nodes and compares positions, drawing order, displayed opacity and colour, or the calls a node
// received. Nodes come from create() with no owner but the autorelease pool, so they last until a
// frame drains it unless a parent or a RefPtr holds them. Tests that step the director therefore
// attach or hold whatever they use afterwards. Recorder makes entering, leaving and destruction
// visible by writing to the fixture's log.
class NodeTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    // Nodes still on stage are let go here, after the test body has returned. A Recorder among
    // them can still write, which is why the log is a member of the fixture and not a local
    // variable.
    void TearDown() override { Director::reset(); }

    Scene* scene = nullptr;
    std::vector<std::string> log;  // outlives the nodes that write to it
};

// The tolerance is needed because a turn by 90 degrees goes through sine and cosine and leaves
// tiny remainders where exact zeros are expected.
void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Records its life-cycle calls into a shared log.
class Recorder : public Node {
public:
    // The caller gets no reference of its own: unless the node is added to a parent or retained,
    // the pointer dangles after the next frame.
    static Recorder* create(std::vector<std::string>* log, std::string name)
    {
        auto* node = makeAutoreleased<Recorder>();
        node->log_ = log;
        node->label_ = std::move(name);
        return node;
    }
    ~Recorder() override
    {
        if (log_) log_->push_back(label_ + ":destroyed");
    }
    void onEnter() override
    {
        // Logged before the base call, because Node::onEnter() passes the event on to the
        // children. The other way round, "child:enter" would come before "parent:enter".
        log_->push_back(label_ + ":enter");
        Node::onEnter();
    }
    void onExit() override
    {
        // Comes before the base call for the same reason, so a parent's exit is logged ahead of
        // its children's.
        log_->push_back(label_ + ":exit");
        Node::onExit();
    }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string label_;
};

TEST_F(NodeTreeTest, EqualZOrdersKeepTheOrderTheyWereAddedIn)
{
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    const auto& sorted = parent->getSortedChildren();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], b);
    EXPECT_EQ(sorted[1], a);
    EXPECT_EQ(sorted[2], c);
}

TEST_F(NodeTreeTest, ReorderingMovesAChildBehindItsNewEquals)
{
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 0);
    parent->addChild(b, 0);
    parent->addChild(c, 5);
    parent->reorderChild(a, 0);  // same z-order: goes behind b as if added last
    // Changing the order through the child has to reach the parent's sorting as well: c goes from
    // last place at 5 to first at -1.
    c->setLocalZOrder(-1);
    const auto& sorted = parent->getSortedChildren();
    EXPECT_EQ(sorted[0], c);
    EXPECT_EQ(sorted[1], b);
    EXPECT_EQ(sorted[2], a);
}

TEST_F(NodeTreeTest, AnchorPlacesTheContentAroundThePosition)
{
    Node* node = Node::create();
    node->setContentSize({100, 40});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 100);
    // The box starts at the position less the anchor's share of the size: 200 - 0.5 × 100 = 150
    // and 100 - 0.5 × 40 = 80.
    Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 150);
    EXPECT_FLOAT_EQ(box.getMinY(), 80);
    // The plain conversion measures from the lower left corner of the content, the AR one from the
    // anchor point, so the same (0,0) gives two different places.
    expectNear(node->convertToWorldSpace({0, 0}), {150, 80});
    expectNear(node->convertToWorldSpaceAR({0, 0}), {200, 100});
}

TEST_F(NodeTreeTest, RotationIsClockwiseAroundTheAnchor)
{
    Node* node = Node::create();
    node->setContentSize({10, 10});
    node->setAnchorPoint({0, 0});
    node->setPosition(50, 50);
    node->setRotation(90);
    // A point to the right of the anchor ends up below it.
    expectNear(node->convertToWorldSpace({10, 0}), {50, 40});
}

TEST_F(NodeTreeTest, NestedTransformsComposeAndInvert)
{
    Node* outer = Node::create();
    outer->setPosition(100, 100);
    outer->setScale(2);
    outer->setRotation(90);
    Node* inner = Node::create();
    inner->setPosition(10, 0);
    inner->setScaleX(0.5f);
    outer->addChild(inner);
    scene->addChild(outer);

    Vec2 world = inner->convertToWorldSpace({4, 0});
    // inner: (4,0) → scaled (2,0) → moved (12,0); outer: ×2 → (24,0), turned clockwise → (0,-24), moved.
    expectNear(world, {100, 76});
    // The way back undoes each step in reverse: (100,76) less the position is (0,-24), turned back
    // (24,0), halved (12,0), less 10 is (2,0), and divided by 0.5 is (4,0).
    expectNear(inner->convertToNodeSpace(world), {4, 0});
}

TEST_F(NodeTreeTest, LayersIgnoreTheirAnchorForPosition)
{
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    // If an anchor in the middle counted, the corner would land half a layer away, at (10 - 448,
    // 20 - 256).
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    EXPECT_EQ(layer->getContentSize(), Size(896, 512));
}

TEST_F(NodeTreeTest, OpacityCascadesOnlyWhereAsked)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);

    // Switching the cascade on takes effect at once for the opacity set earlier; it need not be
    // set again.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child itself does not cascade

    child->setCascadeOpacityEnabled(true);
    child->setOpacity(128);
    // The child shows 128 × 128 / 255, about 64, and the grandchild, at 255 itself, takes that
    // over unchanged.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);

    Node* late = Node::create();
    // A node added later must pick up the displayed opacity on being added, since no setter runs
    // afterwards to pass it down.
    child->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 64);
}

TEST_F(NodeTreeTest, ColourCascadesMultiplying)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 128, 0});
    child->setColor({128, 255, 255});
    // Each channel is multiplied by itself: red 255 × 128 / 255 = 128, green 128 × 255 / 255 =
    // 128, and blue is 0 whatever the child has.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 128, 0}));
}

TEST_F(NodeTreeTest, EnterAndExitFollowTheRunningScene)
{
    Recorder* parent = Recorder::create(&log, "parent");
    Recorder* child = Recorder::create(&log, "child");
    parent->addChild(child);
    EXPECT_TRUE(log.empty());  // not on stage yet

    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"parent:enter", "child:enter"}));
    EXPECT_TRUE(child->isRunning());

    log.clear();
    // No frame runs in this test, so the pool still holds both nodes and they can be asked about
    // after leaving the scene.
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"parent:exit", "child:exit"}));
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTreeTest, AnUnheldNodeIsFreedWhenThePoolDrains)
{
    Recorder::create(&log, "loose");
    Recorder* kept = Recorder::create(&log, "kept");
    scene->addChild(kept);
    // The step drains the pool. That takes the only reference "loose" had, while "kept" lives on
    // through its parent.
    Director::getInstance()->step();
    EXPECT_EQ(log, (std::vector<std::string>{"kept:enter", "loose:destroyed"}));

    kept->removeFromParent();
    EXPECT_EQ(log.back(), "kept:destroyed");  // the parent held the last reference
}

TEST_F(NodeTreeTest, RemovalWithCleanupStopsTimersOfTheWholeSubtree)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int calls = 0;
    child->schedule([&](float) { ++calls; }, "tick");
    Director::getInstance()->step();
    EXPECT_EQ(calls, 1);

    // After the step above only the scene holds the parent, so without this reference the removal
    // would free it and its child.
    RefPtr<Node> keep(parent);
    parent->removeFromParent(true);
    // Back on stage on purpose: off stage a timer is merely paused, and one that had survived the
    // clean-up would go unnoticed.
    scene->addChild(parent);
    Director::getInstance()->step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(child->isScheduled("tick"));
}

TEST_F(NodeTreeTest, RemovalWithoutCleanupKeepsTimersForLater)
{
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "tick");
    // The step below drains the pool while the node has no parent, so this reference is what keeps
    // it alive until it is added again.
    RefPtr<Node> keep(node);
    node->removeFromParent(false);
    Director::getInstance()->step();
    EXPECT_EQ(calls, 0);  // off stage: paused
    scene->addChild(node);
    Director::getInstance()->step();
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTreeTest, ChildrenAreFoundByTag)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 3, 20140924);
    EXPECT_EQ(parent->getChildByTag(20140924), child);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    parent->removeChildByTag(20140924);
    EXPECT_EQ(parent->getChildByTag(20140924), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
