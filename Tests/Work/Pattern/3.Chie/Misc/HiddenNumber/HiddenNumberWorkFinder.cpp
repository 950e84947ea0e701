/*
 * Works out right and wrong answers for the hidden-number works by matching the text on the screen
 * with the shipped pattern rows. HiddenNumberOf turns a shown name into its number, the button and
 * line finders build on it, and the registrations at the end tie both to controller names. No
 * state is kept between calls, so each one reads the screen as it stands.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberWorkFinder.h"
#include "Base/Master/ThinkingHiddenNumberMaster/Master/Generated/Scripts/Runtime/WorkWisdomHiddenNumber1PatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::HiddenNumberWorkFinder {

namespace {
std::string TextAt(Platform::Node* task, const std::string& path) {
    Platform::Node* node = task ? task->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    return text ? text->text() : std::string();
}
}  // namespace

int HiddenNumberOf(Platform::Node* task, const std::string& path) {
    const std::string name = TextAt(task, path);
    // The three works share the first one's pattern table.
    const auto rows = WorkWisdomHiddenNumber1PatternMaster::LoadTableObject(WorkRows::FindShipped("hidden_number_1_1")->TablePath("patterns"));
    // The match is on the whole text, so a name that already carries the red tag finds no row and
    // gives -1.
    for (const WorkWisdomHiddenNumber1PatternMaster& row : *rows)
        if (!name.empty() && row.CommonSpriteName() == name) return row.Number();
    return -1;
}

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return HiddenNumberOf(task, "Name"); });
}

WorkPlayerSupport::Moves LineMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    const int hidden = HiddenNumberOf(task, "NamePanel/Body/Plain");
    Platform::Node* nameDot = task ? task->Find("NamePanel/Dot") : nullptr;
    for (const char* panel : {"NumberPanel1", "NumberPanel2"}) {
        const std::string shown = TextAt(task, std::string(panel) + "/Number/Numeral");
        // With any piece absent the panel is skipped, so the caller gets an empty list and not a
        // line to nowhere.
        if (hidden < 0 || !nameDot || shown.empty()) continue;
        // For a hidden 4 and panels showing 4 and 7, asking for right keeps the first (true ==
        // true) and asking for wrong keeps the second (false == false).
        if ((shown == std::to_string(hidden)) == isRight) moves.emplace_back(nameDot, task->Find(std::string(panel) + "/Dot"));
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder Lines() { return WorkPlayerSupport::LineFinder(LineMoves); }

}  // namespace MyProject::HiddenNumberWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"HiddenNumber2Controller", {&HiddenNumberWorkFinder::Lines}},
    {"HiddenNumber3Controller", {&HiddenNumberWorkFinder::Finder}},
};
}  // namespace
}  // namespace MyProject
