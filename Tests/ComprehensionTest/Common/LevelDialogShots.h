/*
 * Drives whole levels to their result screen in a headless window and photographs the dialog
 * behind the second cell. Each level gets a player of its own, and the steps depend on each other:
 * play, finish, wait for the tap block to lift, tap, wait for the dialog's texts, then read the
 * picture back.
 */
#pragma once
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::ComprehensionTestSupport {

// Plays each level with the second question wrong, taps that question's result cell and writes the dialog
// (the node `dialogNode`, a Dialog whose Shown() texts come in) as "<level>_dialog.png" to
// $MYPROJECT_WORK_SHOTS, to be looked at.
template <class Dialog>
void ShootResultDialogs(const std::vector<std::string>& levelIds, const char* dialogNode) {
    // Kept for the whole run, because the pictures are read from this window's device at the end
    // of each pass.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (const std::string& id : levelIds) {
        SCOPED_TRACE(id);
        const PlayableLevel* row = nullptr;
        for (const PlayableLevel& playable : PlayableLevels())
            if (playable.levelId == id) row = &playable;
        ASSERT_TRUE(row && row->finder);
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(id)) << player.Failure();
        const WorkPlayerSupport::AnswerFinder finder = row->finder();
        // Questions count from 0, so k = 1 is the second: with three questions the answers are
        // right, wrong, right.
        for (int k = 0; k < player.QuestionCount(); ++k) ASSERT_TRUE(player.PlayQuestion(finder, k != 1)) << player.Failure();
        ASSERT_EQ(player.Finish().failure, "");
        player.Player().Step(60);
        Platform::Node* sceneNode = Platform::UITestInput::Find("ComprehensionTestResultScene");
        auto* scene = sceneNode ? sceneNode->GetComponent<ComprehensionTestResultScene>() : nullptr;
        // Cell 1 belongs to the question answered wrong, so at least two cells are needed before
        // it is read.
        ASSERT_TRUE(scene && scene->Cells().size() > 1);
        // The cells come as another type, so a cast to Component is needed to reach the node and
        // its button.
        auto* cell = dynamic_cast<Platform::Component*>(scene->Cells()[1]);
        ASSERT_NE(cell, nullptr);
        // The tap is sent once, so it has to wait until taps are no longer blocked.
        player.Player().WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the result screen to take taps");
        player.Player().Step(30);
        Platform::UITestInput::Tap(cell->GetNode()->Find("Button"));
        // Filled in by the wait's condition, which looks the node up afresh on each call. Finding
        // the dialog is not enough: its texts must be there too, or the picture could show it
        // empty.
        Dialog* dialog = nullptr;
        player.Player().WaitUntil(
            [&] {
                Platform::Node* node = Platform::UITestInput::Find(dialogNode);
                dialog = node ? node->GetComponent<Dialog>() : nullptr;
                return dialog && !dialog->Shown().texts.empty();
            },
            200000, "the result dialog");
        ASSERT_NE(dialog, nullptr) << "the second cell, answered wrong, opens its dialog";
        player.Player().Step(60);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (id + "_dialog.png")).string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace MyProject::ComprehensionTestSupport
