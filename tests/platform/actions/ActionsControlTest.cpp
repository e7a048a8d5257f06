// Controlling running actions: tags, stopping, pausing, clean-up, and call-backs that pull the
// ground from under the action that called them.
#include "platform/actions/ActionManager.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/support/StageFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A node that reports its own destruction, to show when the last reference went.
class WatchedNode : public Node {
public:
    // The flag must outlive the node, because the destructor writes through it without a check.
    // The pool holds the new node until a frame has passed, so a test that counts on its death
    // steps one frame first.
    static WatchedNode* create(bool* destroyed)
    {
        WatchedNode* node = makeAutoreleased<WatchedNode>();
        node->destroyed_ = destroyed;
        return node;
    }
    ~WatchedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

// Writes its name down at every step and never ends: shows the order in which nodes take their turn.
class Recorder : public Action {
public:
    static Recorder* create(std::string* log, char name) { return makeAutoreleased<Recorder>(log, name); }
    bool init(std::string* log, char name)
    {
        log_ = log;
        name_ = name;
        return true;
    }
    // Ignores the time; together with isDone below, which never turns true, it gives one letter a
    // frame for as long as the action runs.
    void step(float) override { *log_ += name_; }
    bool isDone() const override { return false; }
    Recorder* clone() const override { return create(log_, name_); }

private:
    std::string* log_ = nullptr;
    char name_ = '?';
};

using ActionsControlTest = testsupport::StageFixture;

TEST_F(ActionsControlTest, ANodeThatStopsAndRunsAgainTakesItsTurnAfterTheNodesStillBusy)
{
    std::string log;
    std::vector<Node*> nodes;
    std::vector<Action*> actions;
    for (char name : std::string("abcde")) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
        actions.push_back(nodes.back()->runAction(Recorder::create(&log, name)));
    }
    auto frameLog = [&] {
        log.clear();
        stepFrames(1);
        return log;
    };
    EXPECT_EQ(frameLog(), "abcde");
    nodes[1]->stopAction(actions[1]);  // by the action: only b stops
    nodes[3]->stopAllActions();        // by the node
    EXPECT_EQ(frameLog(), "ace");
    nodes[1]->runAction(Recorder::create(&log, 'b'));
    EXPECT_EQ(frameLog(), "aceb");
    // Enough nodes falling idle to tidy the list up must not change whose turn comes when.
    nodes[0]->stopAllActions();
    nodes[2]->stopAction(actions[2]);
    nodes[4]->stopAllActions();
    EXPECT_EQ(frameLog(), "b");
    // Only b is left busy, so d and a line up behind it in the order in which they are run again.
    nodes[3]->runAction(Recorder::create(&log, 'd'));
    nodes[0]->runAction(Recorder::create(&log, 'a'));
    EXPECT_EQ(frameLog(), "bda");
    EXPECT_EQ(Director::getInstance()->getActionManager().getNumberOfRunningActions(), 3u);
}

TEST_F(ActionsControlTest, ARestartedActionStartsOverInItsOwnTurnAndOneNotRunningIsRun)
{
    std::string log;
    std::vector<Node*> nodes;
    for (char name : std::string("abc")) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
        nodes.back()->runAction(Recorder::create(&log, name));
    }
    // a also moves: 60 points over 1 s. Kept, to be run again once it has ended.
    const RefPtr<Action> slide = nodes[0]->runAction(MoveBy::create(1, Vec2(60, 0)));
    stepFrames(30);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 30);
    // At 1 point a frame the slide stands at 30. The restart begins a new 60 points from there:
    // one frame gives 31, the next 59 give 90. The node never ran out of actions, so a keeps its
    // turn before b and c.
    nodes[0]->restartAction(slide.get());
    log.clear();
    stepFrames(1);
    EXPECT_EQ(log, "abc") << "no new turn at the end for a";
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 31) << "from where it stood, the full length again";
    stepFrames(59);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 90);
    EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 1u) << "the slide has ended";

    nodes[0]->restartAction(slide.get());  // no longer running: run again, as runAction would
    EXPECT_EQ(nodes[0]->getNumberOfRunningActions(), 2u);
    stepFrames(60);
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 150);
}

TEST_F(ActionsControlTest, TaggedActionsAreFoundAndStoppedByTagAlone)
{
    constexpr int kShakeTag = 13579;
    Action* shake = MoveBy::create(1, Vec2(10, 0));
    shake->setTag(kShakeTag);
    node->runAction(shake);
    node->runAction(RotateBy::create(1, 60));
    EXPECT_EQ(node->getActionByTag(kShakeTag), shake);
    EXPECT_EQ(node->getActionByTag(1), nullptr);

    stepFrames(30);
    // Half the second is over: the shake stays where it is, while the untagged rotation runs on to
    // its full 60 degrees.
    node->stopActionByTag(kShakeTag);
    EXPECT_EQ(node->getActionByTag(kShakeTag), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    const float stoppedAt = node->getPositionX();
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), stoppedAt);
    EXPECT_EQ(node->getRotation(), 60);

    // A tagged action that ends on its own is no longer found either.
    Action* brief = DelayTime::create(0.1f);
    brief->setTag(7);
    node->runAction(brief);
    stepFrames(6);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

TEST_F(ActionsControlTest, StoppingOneOrAllActionsFreezesTheNodeWhereItIs)
{
    Action* move = node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(FadeOut::create(1));
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    // Ten frames of a 60-point move make 10 points. Stopping leaves the node at the values reached
    // so far and does not jump to the end.
    stepFrames(10);
    node->stopAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    stepFrames(10);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    const Vec2 position = node->getPosition();
    const auto opacity = node->getOpacity();
    const float rotation = node->getRotation();
    stepFrames(30);
    EXPECT_NEAR(position.x, 10, 1e-3);
    EXPECT_EQ(node->getPosition(), position);
    EXPECT_EQ(node->getOpacity(), opacity);
    EXPECT_EQ(node->getRotation(), rotation);
}

TEST_F(ActionsControlTest, APausedNodeHoldsItsActionsAndResumesWhereItWas)
{
    int calls = 0;
    node->runAction(MoveTo::create(1, Vec2(60, 0)));
    // The delay and the move are both 60 frames long: 30 before the pause and 30 after it. The
    // call comes in the same frame in which the move arrives.
    node->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([&] { ++calls; })));
    stepFrames(30);
    node->pause();
    const Vec2 pausedAt = node->getPosition();
    stepFrames(100);
    EXPECT_EQ(node->getPosition(), pausedAt);
    EXPECT_EQ(calls, 0);
    // Actions run while paused wait too.
    node->runAction(Hide::create());
    stepFrames(1);
    EXPECT_TRUE(node->isVisible());

    node->resume();
    // One frame short of the end, so a pause that let even one frame through would show here.
    stepFrames(29);
    EXPECT_LT(node->getPositionX(), 60);
    EXPECT_EQ(calls, 0);
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsControlTest, RemovingWithCleanupStopsTheActionsOfTheNodeAndItsChildren)
{
    Node* child = Node::create();
    node->addChild(child);
    // Without this reference the removal could destroy the node, and the checks after it would
    // read freed memory. The child is kept by its parent.
    RefPtr<Node> kept(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    child->runAction(RotateBy::create(1, 90));
    stepFrames(10);
    node->removeFromParent(true);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);

    // The node can be used again: back on stage, new actions run as usual.
    scene->addChild(node);
    node->runAction(MoveTo::create(0.5f, Vec2(1, 1)));
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(1, 1));
}

TEST_F(ActionsControlTest, ACallBackThatStopsAllActionsOfItsNodeEndsThemAllAtOnce)
{
    struct Case {
        std::string name;
        std::function<Action*(Node*)> make;
    };
    // Stops the very action that is calling it, while the actions wrapped around it are still in
    // the middle of their step.
    const auto stopAll = [](Node* n) { n->stopAllActions(); };
    const std::vector<Case> cases = {
        {"Sequence",
         [&](Node*) {
             return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), CallFuncN::create(stopAll),
                                     MoveBy::create(0.5f, Vec2(10, 0)));
         }},
        {"NestedInSpawnAndRepeat",
         [&](Node*) {
             return Repeat::create(
                 Spawn::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), CallFuncN::create(stopAll)),
                               RotateBy::create(1, 10)),
                 3);
         }},
        {"RepeatForever",
         [&](Node*) {
             return RepeatForever::create(
                 Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), CallFuncN::create(stopAll)));
         }},
        {"Eased",
         [&](Node*) {
             return EaseBackOut::create(
                 Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), CallFuncN::create(stopAll), DelayTime::create(2)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* subject = Node::create();
        scene->addChild(subject);
        subject->runAction(c.make(subject));
        // An action outside the composite one, which the call-back has to stop as well. It needs 3
        // s and only 2 s pass, so a count of 0 cannot come from its having ended.
        subject->runAction(MoveBy::create(3, Vec2(0, 30)));
        stepFrames(120);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
        EXPECT_LT(subject->getPositionY(), 30);
        subject->removeFromParent();
    }
}

TEST_F(ActionsControlTest, ACallBackThatRemovesItsNodeLetsTheNodeGoSafely)
{
    for (bool useRemoveSelf : {false, true}) {
        SCOPED_TRACE(useRemoveSelf ? "RemoveSelf" : "CallFuncN");
        bool destroyed = false;
        Node* doomed = WatchedNode::create(&destroyed);
        scene->addChild(doomed);
        stepFrames(1);  // only the scene holds it now
        // The cast gives both branches one type; a RemoveSelf pointer and a CallFuncN pointer have
        // none in common that the compiler would pick.
        FiniteTimeAction* removal = useRemoveSelf ? static_cast<FiniteTimeAction*>(RemoveSelf::create())
                                                  : CallFuncN::create([](Node* n) { n->removeFromParent(); });
        // The removal comes from the middle of the sequence: a move is still to follow it, and a
        // second action is running on the node beside it.
        doomed->runAction(Sequence::create(DelayTime::create(0.1f), removal, MoveBy::create(1, Vec2(5, 5))));
        doomed->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
        stepFrames(6);
        EXPECT_TRUE(destroyed);
        // More frames without the node: nothing may still step the two actions on it.
        stepFrames(5);
    }
}

TEST_F(ActionsControlTest, ACallBackThatRemovesAnotherBusyNodeIsSafe)
{
    // The other node's actions come later in the frame; it dies before their turn.
    bool destroyed = false;
    Node* victim = WatchedNode::create(&destroyed);
    scene->addChild(victim);
    // Lets the pool give up its reference, so the scene holds the last one and the removal can
    // destroy the node.
    stepFrames(1);
    // Run first, so its turn comes first: the call-back fires while the victim's two actions still
    // wait for theirs in the same frame.
    node->runAction(CallFunc::create([victim] { victim->removeFromParent(); }));
    victim->runAction(MoveBy::create(1, Vec2(10, 0)));
    victim->runAction(FadeOut::create(1));
    stepFrames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Director::getInstance()->getActionManager().getNumberOfRunningActions(), 0u);

    // A new node may take the dead one's place in memory; it must start with nothing running.
    Node* newcomer = Node::create();
    scene->addChild(newcomer);
    EXPECT_EQ(newcomer->getNumberOfRunningActions(), 0u);
    stepFrames(2);
}

TEST_F(ActionsControlTest, ACallBackThatRestartsItsNodeGivesTheNewActionItsFullLengthFromTheNextFrame)
{
    // The game's reset pattern: stop everything, then start the idle loop afresh.
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncN::create([](Node* n) {
                                         // The sequence that is calling is dropped here, before
                                         // the new move is run; the other way round the stop would
                                         // take the move too.
                                         n->stopAllActions();
                                         n->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
                                     })));
    stepFrames(30);
    // The move was run during frame 30 and got none of that frame's time. It needs its own 30
    // frames: 29 leave it short and the next completes it.
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(29);
    EXPECT_LT(node->getPositionX(), 60);
    stepFrames(1);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsControlTest, ACallBackThatRerunsItsOwnSequenceStartsItAfresh)
{
    int calls = 0;
    // Keeps the sequence alive while stopAllActions makes the node drop it, so the same object can
    // be run again. The call-back captures this variable by reference: it can be named before it
    // is filled, and the sequence does not own itself.
    RefPtr<Sequence> loop;
    loop = Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), CallFuncN::create([&](Node* n) {
                                // Calls 1 and 2 start the sequence over; call 3 lets it go on to
                                // the last move.
                                if (++calls < 3) {
                                    n->stopAllActions();
                                    n->runAction(loop);
                                }
                            }),
                            MoveBy::create(0.25f, Vec2(0, 10)));
    node->runAction(loop);
    // 0.25 s is 15 frames. Three rounds of the first move take 45 and give x = 30; the move up is
    // reached only in the third round, takes 15 more and gives y = 10.
    stepFrames(15 * 3 + 15);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getPosition(), Vec2(30, 10));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    loop.reset();
}

TEST_F(ActionsControlTest, ActionsRunOnANodeOffStageWaitUntilItEnters)
{
    // No parent holds this node during the first 60 frames, so the test has to.
    RefPtr<Node> offStage(Node::create());
    offStage->runAction(MoveTo::create(0.5f, Vec2(9, 9)));
    // Twice the length of the move; had time counted off stage, it would be over.
    stepFrames(60);
    EXPECT_EQ(offStage->getPosition(), Vec2(0, 0));
    scene->addChild(offStage);
    stepFrames(30);
    EXPECT_EQ(offStage->getPosition(), Vec2(9, 9));
}

}  // namespace
