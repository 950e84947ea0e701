/*
 * Gives an automated player the card node to tap for a right or a wrong answer. The registration
 * table ties the controller's name to a pair of functions, and both read the question the
 * controller shows at the moment of the call.
 */
#include "Tests/ComprehensionTest/SentenceCards/SentenceCardsFinder.h"
#include "ComprehensionTest/Common/SentenceCards/SentenceCards.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceCardsFinders {

Platform::Node* Card(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<SentenceCardsController>(true) : nullptr;
    if (!controller) return nullptr;
    const SentenceCards::ShownQuestion shown = controller->Shown();
    // A right card is the one at correctIndex, a wrong one the first at another index: with
    // correctIndex 0 and three cards, the wrong card is card 1.
    for (size_t i = 0; i < shown.choices.size(); ++i)
        if ((static_cast<int>(i) == shown.correctIndex) == isRight) return shown.choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapCard() {
    return {[](Platform::Node* task) { return Card(task, true); }, [](Platform::Node* task) { return Card(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{{"SentenceCardsController", &TapCard}};
}  // namespace

}  // namespace MyProject::SentenceCardsFinders
