/*
 * Answers the colour-to-equal-counts task by comparing, for each picture, how many loose shapes
 * show it with how many cells of its column are coloured. The difference decides which cells to
 * tap: plain ones when there are too few, coloured ones when there are too many. Everything is
 * read from the task's nodes when the finder is asked, so cells coloured earlier are taken into
 * account.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberOrganize/NumberOrganizeFinders.h"
#include <cmath>
#include <map>
#include <vector>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrganize/Scripts/NumberOrganize1/WiredSpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberOrganizeFinders {

namespace {
using Cell = NumberOrganize::NumberOrganize1::WiredSpriteRenderer;

// The scale of the cell's normal picture serves as the flag: 1 reads as coloured, 0 as plain, with
// the line drawn halfway.
bool IsColoured(Cell* cell) { return cell->Normal()->GetNode()->LocalScale().x > 0.5f; }
}  // namespace

WorkPlayerSupport::AnswerFinder EqualCounts() {
    WorkPlayerSupport::AnswerFinder finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        // Keyed by sprite pointer, so a shape and a column meet only if both use the same sprite
        // object.
        std::map<const Platform::Sprite*, int> shapes;
        for (SpriteButtonWithNumberSimple* shape : task->Find("Shapes")->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
            ++shapes[shape->SpriteRenderer()->sprite().get()];
        // A column is the cells of one picture, top first.
        std::map<const Platform::Sprite*, std::vector<Cell*>> columns;
        for (Cell* cell : task->Find("Table")->GetComponentsInChildren<Cell>(false)) columns[cell->Normal()->sprite().get()].push_back(cell);
        std::vector<Platform::Node*> taps;
        for (auto& [sprite, cells] : columns) {
            // A column whose picture no shape shows gets 0 here, so all its coloured cells are
            // tapped to clear them.
            int need = shapes[sprite];
            // Three shapes and one coloured cell leave 2, and the first two plain cells are
            // tapped. One shape and three coloured cells leave -2, and the first two coloured ones
            // are tapped.
            for (Cell* cell : cells) need -= IsColoured(cell) ? 1 : 0;
            for (Cell* cell : cells) {
                if (!right) {
                    // The map is ordered by sprite address, so the column reached first need not
                    // be the leftmost one.
                    if (!IsColoured(cell)) return std::vector<Platform::Node*>{cell->GetNode()};
                    continue;
                }
                if (need > 0 && !IsColoured(cell)) {
                    taps.push_back(cell->GetNode());
                    --need;
                } else if (need < 0 && IsColoured(cell)) {
                    taps.push_back(cell->GetNode());
                    ++need;
                }
            }
        }
        return taps;
    });
    // The wrong answer counts as taken as soon as taps are not blocked.
    finder.wrongTaken = [](Platform::Node*) { return !TapBlocker::IsBlock(); };
    return finder;
}

}  // namespace MyProject::NumberOrganizeFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"NumberOrganize1Controller", {&NumberOrganizeFinders::EqualCounts, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
