// A level's canvas answered with too short a drawing, as the level player plays it: the child's dialog
// shows the warning and the question waits, where the player without the app's common dialogs made the
// answer fail with a missing template ("Value cannot be null").
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace MyProject {
namespace {

TEST(CharacterWriteWarningPlay, ATooShortDrawingShowsTheWarningDialogAndTheQuestionWaits) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open("character_write_1")) << player.Failure();
    Platform::Node* question = player.QuestionRoot();
    ASSERT_NE(question, nullptr);
    Platform::Node* area = question->Find("Canvas/Paint/Area");
    Platform::Node* complete = question->Find("Canvas/Complete");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(complete, nullptr);
    const glm::vec2 middle = Platform::UITestInput::ScreenPosition(area);
    player.Player().DrawStrokes({{middle, middle + glm::vec2(10.0f, 0.0f)}});
    Platform::UITestInput::Tap(complete);
    player.Engine().Step(120);
    EXPECT_EQ(player.Player().LastError(), "");
    Platform::Node* parent = Platform::UITestInput::Find("Canvas/DialogParent");
    ASSERT_NE(parent, nullptr);
    std::string shown;
    for (CloseDialogInstance* dialog : parent->GetComponentsInChildren<CloseDialogInstance>(false))
        if (auto* text = dialog->MessageText()) shown = text->text();
    EXPECT_EQ(shown, PaintWarningDialog::Message(MojiType::HIRAGANA));
    EXPECT_EQ(player.QuestionIndex(), 0) << "nothing was judged";
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
