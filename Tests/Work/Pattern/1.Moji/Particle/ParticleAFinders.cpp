#include "Tests/Work/Pattern/1.Moji/Particle/ParticleAFinders.h"

#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle12/Particle12Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle13/Particle13Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle2/Particle2Controller.h"

namespace MyProject::ParticleAWorks {

namespace {
// The button whose shown text is (or is not) the right one.
template <class Buttons>
Platform::Node* ButtonShowing(const Buttons& buttons, const std::string& right, bool isRight) {
    for (const auto& button : buttons)
        if (button && (button->Text()->text() == right) == isRight) return button->GetNode();
    return nullptr;
}

template <class Controller>
Platform::Node* SentenceButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Controller>() : nullptr;
    return work ? ButtonShowing(work->m_textButtons, work->CorrectText(), isRight) : nullptr;
}

Platform::Node* ParticleButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Particle::Particle13::Particle13Controller>() : nullptr;
    return work ? ButtonShowing(work->TextButtons(), work->CorrectCharacter(), isRight) : nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder ChooseSentence() {
    using Work = Particle2::Particle2Controller;
    return {[](Platform::Node* task) { return SentenceButton<Work>(task, true); }, [](Platform::Node* task) { return SentenceButton<Work>(task, false); }};
}

WorkPlayerSupport::AnswerFinder ChooseLongerParticleSentence() {
    using Work = Particle::Particle12::Particle12Controller;
    return {[](Platform::Node* task) { return SentenceButton<Work>(task, true); }, [](Platform::Node* task) { return SentenceButton<Work>(task, false); }};
}

WorkPlayerSupport::AnswerFinder FillParticle() {
    return {[](Platform::Node* task) { return ParticleButton(task, true); }, [](Platform::Node* task) { return ParticleButton(task, false); }};
}

}  // namespace MyProject::ParticleAWorks
