// The particle tests' levels answered on screen: the choice buttons in the order they were made, the
// right one read from the level's question record.
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/Controller/WordParticleGaHaWoNiDeLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/Controller/WordParticleHaWaOWoEheLevels.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::WordParticleFinders {

namespace {

template <class Controller>
int CorrectIndexOf(Platform::Node* task) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    return controller && controller->Question() ? controller->Question()->m_correctIndex : -1;
}

int CorrectIndex(Platform::Node* task) {
    for (const int index : {CorrectIndexOf<WordParticleGaHaWoNiDe::WordParticleGaHaWoNiDeController1>(task),
                            CorrectIndexOf<WordParticleHaWaOWoEhe::WordParticleHaWaOWoEheController1>(task)})
        if (index >= 0) return index;
    return -1;
}

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    // The button template waits inactive; its copies are the choices.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const std::vector<Platform::Node*> choices = Choices(task);
        const int right = CorrectIndex(task);
        if (right < 0 || static_cast<size_t>(right) >= choices.size()) return nullptr;
        if (isRight) return choices[static_cast<size_t>(right)];
        for (size_t i = 0; i < choices.size(); ++i)
            if (static_cast<int>(i) != right) return choices[i];
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

const LevelAnswerRegistration registrations[]{{"WordParticleGaHaWoNiDeController1", &TapChoice}, {"WordParticleHaWaOWoEheController1", &TapChoice}};

}  // namespace

}  // namespace MyProject::WordParticleFinders
