/*
 * Holds and releases buttons with simulated input and checks the feedback they give: scale
 * animation, pressed picture, layer movement and click sound type. Most tests build a button, add
 * one feedback component, start a hold of a fixed number of frames and step the screen to a point
 * inside the hold and then past its end. The frame counts therefore have to be read together: a
 * hold longer than the steps so far is still down. Time scale is global, so it is put back after
 * each test.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Button/ButtonAnimation.h"
#include "Base/Scripts/UI/Button/ButtonPressedSprite.h"
#include "Base/Scripts/UI/Button/ButtonSe.h"
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;

class ButtonFeedbackTest : public ::testing::Test {
protected:
    Node* MakeButton(const char* name) {
        Node* node = Node::Create(name, screen.canvas);
        node->AddComponent<Platform::RectTransform>()->SetSizeDelta({200, 120});
        node->AddComponent<Platform::UI::Image>();
        return node;
    }
    // The name matters because the pressed-sprite setting finds its rows by sprite name.
    static std::shared_ptr<Platform::Sprite> NamedSprite(const std::string& name) {
        auto sprite = Platform::Sprite::Create(Platform::Texture2D::Create(4, 4));
        sprite->SetName(name);
        return sprite;
    }
    void TearDown() override { Platform::Time::SetTimeScale(1.0f); }

    DialogTest::DialogScreen screen;
};

TEST_F(ButtonFeedbackTest, AHeldButtonSettlesAtItsPressedScaleAndSpringsBackWithAnOvershoot) {
    struct Case {
        ButtonAnimation::Type type;
        // The held scale is a factor on the rest scale, not a fixed size: a small button resting
        // at 2.0 is held at 2.0 * 0.95 = 1.9.
        float restScale;
        float held;
    };
    for (const Case c : {Case{ButtonAnimation::Type::SMALL, 1.0f, 0.95f}, Case{ButtonAnimation::Type::BIG, 1.0f, 1.1f},
                         Case{ButtonAnimation::Type::SMALL, 2.0f, 1.9f}}) {
        SCOPED_TRACE(c.held);
        Node* node = MakeButton("Button");
        node->SetLocalScale(glm::vec3(c.restScale));
        // Scale and type are set while the node is inactive, so the animation first becomes active
        // with both already in place.
        node->SetActive(false);
        auto* animation = node->AddComponent<ButtonAnimation>();
        animation->SetType(c.type);
        node->SetActive(true);
        Platform::UITestInput::Hold(node, 120);
        // 100 of the 120 held frames pass here, so the button is still down and has had time to
        // settle.
        screen.Step(100);
        EXPECT_NEAR(node->LocalScale().x, c.held, 1e-3f);
        EXPECT_FLOAT_EQ(node->LocalScale().z, node->LocalScale().x);
        float extreme = node->LocalScale().x;
        // These frames cover the last 20 of the hold, the release and the spring back.
        for (int i = 0; i < 150; ++i) {
            screen.Step();
            // The overshoot lies on the far side of the rest scale: a button that shrinks when
            // held is searched for its maximum, one that grows for its minimum.
            extreme = c.held < c.restScale ? std::max(extreme, node->LocalScale().x) : std::min(extreme, node->LocalScale().x);
        }
        if (c.held < c.restScale) EXPECT_GT(extreme, c.restScale + 1e-3f);
        else EXPECT_LT(extreme, c.restScale - 1e-3f);
        EXPECT_NEAR(node->LocalScale().x, c.restScale, 1e-3f);
        // Removes the button at once, so the next case does not share the canvas with another node
        // at the same place and of the same name.
        Platform::DestroyImmediate(node);
    }
}

TEST_F(ButtonFeedbackTest, AnimationIgnoresTheTapBlock) {
    Node* node = MakeButton("Button");
    node->AddComponent<ButtonAnimation>();
    auto block = TapBlocker::Block("test");
    Platform::UITestInput::Hold(node, 60);
    screen.Step(40);
    // Checked at frame 40 of 60, while held. The default type must have shrunk although a tap
    // block is active, so the block stops clicks but not this feedback.
    EXPECT_LT(node->LocalScale().x, 0.97f);
}

TEST_F(ButtonFeedbackTest, PressedSpriteSwapsThePictureAndLowersTheLabelWhileHeld) {
    Node* settingNode = Node::Create("Setting");
    auto* setting = settingNode->AddComponent<ButtonPressedSpriteSetting>();
    auto normal = NamedSprite("button_orange");
    auto pressed = NamedSprite("button_orange-pressed");
    // The row holds just the pressed sprite and the label drop. A normal sprite matches the row
    // whose sprite has its own name plus "-pressed".
    setting->SetDatas({ButtonPressedSpriteSettingData(pressed, 8.0f)});

    Node* node = MakeButton("Button");
    auto* image = node->GetComponent<Platform::UI::Image>();
    image->SetSprite(normal);
    Node* labelNode = Node::Create("Label", node);
    auto* label = labelNode->AddComponent<Platform::RectTransform>();
    label->SetAnchoredPosition({3, 10});
    auto* sprite = node->AddComponent<ButtonPressedSprite>();
    sprite->SetSetting(setting);
    std::vector<bool> changes;
    sprite->OnChange = [&](bool down) { changes.push_back(down); };

    Platform::UITestInput::Hold(node, 10);
    screen.Step(2);
    EXPECT_EQ(image->sprite(), pressed);
    // The label goes down by the row's 8 units, from 10 to 2, and keeps its x.
    EXPECT_EQ(label->anchoredPosition(), glm::vec2(3, 2));
    // Together with the two frames above this makes 14, past the 10-frame hold, so the release has
    // been handled.
    screen.Step(12);
    EXPECT_EQ(image->sprite(), normal);
    EXPECT_EQ(label->anchoredPosition(), glm::vec2(3, 10));
    // The lift is an up and an exit: each tells the release.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_TRUE(changes[0]);
    // The press is told once, however many release notices follow.
    EXPECT_EQ(std::count(changes.begin(), changes.end(), true), 1);

    // A picture without a row: nothing moves, the release is still told.
    image->SetSprite(NamedSprite("other"));
    // Forgets the first press, so the counts below cover the picture without a row.
    changes.clear();
    Platform::UITestInput::Hold(node, 5);
    screen.Step(3);
    EXPECT_EQ(label->anchoredPosition(), glm::vec2(3, 10));
    screen.Step(5);
    EXPECT_FALSE(changes.empty());
    EXPECT_EQ(std::count(changes.begin(), changes.end(), true), 0);
    // Lookups are cached by name, misses included.
    const int lookups = setting->LookupCount();
    EXPECT_EQ(setting->Get(image->sprite().get()), nullptr);
    EXPECT_EQ(setting->Get(normal.get()), setting->Get(normal.get()));
    EXPECT_EQ(setting->LookupCount(), lookups);
}

TEST_F(ButtonFeedbackTest, DisablingAHeldPressedSpriteRestoresIt) {
    Node* settingNode = Node::Create("Setting");
    auto* setting = settingNode->AddComponent<ButtonPressedSpriteSetting>();
    auto normal = NamedSprite("b");
    setting->SetDatas({ButtonPressedSpriteSettingData(NamedSprite("b-pressed"), 5.0f)});
    Node* node = MakeButton("Button");
    node->GetComponent<Platform::UI::Image>()->SetSprite(normal);
    auto* sprite = node->AddComponent<ButtonPressedSprite>();
    sprite->SetSetting(setting);
    Platform::UITestInput::Hold(node, 30);
    screen.Step(2);
    ASSERT_TRUE(sprite->IsDown());
    // No frame is stepped after this. The disable itself has to end the press and put the normal
    // sprite back.
    node->SetActive(false);
    EXPECT_FALSE(sprite->IsDown());
    EXPECT_EQ(node->GetComponent<Platform::UI::Image>()->sprite(), normal);
}

TEST_F(ButtonFeedbackTest, SmoothButtonGlidesOnUnscaledTimeAndCanBeHeldByCode) {
    Node* node = MakeButton("Smooth");
    node->SetActive(false);
    Node* back = Node::Create("Back", node);
    back->AddComponent<Platform::RectTransform>()->SetAnchoredPosition({0, -12});
    Node* front = Node::Create("Front", node);
    front->AddComponent<Platform::RectTransform>()->SetAnchoredPosition({0, 0});
    auto* smooth = node->AddComponent<UISmoothButtonAnimation>();
    smooth->SetLayers(back, front);
    node->SetActive(true);

    // Moves the front layer onto the back layer at once, without a frame. SetIsDown below changes
    // just the target and lets the layer glide.
    smooth->SetIsDownAndMove(true);
    EXPECT_EQ(front->LocalPosition(), back->LocalPosition());
    // With scaled time standing still, the glide can progress only on unscaled time.
    Platform::Time::SetTimeScale(0.0f);
    smooth->SetIsDown(false);
    screen.Step(3);
    // After three frames the front layer must be strictly between the pressed height of -12 and
    // its rest height of 0.
    EXPECT_GT(front->LocalPosition().y, -12.0f);
    EXPECT_LT(front->LocalPosition().y, 0.0f);
    screen.Step(30);
    EXPECT_NEAR(front->LocalPosition().y, 0.0f, 1e-2f);
    EXPECT_LE(front->LocalPosition().y, 0.0f);  // no overshoot
}

TEST(ButtonSeType, MapsToTheClickSounds) {
    using ButtonSeTypeExtensionMethods::ToSeType;
    EXPECT_EQ(ToSeType(ButtonSeType::NONE), SeType::NONE);
    EXPECT_EQ(ToSeType(ButtonSeType::OK), SeType::CORRECT);
    EXPECT_EQ(ToSeType(ButtonSeType::CANCEL), SeType::IN_CORRECT);
    // A value outside the enum throws instead of falling back to silence.
    EXPECT_THROW(ToSeType(static_cast<ButtonSeType>(3)), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject
