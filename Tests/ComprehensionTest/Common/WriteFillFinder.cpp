/*
 * Plays one handwriting question through the work player. The kana's strokes are laid out for the
 * sheet on screen and drawn, then two buttons are tapped, each once it has become active.
 */
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject::WriteFillFinders {

bool WriteAndCheck(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::string& kana) {
    auto* canvas = task ? task->GetComponentInChildren<PaintCharacterComponent>() : nullptr;
    Platform::Node* area = task ? task->Find("Core/Canvas/Area") : nullptr;
    Platform::Node* decide = task ? task->Find("Core/Decide") : nullptr;
    Platform::Node* check = task ? task->Find("Core/Check") : nullptr;
    // Nothing has been drawn or tapped up to here, so a task that lacks one of these nodes leaves
    // the player's state as it was.
    if (kana.empty() || !canvas || !area || !decide || !check) return false;
    const auto strokes = DrawCharacterWorks::StrokesOnSheet(area->GetComponent<Platform::SpriteRenderer>(), canvas->GetPaintManager()->WorkCamera(), kana);
    if (strokes.empty()) return false;
    player.DrawStrokes(strokes);
    if (!player.WaitUntil([&] { return decide->ActiveInHierarchy(); }, 200000, "the decide button")) return false;
    Platform::UITestInput::Tap(decide);
    // A failed wait here also returns false, but by then the strokes are drawn and the decide
    // button is tapped.
    if (!player.WaitUntil([&] { return check->ActiveInHierarchy(); }, 200000, "the check button")) return false;
    player.Step(2);
    Platform::UITestInput::Tap(check);
    return true;
}

}  // namespace MyProject::WriteFillFinders
