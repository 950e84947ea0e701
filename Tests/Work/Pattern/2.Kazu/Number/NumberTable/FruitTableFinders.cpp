/*
 * Reads the answers to the fruit table screens off the task's nodes: it counts active cells,
 * matches heading pictures to the sprite catalogue and searches the question text for the words of
 * the work's row. The factories wrap these readings in callbacks that receive the task node, so
 * nothing is read until a finder is used on a task. Rows are numbered 0 and 1, and the fruit keys
 * follow the same numbers from left to right, so a row index also selects a key. The registrations
 * choose a factory by controller class and, where one class serves two questions, by the row's
 * question value.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTable/FruitTableFinders.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::FruitTableFinders {

namespace {
// The shown copies of a template under parent (the template itself stays inactive).
std::vector<Platform::Node*> ShownChildren(Platform::Node* parent, const std::string& name) {
    std::vector<Platform::Node*> out;
    // A missing parent gives an empty list, so a count taken from it is 0.
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Platform::Node* child = parent->GetChild(i);
        if (child->ActiveSelf() && child->Name() == name) out.push_back(child);
    }
    return out;
}


std::string HeadingPicture(Platform::Node* task, int k) { return WorkPlayerSupport::ShownPicturePath(task->Find("Table/Heading" + std::to_string(k))); }

// Gives an empty string when the node or its text component is missing, so the searches for a word
// simply find nothing.
std::string QuestionText(Platform::Node* task) {
    Platform::Node* node = task->Find("Question");
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    return text ? text->text() : std::string{};
}

// The catalogue row of the picture a node shows.
const CommonSpriteMaster* FruitOfPicture(const std::string& path) {
    if (path.empty()) return nullptr;
    for (const CommonSpriteMaster& master : CommonSpriteMasterTable::All()) {
        // The catalogue path without its extension; a path without a dot is kept whole.
        const std::string stem = master.SpritePath().substr(0, master.SpritePath().rfind('.'));
        const size_t at = path.find(stem);
        // The stem must end the path or be followed by a dot, so a stem ending in "1" does not
        // match a picture ending in "10". Empty stems are skipped because an empty string is found
        // in every path.
        if (!stem.empty() && at != std::string::npos && (at + stem.size() == path.size() || path[at + stem.size()] == '.')) return &master;
    }
    return nullptr;
}

const WorkRow& Row(const char* workId) { return *WorkRows::FindShipped(workId); }

// The fruit keys left to right: key i shows fruit i.
Platform::Node* FruitKey(Platform::Node* task, int index) {
    std::vector<Platform::Node*> keys = ShownChildren(task->Find("Buttons"), "Source");
    // Sorted by position because the order of the child nodes need not be the order on the screen.
    std::ranges::sort(keys, {}, [](Platform::Node* key) { return key->LocalPosition().x; });
    // An index outside the keys, such as the -1 of an undecided question, gives null instead of a
    // key.
    return index >= 0 && index < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(index)] : nullptr;
}

// Expects two keys: the wrong one is simply the other, 1 - index. For an undecided -1 that becomes
// 2, which is out of range as well, so neither callback returns a key.
WorkPlayerSupport::AnswerFinder FruitKeyFinder(std::function<int(Platform::Node* task)> rightIndex) {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [rightIndex](Platform::Node* task) { return FruitKey(task, rightIndex(task)); };
    finder.wrong = [rightIndex](Platform::Node* task) { return FruitKey(task, 1 - rightIndex(task)); };
    return finder;
}
}  // namespace

int CellsShown(Platform::Node* task, int k) { return static_cast<int>(ShownChildren(task->Find("Table/Row" + std::to_string(k)), "CellSource").size()); }

// The name is empty when the heading's picture matches no catalogue entry, and callers must test
// for that before using it as a prefix.
std::string FruitName(Platform::Node* task, int k) {
    const CommonSpriteMaster* fruit = FruitOfPicture(HeadingPicture(task, k));
    return fruit ? fruit->Name() : std::string{};
}

// Compares the picture paths of the field's fruits with each row's heading, so entry k belongs to
// table row k whatever order the fruits lie in.
std::array<int, 2> FieldCounts(Platform::Node* task) {
    const std::vector<Platform::Node*> fruits = ShownChildren(task->Find("Field"), "FruitSource");
    std::array<int, 2> counts{};
    for (int k = 0; k < 2; ++k) {
        const std::string picture = HeadingPicture(task, k);
        counts[static_cast<size_t>(k)] = static_cast<int>(
            std::ranges::count_if(fruits, [&](Platform::Node* fruit) { return WorkPlayerSupport::ShownPicturePath(fruit->Find("Picture")) == picture; }));
    }
    return counts;
}

WorkPlayerSupport::AnswerFinder BuildTable() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        if (!isRight) return std::vector<Platform::Node*>{task->Find("Table/Down0")};
        const std::array<int, 2> counts = FieldCounts(task);
        std::vector<Platform::Node*> taps;
        // Repeats the same key once per fruit: counts of 3 and 7 give ten taps, three on Up0 and
        // then seven on Up1.
        for (int k = 0; k < 2; ++k) taps.insert(taps.end(), static_cast<size_t>(counts[static_cast<size_t>(k)]), task->Find("Table/Up" + std::to_string(k)));
        return taps;
    });
    // Accepts the wrong press without looking at the task, since a minus key at 0 leaves no change
    // to observe.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder CountOfFruit() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        // The question opens with the asked fruit's name; the row whose heading shows that fruit.
        const std::string question = QuestionText(task);
        for (int k = 0; k < 2; ++k) {
            const std::string name = FruitName(task, k);
            // rfind with position 0 tests only the start of the question. An empty name would
            // match every question, so it is ruled out first.
            if (!name.empty() && question.rfind(name, 0) == 0) return CellsShown(task, k);
        }
        // No row can have -1 cells, so a question that names neither fruit is not mistaken for a
        // real count.
        return -1;
    });
}

WorkPlayerSupport::AnswerFinder Difference() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return std::abs(CellsShown(task, 0) - CellsShown(task, 1)); });
}

WorkPlayerSupport::AnswerFinder MoreOrFewerFruit() {
    return FruitKeyFinder([](Platform::Node* task) {
        // Only the word for more is searched for; a question without it is taken to ask for fewer.
        const bool asksMore = QuestionText(task).find(Row("number_table_13").String("more")) != std::string::npos;
        const bool firstIsMore = CellsShown(task, 0) > CellsShown(task, 1);
        // Row 0 is right when it has more and more is asked, or has fewer and fewer is asked. With
        // 3 and 5 cells, "more" gives 1 and "fewer" gives 0.
        return firstIsMore == asksMore ? 0 : 1;
    });
}

WorkPlayerSupport::AnswerFinder FruitOfCount() {
    return FruitKeyFinder([](Platform::Node* task) {
        const std::string question = QuestionText(task);
        const std::string format = Row("number_table_14").String("count");
        for (int k = 0; k < 2; ++k) {
            std::string shown = format;
            // 7 is the length of "{count}". The row's text must contain that placeholder, because
            // replace throws when the search finds nothing.
            shown.replace(shown.find("{count}"), 7, std::to_string(CellsShown(task, k)));
            if (question.find(shown) != std::string::npos) return k;
        }
        return -1;
    });
}

}  // namespace MyProject::FruitTableFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"FruitTableFruitCoreController", [](const PlayedTemplate& t) {
        // Any other question value, or a template without a row, falls through to the
        // more-or-fewer finder.
        return t.row && t.row->Is("question", "count") ? WorkAnswer{&FruitTableFinders::FruitOfCount} : WorkAnswer{&FruitTableFinders::MoreOrFewerFruit};
    }},
    {"FruitTableNumberCoreController", [](const PlayedTemplate& t) {
        // Counting is the fallback here; only a row that asks for the difference gets the other
        // finder.
        return t.row && t.row->Is("question", "difference") ? WorkAnswer{&FruitTableFinders::Difference} : WorkAnswer{&FruitTableFinders::CountOfFruit};
    }},
    {"NumberTable11Controller", {&FruitTableFinders::BuildTable, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
