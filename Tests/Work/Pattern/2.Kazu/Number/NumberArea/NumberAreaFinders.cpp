/*
 * Finds the answers on the area screens by counting the coloured squares in the node tree. One
 * routine gathers the colours of the visible squares under a node, and the plain counts, the
 * colour groups and the tallies for one colour are all built on it. The finders turn those counts
 * into a number to choose or nodes to tap; those that compare two things give -1 or no taps when
 * they do not find exactly two. The table at the end picks the finder by controller class and,
 * where several templates share a controller, by the template's ending.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberArea/NumberAreaFinders.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaPanel.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberAreaFinders {

namespace {

// Channels are floats, so they match within 0.001 instead of exactly. Alpha is left out, so a
// square's transparency does not change which colour it counts as.
bool Same(const Platform::Color& a, const Platform::Color& b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

int Squares(Platform::Node* node) { return static_cast<int>(SquareColours(node).size()); }

// Gives the nodes of the active panels in the order the search returns them. The callers use the
// positions 0 and 1 as first and second, so they check for exactly two before indexing.
std::vector<Platform::Node*> Panels(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (NumberArea::Panel* panel : task->GetComponentsInChildren<NumberArea::Panel>(false))
        if (panel->GetNode()->ActiveInHierarchy()) out.push_back(panel->GetNode());
    return out;
}

// The two colours of the grid and their counts, in the order first met.
std::vector<std::pair<Platform::Color, int>> ColourGroups(Platform::Node* grid) {
    std::vector<std::pair<Platform::Color, int>> groups;
    for (const Platform::Color& colour : SquareColours(grid)) {
        // Colours match by tolerance, so the groups are searched one by one instead of being keyed
        // by value. Squares of red, blue, red give red with 2 and blue with 1.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return Same(g.first, colour); });
        if (it == groups.end()) groups.emplace_back(colour, 1);
        else ++it->second;
    }
    return groups;
}

}  // namespace

// A label is drawn in the strong shade of a colour type and the squares in its plain shade, so the
// two cannot be compared directly. This finds the type by the label's shade and returns the shade
// of its squares. A label that matches no type gives a default-constructed colour.
Platform::Color SquareColourOfLabel(const Platform::Color& label) {
    for (CommonSpriteColorType type : CommonSpriteColorTypeUtils::ALL_WITHOUT_NONE)
        if (Same(CommonSpriteColorTypeExtensionMethods::GetStrongColor2(type), label)) return CommonSpriteColorTypeExtensionMethods::GetColor(type);
    return {};
}

// Gives one entry for each visible square, so the size of the list is the area. A null node gives
// an empty list, and so an area of 0.
std::vector<Platform::Color> SquareColours(Platform::Node* node) {
    std::vector<Platform::Color> out;
    if (!node) return out;
    for (SetColorComponent* cell : node->GetComponentsInChildren<SetColorComponent>(false)) {
        if (!cell->GetNode()->ActiveInHierarchy()) continue;
        // A cell without a sprite on its own node has no colour to read and is not counted.
        if (auto* sprite = cell->GetNode()->GetComponent<Platform::SpriteRenderer>()) out.push_back(sprite->color());
    }
    return out;
}

int SquaresOf(Platform::Node* node, const Platform::Color& colour) {
    const std::vector<Platform::Color> colours = SquareColours(node);
    return static_cast<int>(std::count_if(colours.begin(), colours.end(), [&](const Platform::Color& c) { return Same(c, colour); }));
}

WorkPlayerSupport::AnswerFinder OneShape() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) { return Squares(task->Find("Shape/Scale")); });
}

WorkPlayerSupport::AnswerFinder ShapesDifference() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        const std::vector<Platform::Node*> panels = Panels(task);
        // A difference is never negative, so -1 cannot be mistaken for one. Areas of 7 and 4 give
        // 3.
        return panels.size() == 2 ? std::abs(Squares(panels[0]) - Squares(panels[1])) : -1;
    });
}

WorkPlayerSupport::AnswerFinder ShapesSame() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::vector<Platform::Node*> panels = Panels(task);
        if (panels.size() != 2) return std::vector<Platform::Node*>{};
        const bool isSame = Squares(panels[0]) == Squares(panels[1]);
        // Comparing with right flips the choice for the wrong answer. Equal areas give Same when
        // right and Different when wrong; unequal areas give the reverse.
        return std::vector<Platform::Node*>{task->Find(isSame == right ? "Answers/Same" : "Answers/Different")};
    });
}

WorkPlayerSupport::AnswerFinder ShapesLarger() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const std::vector<Platform::Node*> panels = Panels(task);
        if (panels.size() != 2) return std::vector<Platform::Node*>{};
        const bool firstLarger = Squares(panels[0]) > Squares(panels[1]);
        // The panels themselves are the buttons. With areas 5 and 8 the first is not larger, so
        // the right tap is panel 1 and the wrong tap panel 0.
        return std::vector<Platform::Node*>{panels[firstLarger == right ? 0 : 1]};
    });
}

WorkPlayerSupport::AnswerFinder ColoursDifference() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        const auto groups = ColourGroups(task->Find("Grid/Scale"));
        // A grid that shows one colour, or more than two, has no single difference to offer and
        // gives -1.
        return groups.size() == 2 ? std::abs(groups[0].second - groups[1].second) : -1;
    });
}

WorkPlayerSupport::AnswerFinder ColoursLarger() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<std::pair<Platform::Node*, int>> buttons;
        // Other texts may sit under the buttons, so only active nodes named Label count. The
        // label's parent is the node to tap, and the label's colour tells which squares belong to
        // that button.
        for (Platform::TextBase* label : task->Find("Buttons")->GetComponentsInChildren<Platform::TextBase>(false))
            if (label->AsComponent()->GetNode()->ActiveInHierarchy() && label->AsComponent()->GetNode()->Name() == "Label")
                buttons.emplace_back(label->AsComponent()->GetNode()->Parent(), SquaresOf(task->Find("Grid/Scale"), SquareColourOfLabel(label->color())));
        if (buttons.size() != 2) return std::vector<Platform::Node*>{};
        // Equal areas: the first colour counts as the larger.
        const bool firstLarger = buttons[0].second >= buttons[1].second;
        return std::vector<Platform::Node*>{buttons[firstLarger == right ? 0 : 1].first};
    });
}

WorkPlayerSupport::AnswerFinder ColoursEach() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> taps;
        for (const char* row : {"Buttons/Row0", "Buttons/Row1"}) {
            Platform::Node* parent = task->Find(row);
            Platform::Node* sample = parent ? parent->Find("Sample") : nullptr;
            // Both rows are needed for a full answer, so a missing row or sample drops any tap
            // already collected.
            if (!sample) return std::vector<Platform::Node*>{};
            // The sample's sprite colour is compared with the squares as it is, without the step
            // from label shade to square shade.
            const int count = SquaresOf(task->Find("Grid/Scale"), sample->GetComponent<Platform::SpriteRenderer>()->color());
            for (NumberButton* button : parent->GetComponentsInChildren<NumberButton>(false)) {
                const bool isCount = button->NumberText()->text() == std::to_string(count);
                // The right answer takes the button that shows the count, the wrong one the first
                // button that shows anything else. For a count of 6 and buttons 5, 6 and 7 that
                // means 6 when right and 5 when wrong. The loop stops there, so a row adds at most
                // one tap.
                if (isCount == right) {
                    taps.push_back(button->GetNode());
                    break;
                }
            }
            // One wrong tap is the whole wrong answer.
            if (!right) break;
        }
        return taps;
    });
}

}  // namespace MyProject::NumberAreaFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// A controller with one kind of question names its finder directly. The two-colour and two-shape
// controllers serve several kinds, so their entries are functions that choose by how the
// template's name ends.
const AnswerRegistration registrations[]{
    {"NumberArea1Controller", {&NumberAreaFinders::OneShape}},
    {"NumberAreaTwoColorsController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"_each", {&NumberAreaFinders::ColoursEach}}, {"_larger", {&NumberAreaFinders::ColoursLarger}}, {"_difference", {&NumberAreaFinders::ColoursDifference}}});
    }},
    {"NumberAreaTwoShapesController", [](const PlayedTemplate& t) {
        // For example, a template ending in _same is answered by comparing the two areas and
        // tapping Same or Different.
        return ByTemplateEnding(t, {{"_larger", {&NumberAreaFinders::ShapesLarger}}, {"_same", {&NumberAreaFinders::ShapesSame}}, {"_difference", {&NumberAreaFinders::ShapesDifference}}});
    }},
};
}  // namespace
}  // namespace MyProject
