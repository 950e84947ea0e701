/*
 * Tells the automated work player which nodes to tap, or what to write, to answer a task rightly
 * or wrongly. Each builder returns a finder and keeps no state here: its callbacks receive the
 * task node and read the controller's current state from it whenever they run. The single-node
 * lookups give null when the expected controller is absent, and the turned-kana ones also when no
 * kana is turned yet. The table at the end ties controller class names to the builders.
 */
#include "Tests/Work/Pattern/1.Moji/DakutenHandakuten/KanaVoicedFinders.h"

#include <string>
#include <vector>
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMasterTable.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/CharacterIncorrectCore/CharacterIncorrectCore2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenDraw/DakutenHandakutenDrawController.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenSelect3/DakutenHandakutenSelect3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/FillHiragana/FillHiraganaController.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Common/Component/DragConnectCharacterCore/DragConnectNameFinder.h"

namespace MyProject::KanaVoicedWorks {

using WorkPlayerSupport::Moves;

// A button counts as marked when the master table has a row for its text, so the split follows the
// table and not the look of the character.
WorkPlayerSupport::AnswerFinder MarkedButtons() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        for (auto* button : task->GetComponentsInChildren<ClickableCharacterText>()) {
            const bool marked = DakutenHandakutenMasterTable::FindByCharacter(button->Text()->text()) != nullptr;
            // One comparison serves both answers: a right answer skips buttons that are not in the
            // table, a wrong one skips those that are.
            if (marked != isRight) continue;
            taps.push_back(button->GetNode());
            // A wrong answer needs one plain kana, while a right one must run through all the
            // buttons. If nothing matches, the list stays empty.
            if (!isRight) break;
        }
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder NameLine() {
    return DragConnectNameFinder::OwnNameLine<DakutenHandakutenSelect3::DakutenHandakutenSelect3Controller, &DakutenHandakutenSelect3::DakutenHandakutenSelect3Controller::CorrectText>();
}

namespace {
// A negative ReverseIndex means there is no turned kana to point at, so the result is null, as
// without a core.
Platform::Node* Turned(Platform::Node* task, bool isRight) {
    auto* core = task->GetComponentInChildren<CharacterIncorrectCore1Controller>();
    if (!core || core->ReverseIndex() < 0) return nullptr;
    const auto& buttons = core->CharacterButtons();
    // The wrong kana is the next button, wrapping at the end: with four buttons and index 3
    // turned, (3 + 1) % 4 gives 0. It takes at least two buttons for the wrong one to differ.
    const size_t index = static_cast<size_t>(isRight ? core->ReverseIndex() : (core->ReverseIndex() + 1) % static_cast<int>(buttons.size()));
    return buttons[index]->GetNode();
}
// Looks up in two steps, first the panel that holds the turned kana, then the character in it. The
// wrong choice is the neighbour in that same panel, never a kana of the other name.
Platform::Node* TurnedOfTwo(Platform::Node* task, bool isRight) {
    auto* core = task->GetComponentInChildren<CharacterIncorrectCore2Controller>();
    if (!core || core->ReversePanelIndex() < 0) return nullptr;
    const auto& texts = core->Panels()[static_cast<size_t>(core->ReversePanelIndex())]->CharacterTexts();
    const size_t index = static_cast<size_t>(isRight ? core->ReverseIndex() : (core->ReverseIndex() + 1) % static_cast<int>(texts.size()));
    return texts[index]->GetNode();
}
// Returns the first button whose match with the asked kana equals isRight. For あ among い, あ, う, a
// right answer gives the second button and a wrong one the first. The controller must sit on the
// task node itself, as GetComponent is used here and not the search through children.
Platform::Node* Circle(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<FillHiragana::FillHiraganaController>();
    if (!work) return nullptr;
    for (auto* button : work->m_coreController->CharacterButtons())
        if ((button->Text()->text() == work->Kana()) == isRight) return button->GetNode();
    return nullptr;
}
}  // namespace

// Reuses the general drawing finder and replaces only its answer step, so whatever else that
// finder carries stays in force.
WorkPlayerSupport::AnswerFinder WrittenPair() {
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    // The original step is copied out before it is replaced. The lambda captures this copy, so
    // handing over to it does not call the lambda again.
    const auto write = finder.answer;
    finder.answer = [write](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<DakutenHandakutenDraw::DakutenHandakutenDrawController>() : nullptr;
        // Right answers, and tasks without the draw controller, go to the original step unchanged.
        if (isRight || !work) return write(player, task, isRight);
        const std::string asked = DrawCharacterWorks::AskedCharacter(task);
        // The wrong character is the member of the pair that was not asked for: with the pair か
        // and が and が asked, か is written.
        for (const std::string& kana : work->Pair())
            if (kana != asked) return DrawCharacterWorks::Write(player, task, kana);
        // Reached when the pair holds nothing but the asked character; nothing has been written
        // then.
        return false;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder CircleKana() {
    // The right lookup comes first and the wrong one second; swapping them would invert the
    // answers. The two turned-kana finders below follow the same order.
    return {[](Platform::Node* task) { return Circle(task, true); }, [](Platform::Node* task) { return Circle(task, false); }};
}

WorkPlayerSupport::AnswerFinder TurnedKana() {
    return {[](Platform::Node* task) { return Turned(task, true); }, [](Platform::Node* task) { return Turned(task, false); }};
}

WorkPlayerSupport::AnswerFinder TurnedKanaOfTwo() {
    return {[](Platform::Node* task) { return TurnedOfTwo(task, true); }, [](Platform::Node* task) { return TurnedOfTwo(task, false); }};
}

}  // namespace MyProject::KanaVoicedWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Keys are class names as plain strings, so renaming a controller means changing its row too. The
// hiragana and katakana controllers share the turned-kana finders.
const AnswerRegistration registrations[]{
    {"DakutenHandakutenDrawController", {&KanaVoicedWorks::WrittenPair, WorkResult::AllCorrect}},
    {"DakutenHandakutenSelect1Controller", {&KanaVoicedWorks::MarkedButtons}},
    {"DakutenHandakutenSelect3Controller", {&KanaVoicedWorks::NameLine}},
    {"FillHiraganaController", {&KanaVoicedWorks::CircleKana}},
    {"HiraganaIncorrect1Controller", {&KanaVoicedWorks::TurnedKana}},
    {"HiraganaIncorrect2Controller", {&KanaVoicedWorks::TurnedKanaOfTwo}},
    {"SelectIncorrectKatakana1Controller", {&KanaVoicedWorks::TurnedKana}},
    {"SelectIncorrectKatakana2Controller", {&KanaVoicedWorks::TurnedKanaOfTwo}},
};
}  // namespace
}  // namespace MyProject
