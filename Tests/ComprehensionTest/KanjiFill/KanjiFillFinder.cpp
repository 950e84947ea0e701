// The kanji fill and kanji similar levels for the level player: the right or a wrong spelling of the
// question on screen.
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/Controller/KanjiFillControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

// The right button of the screen's core, or its first wrong one.
template <class Core>
Platform::Node* Choice(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponent<Core>() : nullptr;
    if (!core) return nullptr;
    for (size_t i = 0; i < core->Buttons().size(); ++i)
        if ((static_cast<int>(i) == core->CorrectIndex()) == isRight) return core->Buttons()[i]->GetNode();
    return nullptr;
}

template <class Core>
WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice<Core>(task, true); }, [](Platform::Node* task) { return Choice<Core>(task, false); }};
}

const LevelAnswerRegistration registrations[]{{"KanjiFillController1", &TapChoice<KanjiFill::KanjiFillControllerCore1>},
                                              {"KanjiFillController2", &TapChoice<KanjiFill::KanjiFillControllerCore2>},
                                              {"KanjiFillController3", &TapChoice<KanjiFill::KanjiFillControllerCore3>},
                                              {"KanjiFillController4", &TapChoice<KanjiFill::KanjiFillControllerCore4>}};

}  // namespace
}  // namespace MyProject
