#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintButtons.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject::WriteFillFinders {

bool WriteAndCheck(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::string& kana) {
    if (!task || kana.empty()) return false;
    auto* canvas = task->GetComponentInChildren<PaintCharacterComponent>();
    auto* area = task->GetComponentInChildren<PaintDrawArea>();
    // The check button waits hidden until something is decided.
    auto* decide = task->GetComponentInChildren<PaintDecideButton>(true);
    auto* check = task->GetComponentInChildren<PaintCheckButton>(true);
    if (!canvas || !area || !decide || !check || !canvas->GetPaintManager()) return false;
    const auto strokes =
        DrawCharacterWorks::StrokesOnSheet(area->GetNode()->GetComponent<Platform::SpriteRenderer>(), canvas->GetPaintManager()->WorkCamera(), kana);
    if (strokes.empty()) return false;
    player.DrawStrokes(strokes);
    Platform::Node* decideNode = decide->GetNode();
    Platform::Node* checkNode = check->GetNode();
    if (!player.WaitUntil([&] { return decideNode->ActiveInHierarchy(); }, 200000, "the decide button")) return false;
    Platform::UITestInput::Tap(decideNode);
    if (!player.WaitUntil([&] { return checkNode->ActiveInHierarchy(); }, 200000, "the check button")) return false;
    player.Step(2);
    Platform::UITestInput::Tap(checkNode);
    return true;
}

}  // namespace MyProject::WriteFillFinders
