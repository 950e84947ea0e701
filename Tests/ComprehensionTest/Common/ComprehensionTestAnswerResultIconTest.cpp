/*
 * Plays the answer result on a choice node that has an icon mark and a checkmark as children, once
 * right and once wrong, stepping the engine so that the tween can run. It then checks the
 * checkmark's state and scale and the mark's colour. A last part passes a renderer whose node has
 * no such children and expects the call to throw.
 */
#include <gtest/gtest.h>

#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestAnswerResultIcon.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
namespace {

TEST(ComprehensionTestAnswerResultIcon, TheAnsweredItemPopsItsCheckmarkAndShowsItsMark) {
    for (bool isCorrect : {true, false}) {
        Platform::Engine engine;
        Platform::Node* choice = Platform::Node::Create("Choice");
        auto* button = choice->AddComponent<Platform::SpriteRenderer>();
        Platform::Node* mark = Platform::Node::Create("Mark", choice);
        auto* renderer = mark->AddComponent<Platform::SpriteRenderer>();
        mark->AddComponent<ComprehensionTestAnswerResultIcon>()->Setup(ComprehensionTestAnswerResultType::NONE);
        Platform::Node* check = Platform::Node::Create("Checkmark", choice);
        check->AddComponent<TweenCheckmark>();
        // The checkmark must be inactive after this frame, so that its being active later can only
        // come from the play call.
        engine.Step();
        ASSERT_FALSE(check->ActiveSelf()) << "the checkmark waits hidden";

        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        // The pop-in has these sixty frames to bring the scale from its start to above 0.99.
        for (int i = 0; i < 60; ++i) engine.Step();
        EXPECT_TRUE(check->ActiveSelf());
        EXPECT_GT(check->LocalScale().x, 0.99f) << "popped in to its own scale";
        const CommonSpriteColorType expected = isCorrect ? CommonSpriteColorType::GREEN : CommonSpriteColorType::ORANGE;
        EXPECT_EQ(renderer->GetColor(), CommonSpriteColorTypeExtensionMethods::GetColor(expected));
    }
    // The loop's engines ended with their passes, so this part needs its own before it creates a
    // node.
    Platform::Engine engine;
    Platform::Node* bare = Platform::Node::Create("Bare");
    EXPECT_THROW(ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(bare->AddComponent<Platform::SpriteRenderer>(), true),
                 Platform::NullReferenceException);
}

}  // namespace
}  // namespace MyProject
