// Answers the erase-the-spheres work from the screen: each column falls on its own, so the spheres to
// erase are found column by column among the subsets of its spheres; a wrong answer erases a sphere no
// solution erases, and the right one first presses the retry button when the stage can no longer reach
// the sample.
#include "Tests/Work/Pattern/3.Chie/Misc/EraseSphere/EraseSphereFinder.h"
#include <algorithm>
#include <cmath>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseSphere/Scripts/EraseSphere1/EraseSphere1CoreController.h"

namespace MyProject::EraseSphereFinder {

using EraseSphere::EraseSphere1::EraseSphere1CoreController;
using EraseSphere::EraseSphere1::Sphere;

namespace {

// Alpha is left out, and the 0.01 tolerance lets a sphere and a sample block match when their
// channels differ only by rounding.
bool SameColor(const Platform::Color& a, const Platform::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

// Numbers start at 1 because 0 stands for an empty cell. An unseen colour is appended to the list,
// so a number means the same colour only among calls that share that list.
int ColourNumber(std::vector<Platform::Color>& colours, const Platform::Color& colour) {
    for (size_t i = 0; i < colours.size(); ++i)
        if (SameColor(colours[i], colour)) return static_cast<int>(i) + 1;
    colours.push_back(colour);
    return static_cast<int>(colours.size());
}

EraseSphere1CoreController* Core(Platform::Node* task) {
    for (auto* core : task ? task->GetComponentsInChildren<EraseSphere1CoreController>(false) : std::vector<EraseSphere1CoreController*>{})
        if (core->GetNode()->ActiveInHierarchy()) return core;
    return nullptr;
}

// The column's cells, top first, once the spheres of mask (bit k: the k-th sphere from the top) are erased.
std::vector<int> Erased(const std::vector<int>& column, unsigned mask) {
    // The zeros of the column stay in kept, so the result is as long as the input.
    std::vector<int> kept;
    int k = 0, gone = 0;
    for (int v : column) {
        // k advances only on a sphere, since the test for 0 short-circuits. For {0, 1, 2} and mask
        // 2, the 1 is bit 0 and stays, the 2 is bit 1 and goes, giving {0, 0, 1}.
        if (v != 0 && (mask >> k++ & 1u)) {
            ++gone;
            continue;
        }
        kept.push_back(v);
    }
    // Spheres fall, so the emptied cells are put at the top of the column.
    std::vector<int> out(static_cast<size_t>(gone), 0);
    out.insert(out.end(), kept.begin(), kept.end());
    return out;
}

}  // namespace

// A column count of 0 tells the caller that no stage could be read. Otherwise cells, spheres and
// target share one index, x + y * column, with row 0 at the top.
Shown Read(Platform::Node* task) {
    Shown shown;
    EraseSphere1CoreController* core = Core(task);
    if (!core) return shown;
    Platform::Node* sample = core->GetNode()->Find("Sample");
    std::vector<Platform::SpriteRenderer*> blocks;
    for (int i = 0; sample && i < sample->ChildCount(); ++i) {
        Platform::Node* child = sample->GetChild(i);
        // The copies keep the template's name: the template itself is left out by identity.
        if (child->Name() == "Basket" || child->GetComponent<Platform::SpriteRenderer>() == core->m_correctBlockSource.Get()) continue;
        if (auto* renderer = child->GetComponent<Platform::SpriteRenderer>()) blocks.push_back(renderer);
    }
    if (blocks.empty()) return shown;
    // The width is the number of distinct x positions among the sample's blocks. Inactive blocks
    // count too, or a column left empty in the sample would be lost.
    std::vector<float> xs;
    for (auto* block : blocks) {
        const float x = block->GetNode()->LocalPosition().x;
        if (std::none_of(xs.begin(), xs.end(), [&](float seen) { return std::abs(seen - x) < 1e-3f; })) xs.push_back(x);
    }
    shown.column = static_cast<int>(xs.size());
    std::vector<Platform::Color> colours;
    shown.cells.assign(blocks.size(), 0);
    shown.spheres.assign(blocks.size(), nullptr);
    for (Sphere* sphere : core->Squares()) {
        // Inactive spheres are skipped so that their cells stay 0, and the range check keeps Index
        // within the arrays sized from the sample.
        if (!sphere->GetNode()->ActiveSelf() || sphere->Index < 0 || sphere->Index >= static_cast<int>(blocks.size())) continue;
        shown.cells[static_cast<size_t>(sphere->Index)] = ColourNumber(colours, sphere->m_spriteRenderer->GetColor());
        shown.spheres[static_cast<size_t>(sphere->Index)] = sphere->GetNode();
    }
    // The same colour list numbers the stage and then the sample, which is what lets Solution
    // compare the two by plain integers.
    for (auto* block : blocks) shown.target.push_back(block->GetNode()->ActiveSelf() ? ColourNumber(colours, block->GetColor()) : 0);
    return shown;
}

// An empty result has two meanings, told apart by found: true when the stage already equals the
// sample, false when some column cannot reach it.
std::vector<Platform::Node*> Solution(const Shown& shown, bool& found) {
    found = false;
    std::vector<Platform::Node*> out;
    if (shown.column == 0) return out;
    const int rows = static_cast<int>(shown.cells.size()) / shown.column;
    for (int x = 0; x < shown.column; ++x) {
        std::vector<int> column, target;
        std::vector<Platform::Node*> spheres;
        for (int y = 0; y < rows; ++y) {
            const size_t i = static_cast<size_t>(x + y * shown.column);
            column.push_back(shown.cells[i]);
            target.push_back(shown.target[i]);
            if (shown.cells[i] != 0) spheres.push_back(shown.spheres[i]);
        }
        bool any = false;
        // Mask 0 comes first, so a column that already matches loses nothing, and the lowest
        // matching mask wins: {1, 1, 2} to {0, 1, 2} takes mask 1, the top sphere, though mask 2
        // fits as well. The shift needs fewer spheres in a column than unsigned has bits.
        for (unsigned mask = 0; mask < (1u << spheres.size()) && !any; ++mask) {
            if (Erased(column, mask) != target) continue;
            any = true;
            for (size_t k = 0; k < spheres.size(); ++k)
                if (mask >> k & 1u) out.push_back(spheres[k]);
        }
        // One column without a match rules out the whole stage, so the spheres gathered from
        // earlier columns are dropped.
        if (!any) return {};
    }
    found = true;
    return out;
}

namespace {

void TapAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* node) {
    Platform::UITestInput::Tap(node);
    player.Step(3);
    // The wait is capped at 600 steps, so a blocker that stays up cannot hang the run.
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
    // The drop of the spheres above.
    player.Step(30);
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        Shown shown = Read(task);
        if (shown.column == 0) return false;
        bool found = false;
        std::vector<Platform::Node*> erase = Solution(shown, found);
        if (!isRight) {
            // A sphere whose erasure leaves no way to the sample.
            for (Platform::Node* sphere : shown.spheres) {
                if (!sphere) continue;
                Shown after = shown;
                const auto at = static_cast<size_t>(std::find(after.spheres.begin(), after.spheres.end(), sphere) - after.spheres.begin());
                const int x = static_cast<int>(at) % shown.column;
                // The erasure is played on the copy by moving each cell above down a row. With 2
                // columns and the sphere at index 5, cell 5 takes cell 3, cell 3 takes cell 1, and
                // cell 1 is then emptied.
                for (int y = static_cast<int>(at) / shown.column; y > 0; --y) {
                    const size_t here = static_cast<size_t>(x + y * shown.column), above = here - static_cast<size_t>(shown.column);
                    after.cells[here] = after.cells[above];
                    after.spheres[here] = after.spheres[above];
                }
                after.cells[static_cast<size_t>(x)] = 0;
                after.spheres[static_cast<size_t>(x)] = nullptr;
                bool reachable = false;
                Solution(after, reachable);
                if (!reachable) {
                    TapAndSettle(player, sphere);
                    return true;
                }
            }
            return false;
        }
        // Erasing only removes spheres, so a stage that cannot reach the sample stays that way
        // until the retry. It is read again afterwards because the earlier cells and nodes
        // describe the stage before it.
        if (!found) {
            Platform::Node* retry = task->Find("Retry");
            if (!retry) return false;
            TapAndSettle(player, retry);
            shown = Read(task);
            erase = Solution(shown, found);
            if (!found) return false;
        }
        // The list holds nodes rather than cell indices, so it still points at the right spheres
        // after earlier taps have made them drop.
        for (Platform::Node* sphere : erase) TapAndSettle(player, sphere);
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

// An erasure that leaves no way to the sample is no miss: the retry button rebuilds the stage.
const AnswerRegistration registrations[]{{"EraseSphere1Controller", {&Finder, WorkResult::AllCorrect}}};

}  // namespace

}  // namespace MyProject::EraseSphereFinder
