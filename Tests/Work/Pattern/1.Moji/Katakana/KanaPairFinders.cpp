/*
 * Gives the work player its right and wrong answers on the same-reading kana works and registers
 * them under the names of the controllers. The finders read the live components under the task
 * node and return drags, lines or a button. Right and wrong share one loop: whether a candidate
 * matches is compared with isRight, so the same code picks the match or a mismatch. A missing
 * component or an empty sample yields no moves or a null button.
 */
#include "Tests/Work/Pattern/1.Moji/Katakana/KanaPairFinders.h"

#include <string>
#include <vector>
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectCharacterForCore/SelectCharacterForCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter1/SelectPairCharacter1CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter2/SelectPairCharacter2CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairHiragana/SelectPairHiragana4/SelectPairHiragana4Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanaPairWorks {

using WorkPlayerSupport::Moves;

namespace {
// The direction follows the text itself, so one finder serves works that ask for katakana and
// works that ask for hiragana: "あ" gives "ア" and "ア" gives "あ".
std::string OtherScript(const std::string& kana) {
    return KatakanaUtils::IsKatakana(kana) ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(kana)
                                           : Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(kana);
}

Platform::Node* Button(Platform::Node* task, bool isRight) {
    auto* core = task->GetComponentInChildren<SelectCharacterForCoreController>();
    if (!core) return nullptr;
    const auto& characters = core->Characters();
    // Characters and buttons are matched by index, so both lists must keep the same order; the
    // second bound stops the walk if there are fewer buttons.
    for (size_t i = 0; i < characters.size() && i < core->Buttons().size(); ++i)
        if ((characters[i] == core->CorrectCharacter()) == isRight) return core->Buttons()[i]->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder SampleCard() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* core = task->GetComponentInChildren<SelectPariCharacter1::SelectPairCharacter1CoreController>();
        if (!core || core->Sample().empty()) return moves;
        const std::string right = OtherScript(core->Sample());
        for (DraggableTextCard* card : core->Cards())
            if ((card->CharacterText()->text() == right) == isRight) {
                moves.emplace_back(card->GetNode(), core->m_dropComponent->GetNode());
                // One drag is the whole answer. Without the break the wrong side would drag every
                // card that does not match.
                break;
            }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder PairCards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* core = task->GetComponentInChildren<SelectPairCharacter2::SelectPairCharacter2CoreController>();
        // With two panels of different kana at least one does not match the first card, so a wrong
        // drag can be found.
        if (!core || core->Panels().size() < 2) return moves;
        for (DraggableTextCard* card : core->Cards()) {
            const std::string right = OtherScript(card->CharacterText()->text());
            for (SelectPairCharacter2::CharacterPanel* panel : core->Panels())
                if ((panel->Character() == right) == isRight) {
                    moves.emplace_back(card->GetNode(), panel->GetNode());
                    break;
                }
            // The wrong answer stops at the first card, while the right one goes on and gathers a
            // drag for each card that has a panel.
            if (!isRight) break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder SampleButton() {
    return {[](Platform::Node* task) { return Button(task, true); }, [](Platform::Node* task) { return Button(task, false); }};
}

WorkPlayerSupport::AnswerFinder NameLine() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* work = task->GetComponent<SelectPairHiragana4::SelectPairHiragana4Controller>();
        Platform::Node* nameDot = task->Find("LeftPanel/Dot");
        if (!work || !nameDot || work->CorrectText().empty()) return moves;
        for (const char* panel : {"RightPanel1", "RightPanel2"}) {
            Platform::Node* text = task->Find(std::string(panel) + "/Body/Text");
            // The two forms are told apart by their shown text, not by their side. No break is
            // needed, since only one of two different texts can equal the correct one.
            if (text && (text->GetComponent<Platform::TextMesh>()->text() == work->CorrectText()) == isRight)
                moves.emplace_back(nameDot, task->Find(std::string(panel) + "/Dot"));
        }
        return moves;
    });
}

}  // namespace MyProject::KanaPairWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Two controllers share SampleCard because it looks only for the core below the task. The names
// are plain strings, so the compiler does not notice a renamed class.
const AnswerRegistration registrations[]{
    {"SelectKatakanaController", {&KanaPairWorks::SampleCard}},
    {"SelectPairCardsController", {&KanaPairWorks::PairCards}},
    {"SelectPairChoiceController", {&KanaPairWorks::SampleButton}},
    {"SelectPairDragController", {&KanaPairWorks::SampleCard}},
    {"SelectPairHiragana4Controller", {&KanaPairWorks::NameLine}},
};
}  // namespace
}  // namespace MyProject
