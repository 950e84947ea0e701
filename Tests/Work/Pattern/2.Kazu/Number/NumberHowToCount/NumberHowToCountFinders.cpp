/*
 * Answers the counter-word works for the work player by tapping nodes of the running task. The
 * reading finders take the thing's name from the title, gather its counters from the sprite and
 * pattern tables, turn each button's text back into a counter, and pick the first button that
 * suits the wanted right or wrong answer. Title and tables are consulted when a finder is asked,
 * not when it is made. The picture finder needs no lookup.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberHowToCount/NumberHowToCountFinders.h"
#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount5PatternMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount3/TextButton.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberHowToCountFinders {

namespace {
// The counters the named thing is counted with: its catalogue pictures' and its group pictures'.
std::vector<HowToCountType> KindsOf(const std::string& name) {
    std::vector<HowToCountType> out;
    for (const HowToCountSpriteMaster& row : HowToCountSpriteMasterTable::All())
        if (row.Name() == name) out.insert(out.end(), row.HowToCountTypes().begin(), row.HowToCountTypes().end());
    // Loaded on the first call and kept for the run, so later calls do not read the pattern table
    // again.
    static const auto patterns = WorkNumberHowToCount5PatternMaster::LoadTableObject(
        TestSupport::ShippedWorkRow("number_how_to_count_5").Row().TablePath("patterns"));
    for (const WorkNumberHowToCount5PatternMaster& row : patterns->All())
        if (row.Name() == name) out.push_back(row.GetHowToCountType());
    // Rows may share a name, so a counter can stand here twice; callers only test membership. An
    // unknown name gives an empty list, and then no reading counts as the thing's own.
    return out;
}

// The counter of a shown reading (its text is unique among the readings of one number).
HowToCountType KindOfReading(const std::string& text) {
    for (const HowToCountTypeNumberMaster& row : HowToCountTypeNumberMasterTable::All())
        if (row.Text() == text) return row.GetHowToCountType();
    return HowToCountType::NONE;
}

bool IsOwn(const std::vector<HowToCountType>& kinds, const std::string& text) {
    // A text that is no known reading becomes NONE, which counts as another counter's unless the
    // thing's rows list NONE.
    return std::ranges::find(kinds, KindOfReading(text)) != kinds.end();
}

// The title's thing: emphasised where the title emphasises it, else the words before "の" and the gap
// (a name may hold a "の" of its own: おんなのこ).
std::string Thing() {
    const std::string title = WorkPlayerSupport::ShownText(WorkPlayerSupport::HeaderTitleText());
    const std::string emphasised = WorkPlayerSupport::ShownText(WorkPlayerSupport::EmphasisedTitleText());
    // The cut needs "の" followed by two spaces, so "おんなのこの  " passes over the inner "の" and leaves
    // "おんなのこ". Without such a gap find gives npos and the whole title is kept.
    const std::string plain = title.substr(0, title.find("の  "));
    return emphasised.empty() || emphasised.find("かぞえかた") != std::string::npos ? plain : emphasised;
}
}  // namespace

WorkPlayerSupport::AnswerFinder RightReading() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::vector<HowToCountType> kinds = KindsOf(Thing());
        for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>(false))
            if (IsOwn(kinds, button->Text()->text()) == right) return std::vector<Platform::Node*>{button->GetNode()};
        return std::vector<Platform::Node*>{};
    });
}

WorkPlayerSupport::AnswerFinder WrongReading() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::vector<HowToCountType> kinds = KindsOf(Thing());
        // The negation applies before the comparison: right asks for a reading outside the thing's
        // counters, wrong for one within them. For a thing counted only with HON, a MAI reading is
        // the right tap.
        for (NumberHowToCount::NumberHowToCount3::TextButton* button : task->GetComponentsInChildren<NumberHowToCount::NumberHowToCount3::TextButton>(false))
            if (!IsOwn(kinds, button->m_nameText->text()) == right) return std::vector<Platform::Node*>{button->GetNode()};
        return std::vector<Platform::Node*>{};
    });
}

WorkPlayerSupport::AnswerFinder TenPictures() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> out;
        for (SpriteButtonWithNumberSimple* button : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false)) out.push_back(button->GetNode());
        // The check for an empty list matters, as resize(1) would otherwise put a null node into
        // it.
        if (!right && !out.empty()) out.resize(1);
        return out;
    });
    finder.wrongTaken = [](Platform::Node*) { return !TapBlocker::IsBlock(); };
    return finder;
}

}  // namespace MyProject::NumberHowToCountFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The names are plain strings, so the compiler does not notice when a controller class is renamed.
const AnswerRegistration registrations[]{
    {"NumberHowToCount1Controller", {&NumberHowToCountFinders::RightReading}},
    {"NumberHowToCount2Controller", {&NumberHowToCountFinders::RightReading}},
    {"NumberHowToCount3Controller", {&NumberHowToCountFinders::WrongReading}},
    {"NumberHowToCount4Controller", {&NumberHowToCountFinders::TenPictures, WorkResult::AllCorrect}},
    {"NumberHowToCount5Controller", {&NumberHowToCountFinders::RightReading}},
};
}  // namespace
}  // namespace MyProject
