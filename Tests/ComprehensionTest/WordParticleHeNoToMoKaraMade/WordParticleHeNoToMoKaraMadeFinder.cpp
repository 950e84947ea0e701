/*
 * Finds the answers a level player gives in these particle levels, right or wrong on request. For
 * the choice levels it asks the running controller which question is shown and picks a node to
 * tap; for the handwriting level it reads the controller's setup record and writes a character on
 * the sheet. The table at the end ties each controller's name to the function that makes its
 * finder.
 */
#include "Tests/ComprehensionTest/WordParticleHeNoToMoKaraMade/WordParticleHeNoToMoKaraMadeFinder.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/Controller/WordParticleHeNoToMoKaraMadeControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/WriteCharacterOnSheet.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::WordParticleHeNoToMoKaraMadeFinders {

namespace {

// Fills out only when the task holds this controller; on false it is left untouched, so the caller
// can go on to try the next type.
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
    // The chain stops at the first controller found, so shown holds that one's question; nullptr
    // follows only when all four are absent.
    if (!ShownOf<WordParticleHeNoToMoKaraMadeController1>(task, shown) && !ShownOf<WordParticleHeNoToMoKaraMadeController2>(task, shown) &&
        !ShownOf<WordParticleHeNoToMoKaraMadeController3>(task, shown) && !ShownOf<WordParticleHeNoToMoKaraMadeController4>(task, shown))
        return nullptr;
    if (!shown.isRight) return nullptr;
    // Empty slots are skipped but keep their index, as isRight judges by position. With the right
    // choice at 0 of three, asking for a wrong one gives choice 1.
    for (size_t i = 0; i < shown.choices.size(); ++i)
        if (shown.choices[i] && shown.isRight(static_cast<int>(i)) == isRight) return shown.choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

WorkPlayerSupport::AnswerFinder WriteCharacter() {
    WorkPlayerSupport::AnswerFinder finder;
    // Returns false, with nothing written, when the task has no such controller or its record is
    // of another type.
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<WriteWordController>(true) : nullptr;
        const auto* asked = controller ? controller->Record<WordParticleHeNoToMoKaraMade::SetupData5>() : nullptr;
        if (!asked) return false;
        return ComprehensionTestSupport::WriteCharacterOnSheet(
            player, task, ComprehensionTestSupport::CandidateToWrite(asked->m_correctCharacter, asked->m_choiceCharacters, isRight));
    };
    return finder;
}

namespace {
// The names must match the controllers' exactly, being plain strings the compiler can't check.
const LevelAnswerRegistration registrations[]{
    {"WordParticleHeNoToMoKaraMadeController1", &TapChoice}, {"WordParticleHeNoToMoKaraMadeController2", &TapChoice},
    {"WordParticleHeNoToMoKaraMadeController3", &TapChoice}, {"WordParticleHeNoToMoKaraMadeController4", &TapChoice},
    {"WordParticleHeNoToMoKaraMadeController5", &WriteCharacter},
};
}  // namespace

}  // namespace MyProject::WordParticleHeNoToMoKaraMadeFinders
