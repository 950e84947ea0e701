/*
 * Answers the coordinate screens by reading the live scene: a table's labels give a node its row
 * and column, the title gives the asked position, and both end up as Labels that can be compared
 * as text. LabelsAt does the first reading and AskedIn the second, and the finders combine them
 * inside callbacks that receive the task and whether the right or a wrong answer is wanted.
 * Selectors differs in that it turns the labels into a number of taps instead of choosing one
 * node. Nothing is kept between calls, so each callback sees the table as it stands at that
 * moment.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberCoordinate/NumberCoordinateWorkFinders.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberCoordinateWorkFinders {

namespace {
// Tolerance in local units for two positions to count as the same line; an exact float comparison
// could part a cell from its own label.
constexpr float kNear = 0.01f;

// Looks at direct children only and keeps their order. A null parent gives an empty list, so
// callers may pass on a lookup that found nothing.
std::vector<Platform::Node*> ActiveChildren(Platform::Node* parent, const std::string& name) {
    std::vector<Platform::Node*> out;
    if (!parent) return out;
    for (int k = 0; k < parent->ChildCount(); ++k) {
        Platform::Node* child = parent->GetChild(k);
        // rfind with position 0 is a starts-with test, so "CellButtonSource(Clone)" matches
        // "CellButtonSource".
        if (child->ActiveInHierarchy() && child->Name().rfind(name, 0) == 0) out.push_back(child);
    }
    return out;
}

std::string TextOf(Platform::Node* node) {
    auto* text = node ? node->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? WorkPlayerSupport::ShownText(text->text()) : std::string();
}

// "（ あ , 3 ）" between the emphasis marks: the row label, then the column label.
Labels ParsePosition(const std::string& text) {
    // The sizes are byte lengths, not character counts. In UTF-8 the opening mark with its space
    // takes 4 bytes, so for "（ あ , 3 ）" the row starts at 4, the comma mark at 7 and the column at
    // 10, giving "あ" and "3".
    const std::string open = "（ ", comma = " , ", close = " ）";
    const size_t start = text.find(open), middle = text.find(comma), end = text.find(close);
    if (start == std::string::npos || middle == std::string::npos || end == std::string::npos) return {};
    return {text.substr(start + open.size(), middle - start - open.size()), text.substr(middle + comma.size(), end - middle - comma.size())};
}

// The node under parent whose local x and y are the cell's of the named labels.
Platform::Node* CellNamed(Platform::Node* table, const std::vector<Platform::Node*>& nodes, const Labels& asked) {
    for (Platform::Node* node : nodes) {
        const Labels at = LabelsAt(table, node);
        // The test for an empty row matters when the title could not be parsed: both asked labels
        // are then empty and would otherwise match a node that stands in line with no label.
        if (!at.row.empty() && at.row == asked.row && at.column == asked.column) return node;
    }
    return nullptr;
}

Platform::Node* Other(const std::vector<Platform::Node*>& nodes, Platform::Node* right) {
    for (Platform::Node* node : nodes)
        if (node != right) return node;
    return nullptr;
}

// Table and name are captured by value because the callback runs after this function has returned.
// Title and cells are read inside it, for the task being played.
WorkPlayerSupport::AnswerFinder OnCells(const std::string& table, const std::string& name) {
    return WorkPlayerSupport::TapsFinder([table, name](Platform::Node* task, bool right) {
        Platform::Node* parent = task->Find(table);
        const std::vector<Platform::Node*> nodes = ActiveChildren(parent, name);
        Platform::Node* answer = CellNamed(parent, nodes, AskedInTitle());
        return std::vector<Platform::Node*>{right ? answer : Other(nodes, answer)};
    });
}
}  // namespace

// The first pass finds the top and left edges of the labels, the second picks the labels in line
// with the cell. With column labels at (1,0) and (2,0) and row labels at (0,-1) and (0,-2), a cell
// at (2,-1) takes its column from (2,0) and its row from (0,-1). Cell and labels must share one
// local frame, since local positions are compared.
Labels LabelsAt(Platform::Node* table, Platform::Node* cell) {
    const std::vector<Platform::Node*> labels = ActiveChildren(table, "CharacterSource");
    if (labels.empty() || !cell) return {};
    float top = -1e9f, left = 1e9f;
    for (Platform::Node* label : labels) {
        top = std::max(top, label->LocalPosition().y);
        left = std::min(left, label->LocalPosition().x);
    }
    const glm::vec3 at = cell->LocalPosition();
    Labels found;
    for (Platform::Node* label : labels) {
        const glm::vec3 p = label->LocalPosition();
        if (std::abs(p.y - top) < kNear && std::abs(p.x - at.x) < kNear) found.column = TextOf(label);
        if (std::abs(p.x - left) < kNear && std::abs(p.y - at.y) < kNear) found.row = TextOf(label);
    }
    return found;
}

// The title goes through ShownText just as TextOf does with labels, so both sides of a later
// comparison have had the same conversion.
Labels AskedIn(const std::string& title) { return ParsePosition(WorkPlayerSupport::ShownText(title)); }

Labels AskedInTitle() { return AskedIn(WorkPlayerSupport::HeaderTitleText()); }

WorkPlayerSupport::AnswerFinder ReadPosition() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        Platform::Node* table = task->Find("Table/Offset");
        const Labels labels = LabelsAt(table, table ? table->Find("Treasure") : nullptr);
        // Buttons are matched as whole strings, so the brackets and spaces here must be exactly
        // those the buttons show.
        const std::string asked = "（ " + labels.row + " , " + labels.column + " ）";
        const std::vector<Platform::Node*> buttons = ActiveChildren(task->Find("Buttons"), "ButtonSource");
        Platform::Node* answer = nullptr;
        for (Platform::Node* button : buttons)
            if (TextOf(button) == asked) answer = button;
        return std::vector<Platform::Node*>{right ? answer : Other(buttons, answer)};
    });
}

WorkPlayerSupport::AnswerFinder FindTreasure() { return OnCells("Table/Offset", "TreasureSource"); }

WorkPlayerSupport::AnswerFinder TapCell() { return OnCells("Table/Offset", "CellButtonSource"); }

WorkPlayerSupport::AnswerFinder WhichTable() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const Labels asked = AskedInTitle();
        const std::vector<Platform::Node*> panels = ActiveChildren(task->Find("Panels"), "PanelSource");
        Platform::Node* answer = nullptr;
        for (Platform::Node* panel : panels) {
            // Each panel's treasure is read against that panel's own labels, as the same place may
            // carry different labels in another panel.
            Platform::Node* table = panel->Find("Table");
            const Labels at = LabelsAt(table, table ? table->Find("Treasure") : nullptr);
            if (at.row == asked.row && at.column == asked.column) answer = panel;
        }
        return std::vector<Platform::Node*>{right ? answer : Other(panels, answer)};
    });
}

// The taps are all planned beforehand from the table, not by watching the selectors, so the plan
// holds only while both selectors still stand on their first label.
WorkPlayerSupport::AnswerFinder Selectors() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> taps;
        if (!right) return std::vector<Platform::Node*>{task->Find("Selectors/Column/Down")};
        Platform::Node* table = task->Find("Table/Offset");
        const Labels at = LabelsAt(table, table ? table->Find("Treasure") : nullptr);
        // The label's place in its line: the steps from the first label.
        const auto steps = [table](const std::string& label, bool column) {
            const std::vector<Platform::Node*> line = ActiveChildren(table, "CharacterSource");
            std::vector<float> places;
            float top = -1e9f, left = 1e9f;
            for (Platform::Node* node : line) {
                top = std::max(top, node->LocalPosition().y);
                left = std::min(left, node->LocalPosition().x);
            }
            float mine = 0;
            for (Platform::Node* node : line) {
                const glm::vec3 p = node->LocalPosition();
                const bool inLine = column ? std::abs(p.y - top) < kNear : std::abs(p.x - left) < kNear;
                if (!inLine) continue;
                // Rows run downwards, so y is negated: a smaller value then means an earlier label
                // for rows and columns alike.
                places.push_back(column ? p.x : -p.y);
                if (TextOf(node) == label) mine = column ? p.x : -p.y;
            }
            // Counts the labels before the wanted one. With columns at x 1, 2 and 3 and the
            // treasure under 3, two places lie below 2.99, so Up is tapped twice; the first label
            // needs no tap. The margin keeps mere rounding differences from counting as a step.
            return static_cast<int>(std::count_if(places.begin(), places.end(), [mine](float x) { return x < mine - kNear; }));
        };
        for (int k = steps(at.column, true); k > 0; --k) taps.push_back(task->Find("Selectors/Column/Up"));
        for (int k = steps(at.row, false); k > 0; --k) taps.push_back(task->Find("Selectors/Row/Up"));
        return taps;
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::NumberCoordinateWorkFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The keys are plain strings the compiler cannot check, so renaming a controller class means
// changing its entry here too.
const AnswerRegistration registrations[]{
    {"NumberCoordinate1Controller", {&NumberCoordinateWorkFinders::ReadPosition}},
    {"NumberCoordinate2Controller", {&NumberCoordinateWorkFinders::FindTreasure}},
    {"NumberCoordinate3Controller", {&NumberCoordinateWorkFinders::WhichTable}},
    {"NumberCoordinate4Controller", {&NumberCoordinateWorkFinders::TapCell}},
    {"NumberCoordinate5Controller", {&NumberCoordinateWorkFinders::Selectors, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
