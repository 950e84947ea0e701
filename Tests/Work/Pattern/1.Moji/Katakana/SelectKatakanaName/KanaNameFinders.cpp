/*
 * Tells the work player where to tap or drag in the name works. Each tap finder is a pair of
 * lambdas over one shared search, the right half passing true and the wrong half false. The search
 * walks the choices of the live task and gives the node of the first whose rightness matches, or
 * null when the task lacks the expected controller or such a choice. The table at the end ties
 * controller class names to the finders.
 */
#include "Tests/Work/Pattern/1.Moji/Katakana/SelectKatakanaName/KanaNameFinders.h"

#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/WhichCharacterCore/WhichCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName1/SelectKatakanaName1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName3/SelectKatakanaName3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakanaName/SelectKatakanaName5/SelectKatakanaName5Controller.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Common/Component/DragConnectCharacterCore/DragConnectNameFinder.h"

namespace MyProject::KanaNameWorks {

namespace {
// Picture i belongs to button i, so the picture found gives the button to tap. With the correct
// picture at 0, the right search gives button 0 and the wrong one button 1.
Platform::Node* Named(Platform::Node* task, bool isRight) {
    auto* core = task->GetComponentInChildren<WhichCharacterCore::WhichCharacterCoreController>();
    if (!core) return nullptr;
    const auto& pictures = core->Pictures();
    const auto& buttons = core->SpriteButtons();
    for (size_t i = 0; i < pictures.size() && i < buttons.size(); ++i)
        if ((pictures[i] == core->Correct()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}
// Works like Named, but this work keeps its pictures and buttons itself, so there is no core to
// look for among the children.
Platform::Node* First(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<SelectKatakanaName3::SelectKatakanaName3Controller>();
    if (!work) return nullptr;
    const auto& pictures = work->Pictures();
    for (size_t i = 0; i < pictures.size() && i < work->m_spriteButtons.size(); ++i)
        if ((pictures[i] == work->Correct()) == isRight) return work->m_spriteButtons[i]->GetNode();
    return nullptr;
}
// Compares the letters as text, since a button here carries a letter and no picture.
Platform::Node* Circle(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<SelectKatakanaName1::SelectKatakanaName1Controller>();
    if (!work) return nullptr;
    for (auto* button : work->m_coreController->CharacterButtons())
        if ((button->Text()->text() == work->Katakana()) == isRight) return button->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder FirstKatakana() {
    return {[](Platform::Node* task) { return First(task, true); }, [](Platform::Node* task) { return First(task, false); }};
}

WorkPlayerSupport::AnswerFinder CircleKatakana() {
    return {[](Platform::Node* task) { return Circle(task, true); }, [](Platform::Node* task) { return Circle(task, false); }};
}

WorkPlayerSupport::AnswerFinder OwnName() {
    // The line finder is shared with other works; the member pointer tells it where this
    // controller keeps the right name.
    return DragConnectNameFinder::OwnNameLine<SelectKatakanaName5::SelectKatakanaName5Controller, &SelectKatakanaName5::SelectKatakanaName5Controller::CorrectText>();
}

WorkPlayerSupport::AnswerFinder NamedPicture() {
    return {[](Platform::Node* task) { return Named(task, true); }, [](Platform::Node* task) { return Named(task, false); }};
}

}  // namespace MyProject::KanaNameWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The hiragana work can share NamedPicture, because that search asks only for the core and not for
// a particular controller.
const AnswerRegistration registrations[]{
    {"SelectKatakanaName1Controller", {&KanaNameWorks::CircleKatakana}},
    {"SelectKatakanaName2Controller", {&KanaNameWorks::NamedPicture}},
    {"SelectKatakanaName3Controller", {&KanaNameWorks::FirstKatakana}},
    {"SelectKatakanaName5Controller", {&KanaNameWorks::OwnName}},
    {"WhichHiraganaController", {&KanaNameWorks::NamedPicture}},
};
}  // namespace
}  // namespace MyProject
