/*
 * Tests sprite buttons with a label and a checkmark, alone and set up as a row. The scene is built
 * from nodes in code instead of a template, and taps go in as pointer input so that the colliders
 * take part. The setup forms differ in what they do to the label, the picture and the click, so
 * several tests call one after another on the same button and check what is kept and what is
 * replaced.
 */
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include "Platform/Core/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
namespace {

using Platform::Node;
namespace Input = Platform::UITestInput;
namespace Ext = SpriteButtonWithCheckmarkExtensionMethods;

// At 100 pixels to a unit, a picture 300 pixels wide is 3 units wide.
SpritePtr MakeSprite(int width, int height = 64) {
    return Platform::Sprite::Create(Platform::Texture2D::Create(width, height), glm::vec2(0.5f, 0.5f), 100.0f);
}

// Three checkmark buttons in a row, each a 2 x 2 collider with a picture, a label and a hidden checkmark.
struct ButtonRow : DragTest::DragBoard {
    ButtonRow() {
        for (int i = 0; i < 3; ++i) {
            // Buttons 2 wide with centres 3 apart leave a gap of 1, so a tap on one can't touch
            // its neighbour.
            Node* root = Box("Button" + std::to_string(i), {-3.0f + 3.0f * i, 0}, {2, 2});
            Node* picture = Node::Create("Picture", root);
            auto* renderer = picture->AddComponent<Platform::SpriteRenderer>();
            Node* label = Node::Create("Label", root);
            labels.push_back(label->AddComponent<Platform::Text>());
            auto* ruby = label->AddComponent<Text_TextRuby>();
            Node* mark = Node::Create("Checkmark", root);
            mark->AddComponent<TweenCheckmark>();
            marks.push_back(mark);
            auto* inner = root->AddComponent<SpriteButton>();
            inner->SetParts(renderer, root->AddComponent<ButtonEvent>(), ruby);
            auto* button = root->AddComponent<SpriteButtonWithCheckmark>();
            // The plain button is given its parts first, then handed to the checkmark button that
            // wraps it.
            button->SetParts(inner, root);
            buttons.push_back(button);
        }
    }
    ~ButtonRow() { DestroyScene(); }
    // Two frames are run after the tap, so that a test can look at the effect straight after the
    // call.
    void TapButton(int i) {
        Input::Tap(buttons[i]->GetNode());
        engine.Step(2);
    }
    std::string Label(int i) const { return labels[i]->text(); }

    std::vector<SpriteButtonWithCheckmark*> buttons;
    std::vector<Platform::Text*> labels;
    std::vector<Node*> marks;
};

TEST(SpriteButtonWithCheckmark, ARowSetupLabelsByIndexAndReportsTheTappedIndexAndButton) {
    ButtonRow row;
    const std::vector<SpritePtr> sprites{MakeSprite(8), MakeSprite(16), MakeSprite(32)};
    std::vector<std::pair<int, SpriteButtonWithCheckmark*>> clicks;
    // Two names for three buttons cover both ways to lack one: no value at index 1, and the list
    // already at its end at index 2.
    Ext::Setup(row.buttons, Ext::Names{{"a", std::nullopt}}, sprites,
               Ext::OnClick([&](int i, SpriteButtonWithCheckmark* b) { clicks.emplace_back(i, b); }));

    EXPECT_EQ(row.Label(0), "a");
    EXPECT_EQ(row.Label(1), "") << "no name at 1";
    EXPECT_EQ(row.Label(2), "") << "beyond the names";
    EXPECT_EQ(Ext::GetSpriteRenderers(row.buttons)[2]->sprite(), sprites[2]);

    row.TapButton(2);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, 2);
    EXPECT_EQ(clicks[0].second, row.buttons[2]);

    // Names may run short but pictures may not: one sprite for three buttons throws.
    EXPECT_THROW(Ext::Setup(row.buttons, std::vector<SpritePtr>{sprites[0]}), std::out_of_range);
}

TEST(SpriteButtonWithCheckmark, AnAsyncCallbackIsStartedOnTheTapAndAMissingOneDoesNothing) {
    ButtonRow row;
    int started = -1;
    // The index is written inside the coroutine body, so it changes only if the task is really
    // run. A coroutine lambda reaches its captures through the lambda object, which therefore has
    // to live until the body is done.
    Ext::Setup(row.buttons, MakeSprite(8), Ext::OnClickAsync([&](int i, SpriteButtonWithCheckmark*) -> Platform::Task<void> {
                   started = i;
                   co_return;
               }));
    row.TapButton(1);
    EXPECT_EQ(started, 1);

    // Set up again with no callback, which must also remove the one from before.
    Ext::Setup(row.buttons, std::vector<SpritePtr>{MakeSprite(8), MakeSprite(8), MakeSprite(8)});
    started = -1;
    row.TapButton(1);
    EXPECT_EQ(started, -1) << "the new setup replaced the click";
}

TEST(SpriteButton, LabelsFollowTheSetupForm) {
    ButtonRow row;
    SpriteButton* button = row.buttons[0]->Button();
    const Platform::Color red{1, 0, 0, 1};
    // This form also sets the colour of the label.
    button->Setup(std::string("いぬ"), MakeSprite(8), red, {});
    EXPECT_EQ(row.Label(0), "いぬ");
    EXPECT_EQ(row.labels[0]->color(), red);

    // Takes no name argument at all, so the label is left alone. The form with nullopt below does
    // take one, and an absent name there means an empty label.
    button->Setup(MakeSprite(8), std::function<void()>{});
    EXPECT_EQ(row.Label(0), "いぬ") << "the picture-only form keeps the label";

    button->Setup(std::nullopt, MakeSprite(8), {});
    EXPECT_EQ(row.Label(0), "") << "no name clears the previous label";
}

TEST(SpriteButton, ADisabledColliderTakesNoTaps) {
    ButtonRow row;
    int clicks = 0;
    row.buttons[0]->Setup(MakeSprite(8), [&] { ++clicks; });
    // The same tap is sent with the collider off and then on, so the collider is the only
    // difference between no click and one.
    row.buttons[0]->Button()->SetCollider2DEnabled(false);
    row.TapButton(0);
    EXPECT_EQ(clicks, 0);
    row.buttons[0]->Button()->SetCollider2DEnabled(true);
    row.TapButton(0);
    EXPECT_EQ(clicks, 1);
}

TEST(SpriteButtonWithCheckmark, TheHiddenCheckmarkMovesAndThePictureFitsItsCollider) {
    ButtonRow row;
    SpriteButtonWithCheckmark* button = row.buttons[0];
    // A single number d means d to the right and d down: 0.5 becomes (0.5, -0.5). The vec2 form
    // below is used as it is.
    button->SetCheckMarkLocalPosition(0.5f);
    EXPECT_FALSE(row.marks[0]->ActiveSelf());
    EXPECT_EQ(row.marks[0]->LocalPosition(), glm::vec3(0.5f, -0.5f, 0.0f));
    button->SetCheckMarkLocalPosition(glm::vec2(1, 2));
    EXPECT_EQ(row.marks[0]->LocalPosition(), glm::vec3(1, 2, 0));

    button->Setup(MakeSprite(300, 100));
    // Halving the picture must not halve the collider: the fit is 300 / 100 = 3 by 100 / 100 = 1,
    // not 1.5 by 0.5.
    button->Button()->SetSpriteRendererLocalScale(0.5f);
    button->RefitBoxCollider2D();
    const glm::vec2 size = button->GetNode()->GetComponent<Platform::BoxCollider2D>()->size();
    EXPECT_NEAR(size.x, 3.0f, 1e-4) << "the picture's size before its own scale";
    EXPECT_NEAR(size.y, 1.0f, 1e-4);
}

TEST(SpriteButtonWithCheckmark, ApplyScaleRescalesThroughTheScaleMarker) {
    struct Case { int width; float expected; };
    // The body starts at 0.8. A picture 64 wide halves that to 0.4, and one 512 wide leaves it at
    // 0.8.
    for (const Case& c : {Case{64, 0.4f}, Case{512, 0.8f}}) {
        ButtonRow row;
        SpriteButtonWithCheckmark* button = row.buttons[0];
        Node* body = Node::Create("Body", button->GetNode());
        body->SetLocalScale(glm::vec3(0.8f));
        // The marker sits on a child of the button, and it is this child's scale that changes.
        body->AddComponent<SetLocalScaleComponent>();
        button->Setup(MakeSprite(c.width));
        // Comes after Setup because the result depends on the width of the picture the button then
        // holds.
        Ext::ApplyScale({button});
        EXPECT_NEAR(body->LocalScale().x, c.expected, 1e-5) << c.width;
    }
}

}  // namespace
}  // namespace MyProject
