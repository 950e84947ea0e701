#include "Tests/ComprehensionTest/WordParticleHeNoToMoKaraMade/WordParticleHeNoToMoKaraMadeFinder.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/Controller/WordParticleHeNoToMoKaraMadeControllers.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/PlayableLevels.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject::WordParticleHeNoToMoKaraMadeFinders {

namespace {

template <class Controller>
bool ShownOf(Platform::Node* task, WordParticleHeNoToMoKaraMade::ShownQuestion& out) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    if (!controller) return false;
    out = controller->Shown();
    return true;
}

}  // namespace

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    WordParticleHeNoToMoKaraMade::ShownQuestion shown;
    if (!ShownOf<WordParticleHeNoToMoKaraMadeController1>(task, shown) && !ShownOf<WordParticleHeNoToMoKaraMadeController2>(task, shown) &&
        !ShownOf<WordParticleHeNoToMoKaraMadeController3>(task, shown) && !ShownOf<WordParticleHeNoToMoKaraMadeController4>(task, shown))
        return nullptr;
    if (!shown.isRight) return nullptr;
    for (size_t i = 0; i < shown.choices.size(); ++i)
        if (shown.choices[i] && shown.isRight(static_cast<int>(i)) == isRight) return shown.choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

WorkPlayerSupport::AnswerFinder WriteCharacter() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<WordParticleHeNoToMoKaraMadeController5>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        const WordParticleHeNoToMoKaraMade::SetupData5& asked = *controller->Question();
        std::string kana = asked.m_correctCharacter;
        if (!isRight) {
            kana.clear();
            for (const std::string& other : asked.m_choiceCharacters)
                if (other != asked.m_correctCharacter) kana = other;
        }
        auto* canvas = task->GetComponentInChildren<PaintCharacterComponent>();
        Platform::Node* area = task->Find("Core/Canvas/Area");
        Platform::Node* decide = task->Find("Core/Decide");
        Platform::Node* check = task->Find("Core/Check");
        if (kana.empty() || !canvas || !area || !decide || !check) return false;
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(area->GetComponent<Platform::SpriteRenderer>(), canvas->GetPaintManager()->WorkCamera(), kana);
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

namespace {
const LevelAnswerRegistration registrations[]{
    {"WordParticleHeNoToMoKaraMadeController1", &TapChoice}, {"WordParticleHeNoToMoKaraMadeController2", &TapChoice},
    {"WordParticleHeNoToMoKaraMadeController3", &TapChoice}, {"WordParticleHeNoToMoKaraMadeController4", &TapChoice},
    {"WordParticleHeNoToMoKaraMadeController5", &WriteCharacter},
};
}  // namespace

}  // namespace MyProject::WordParticleHeNoToMoKaraMadeFinders
