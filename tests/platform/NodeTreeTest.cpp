// The node tree: transforms, z-order, life on stage and clean-up.
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class NodeTreeTest : public ::testing::Test {
protected:
    // The director is shared by the whole program, so it is reset before the next test.
    void TearDown() override { Director::reset(); }
};

// b comes first for its lower z-order. a and c are equal at 1, so a stays before c; a sort that is
// not stable could swap them.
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

}  // namespace
