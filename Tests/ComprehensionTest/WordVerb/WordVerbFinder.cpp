#include "Tests/ComprehensionTest/WordVerb/WordVerbFinder.h"
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/Controller/WordVerbControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/WriteCharacterOnSheet.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::WordVerbFinders {

namespace {

template <class Controller>
bool ShownOf(Platform::Node* task, WordVerb::ShownQuestion& out) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    if (!controller) return false;
    out = controller->Shown();
    return true;
}

}  // namespace

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    WordVerb::ShownQuestion shown;
    if (!ShownOf<WordVerbController1>(task, shown) && !ShownOf<WordVerbController2>(task, shown) && !ShownOf<WordVerbController4>(task, shown)) return nullptr;
    for (size_t i = 0; i < shown.choices.size(); ++i)
        if ((static_cast<int>(i) == shown.correctIndex) == isRight) return shown.choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

WorkPlayerSupport::AnswerFinder WriteKana() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<WordVerbController5>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        const WordVerb::SetupData5& asked = *controller->Question();
        return ComprehensionTestSupport::WriteCharacterOnSheet(
            player, task, ComprehensionTestSupport::CandidateToWrite(asked.m_correctCharacter, asked.m_choiceCharacters, isRight));
    };
    return finder;
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"WordVerbController1", &TapChoice}, {"WordVerbController2", &TapChoice}, {"WordVerbController4", &TapChoice}, {"WordVerbController5", &WriteKana},
};
}  // namespace

}  // namespace MyProject::WordVerbFinders
