// The one-shot fades and scales: each ends in its end state, and a new one-shot on a node first
// completes the one before.
#include <functional>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"

namespace MyProject {
namespace {

using Platform::Color;
using Platform::Node;
using Platform::TaskStatus;

class Holder final : public Platform::Component {};

// The widget sits on a child while the play functions get the holder on the parent, so each test
// built with Make also exercises the search below the holder.
class TweenOneShotTest : public TweenTest::FrameClockTest {
protected:
    // A holder with the widget node as its child.
    Holder* Make(Node*& node) {
        Node* root = Node::Create("Holder");
        node = Node::Create("Picture", root);
        return root->AddComponent<Holder>();
    }
    static float Alpha(Platform::SpriteRenderer* r) { return r->GetColor().a; }
};

TEST_F(TweenOneShotTest, AFadeInStartsFromTransparentEvenWhenOpaqueAndEndsOpaque) {
    Node* node;
    Holder* holder = Make(node);
    auto* sprite = node->AddComponent<Platform::SpriteRenderer>();
    node->AddComponent<TweenFadeInOneShot>();
    auto task = TweenFadeInOneShotExtensionMethods::PlayFadeInAsync(holder);
    // Read before any step: the call itself writes the transparent start, so no frame shows the
    // sprite opaque before the fade.
    EXPECT_EQ(Alpha(sprite), 0.0f);
    StepSeconds(0.2);
    // 0.2 / 0.375 is about 0.53. The tolerance of 0.05 in alpha equals about 0.019 s of the fade,
    // which leaves room for frame rounding.
    EXPECT_NEAR(Alpha(sprite), 0.2f / 0.375f, 0.05f) << "linear";
    StepSeconds(0.2);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Alpha(sprite), 1.0f);
}

TEST_F(TweenOneShotTest, AFadeOutJumpsToOpaqueFirstUnlessItFadesFromTheCurrentAlpha) {
    struct Case { bool fromCurrent; float firstAlpha; };
    // Both cases start with a text at alpha 0.5. With false the fade first jumps to 1, with true
    // it goes down from 0.5; the tolerance covers what the first frame already takes off.
    for (const Case& c : {Case{false, 1.0f}, Case{true, 0.5f}}) {
        Node* node;
        Holder* holder = Make(node);
        auto* text = node->AddComponent<Platform::Text>();
        text->SetColor(Color(1, 1, 1, 0.5f));
        node->AddComponent<TweenFadeOutOneShot>()->SetFromCurrent(c.fromCurrent);
        TweenFadeOutOneShotExtensionMethods::PlayFadeOut(holder);
        engine.Step();
        EXPECT_NEAR(text->GetColor().a, c.firstAlpha, 0.05f) << "from current: " << c.fromCurrent;
        StepSeconds(0.4);
        EXPECT_EQ(text->GetColor().a, 0.0f);
    }
}

TEST_F(TweenOneShotTest, ANodeWithASpriteAndATextFadesTheSpriteOnly) {
    Node* node;
    Holder* holder = Make(node);
    auto* sprite = node->AddComponent<Platform::SpriteRenderer>();
    auto* text = node->AddComponent<Platform::Text>();
    node->AddComponent<TweenFadeOutOneShot>();
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(holder);
    StepSeconds(0.4);
    EXPECT_EQ(Alpha(sprite), 0.0f);
    // When a node has both, the sprite is chosen and the text keeps its full alpha.
    EXPECT_EQ(text->GetColor().a, 1.0f);
}

TEST_F(TweenOneShotTest, LinesAndTileMapsFadeOutFromTheirCurrentAlpha) {
    Node* lineNode;
    Holder* lineHolder = Make(lineNode);
    auto* line = lineNode->AddComponent<Platform::LineRenderer>();
    line->SetStartColor(Color(1, 0, 0, 0.8f));
    line->SetEndColor(Color(0, 0, 1, 0.8f));
    lineNode->AddComponent<TweenFadeOutOneShot>();
    Node* mapNode;
    Holder* mapHolder = Make(mapNode);
    auto* map = mapNode->AddComponent<Platform::Tilemap>();
    map->SetColor(Color(0, 1, 0, 0.6f));
    mapNode->AddComponent<TweenFadeOutOneShot>();
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(lineHolder);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(mapHolder);
    engine.Step();
    EXPECT_LT(line->startColor().a, 0.8f);
    // One frame into the fade the alpha is still between 0.7 and 0.8. A fade starting at opaque
    // would still be above 0.8 here.
    EXPECT_GT(line->startColor().a, 0.7f) << "not from opaque";
    EXPECT_GT(map->GetColor().a, 0.5f);
    StepSeconds(0.4);
    EXPECT_EQ(line->startColor().a, 0.0f);
    EXPECT_EQ(line->endColor().a, 0.0f);
    // Only alpha is animated: the blue of the line's end and the green of the map come through
    // unchanged.
    EXPECT_EQ(line->endColor().b, 1.0f);
    EXPECT_EQ(map->GetColor().a, 0.0f);
    EXPECT_EQ(map->GetColor().g, 1.0f);
}

TEST_F(TweenOneShotTest, AFadeOutRightAfterAFadeInCompletesTheFadeInFirst) {
    Node* node;
    Holder* holder = Make(node);
    auto* sprite = node->AddComponent<Platform::SpriteRenderer>();
    node->AddComponent<TweenFadeInOneShot>();
    // Fading from the current alpha makes the completion visible. Without it the fade-out would
    // begin at about 0.1 / 0.375 = 0.27; the alpha of 1 checked below can only come from the
    // fade-in being finished first.
    node->AddComponent<TweenFadeOutOneShot>()->SetFromCurrent(true);
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(holder);
    StepSeconds(0.1);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(holder);
    EXPECT_EQ(Alpha(sprite), 1.0f) << "the fade-in jumped to its end";
    // Fade-in time would add up to 0.5 s, past its 0.375 s, so a fade-in still running alongside
    // would have left the sprite opaque.
    StepSeconds(0.4);
    EXPECT_EQ(Alpha(sprite), 0.0f) << "and the fade-in does not pull it back";
}

// A dragged card's fade-out, played on the card whose root draws nothing itself: nothing fades and the
// play ends, where it used to fail on the empty tween (an error dialog after a right drop).
TEST_F(TweenOneShotTest, AFadeOnANodeThatDrawsNothingEndsAtOnce) {
    Node* node = nullptr;
    Holder* holder = Make(node);
    node->AddComponent<TweenFadeOutOneShot>();
    auto task = TweenFadeOutOneShotExtensionMethods::PlayFadeOutAsync(holder);
    engine.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenOneShotTest, TheAllFormsSkipHiddenNodesAndDoNotWaitForThem) {
    Node* root = Node::Create("Row");
    std::vector<Platform::SpriteRenderer*> sprites;
    for (int i = 0; i < 3; ++i) {
        Node* child = Node::Create("Picture", root);
        sprites.push_back(child->AddComponent<Platform::SpriteRenderer>());
        child->AddComponent<TweenFadeInOneShot>();
    }
    // Hidden after its widget was added but before the play. Its alpha of 1 shows that not even
    // the transparent start value was written to it.
    sprites[2]->GetNode()->SetActive(false);
    auto task = TweenFadeInOneShotExtensionMethods::PlayFadeInAllAsync(root->AddComponent<Holder>());
    EXPECT_EQ(Alpha(sprites[0]), 0.0f);
    EXPECT_EQ(Alpha(sprites[2]), 1.0f) << "the hidden one is left alone";
    // 0.4 s is just past one fade of 0.375 s. A task that also waited for the hidden picture would
    // still be pending.
    StepSeconds(0.4);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Alpha(sprites[1]), 1.0f);
}

TEST_F(TweenOneShotTest, EachScaleEndsInItsEndStateAndASecondPlayRestartsFromItsStart) {
    // Each widget has its own type and its own extension namespace, so the case carries two
    // callbacks: one adds the widget, the other plays it through the holder.
    struct Case { const char* name; std::function<void(Node*)> add; std::function<void(Holder*)> play; glm::vec3 start; glm::vec3 end; double seconds; };
    const Case cases[] = {
        {"0 to 1", [](Node* n) { n->AddComponent<TweenScaleOneShot0To1>(); }, [](Holder* h) { TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(h); },
         glm::vec3(0), glm::vec3(1), 0.375},
        {"1 to 0", [](Node* n) { n->AddComponent<TweenScaleOneShot1To0>(); }, [](Holder* h) { TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(h); },
         glm::vec3(1), glm::vec3(0), 0.375},
        {"out", [](Node* n) { n->AddComponent<TweenScaleOutOneShot>(); }, [](Holder* h) { TweenScaleOutOneShotExtensionMethods::PlayScaleOut(h); },
         glm::vec3(0.7f), glm::vec3(0), 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node;
        Holder* holder = Make(node);
        // 0.7 differs from both 0 and 1, so it shows which scales start from a fixed size and
        // which from the current one: the first two jump to 0 and 1, while the scale-out begins at
        // 0.7.
        node->SetLocalScale(glm::vec3(0.7f));
        c.add(node);
        c.play(holder);
        EXPECT_EQ(node->LocalScale(), c.start) << "applied at once";
        // The checks lie 0.05 s on either side of the end: 0.325 s and 0.425 s for a duration of
        // 0.375 s, 0.45 s and 0.55 s for one of 0.5 s.
        StepSeconds(c.seconds - 0.05);
        EXPECT_NE(node->LocalScale(), c.end) << "not before its time";
        StepSeconds(0.1);
        EXPECT_EQ(node->LocalScale(), c.end);
        node->SetLocalScale(glm::vec3(0.7f));
        c.play(holder);
        StepSeconds(0.05);
        // Plays again 0.05 s into a running scale. The wait after it counts from this second call
        // and covers a full duration, so leftovers of the interrupted one would show in the end
        // state.
        c.play(holder);
        StepSeconds(c.seconds + 0.05);
        EXPECT_EQ(node->LocalScale(), c.end) << "a replay ends the same way";
    }
}

TEST_F(TweenOneShotTest, APopInWithASettingTakesTheSettingsDuration) {
    Node* node;
    Holder* holder = Make(node);
    node->AddComponent<TweenScaleOneShot0To1>()->Setting().m_duration = 1.0f;
    auto task = TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(holder);
    // 0.5 s is already past the usual 0.375 s, so a pending task proves that the changed duration
    // is used. The total of 1.05 s then passes the 1 s that was set.
    StepSeconds(0.5);
    EXPECT_FALSE(task.IsCompleted());
    StepSeconds(0.55);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenOneShotTest, AListOfPopInsStartsTogetherAndEndsWithTheLongest) {
    std::vector<Holder*> holders;
    // Sized in advance so that Make can fill each entry through its reference.
    std::vector<Node*> nodes(2);
    for (Node*& node : nodes) {
        holders.push_back(Make(node));
        node->AddComponent<TweenScaleOneShot0To1>();
    }
    // Only the second gets 0.8 s. At 0.5 s the first, with 0.375 s, has reached full size while
    // the shared task is still pending; at 0.85 s both are done.
    nodes[1]->GetComponent<TweenScaleOneShot0To1>()->Setting().m_duration = 0.8f;
    auto task = TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1Async(holders);
    EXPECT_EQ(nodes[1]->LocalScale(), glm::vec3(0.0f)) << "started in the same frame";
    StepSeconds(0.5);
    EXPECT_EQ(nodes[0]->LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(task.IsCompleted());
    StepSeconds(0.35);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenOneShotTest, APulseGoesToAnAbsoluteSizeAndBackEvenWhileTheGameIsPaused) {
    Node* node;
    Holder* holder = Make(node);
    node->SetLocalScale({0.8f, 0.8f, 1});
    node->AddComponent<TweenScaleOneShot1To1>();
    // With a time scale of 0, scaled game time stands still while the frames go on, so the pulse
    // can only move if it runs on unscaled time.
    Platform::Time::SetTimeScale(0);
    TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(holder);
    StepSeconds(0.15);
    EXPECT_NEAR(node->LocalScale().x, 1.25f, 1e-3) << "1.25, not 1.25 x 0.8";
    // The pulse also takes z from 1 down to 0 at its peak and brings it back, so depth is not
    // constant during the play.
    EXPECT_NEAR(node->LocalScale().z, 0.0f, 1e-3);
    StepSeconds(0.2);
    EXPECT_NEAR(node->LocalScale().x, 0.8f, 1e-4);
    EXPECT_NEAR(node->LocalScale().z, 1.0f, 1e-4);
    // The time scale is global state; left at 0 it would freeze scaled tweens in the tests that
    // run afterwards.
    Platform::Time::SetTimeScale(1);
}

TEST_F(TweenOneShotTest, AScaleOutDuringAPopInShrinksFromFullSizeAndAlsoEndsAFade) {
    Node* node;
    Holder* holder = Make(node);
    auto* sprite = node->AddComponent<Platform::SpriteRenderer>();
    node->AddComponent<TweenFadeInOneShot>();
    node->AddComponent<TweenScaleOneShot0To1>();
    node->AddComponent<TweenScaleOutOneShot>();
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(holder);
    StepSeconds(0.1);
    EXPECT_LT(Alpha(sprite), 1.0f);
    // Fades and scales share one registration per node, so starting a scale also completes a fade,
    // here 0.1 s into its 0.375 s.
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(holder);
    EXPECT_EQ(Alpha(sprite), 1.0f) << "the fade registered before was completed";
    StepSeconds(0.1);
    // The pop-in is only 0.1 s old. It is completed to 1 before the scale-out reads the current
    // size, so the shrinking starts from full size and not from a part-way one.
    TweenScaleOutOneShotExtensionMethods::PlayScaleOut(holder);
    EXPECT_EQ(node->LocalScale(), glm::vec3(1.0f)) << "the pop-in was completed";
    engine.Step();
    EXPECT_GT(node->LocalScale().x, 1.0f) << "in-back grows a little first";
    StepSeconds(0.55);
    EXPECT_EQ(node->LocalScale(), glm::vec3(0.0f));
}

TEST_F(TweenOneShotTest, AWidgetOnAnInactiveNodeIsNotFoundAndTheCallFails) {
    Node* node;
    Holder* holder = Make(node);
    node->AddComponent<TweenScaleOneShot0To1>();
    node->AddComponent<TweenFadeInOneShot>();
    // The single forms search active nodes only and throw when they find nothing. The form for all
    // treats an empty result as nothing to do. This differs from the checkmark's play function,
    // which does find an inactive node.
    node->SetActive(false);
    EXPECT_THROW(TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(holder), Platform::NullReferenceException);
    EXPECT_THROW(TweenFadeInOneShotExtensionMethods::PlayFadeIn(holder), Platform::NullReferenceException);
    EXPECT_NO_THROW(TweenFadeInOneShotExtensionMethods::PlayFadeInAll(holder));
}

}  // namespace
}  // namespace MyProject
