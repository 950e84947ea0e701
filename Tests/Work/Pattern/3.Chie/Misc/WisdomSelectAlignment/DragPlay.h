#pragma once
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the tests of the select-alignment drag works play a task: wait for it, and drop a card and wait
// out the answer routine it starts.
namespace MyProject::DragPlay {

inline bool NextTask(WorkPlayerSupport::WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

inline void Drop(WorkPlayerSupport::WorkPlayer& player, Platform::Node* card, Platform::Node* place) {
    Platform::UITestInput::DragTo(card, place, 10);
    player.Step(40);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

}  // namespace MyProject::DragPlay
