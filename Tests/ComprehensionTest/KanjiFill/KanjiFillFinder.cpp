// The kanji fill and kanji similar levels for the level player: the right or a wrong spelling of the
// question on screen, or the right or a wrong candidate kanji written on the sheet.
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/Controller/KanjiFillControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/WriteCharacterOnSheet.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

// The right kanji button of level 3's screen, or its first wrong one (the word button levels have their own finder).
Platform::Node* AnyChoice(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponent<KanjiFill::KanjiFillControllerCore3>() : nullptr;
    if (!core) return nullptr;
    for (size_t i = 0; i < core->Buttons().size(); ++i)
        if ((static_cast<int>(i) == core->CorrectIndex()) == isRight) return core->Buttons()[i]->GetNode();
    return nullptr;
}

// The asked kanji, or another candidate, in its reference strokes on the sheet; then decide and check.
bool WriteKanji(WorkPlayerSupport::WorkPlayer& player, const KanjiFill::KanjiFillControllerCore5* core, bool isRight) {
    if (!core->Record() || !core->CoreController()) return false;
    const KanjiFill::SetupData5& asked = *core->Record();
    const std::string kanji = ComprehensionTestSupport::CandidateToWrite(asked.m_correctCharacter, asked.m_choiceCharacters, isRight);
    return WriteFillFinders::WriteAndCheck(player, core->CoreController()->GetNode(), kanji);
}

// The written kanji on the handwriting screen, else a tap.
WorkPlayerSupport::AnswerFinder AnswerLevel() {
    WorkPlayerSupport::AnswerFinder finder{[](Platform::Node* task) { return AnyChoice(task, true); }, [](Platform::Node* task) { return AnyChoice(task, false); }};
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (const auto* write = task ? task->GetComponent<KanjiFill::KanjiFillControllerCore5>() : nullptr) return WriteKanji(player, write, isRight);
        Platform::Node* target = AnyChoice(task, isRight);
        if (target) Platform::UITestInput::Tap(target);
        return target != nullptr;
    };
    return finder;
}

// Each screen is its levels' controller.
const LevelAnswerRegistration registrations[]{{"KanjiFillControllerCore3", &AnswerLevel}, {"KanjiFillControllerCore5", &AnswerLevel}};

}  // namespace
}  // namespace MyProject
