#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

using namespace Platform;

TEST(Node, SmokeCreate) {
    Engine engine;
    Node* n = Node::Create("a");
    EXPECT_TRUE(n->ActiveInHierarchy());
}
