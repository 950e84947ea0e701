/*
 * Builds a light bulb effect by hand from an icon, a fade and optional lines, then plays it on a
 * simulated frame clock. SetUp wires the parts to the bulb, so a test that needs lines adds them
 * before it plays. StepSeconds moves time forward and the checks fall between the ends of the
 * phases, so changing a default duration can move a check into another phase. The tests cover when
 * the root shows and hides, what a second play does to the first, and how destroying the root ends
 * the wait.
 */
#include "Base/Scripts/UI/LightBulb/TweenLightBulb.h"
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Tests/Base/Scripts/UI/TweenTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// Icon 0.2 + 0.3 + 0.2 s, fade 0.2 + 0.3 + 0.2 s; lines grow 0.15, travel 0.2, shrink 0.15 s.
class TweenLightBulbTest : public TweenTest::FrameClockTest {
protected:
    // These initialisers run in declaration order, and root must stay first because the bulb, icon
    // and fade are all created from it.
    Node* root = Node::Create("LightBulb");
    TweenLightBulb* bulb = root->AddComponent<TweenLightBulb>();
    TweenLightBulbIcon* icon = Node::Create("Icon", root)->AddComponent<TweenLightBulbIcon>();
    TweenLightBulbFade* fade = Node::Create("Fade", root)->AddComponent<TweenLightBulbFade>();
    std::shared_ptr<Platform::Sprite> bottom = Sprite(), top = Sprite();

    void SetUp() override {
        fade->m_spriteRenderer = fade->GetNode()->AddComponent<Platform::SpriteRenderer>();
        fade->m_alpha = 0.8f;
        bulb->m_tweenIcon = icon;
        bulb->m_tweenFade = fade;
    }
    static std::shared_ptr<Platform::Sprite> Sprite() { return Platform::Sprite::Create(Platform::Texture2D::Create(4, 4)); }
    // The lines share the same two sprites, so a test can tell by pointer which phase a line is
    // in. Settings other than the sprites and the delay keep their defaults.
    TweenLightBulbLine* AddLine(float delay) {
        Node* node = Node::Create("Line", root);
        auto* line = node->AddComponent<TweenLightBulbLine>();
        auto* renderer = node->AddComponent<Platform::SpriteRenderer>();
        renderer->SetDrawMode(Platform::SpriteDrawMode::Sliced);  // an adjustable height
        line->m_spriteRenderer = renderer;
        line->m_setting.m_spriteBottom.Set("bottom", bottom);
        line->m_setting.m_spriteTop.Set("top", top);
        line->m_setting.m_delay = delay;
        bulb->m_tweenLines.push_back(line);
        return line;
    }
};

TEST_F(TweenLightBulbTest, HiddenUntilPlayedAndHiddenAgainAfterTheLongerOfIconAndFade) {
    EXPECT_FALSE(root->ActiveSelf());
    auto task = bulb->PlayAsync();
    EXPECT_TRUE(root->ActiveSelf());
    // Halfway through the icon's first 0.2 s phase, so the scale has left zero and is still
    // growing.
    StepSeconds(0.1);
    float s = icon->GetNode()->LocalScale().x;
    EXPECT_GT(s, 0);
    EXPECT_LT(s, 1.2f);
    StepSeconds(0.35);  // 0.45 s: the fade holds its alpha
    EXPECT_NEAR(fade->m_spriteRenderer->color().a, 0.8f, 1e-3);
    // 0.75 s in all, just past the 0.7 s that both the icon and the fade take.
    StepSeconds(0.3);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_NEAR(fade->m_spriteRenderer->color().a, 0, 1e-3);
}

TEST_F(TweenLightBulbTest, ALateLineKeepsTheEffectUpAndEveryLineEndsHidden) {
    TweenLightBulbLine* early = AddLine(0);
    // This line ends at 1.0 + 0.15 + 0.2 + 0.15 = 1.5 s, long after the icon and fade are over at
    // 0.7 s.
    TweenLightBulbLine* late = AddLine(1.0f);
    auto task = bulb->PlayAsync();
    EXPECT_FALSE(early->m_spriteRenderer->Enabled()) << "invisible until its first step";
    EXPECT_EQ(early->m_spriteRenderer->sprite(), bottom);
    StepSeconds(0.1);
    EXPECT_TRUE(early->m_spriteRenderer->Enabled());
    StepSeconds(0.2);  // 0.3 s: travelling
    EXPECT_GT(early->GetNode()->LocalPosition().y, 0);
    // The early line travels from 0.15 to 0.35 s and shrinks until 0.5 s, so 0.4 s falls in the
    // shrink, where the top sprite is in use.
    StepSeconds(0.1);  // 0.4 s: swapped
    EXPECT_EQ(early->m_spriteRenderer->sprite(), top);
    StepSeconds(0.5);  // 0.9 s
    EXPECT_FALSE(early->m_spriteRenderer->Enabled());
    EXPECT_FALSE(late->m_spriteRenderer->Enabled());
    EXPECT_TRUE(root->ActiveSelf()) << "the late line has not run yet";
    StepSeconds(0.65);  // 1.55 s: the late line is done at 1.5 s
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(late->m_spriteRenderer->Enabled());
    EXPECT_NEAR(late->m_spriteRenderer->size().y, late->m_setting.m_minSize, 1e-4);
}

TEST_F(TweenLightBulbTest, PlayingAgainFinishesTheFirstRunAndStaysVisible) {
    Platform::Sequence first = bulb->Play();
    StepSeconds(0.3);
    // A run hides the root when it ends. Ending the first one here must not leave the root hidden
    // for the second.
    Platform::Sequence second = bulb->Play();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(root->ActiveSelf());
    engine.Step(1);
    EXPECT_LT(icon->GetNode()->LocalScale().x, 0.5f) << "the pop starts over";
}

TEST_F(TweenLightBulbTest, DestroyingTheEffectCancelsTheAwait) {
    auto task = bulb->PlayAsync();
    StepSeconds(0.1);
    Platform::Destroy(root);
    engine.Step(2);
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace MyProject
