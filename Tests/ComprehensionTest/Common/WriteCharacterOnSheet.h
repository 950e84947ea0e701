#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject::ComprehensionTestSupport {

// The right kana, or for a wrong answer the last other candidate (empty when there is none).
inline std::string CandidateToWrite(const std::string& correct, const std::vector<std::string>& candidates, bool isRight) {
    if (isRight) return correct;
    std::string other;
    for (const std::string& candidate : candidates)
        if (candidate != correct) other = candidate;
    return other;
}

// Writes the kana on the sheet of a question's write core ("Core" under the task), decides and checks;
// false when the task has no such core or the kana no strokes.
inline bool WriteCharacterOnSheet(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::string& kana) {
    auto* canvas = task ? task->GetComponentInChildren<PaintCharacterComponent>() : nullptr;
    Platform::Node* area = task ? task->Find("Core/Canvas/Area") : nullptr;
    Platform::Node* decide = task ? task->Find("Core/Decide") : nullptr;
    Platform::Node* check = task ? task->Find("Core/Check") : nullptr;
    if (kana.empty() || !canvas || !area || !decide || !check) return false;
    const auto strokes = DrawCharacterWorks::StrokesOnSheet(area->GetComponent<Platform::SpriteRenderer>(), canvas->GetPaintManager()->WorkCamera(), kana);
    if (strokes.empty()) return false;
    player.DrawStrokes(strokes);
    if (!player.WaitUntil([&] { return decide->ActiveInHierarchy(); }, 200000, "the decide button")) return false;
    Platform::UITestInput::Tap(decide);
    if (!player.WaitUntil([&] { return check->ActiveInHierarchy(); }, 200000, "the check button")) return false;
    player.Step(2);
    Platform::UITestInput::Tap(check);
    return true;
}

}  // namespace MyProject::ComprehensionTestSupport
