// The kanji word button levels (kanji fill and kanji similar 1, 2 and 4, kanji reading 2) for the level
// player: the right or the first wrong button of the question on screen.
#include "ComprehensionTest/Common/KanjiWordChoice/KanjiWordChoiceController.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

Platform::Node* Choice(Platform::Node* question, bool isRight) {
    auto* screen = question ? question->GetComponent<KanjiWordChoiceController>() : nullptr;
    if (!screen) return nullptr;
    for (size_t i = 0; i < screen->Buttons().size(); ++i)
        if ((static_cast<int>(i) == screen->CorrectIndex()) == isRight) return screen->Buttons()[i]->GetNode();
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapWord() {
    return {[](Platform::Node* question) { return Choice(question, true); }, [](Platform::Node* question) { return Choice(question, false); }};
}

const LevelAnswerRegistration registrations[]{{"KanjiWordChoiceController", &TapWord}};

}  // namespace
}  // namespace MyProject
