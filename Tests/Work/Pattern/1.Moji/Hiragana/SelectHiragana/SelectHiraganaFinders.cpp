/*
 * Finds what to tap for a right or a wrong answer in two works by reading the placed task's own
 * controller, so random draws need no fixed positions. One finder returns a list of taps, the
 * other a single node for either kind of answer. The registrations at the end tie both to their
 * controller class names.
 */
#include "Tests/Work/Pattern/1.Moji/Hiragana/SelectHiragana/SelectHiraganaFinders.h"

#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectCapitalHiragana/SelectCapitalHiraganaController.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectHiragana/SelectHiraganaController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectHiraganaFinders {

namespace {
// Gives null when the task has another controller or no picture fits.
Platform::Node* Initial(Platform::Node* task, bool isRight) {
    auto* work = task->GetComponent<SelectCapitalHiragana::SelectCapitalHiraganaController>();
    if (!work) return nullptr;
    // Picture i sits on button i, so the index stays within both lists.
    for (size_t i = 0; i < work->Pictures().size() && i < work->m_spriteButtons.size(); ++i)
        if ((work->Pictures()[i]->FirstCharacter() == work->Initial()) == isRight) return work->m_spriteButtons[i]->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder AskedButtons() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* work = task->GetComponent<SelectHiragana::SelectHiraganaController>();
        if (!work) return taps;
        for (size_t i = 0; i < work->Buttons().size(); ++i) {
            // Skips asked buttons for a wrong answer and the others for a right one.
            if ((work->Texts()[i] == work->Target()) != isRight) continue;
            taps.push_back(work->Buttons()[i]->GetNode());
            // One wrong tap is already a miss, while a right answer needs all the asked buttons.
            if (!isRight) break;
        }
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder InitialPicture() {
    return {[](Platform::Node* task) { return Initial(task, true); }, [](Platform::Node* task) { return Initial(task, false); }};
}

}  // namespace MyProject::SelectHiraganaFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SelectCapitalHiraganaController", {&SelectHiraganaFinders::InitialPicture}},
    {"SelectHiraganaController", {&SelectHiraganaFinders::AskedButtons}},
};
}  // namespace
}  // namespace MyProject
