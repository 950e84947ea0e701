// The particle sentence levels answered from the question their controller asks.
#include "Tests/ComprehensionTest/SentenceParticle/SentenceParticleFinder.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/Controller/SentenceParticleControllers.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceParticleFinders {

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    return ChoiceControllerFinder::ShownOf<SentenceParticleController1, SentenceParticleController2>(task).choices;
}
int CorrectIndex(Platform::Node* task) { return ChoiceControllerFinder::ShownOf<SentenceParticleController1, SentenceParticleController2>(task).correctIndex; }

namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceParticleController1", &ChoiceControllerFinder::TapChoice<SentenceParticleController1>},
    {"SentenceParticleController2", &ChoiceControllerFinder::TapChoice<SentenceParticleController2>},
    {"SentenceParticleController5", &ChoiceControllerFinder::WriteCharacter<SentenceParticleController5>},
};
}  // namespace

}  // namespace MyProject::SentenceParticleFinders
