/*
 * Plays a level to its end, opens a dialog from the result screen and writes the window's back
 * buffer to a PNG named after the level. The order is fixed: the result scene is looked up after
 * Finish, the tap waits for the tap blocker, and the picture is taken once the caller's condition
 * holds. Each ASSERT returns from this function alone, so a caller runs on after a failure unless
 * it checks for one.
 */
#pragma once
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::ComprehensionTestSupport {

// Plays the level, taps its second result cell and waits until filled(dialog node) holds.
inline void ShootResultDialog(Platform::Window& window, const std::string& levelId, const std::string& dialogName, const std::function<bool(Platform::Node*)>& filled) {
    SCOPED_TRACE(levelId);
    const PlayableLevel* row = nullptr;
    for (const PlayableLevel& level : PlayableLevels())
        if (level.levelId == levelId) row = &level;
    // Null when no playable level has this id; were an id listed twice, the later row would be
    // taken.
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->finder, nullptr) << row->unanswered;
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(row->levelId)) << player.Failure();
    const WorkPlayerSupport::AnswerFinder finder = row->finder();
    // The flag is false for k = 1 alone, so three questions get true, false, true. That is the
    // same index as the cell tapped below.
    for (int k = 0; k < player.QuestionCount(); ++k) ASSERT_TRUE(player.PlayQuestion(finder, k != 1)) << player.Failure();
    ASSERT_EQ(player.Finish().failure, "");
    Platform::Node* sceneNode = Platform::UITestInput::Find("ComprehensionTestResultScene");
    auto* scene = sceneNode ? sceneNode->GetComponent<ComprehensionTestResultScene>() : nullptr;
    ASSERT_TRUE(scene && scene->Cells().size() > 1);
    // The list's element type is cast to Component because the node, and the Button under it, are
    // reached from there.
    auto* cell = dynamic_cast<Platform::Component*>(scene->Cells()[1]);
    ASSERT_NE(cell, nullptr);
    player.Player().WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the result screen to take taps");
    player.Player().Step(30);
    Platform::UITestInput::Tap(cell->GetNode()->Find("Button"));
    // The dialog is looked up afresh on each check, since it does not exist until the tap has
    // worked; filled is never given a null node.
    const bool opened = player.Player().WaitUntil(
        [&] {
            Platform::Node* node = Platform::UITestInput::Find(dialogName);
            return node && filled(node);
        },
        200000, "the result dialog");
    ASSERT_TRUE(opened);
    player.Player().Step(30);
    window.Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (levelId + "_dialog.png")).string());
}

}  // namespace MyProject::ComprehensionTestSupport
