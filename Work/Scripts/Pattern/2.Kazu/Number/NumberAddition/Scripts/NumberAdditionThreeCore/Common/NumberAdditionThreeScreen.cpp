/*
 * Holds the steps shared by the three-number addition screens: cloning and placing the groups,
 * showing the counts, reading the formula aloud, and gathering and counting the pictures. Addends
 * turns a problem into a fixed array of three, and the other helpers rely on that order, using
 * index k for the same addend in texts, parents and groups. The helpers keep no state between
 * calls, and the animated ones are coroutines that run their parts strictly one after another.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject::NumberAdditionThree::Screen {


std::array<int, 3> Addends(const Problem& problem) { return {problem.FirstNumber(), problem.SecondNumber(), problem.ThirdNumber()}; }

std::array<Pictures, 3> CloneGroups(SpriteButtonWithNumberSimple* source, const std::array<Platform::Node*, 3>& parents, const std::array<int, 3>& addends,
                                    int columns, glm::vec2 spacing, const std::shared_ptr<Platform::Sprite>& sprite) {
    std::array<Pictures, 3> groups;
    for (size_t k = 0; k < 3; ++k) groups[k] = CountingChoice::ClonePictures(source, addends[k], parents[k], columns, spacing, sprite);
    return groups;
}

std::array<std::vector<glm::vec2>, 3> SharedGridPositions(const std::array<int, 3>& addends, int columns, glm::vec2 spacing) {
    const int largest = std::max({addends[0], addends[1], addends[2]});
    // With addends 7, 4 and 1 in 3 columns the grid has 7 cells: the groups take its first 7, 4
    // and 1 cells, so their top rows line up. A column count below 1 is treated as 1.
    const std::vector<glm::vec2> grid = LayoutPositionCalculator::GetPositions(largest, std::max(columns, 1), spacing);
    std::array<std::vector<glm::vec2>, 3> out;
    for (size_t k = 0; k < 3; ++k) {
        // A negative addend gives an empty group, and the bound by the grid's size keeps the end
        // iterator inside it.
        out[k].assign(grid.begin(), grid.begin() + std::min<size_t>(static_cast<size_t>(std::max(addends[k], 0)), grid.size()));
        // Only x is replaced, so the lone picture is centred yet stays level with the top row of
        // the other groups.
        if (addends[k] == 1) out[k][0].x = 0.0f;
    }
    return out;
}

float FormulaLineY(const std::array<int, 3>& addends, int columns, glm::vec2 spacing) {
    const int largest = std::max({addends[0], addends[1], addends[2]});
    // Division rounded up: with 3 columns, 6 pictures give 5 / 3 + 1 = 2 rows and 7 give 6 / 3 + 1
    // = 3. At spacing y 2 those 3 rows put the line at 3.0.
    const int rows = (largest - 1) / std::max(columns, 1) + 1;
    return spacing.y * static_cast<float>(rows) * 0.5f;
}

void ShowCounts(const std::array<Platform::TextBase*, 3>& texts, const std::array<int, 3>& addends) {
    for (size_t k = 0; k < 3; ++k) CountingChoice::ShowNumber(texts[k], addends[k]);
}

Platform::Task<> GatherIntoFrameAndCountAsync(const Platform::Component* core, const FrameGather& frame, const Pictures& pictures, int fastNumber) {
    // One cell for each picture, so the block has no gaps and its size follows the total.
    const int cells = static_cast<int>(pictures.size());
    // Frame and pictures are read here, before the first suspension; the steps after it work from
    // the local gather.
    const CountingChoice::Gather gather = CountingChoice::GatherInto(frame.frame, nullptr, pictures, cells, frame.columns, frame.spacing, frame.scale);
    co_await CountingChoice::CorrectDelayAsync(core);
    co_await CountingChoice::GatherAsync(core, gather);
    co_await CountAsync(core, gather.pictures, fastNumber);
}

Platform::Task<> CountAsync(const Platform::Component* core, const Pictures& pictures, int fastNumber) {
    SpriteButtonWithNumberSimpleExtensionMethods::FastOptions options;
    options.fastNumber = fastNumber;
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(pictures), core, options);
}

// One sign voice is enough, as it is used for both plus signs of the formula.
FormulaVoices SharedVoices() { return {WorkTexts::Shipped("formula.plus").voice, WorkTexts::Shipped("formula.equal").voice}; }

// The arguments are taken by value so that they survive the awaits even when the caller passes
// temporaries. The texts they point to must all be set and must stay alive until the last part has
// been read.
Platform::Task<> ReadFormulaAsync(FormulaTexts texts, std::array<int, 3> addends, FormulaVoices voices) {
    using TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync;
    // For 8, 5 and 4 the order is 8, plus, 5, plus, 4, equal. Numbers are passed as integers and
    // signs by voice name; the result is not read, so the question is not given away.
    co_await PlayJumpOneShotAsync(texts.first->AsComponent(), addends[0]);
    co_await PlayJumpOneShotAsync(texts.plus1->AsComponent(), voices.sign);
    co_await PlayJumpOneShotAsync(texts.second->AsComponent(), addends[1]);
    co_await PlayJumpOneShotAsync(texts.plus2->AsComponent(), voices.sign);
    co_await PlayJumpOneShotAsync(texts.third->AsComponent(), addends[2]);
    co_await PlayJumpOneShotAsync(texts.equal->AsComponent(), voices.equal);
}

// Touches the three number texts only; the plus and equal texts keep what they show.
void ShowAddends(const FormulaTexts& texts, const std::array<int, 3>& addends) { ShowCounts({texts.first, texts.second, texts.third}, addends); }

}  // namespace MyProject::NumberAdditionThree::Screen
