#include <gtest/gtest.h>
#include <algorithm>
#include "Base/Scenes/TitleScene/Scripts/Tween/TitleLoopTweens.h"
#include "Base/Scenes/TitleScene/Scripts/Tween/TweenRainbow.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace MyProject {
namespace {

TEST(TweenSun, NeverShowsTheSameFlipTwiceInARowAndNeverStartsUnflipped) {
    Platform::Engine engine;
    auto* sun = Platform::Node::Create("Sun")->AddComponent<TweenSun>();
    Sorvel::EngineRandom::InitState(7);
    int last = sun->OldValue();
    bool seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        const int next = sun->NextValue();
        ASSERT_NE(next, last) << "flip " << i;
        ASSERT_TRUE(next >= 0 && next <= 3);
        if (i == 0) {
            EXPECT_NE(next, 0) << "the first flip changes the look";
        }
        seen[next] = true;
        last = next;
    }
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool b) { return b; })) << "every look comes up";
}

TEST(TweenRainbow, StaysHiddenUntilPlayedAndCompleteShowsItAtOnce) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("Rainbow");
    auto* rainbow = node->AddComponent<TweenRainbow>();
    engine.Step();
    EXPECT_EQ(node->LocalScale().x, 0.0f) << "hidden once awake";
    rainbow->Complete();
    EXPECT_EQ(node->LocalScale().x, 1.0f);
    rainbow->Play(false);
    EXPECT_EQ(node->LocalScale().x, 0.0f) << "a play grows it from nothing";
    engine.Step(180);
    EXPECT_NEAR(node->LocalScale().x, 1.0f, 1e-3);
}

}  // namespace
}  // namespace MyProject
