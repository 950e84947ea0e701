// The kana-table levels for the level player: the right choice (level 1) or the cell holding the wrong
// kana (level 2), and a wrong one beside it; level 5 writes the right kana or the other choice, decides
// and checks.
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/Controller/CharacterTableControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

// The button at the right index, or the first shown one elsewhere.
template <class Controller>
Platform::Node* Pick(Platform::Node* task, bool isRight) {
    // Gives null when there is no task, the controller is not on it, or its record is not yet set,
    // so the buttons and the right index are read only after setup.
    auto* controller = task ? task->GetComponent<Controller>() : nullptr;
    if (!controller || !controller->Record()) return nullptr;
    const auto& buttons = controller->Buttons();
    const int right = controller->Record()->CorrectIndex();
    for (size_t i = 0; i < buttons.size(); ++i) {
        Platform::Node* node = buttons[i]->GetNode();
        // With the right index 0 and isRight false, index 0 gives true == false and is passed
        // over, while index 1 gives false == false and is taken. Inactive buttons are skipped,
        // which matters for tables whose blank cells have their button switched off.
        if ((static_cast<int>(i) == right) == isRight && node->ActiveInHierarchy()) return node;
    }
    return nullptr;
}

template <class Controller>
WorkPlayerSupport::AnswerFinder Tap() {
    // Neither lambda captures anything, so the finder holds no node and looks the controller up
    // afresh in whichever task it is handed.
    return {[](Platform::Node* task) { return Pick<Controller>(task, true); }, [](Platform::Node* task) { return Pick<Controller>(task, false); }};
}

bool Write(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
    auto* controller = task ? task->GetComponent<CharacterTableController5>() : nullptr;
    if (!controller || !controller->Record()) return false;
    const CharacterTable::SetupData1& record = *controller->Record();
    std::string character = record.CorrectCharacter();
    // The loop has no break, so with several other choices the last one is written.
    if (!isRight)
        for (const std::string& choice : record.ChoiceCharacters())
            if (choice != record.CorrectCharacter()) character = choice;
    Platform::Node* area = task->Find("Canvas/Paint/Area");
    Platform::Node* paint = task->Find("Canvas/Paint");
    Platform::Node* decide = task->Find("Canvas/Decide");
    Platform::Node* check = task->Find("Canvas/Check");
    if (!area || !paint || !decide || !check) return false;
    // The strokes are fitted to the area's sprite as the paint manager's work camera sees it, so
    // they land on the sheet; an empty list ends the answer before anything is drawn.
    const auto strokes = DrawCharacterWorks::StrokesOnSheet(area->GetComponent<Platform::SpriteRenderer>(), paint->GetComponent<PaintManager>()->WorkCamera(), character);
    if (strokes.empty()) return false;
    player.DrawStrokes(strokes);
    Platform::UITestInput::Tap(decide);
    // The check button is tapped only once it is active in the hierarchy, so this wait has to
    // stand between the two taps.
    if (!player.WaitUntil([check] { return check->ActiveInHierarchy(); }, 200'000, "the check button did not come")) return false;
    Platform::UITestInput::Tap(check);
    return true;
}

WorkPlayerSupport::AnswerFinder WriteFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = &Write;
    return finder;
}

// Each entry holds the address of a function that builds the finder, not a finished finder.
const LevelAnswerRegistration registrations[]{{"CharacterTableController5", &WriteFinder},
                                              {"CharacterTableController1", &Tap<CharacterTableController1>},
                                              {"CharacterTableController2", &Tap<CharacterTableController2>}};

}  // namespace
}  // namespace MyProject
