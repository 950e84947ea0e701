/*
 * Plays the number screens that work with groups: joining equal counts, dragging panels, choosing
 * a total and carrying boxes onto a tray. Where one reading of the scene is enough, a finder
 * returns the nodes to tap or join. Where a drag changes what comes next, it drives the player
 * itself, lets the screen settle after the drag and reads the scene again. Those loops hold a Ref
 * to the task, because a drag may end it and leave the plain pointer dangling.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberCountGroupFinders.h"
#include <algorithm>
#include <functional>
#include <string>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/BoundsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDot.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Scripts/NumberBoxAdditional1/NumberCubes.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberCountGroupFinders {

namespace {

using NumberBoxAdditional::NumberCube;
using NumberBoxAdditional::NumberCubes;

// Gives -1 for a missing node, a missing text or one that does not start with a digit, where
// std::stoi would throw. Digits at the front are enough, so "12 x" reads as 12. The cast is needed
// because std::isdigit is undefined for negative char values, which multi-byte text can hold.
int NumberIn(Platform::Node* node) {
    const auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    const std::string s = text ? text->text() : "";
    return s.empty() || !std::isdigit(static_cast<unsigned char>(s[0])) ? -1 : std::stoi(s);
}

// World to screen from two nodes of the task (the view is orthographic and unrotated).
glm::vec2 ScreenOf(Platform::Node* task, glm::vec2 world) {
    Platform::Node* a = task->Find("Tray");
    Platform::Node* b = task->Find("Boxes");
    const glm::vec2 sa = Platform::UITestInput::ScreenPosition(a), sb = Platform::UITestInput::ScreenPosition(b);
    const glm::vec2 wa = glm::vec2(a->Position()), wb = glm::vec2(b->Position());
    // Scales each axis by itself, so Tray and Boxes must differ in both x and y or this divides by
    // zero. With Tray at world (2,1) and screen (600,200), and Boxes at (-2,-1) and (200,400), the
    // scale is (100,-100) and world (0,0) lands on (400,300).
    return sa + (world - wa) * ((sb - sa) / (wb - wa));
}

void DragTo(Platform::Node* task, Platform::Node* box, glm::vec2 world) {
    Platform::UITestInput::DragScreen(Platform::UITestInput::ScreenPosition(box), ScreenOf(task, world), 12);
}

// Six places on the tray, three columns of two, the middle column first; three beside it, between the
// table and the tray.
constexpr glm::vec2 kTraySlots[] = {{0.0f, 1.2f}, {0.0f, -1.2f}, {-2.5f, 1.2f}, {-2.5f, -1.2f}, {2.5f, 1.2f}, {2.5f, -1.2f}};
// These are positions in the task's own units, unlike kTraySlots, which are offsets from the tray.
constexpr float kAsideX = -0.75f;
constexpr float kAsideY[] = {1.5f, -1.0f, -3.5f};

// The opening steps let a release raise the tap block before the loop tests for it. The loop is
// bounded, so a block that never lifts cannot hang the play.
void Settle(WorkPlayerSupport::WorkPlayer& player) {
    player.Step(16);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
}

}  // namespace

// A snapshot of the active boxes with the cubes each one shows. Places and tray flags go stale
// with the next drag, so CarryBoxes takes a new one each time.
std::vector<Box> Boxes(Platform::Node* task) {
    std::vector<Box> out;
    const auto* tray = task->Find("Tray")->GetComponent<Platform::BoxCollider2D>();
    for (NumberCubes* cubes : task->Find("Boxes")->GetComponentsInChildren<NumberCubes>(false)) {
        Platform::Node* node = cubes->GetNode();
        if (!node->ActiveInHierarchy()) continue;
        int shown = 0;
        for (NumberCube* cube : node->GetComponentsInChildren<NumberCube>(false))
            if (cube->GetNode()->ActiveInHierarchy()) ++shown;
        // As the tray counts it: the box's bounds wholly inside the tray's.
        const bool inside = Sorvel::BoundsExtensionMethods::Contains(tray->bounds(), node->GetComponent<Platform::BoxCollider2D>()->bounds());
        out.push_back({node, shown, inside});
    }
    return out;
}

// The places are in the task's own units: the host may lay the task out scaled and moved.
void CarryOntoTray(Platform::Node* task, Platform::Node* box, int slot) {
    Platform::Node* tray = task->Find("Tray");
    // The offset is added in task units before the change to world, so it scales with the task.
    // This relies on the tray's local position being in the task's frame. The remainder lets slots
    // past 5 start over.
    DragTo(task, box, glm::vec2(task->TransformPoint(tray->LocalPosition() + glm::vec3(kTraySlots[slot % 6], 0.0f))));
}

namespace {
// The first tray place no box lies on.
int FreeTraySlot(Platform::Node* task, const std::vector<Box>& boxes) {
    for (int s = 0; s < 6; ++s) {
        const glm::vec2 place = glm::vec2(task->TransformPoint(task->Find("Tray")->LocalPosition() + glm::vec3(kTraySlots[s], 0.0f)));
        const bool taken = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
            // Both positions are in world units, so the radius of one task unit is scaled to
            // match. Neighbouring places are at least 2.4 units apart, so a box lying on one does
            // not take the next.
            return glm::length(glm::vec2(b.node->Position()) - place) < 1.0f * task->LossyScale().x;
        });
        if (!taken) return s;
    }
    // With all six places taken, the first is used again.
    return 0;
}
}  // namespace

void CarryOffTray(Platform::Node* task, Platform::Node* box, int slot) {
    // CarryBoxes passes its move number as the slot, so boxes put aside one after another go to
    // different heights: moves 0, 1 and 2 use the three, and move 3 starts again.
    DragTo(task, box, glm::vec2(task->TransformPoint({kAsideX, kAsideY[slot % 3], 0.0f})));
}

int CountShown(Platform::Node* panel) {
    if (!panel || !panel->ActiveInHierarchy()) return 0;
    int pictures = 0, dots = 0;
    for (auto* picture : panel->Find("Pictures")->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
        if (picture->GetNode()->ActiveInHierarchy()) ++pictures;
    // Dots count only when no picture is shown, so a panel is never counted as the sum of both.
    if (pictures > 0) return pictures;
    for (auto* dot : panel->Find("Dots")->GetComponentsInChildren<NumberDot>(false))
        if (dot->GetNode()->ActiveInHierarchy()) ++dots;
    return dots;
}

WorkPlayerSupport::AnswerFinder ConnectEqualCounts() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool right) {
        WorkPlayerSupport::Moves moves;
        for (const char* left : {"Left1", "Left2"}) {
            const int count = CountShown(task->Find(left));
            // A hidden panel counts 0; without this skip, two hidden panels would pass as an equal
            // pair.
            if (count == 0) continue;
            // Takes the first pair whose equality is what was asked for, and only one. With Left1
            // at 3, Right1 at 5 and Right2 at 3, the right line joins Left1 to Right2 and the
            // wrong one Left1 to Right1.
            for (const char* other : {"Right1", "Right2"})
                if ((CountShown(task->Find(other)) == count) == right && moves.empty())
                    moves.push_back({task->Find(std::string(left) + "/Dot"), task->Find(std::string(other) + "/Dot")});
        }
        return moves;
    });
}

// An enabled collider is the sign that a panel may be dragged; the first such child is taken. Null
// means that no panel is open, which ends the loop in DragGroupsToTarget.
Platform::Node* DraggablePanel(Platform::Node* task) {
    Platform::Node* panels = task ? task->Find("Panels") : nullptr;
    if (!panels) return nullptr;
    for (int k = 0; k < panels->ChildCount(); ++k) {
        Platform::Node* panel = panels->GetChild(k);
        const auto* collider = panel->GetComponent<Platform::BoxCollider2D>();
        if (collider && collider->Enabled()) return panel;
    }
    return nullptr;
}

void DragGroup(Platform::Node* task, Platform::Node* panel, int slot) {
    // Slots count from 0 and the nodes from 1, so slot 0 is Drops/Drop1. A negative slot asks for
    // a drag that misses every drop place.
    Platform::Node* to = slot >= 0 ? task->Find("Drops/Drop" + std::to_string(slot + 1)) : nullptr;
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(panel);
    // Off every drop place: over the running count, right of the drop area.
    const glm::vec2 end = Platform::UITestInput::ScreenPosition(to ? to : task->Find("Count"));
    Platform::UITestInput::DragScreen(from, end, 12);
}

WorkPlayerSupport::AnswerFinder DragGroupsToTarget() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        Platform::Node* panel = DraggablePanel(task);
        if (!panel) return false;
        const Platform::Ref<Platform::Node> alive{task};
        if (!isRight) {
            DragGroup(task, panel, -1);
            Settle(player);
            return true;
        }
        // The target is not read here: panels are dropped on one place after another until none
        // can be dragged or the task is gone, so the screen itself decides when the number is
        // made.
        for (int slot = 0; panel && alive.Get(); ++slot) {
            DragGroup(task, panel, slot);
            Settle(player);
            // Must come before DraggablePanel, which would read a task that the last drop may have
            // ended.
            if (!alive.Get()) break;
            panel = DraggablePanel(task);
        }
        return true;
    };
    // Letting a panel go off the drop places counts as no miss, so there is nothing to check and
    // the attempt is reported as taken.
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

int PicturesShown(Platform::Node* task) {
    int pictures = 0;
    // The name prefix keeps other sprites under Groups out of the count.
    for (auto* renderer : task->Find("Groups")->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (renderer->GetNode()->ActiveInHierarchy() && renderer->GetNode()->Name().rfind("Picture", 0) == 0) ++pictures;
    return pictures;
}

WorkPlayerSupport::AnswerFinder CountGroupsChoice() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> taps;
        const int total = PicturesShown(task);
        for (int k = 1; k <= 3 && taps.empty(); ++k) {
            Platform::Node* button = task->Find("Buttons/Button" + std::to_string(k));
            // One comparison serves both answers. With 15 pictures and buttons 10, 15 and 20, the
            // right answer taps Button2 and the wrong one Button1, the first that differs.
            if (button && (NumberIn(button->Find("Label")) == total) == right) taps.push_back(button);
        }
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder CarryBoxes() {
    WorkPlayerSupport::AnswerFinder finder;
    // One drag at a time, reading the table again after each: the host may let a drag go by (its miss
    // look), so a plan made once could be stale.
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        if (!task || !task->Find("Boxes")) return false;
        const Platform::Ref<Platform::Node> alive{task};
        const int target = NumberIn(task->Find("Target"));
        if (target <= 0) return false;
        // Bounds the drags, so a host that keeps letting them go by cannot hold the loop for good.
        for (int move = 0; move < 16; ++move) {
            if (!alive.Get()) return true;
            const std::vector<Box> boxes = Boxes(task);
            const size_t n = boxes.size();
            int onTray = 0;
            for (const Box& b : boxes) onTray += b.onTray ? b.cubes : 0;
            if (!isRight) {
                if (onTray > target) return true;
                // A box whose carrying keeps off the target on the way to more than it.
                std::vector<bool> used(n, false);
                // Searches for an order of boxes that takes the sum past the target without ever
                // landing on it, since a tray holding exactly the target would be the right
                // answer. With target 5 and boxes 2, 3 and 4, starting from 2 rules out the 3 but
                // 4 gives 6, so the 2 may go first. Each mark is undone after its branch, leaving
                // the list as it was found.
                std::function<bool(int)> reaches = [&](int sum) {
                    if (sum > target) return true;
                    for (size_t k = 0; k < n; ++k) {
                        if (used[k] || boxes[k].onTray || sum + boxes[k].cubes == target) continue;
                        used[k] = true;
                        const bool ok = reaches(sum + boxes[k].cubes);
                        used[k] = false;
                        if (ok) return true;
                    }
                    return false;
                };
                std::optional<size_t> next;
                for (size_t k = 0; k < n && !next; ++k) {
                    if (boxes[k].onTray || onTray + boxes[k].cubes == target) continue;
                    used[k] = true;
                    if (reaches(onTray + boxes[k].cubes)) next = k;
                    used[k] = false;
                }
                if (!next) return false;
                CarryOntoTray(task, boxes[*next].node, FreeTraySlot(task, boxes));
                Settle(player);
                continue;
            }
            // The boxes that make the target, keeping as many of those on the tray as can be kept.
            int best = -1, bestKept = -1;
            // Tries each non-empty set of boxes, one bit per box, so the work doubles with every
            // box added. With target 5, boxes 2, 3 and 5 and the 2 already on the tray, both 2+3
            // and 5 alone fit; the first wins because it keeps a box. Starting bestKept at -1 lets
            // a set that keeps none be accepted.
            for (int mask = 1; mask < (1 << n); ++mask) {
                int sum = 0, kept = 0;
                for (size_t k = 0; k < n; ++k)
                    if (mask & (1 << k)) sum += boxes[k].cubes, kept += boxes[k].onTray ? 1 : 0;
                if (sum == target && kept > bestKept) best = mask, bestKept = kept;
            }
            if (best < 0) return false;
            std::optional<size_t> off, on;
            for (size_t k = 0; k < n; ++k) {
                const bool wanted = best & (1 << k);
                if (!off && !wanted && boxes[k].onTray) off = k;
                if (!on && wanted && !boxes[k].onTray) on = k;
            }
            // Unwanted boxes leave before wanted ones are added, so the tray ends up holding just
            // the chosen set. Only one box moves per round, and the next round plans afresh.
            if (off) {
                CarryOffTray(task, boxes[*off].node, move);
            } else if (on) {
                CarryOntoTray(task, boxes[*on].node, FreeTraySlot(task, boxes));
            } else {
                // The tray holds the target but no release has judged it: release a box where it lies.
                for (size_t k = 0; k < n; ++k)
                    if (boxes[k].onTray) {
                        const glm::vec2 at = Platform::UITestInput::ScreenPosition(boxes[k].node);
                        Platform::UITestInput::DragScreen(at, at, 4);
                        break;
                    }
            }
            // The boxes must come to rest before the next round, which judges by their bounds
            // whether they lie on the tray.
            Settle(player);
        }
        return true;
    };
    return finder;
}

}  // namespace MyProject::NumberCountGroupFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// DragGroupsToTarget is the one entry here given WorkResult::AllCorrect; its wrong play is a drop
// that counts no miss.
const AnswerRegistration registrations[]{
    {"NumberBoxAdditional1Controller", {&NumberCountGroupFinders::CarryBoxes}},
    {"NumberConnectCount1Controller", {&NumberCountGroupFinders::ConnectEqualCounts}},
    {"NumberCountByTwo1Controller", {&NumberCountGroupFinders::DragGroupsToTarget, WorkResult::AllCorrect}},
    {"NumberCountByTwo2Controller", {&NumberCountGroupFinders::CountGroupsChoice}},
};
}  // namespace
}  // namespace MyProject
