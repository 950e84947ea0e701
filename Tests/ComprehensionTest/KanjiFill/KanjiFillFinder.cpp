// The kanji fill and kanji similar levels for the level player: the right or a wrong spelling of the
// question on screen, or the right or a wrong candidate kanji written on the sheet.
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/Controller/KanjiFillControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/PlayableLevels.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject {
namespace {

// The right button of the screen's core, or its first wrong one.
template <class Core>
Platform::Node* Choice(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponent<Core>() : nullptr;
    if (!core) return nullptr;
    for (size_t i = 0; i < core->Buttons().size(); ++i)
        if ((static_cast<int>(i) == core->CorrectIndex()) == isRight) return core->Buttons()[i]->GetNode();
    return nullptr;
}

template <class Core>
WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice<Core>(task, true); }, [](Platform::Node* task) { return Choice<Core>(task, false); }};
}

// The asked kanji, or another candidate, in its reference strokes on the sheet; then decide and check.
WorkPlayerSupport::AnswerFinder WriteKanji() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* core = task ? task->GetComponent<KanjiFill::KanjiFillControllerCore5>() : nullptr;
        if (!core || !core->Record() || !core->CoreController()) return false;
        const KanjiFill::SetupData5& asked = *core->Record();
        std::string kanji = asked.m_correctCharacter;
        if (!isRight) {
            kanji.clear();
            for (const std::string& other : asked.m_choiceCharacters)
                if (other != asked.m_correctCharacter) kanji = other;
        }
        Platform::Node* write = core->CoreController()->GetNode();
        auto* canvas = write->GetComponentInChildren<PaintCharacterComponent>();
        Platform::Node* area = write->Find("Canvas/Area");
        Platform::Node* decide = write->Find("Decide");
        Platform::Node* check = write->Find("Check");
        if (kanji.empty() || !canvas || !area || !decide || !check) return false;
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(area->GetComponent<Platform::SpriteRenderer>(), canvas->GetPaintManager()->WorkCamera(), kanji);
        if (strokes.empty()) return false;
        player.DrawStrokes(strokes);
        if (!player.WaitUntil([&] { return decide->ActiveInHierarchy(); }, 200000, "the decide button")) return false;
        Platform::UITestInput::Tap(decide);
        if (!player.WaitUntil([&] { return check->ActiveInHierarchy(); }, 200000, "the check button")) return false;
        player.Step(2);
        Platform::UITestInput::Tap(check);
        return true;
    };
    return finder;
}

const LevelAnswerRegistration registrations[]{{"KanjiFillController1", &TapChoice<KanjiFill::KanjiFillControllerCore1>},
                                              {"KanjiFillController2", &TapChoice<KanjiFill::KanjiFillControllerCore2>},
                                              {"KanjiFillController3", &TapChoice<KanjiFill::KanjiFillControllerCore3>},
                                              {"KanjiFillController4", &TapChoice<KanjiFill::KanjiFillControllerCore4>},
                                              {"KanjiFillController5", &WriteKanji}};

}  // namespace
}  // namespace MyProject
