// A running scene with one node on it, stepped frame by frame: where most platform tests start.
#pragma once

#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace testsupport {

class StageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = platform::Scene::create();
        platform::Director::getInstance()->runWithScene(scene);
        node = platform::Node::create();
        scene->addChild(node);
    }
    void TearDown() override { platform::Director::reset(); }

    static void stepFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) platform::Director::getInstance()->step();
    }
    static std::uint64_t frame() { return platform::Director::getInstance()->getFrameCount(); }

    platform::Scene* scene = nullptr;
    platform::Node* node = nullptr;  // on stage, held by the scene
};

}  // namespace testsupport
