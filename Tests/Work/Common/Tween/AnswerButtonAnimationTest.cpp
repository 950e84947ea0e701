/*
 * Drives two pressable button animations with simulated pointer input and checks the moved child,
 * the picture shown and the pressed state. The boards build the nodes and wire the animation's
 * parts by hand. A test sends a pointer event, steps the engine so the animation can react, and
 * then reads the result from the nodes. The first animation switches between two heights and picks
 * from four sprites; the second eases a front layer towards the back layer over several frames of
 * unscaled time.
 */
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimationSetting.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/SmoothButtonAnimation.h"

namespace MyProject {
namespace {

using Platform::Node;
namespace Input = Platform::UITestInput;

// A button at the centre with a face child that sinks, and the four pictures of its setting.
struct AnswerButtonBoard : DragTest::DragBoard {
    AnswerButtonBoard() {
        button = Box("Answer", {0, 0}, {2, 2});
        face = Node::Create("Face", button);
        // The rest height is not zero, so a release that returned the face to the origin would be
        // caught.
        face->SetLocalPosition({0, 0.5f, 0});
        renderer = button->AddComponent<Platform::SpriteRenderer>();
        setting = Node::Create("Setting")->AddComponent<AnswerButtonAnimationSetting>();
        // Four separate objects, since the tests compare sprites by pointer and a shared one would
        // hide a wrong choice.
        for (auto& sprite : sprites) sprite = Platform::Sprite::Create(Platform::Texture2D::Create(4, 4));
        setting->SetSprites(sprites[0], sprites[1], sprites[2], sprites[3]);
        animation = button->AddComponent<AnswerButtonAnimation>();
        animation->SetParts(renderer, face, setting);
    }
    glm::vec2 On() const { return Screen({0, 0}); }
    // Far enough out to miss the button, which is made with a size of 2 by 2 around the origin.
    static glm::vec2 Off() { return Screen({5, 0}); }

    Node* button = nullptr;
    Node* face = nullptr;
    Platform::SpriteRenderer* renderer = nullptr;
    AnswerButtonAnimationSetting* setting = nullptr;
    AnswerButtonAnimation* animation = nullptr;
    std::shared_ptr<Platform::Sprite> sprites[4];  // default off, default on, correct off, correct on
};

TEST(AnswerButtonAnimation, PressingSinksTheFaceAndSlidingOffRestoresIt) {
    AnswerButtonBoard b;
    Input::Press(b.On());
    b.engine.Step(1);
    EXPECT_TRUE(b.animation->IsDown());
    // Pressed, the face sits 0.24 below its rest height, at 0.26.
    EXPECT_NEAR(b.face->LocalPosition().y, 0.5f - 0.24f, 1e-5);
    EXPECT_EQ(b.renderer->sprite(), b.sprites[1]);

    // The pointer leaves while still held, so the button must come up before any release arrives;
    // the later release must then not move the face again.
    Input::MoveTo(b.Off());
    b.engine.Step(1);
    EXPECT_FALSE(b.animation->IsDown());
    EXPECT_NEAR(b.face->LocalPosition().y, 0.5f, 1e-5);
    EXPECT_EQ(b.renderer->sprite(), b.sprites[0]);
    Input::Release(b.Off());
    b.engine.Step(1);
    EXPECT_NEAR(b.face->LocalPosition().y, 0.5f, 1e-5) << "the rest position was taken once, not again";
}

TEST(AnswerButtonAnimation, AMarkedRightAnswerPressesAndReleasesWithTheCorrectPictures) {
    AnswerButtonBoard b;
    // Marking swaps the picture within the call, with no engine step, and the mark persists
    // through a press and release.
    AnswerButtonAnimationExtensionMethods::PlayAnswerButtonAnimation(b.animation);
    EXPECT_EQ(b.renderer->sprite(), b.sprites[2]);
    Input::Press(b.On());
    b.engine.Step(1);
    EXPECT_EQ(b.renderer->sprite(), b.sprites[3]);
    Input::Release(b.On());
    b.engine.Step(1);
    EXPECT_EQ(b.renderer->sprite(), b.sprites[2]);
    EXPECT_NEAR(b.face->LocalPosition().y, 0.5f, 1e-5);

    // This node has a renderer but no answer animation, and the helper throws instead of passing
    // over it in silence.
    Node* bare = Node::Create("Bare");
    EXPECT_THROW(AnswerButtonAnimationExtensionMethods::PlayAnswerButtonAnimation(bare->AddComponent<Platform::SpriteRenderer>()),
                 Platform::NullReferenceException);
}

TEST(AnswerButtonAnimation, HidingAHeldButtonOrResettingItReleasesIt) {
    for (bool hide : {true, false}) {
        AnswerButtonBoard b;
        Input::Press(b.On());
        b.engine.Step(1);
        ASSERT_TRUE(b.animation->IsDown());
        // Both ways of letting go must work without a further engine step, as the checks follow
        // directly.
        if (hide) b.button->SetActive(false);
        else b.animation->ResetToDefault();
        EXPECT_FALSE(b.animation->IsDown()) << hide;
        EXPECT_NEAR(b.face->LocalPosition().y, 0.5f, 1e-5) << hide;
        EXPECT_EQ(b.renderer->sprite(), b.sprites[0]) << hide;
    }
}

// A front layer resting at y 0.3 over a back layer at y 0.
struct SmoothBoard : DragTest::DragBoard {
    SmoothBoard() {
        button = Box("Smooth", {0, 0}, {2, 2});
        back = Node::Create("Back", button);
        front = Node::Create("Front", button);
        // The x of 0.1 differs from the back layer's 0, so a tween that copied the whole position
        // would show up.
        front->SetLocalPosition({0.1f, 0.3f, 0});
        animation = button->AddComponent<SmoothButtonAnimation>();
        animation->SetLayers(back, front);
    }
    Node* button = nullptr;
    Node* back = nullptr;
    Node* front = nullptr;
    SmoothButtonAnimation* animation = nullptr;
};

TEST(SmoothButtonAnimation, TheFrontEasesOntoTheBackAndBackEvenWithTheGamePaused) {
    SmoothBoard b;
    // Restores the global time scale when the test ends, even through a failed assertion, so later
    // tests do not run paused.
    struct Paused {
        Paused() { Platform::Time::SetTimeScale(0.0f); }
        ~Paused() { Platform::Time::SetTimeScale(1.0f); }
    } paused;
    b.engine.Step(1);
    Input::Press(DragTest::DragBoard::Screen({0, 0}));
    b.engine.Step(2);
    const float partway = b.front->LocalPosition().y;
    EXPECT_LT(partway, 0.3f) << "moves on unscaled time";
    EXPECT_GT(partway, 0.0f) << "eases, does not jump";
    b.engine.Step(30);
    EXPECT_NEAR(b.front->LocalPosition().y, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(b.front->LocalPosition().x, 0.1f) << "only y moves";

    Input::Release(DragTest::DragBoard::Screen({0, 0}));
    b.engine.Step(30);
    EXPECT_NEAR(b.front->LocalPosition().y, 0.3f, 1e-3);
}

}  // namespace
}  // namespace MyProject
