// The kana-table levels for the level player: the right choice (level 1) or the cell holding the wrong
// kana (level 2), and a wrong one beside it.
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/Controller/CharacterTableControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

// The button at the right index, or the first shown one elsewhere.
template <class Controller>
Platform::Node* Pick(Platform::Node* task, bool isRight) {
    auto* controller = task ? task->GetComponent<Controller>() : nullptr;
    if (!controller || !controller->Record()) return nullptr;
    const auto& buttons = controller->Buttons();
    const int right = controller->Record()->CorrectIndex();
    for (size_t i = 0; i < buttons.size(); ++i) {
        Platform::Node* node = buttons[i]->GetNode();
        if ((static_cast<int>(i) == right) == isRight && node->ActiveInHierarchy()) return node;
    }
    return nullptr;
}

template <class Controller>
WorkPlayerSupport::AnswerFinder Tap() {
    return {[](Platform::Node* task) { return Pick<Controller>(task, true); }, [](Platform::Node* task) { return Pick<Controller>(task, false); }};
}

const LevelAnswerRegistration registrations[]{{"CharacterTableController1", &Tap<CharacterTableController1>},
                                              {"CharacterTableController2", &Tap<CharacterTableController2>}};

}  // namespace
}  // namespace MyProject
