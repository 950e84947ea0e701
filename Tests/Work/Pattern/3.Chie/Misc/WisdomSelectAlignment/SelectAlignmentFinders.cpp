// Answers the select-alignment works from what stands on screen: each panel's pictures by the places
// of their cells.
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectAlignment/SelectAlignmentFinders.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/SpritePanelSpriteRenderer.h"

namespace MyProject::SelectAlignmentFinders {

// Walks only the direct children of the holder and keeps their order, so callers may index the
// result. An inactive child is left out. A null task or an absent parent gives an empty list,
// which the finders below turn into nullptr.
std::vector<Platform::Node*> Panels(Platform::Node* task, const char* parent) {
    std::vector<Platform::Node*> panels;
    Platform::Node* holder = task ? task->Find(parent) : nullptr;
    if (!holder) return panels;
    for (int i = 0; i < holder->ChildCount(); ++i)
        if (Platform::Node* panel = holder->GetChild(i); panel->ActiveSelf()) panels.push_back(panel);
    return panels;
}

namespace {
// Depth-first walk that fills the placement. An inactive node hides everything beneath it, and the
// walk does not go below a node that carries a cell. Plain grouping nodes are only passed through.
void Collect(Platform::Node* panel, Platform::Node* node, Placement& placement) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        Platform::Node* child = node->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* cell = child->GetComponent<WisdomSelectAlignment1::SpritePanelSpriteRenderer>()) {
            // Measured from the panel, so that two panels side by side compare.
            const glm::vec3 at = child->Position() - panel->Position();
            const Platform::SpriteRenderer* renderer = cell->m_spriteRenderer.Get();
            // Rounding to whole hundredths lets placements be compared with == despite float
            // noise: an offset of 1.4999 and one of 1.5 both become 150. The sprite is the key, so
            // a picture shown twice on a panel keeps only the place visited last, and cells
            // without a renderer share the nullptr key.
            placement[renderer ? renderer->sprite().get() : nullptr] = {static_cast<int>(std::lround(at.x * 100.0f)),
                                                                         static_cast<int>(std::lround(at.y * 100.0f))};
            continue;
        }
        Collect(panel, child, placement);
    }
}
}  // namespace

// A null panel gives an empty placement, and two empty placements compare equal.
Placement PlacementOf(Platform::Node* panel) {
    Placement placement;
    if (panel) Collect(panel, panel, placement);
    return placement;
}

std::vector<const Platform::Sprite*> InReadingOrder(const Placement& placement) {
    std::vector<std::pair<std::pair<int, int>, const Platform::Sprite*>> byPlace;
    // Height is negated and put first so that an ascending sort runs top to bottom, then left to
    // right. Places (100, 50), (-100, 50) and (0, -50) get the keys (-50, 100), (-50, -100) and
    // (50, 0), so the second comes first and the third last.
    for (const auto& [sprite, place] : placement) byPlace.push_back({{-place.second, place.first}, sprite});
    std::sort(byPlace.begin(), byPlace.end());
    std::vector<const Platform::Sprite*> sprites;
    for (const auto& [place, sprite] : byPlace) sprites.push_back(sprite);
    return sprites;
}

namespace {
// The first answer panel the rule says is right (or, for a wrong answer, is not).
template <class Rule>
Platform::Node* PanelWhere(Platform::Node* task, bool isRight, Rule isMatch) {
    // Without a sample there is nothing to compare with, so neither a right nor a wrong panel is
    // named.
    Platform::Node* sample = task ? task->Find("Sample") : nullptr;
    if (!sample) return nullptr;
    const Placement expected = PlacementOf(sample);
    for (Platform::Node* panel : Panels(task, "Panels"))
        if (isMatch(expected, PlacementOf(panel)) == isRight) return panel;
    return nullptr;
}
}  // namespace

Platform::Node* SameOrder(Platform::Node* task, bool isRight) {
    // Only the sequence of pictures is compared, not the distances, so a panel with wider gaps
    // still matches the sample.
    return PanelWhere(task, isRight, [](const Placement& sample, const Placement& panel) { return InReadingOrder(sample) == InReadingOrder(panel); });
}

Platform::Node* AllThings(Platform::Node* task, bool isRight) {
    return PanelWhere(task, isRight, [](const Placement& sample, const Placement& panel) {
        std::vector<const Platform::Sprite*> a = InReadingOrder(sample), b = InReadingOrder(panel);
        // Sorting both lists by pointer discards the places, so what is left to compare is which
        // pictures are there.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    });
}

std::vector<std::pair<Platform::Node*, const Platform::Sprite*>> PictureButtons(Platform::Node* panel) {
    std::vector<std::pair<Platform::Node*, const Platform::Sprite*>> buttons;
    // The null check sits in the loop condition, so a null panel yields no buttons. Unlike
    // Collect, this looks at direct children only.
    for (int i = 0; panel && i < panel->ChildCount(); ++i) {
        Platform::Node* child = panel->GetChild(i);
        auto* button = child->ActiveSelf() ? child->GetComponent<SpriteButtonWithCheckmark>() : nullptr;
        const Platform::SpriteRenderer* renderer = button ? button->SpriteRenderer() : nullptr;
        if (renderer) buttons.push_back({child, renderer->sprite().get()});
    }
    return buttons;
}

Platform::Node* MissingThing(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> panels = Panels(task, "Panels");
    if (panels.size() != 2) return nullptr;
    auto full = PictureButtons(panels[0]), lacking = PictureButtons(panels[1]);
    // Either panel may be the full one, so the longer list is moved into full.
    if (full.size() < lacking.size()) std::swap(full, lacking);
    if (lacking.empty()) return nullptr;
    // Any button of the shorter panel serves as a wrong answer; the first is taken.
    if (!isRight) return lacking.front().first;
    // Pictures are matched by sprite pointer, so both panels have to show the same sprite object
    // for a thing to count as present on both.
    for (const auto& [node, sprite] : full)
        if (std::none_of(lacking.begin(), lacking.end(), [sprite](const auto& other) { return other.second == sprite; })) return node;
    return nullptr;
}

Platform::Node* SameOrDifferent(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> panels = Panels(task, "Panels");
    if (panels.size() != 2) return nullptr;
    // Comparing same with isRight covers all four cases: equal panels and a wrong answer wanted
    // give true == false, hence the Different button; unequal panels and a wrong answer give false
    // == false, hence Same.
    const bool same = PlacementOf(panels[0]) == PlacementOf(panels[1]);
    return task->Find(same == isRight ? "Answers/Same" : "Answers/Different");
}

namespace {

// The finder is a template argument, so the lambdas capture nothing and each instantiation is a
// plain function whose address fits the table below.
template <Platform::Node* (*Target)(Platform::Node*, bool)>
WorkPlayerSupport::AnswerFinder Tap() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Target(task, true); };
    finder.wrong = [](Platform::Node* task) { return Target(task, false); };
    return finder;
}

// Nothing here reads the array; its elements are built during static initialisation. Each row ties
// a controller's name to the finder that applies that work's rule.
const AnswerRegistration registrations[]{{"WisdomSelectAlignment1Controller", {&Tap<&SameOrDifferent>}},
                                         {"WisdomSelectAlignment2Controller", {&Tap<&SameOrder>}},
                                         {"WisdomSameSprite2Controller", {&Tap<&AllThings>}},
                                         {"WisdomSameSprite1Controller", {&Tap<&MissingThing>}}};

}  // namespace
}  // namespace MyProject::SelectAlignmentFinders
