/*
 * Builds a finder that reads a placed work's buttons and right flags when it is called, and
 * registers that one finder under both controller names, so the same rule answers either work.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCategoryFinders.h"

#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/Common/KanjiCategoryButtonsBase.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiCategoryFinders {

WorkPlayerSupport::AnswerFinder SelectAll() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* work = task ? task->GetComponent<Kanji::KanjiCategory::KanjiCategoryButtonsBase>() : nullptr;
        // A null task or a node without the component yields an empty list.
        if (!work) return taps;
        for (size_t i = 0; i < work->Buttons().size(); ++i) {
            if (work->Rights()[i] != isRight) continue;
            taps.push_back(work->Buttons()[i]->GetNode());
            // With flags {true, false, false}, a wrong request stops after button 1, since one
            // miss is enough.
            if (!isRight) break;
        }
        return taps;
    });
}

}  // namespace MyProject::KanjiCategoryFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"KanjiCategory1Controller", {&KanjiCategoryFinders::SelectAll}},
    {"KanjiCategory2Controller", {&KanjiCategoryFinders::SelectAll}},
};
}  // namespace
}  // namespace MyProject
