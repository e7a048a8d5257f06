// One frame of a busy scene: many nodes, each running its own action.
#include "platform/actions/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// A minimal endless action, so that the figure measures the frame and not one kind of action.
class Drift : public ActionInterval {
public:
    static Drift* create() { return makeAutoreleased<Drift>(); }
    bool init() { return initWithDuration(1e9f); }
    void update(float progress) override { getTarget()->setPosition(progress * 1e9f, 0); }
    Action* clone() const override { return create(); }
};

void BM_FrameOfNodesWithActions(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        scene->addChild(node, i % 7);
        node->runAction(Drift::create());
    }
    director->step();
    for (auto _ : state) director->step();
    state.counters["nodes"] = count;
    Director::reset();
}
BENCHMARK(BM_FrameOfNodesWithActions)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
