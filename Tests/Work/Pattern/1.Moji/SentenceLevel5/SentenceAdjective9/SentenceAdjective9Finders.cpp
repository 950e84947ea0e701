#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceAdjective9/SentenceAdjective9Finders.h"

#include <string>
#include <vector>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective9/SentenceAdjective9Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SentenceAdjective9Work {

namespace {
using SentenceAdjective::SentenceAdjective9::SentenceAdjective9Controller;

// The button to tap, found from the shipped sentences alone: the shown characters against each
// sentence written right, one space between its words (a doubled one reduced); the one sentence that
// differs in one place.
Platform::Node* Button(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<SentenceAdjective9Controller>() : nullptr;
    if (!work) return nullptr;
    const auto& buttons = work->CharacterButtons();
    const auto sentences = WorkSentenceAdjective3PatternMaster::LoadTableObject(WorkRows::FindShipped("sentence_adjective_9_1")->TablePath("patterns"));
    for (const auto& row : *sentences) {
        const std::vector<std::string> right = MasterText::Characters(MasterText::ReplaceAll(row.Word1() + " " + row.Word2() + " " + row.Word3(), "  ", " "));
        if (right.size() != buttons.size()) continue;
        std::vector<size_t> differ;
        for (size_t i = 0; i < right.size(); ++i)
            if (buttons[i]->Text()->text() != right[i]) differ.push_back(i);
        if (differ.size() != 1) continue;
        if (isRight) return buttons[differ[0]]->GetNode();
        return buttons[differ[0] == 0 ? 1 : 0]->GetNode();
    }
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    return {[](Platform::Node* task) { return Button(task, true); }, [](Platform::Node* task) { return Button(task, false); }};
}

}  // namespace MyProject::SentenceAdjective9Work

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SentenceAdjective9Controller", {&SentenceAdjective9Work::Finder}},
};
}  // namespace
}  // namespace MyProject
