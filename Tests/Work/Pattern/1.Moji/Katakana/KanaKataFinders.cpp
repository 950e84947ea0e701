/*
 * Works out which nodes the player taps or drags to answer the katakana selection and look-alike
 * kana works. Each finder gets the task's root and whether the answer should be right, then reads
 * the texts or the controller on show to pick its nodes. TapsFinder takes a list of nodes to tap,
 * and DragFinder a list of from and to pairs. An empty list means that nothing fitting was found.
 * The table at the end assigns the finders to controller class names, and some finders serve
 * several works.
 */
#include "Tests/Work/Pattern/1.Moji/Katakana/KanaKataFinders.h"

#include <string>
#include <vector>
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectName1Core/SelectName1CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana2/CharacterPanel.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterSelect1/SimilarCharacterSelect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/SimilarCharacterSelect2/SimilarCharacterSelect2Controller.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Common/Component/DragConnectCharacterCore/DragConnectNameFinder.h"

namespace MyProject::KanaKataWorks {

WorkPlayerSupport::AnswerFinder KatakanaButtons() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        for (auto* button : task->GetComponentsInChildren<ClickableCharacterText>()) {
            if (!button->GetNode()->ActiveInHierarchy()) continue;
            // Keeps katakana for a right answer and everything else for a wrong one.
            if (KatakanaUtils::IsKatakana(button->Text()->text()) != isRight) continue;
            taps.push_back(button->GetNode());
            // A right answer needs all the katakana buttons, but one hiragana is enough for a
            // wrong one.
            if (!isRight) break;
        }
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder KatakanaNamedPicture() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        for (auto* panel : task->GetComponentsInChildren<SelectAnyKatakana2::CharacterPanel>()) {
            // Written in katakana, "ー" included: it reads the same turned into katakana.
            const bool inKatakana = Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(panel->Name()) == panel->Name();
            // Only the first visible panel that fits is tapped, as the choice is a single picture.
            if (panel->GetNode()->ActiveInHierarchy() && inKatakana == isRight) {
                taps.push_back(panel->GetNode());
                break;
            }
        }
        return taps;
    });
}

// Looks for the name core anywhere below the task and not for the work's own controller, which
// lets two different works in the table share it.
WorkPlayerSupport::AnswerFinder NameCardOntoPicture() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* core = task->GetComponentInChildren<SelectName1CoreController>();
        // The core may not have its correct card yet. Without this check every card would differ
        // from null and pass as a wrong one.
        if (!core || !core->CorrectCard()) return moves;
        for (DraggableTextCard* card : core->TextCards())
            if ((card == core->CorrectCard()) == isRight) moves.emplace_back(card->GetNode(), core->Drop()->GetNode());
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder SimilarCircleKana() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* work = task->GetComponent<SimilarCharacterSelect1Controller>();
        if (!work) return taps;
        // The button's text is compared with the asked kana, not its index. All matching buttons
        // are collected, so a wrong answer taps each look-alike there is.
        for (const auto& button : work->m_characterButtons)
            if ((button->Text()->text() == work->CorrectCharacter()) == isRight) taps.push_back(button->GetNode());
        return taps;
    });
}

// The shared line finder is given the controller type and the method that returns the correct
// name, so the look-alike work needs no search of its own.
WorkPlayerSupport::AnswerFinder SimilarNameLine() {
    return DragConnectNameFinder::OwnNameLine<SimilarCharacterSelect2Controller, &SimilarCharacterSelect2Controller::CorrectName>();
}

}  // namespace MyProject::KanaKataWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Three finders appear twice or serve one work each according to the screen's parts: the button
// finder covers both select-all works, and the card finder both works built on the name core.
const AnswerRegistration registrations[]{
    {"ReviewKatakana1Controller", {&KanaKataWorks::KatakanaButtons}},
    {"SelectAnyKatakana1Controller", {&KanaKataWorks::KatakanaButtons}},
    {"SelectAnyKatakana2Controller", {&KanaKataWorks::KatakanaNamedPicture}},
    {"SelectAnyKatakana3Controller", {&KanaKataWorks::NameCardOntoPicture}},
    {"SimilarCharacterSelect1Controller", {&KanaKataWorks::SimilarCircleKana}},
    {"SimilarCharacterSelect2Controller", {&KanaKataWorks::SimilarNameLine}},
    {"SimilarCharacterSelect4Controller", {&KanaKataWorks::NameCardOntoPicture}},
};
}  // namespace
}  // namespace MyProject
