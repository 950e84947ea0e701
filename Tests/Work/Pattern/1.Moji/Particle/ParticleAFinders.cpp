/*
 * Tells the work player which button to press in the sentence choice and fill choice works. A
 * finder holds two lambdas, one for the right button and one for a wrong button; both read the
 * controller off the task node and compare button texts with its correct answer. The table at the
 * end ties the finders to controller class names, which are plain strings the compiler cannot
 * check against the classes.
 */
#include "Tests/Work/Pattern/1.Moji/Particle/ParticleAFinders.h"

#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/FillChoice/ParticleFillChoiceController.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/SentenceChoice/ParticleSentenceChoiceController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::ParticleAWorks {

namespace {
// The button whose shown text is (or is not) the right one.
template <class Buttons>
Platform::Node* ButtonShowing(const Buttons& buttons, const std::string& right, bool isRight) {
    // With isRight false this picks the first button whose text differs from the right one. Empty
    // entries are skipped, and null comes back when no button fits.
    for (const auto& button : buttons)
        if (button && (button->Text()->text() == right) == isRight) return button->GetNode();
    return nullptr;
}

Platform::Node* SentenceButton(Platform::Node* task, bool isRight) {
    // A null task or one without this controller gives a null button.
    auto* work = task ? task->GetComponent<Particle::ParticleSentenceChoiceController>() : nullptr;
    return work ? ButtonShowing(work->m_textButtons, work->CorrectText(), isRight) : nullptr;
}

Platform::Node* ParticleButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Particle::ParticleFillChoiceController>() : nullptr;
    return work ? ButtonShowing(work->TextButtons(), work->CorrectCharacter(), isRight) : nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder ChooseSentence() {
    return {[](Platform::Node* task) { return SentenceButton(task, true); }, [](Platform::Node* task) { return SentenceButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder FillParticle() {
    return {[](Platform::Node* task) { return ParticleButton(task, true); }, [](Platform::Node* task) { return ParticleButton(task, false); }};
}

}  // namespace MyProject::ParticleAWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"ParticleFillChoiceController", {&ParticleAWorks::FillParticle}},
    {"ParticleSentenceChoiceController", {&ParticleAWorks::ChooseSentence}},
};
}  // namespace
}  // namespace MyProject
