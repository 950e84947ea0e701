#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeUtils.h"

// The pieces the three-number screens share: the three groups of one picture, the formula read part
// by part and the count of the gathered block.
namespace MyProject::NumberAdditionThree::Screen {

using Pictures = CountingChoice::Pictures;

std::array<int, 3> Addends(const Problem& problem);

// Group k: as many copies of source as addend k under parents[k], on a centred grid of columns.
std::array<Pictures, 3> CloneGroups(SpriteButtonWithNumberSimple* source, const std::array<Platform::Node*, 3>& parents, const std::array<int, 3>& addends,
                                    int columns, glm::vec2 spacing, const std::shared_ptr<Platform::Sprite>& sprite);

// The three groups' positions on one shared grid sized for the largest addend, top-aligned: group k
// takes the first addend-k cells, and a group of exactly one stands at x 0.
std::array<std::vector<glm::vec2>, 3> SharedGridPositions(const std::array<int, 3>& addends, int columns, glm::vec2 spacing);
// The height of the formula line over that grid: spacing y times its rows, halved.
float FormulaLineY(const std::array<int, 3>& addends, int columns, glm::vec2 spacing);

// The three counts in their texts.
void ShowCounts(const std::array<Platform::TextBase*, 3>& texts, const std::array<int, 3>& addends);

// A right answer's gather into the fading-in frame: the correct delay, every picture of the groups (first
// group first) gliding to the centred grid of as many cells as there are pictures, then the count at the
// pace fastNumber gives (see CountAsync). The caller keeps frame and pictures until the gather has begun.
struct FrameGather {
    TweenFadeInOneShot* frame = nullptr;
    int columns = 1;
    glm::vec2 spacing{1.0f, 1.0f};
    float scale = 1.0f;
};
Platform::Task<> GatherIntoFrameAndCountAsync(const Platform::Component* core, const FrameGather& frame, const Pictures& pictures, int fastNumber);

// Count-up of the gathered pictures from 1; fastNumber above 10 makes the pace the fast one, -1 keeps
// the default pace. The last count is spoken.
Platform::Task<> CountAsync(const Platform::Component* core, const Pictures& pictures, int fastNumber);

// The voices the formula is read with: its sign's word (the shared "formula.plus" for these screens) and
// "formula.equal".
struct FormulaVoices {
    std::string sign;
    std::string equal;
};
FormulaVoices SharedVoices();

// The formula first + second + third =, each part hopping while its voice plays, one after another.
struct FormulaTexts {
    Platform::TextBase* first = nullptr;
    Platform::TextBase* plus1 = nullptr;
    Platform::TextBase* second = nullptr;
    Platform::TextBase* plus2 = nullptr;
    Platform::TextBase* third = nullptr;
    Platform::TextBase* equal = nullptr;
};
Platform::Task<> ReadFormulaAsync(FormulaTexts texts, std::array<int, 3> addends, FormulaVoices voices);
// The addends shown in the formula's number texts.
void ShowAddends(const FormulaTexts& texts, const std::array<int, 3>& addends);

}  // namespace MyProject::NumberAdditionThree::Screen
