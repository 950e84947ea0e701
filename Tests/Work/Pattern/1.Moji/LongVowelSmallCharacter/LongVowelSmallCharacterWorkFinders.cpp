/*
 * Picks the node a work player taps on a running task screen, for a right answer or a wrong one.
 * Both public finders pair two lambdas over one helper, which takes the wanted outcome as isRight,
 * looks up the controller from the task node and gives nullptr when the task or its controller is
 * absent. The table at the end ties controller class names to the finders.
 */
#include "Tests/Work/Pattern/1.Moji/LongVowelSmallCharacter/LongVowelSmallCharacterWorkFinders.h"

#include <memory>
#include <string>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/LongVowelSmallCharacter1/LongVowelSmallCharacter1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/Scripts/SentenceCore/Sentence1CoreController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::LongVowelSmallCharacterWorks {

namespace {
// Comparing the match with isRight lets one loop serve both outcomes: with isRight false, the
// first button whose text differs from CorrectSentence is returned.
Platform::Node* SentenceButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<LongVowelSmallCharacter1Controller>() : nullptr;
    if (!work) return nullptr;
    for (ClickableCharacterText* button : work->TextButtons())
        if ((button->Text()->text() == work->CorrectSentence()) == isRight) return button->GetNode();
    return nullptr;
}

Platform::Node* KanaButton(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<Sentence1CoreController>() : nullptr;
    if (!core) return nullptr;
    // The screen is identified by its text alone, so the kana are joined in button order before
    // the table is searched.
    std::string shown;
    for (ClickableCharacterText* button : core->CharacterButtons()) shown += button->Text()->text();
    const auto patterns = WorkLongVowelSmallCharacter1PatternMaster::LoadTableObject(
        WorkRows::FindShipped("long_vowel_small_character_2_1")->TablePath("sentences"));
    for (const WorkLongVowelSmallCharacter1PatternMaster& pattern : *patterns) {
        // The screen shows the sentence with its wrong form filled in, so each row is compared in
        // that form.
        if (pattern.GetReplacedSentenceText(pattern.Incorrect()) != shown) continue;
        const auto& buttons = core->CharacterButtons();
        const int target = pattern.TargetIndex();
        // The row's target index is used directly as a button index, so both must count the same
        // characters; one out of range gives nullptr.
        if (isRight) return target >= 0 && static_cast<size_t>(target) < buttons.size() ? buttons[static_cast<size_t>(target)]->GetNode() : nullptr;
        // A button showing a single space is passed over, so that the wrong tap lands on a kana.
        for (size_t i = 0; i < buttons.size(); ++i)
            if (static_cast<int>(i) != target && buttons[i]->Text()->text() != " ") return buttons[i]->GetNode();
    }
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder ChooseSentence() {
    return {[](Platform::Node* task) { return SentenceButton(task, true); }, [](Platform::Node* task) { return SentenceButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder WrongKana() {
    return {[](Platform::Node* task) { return KanaButton(task, true); }, [](Platform::Node* task) { return KanaButton(task, false); }};
}

}  // namespace MyProject::LongVowelSmallCharacterWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The class names are plain strings the compiler does not check, so a renamed controller needs its
// row changed here too.
const AnswerRegistration registrations[]{
    {"LongVowelSmallCharacter1Controller", {&LongVowelSmallCharacterWorks::ChooseSentence}},
    {"LongVowelSmallCharacter2Controller", {&LongVowelSmallCharacterWorks::WrongKana}},
};
}  // namespace
}  // namespace MyProject
