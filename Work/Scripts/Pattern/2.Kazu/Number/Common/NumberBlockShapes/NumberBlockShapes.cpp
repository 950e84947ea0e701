/*
 * Runs a choice between two block shapes, set beside a sample shape. CheckCounts tests the pattern
 * table for the counts a screen wants to use and throws when it cannot serve them. Setup draws the
 * patterns and colours, fills the sample and the two buttons, and ties each button to AnswerAsync,
 * which reports a miss or plays the count of sample and choice before answering. CountPanelsAsync
 * plays the same number effect over a list of panels.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberBlockShapes/NumberBlockShapes.h"
#include <algorithm>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedWorkNumberBoxCount1PatternMasters.h"
#include "Work/Scripts/Common/Common/Utils/NumberBlockUtils.h"

namespace MyProject::NumberBlockShapes {

using NumberHalf::NumberBoxCount1::BlockButton;
using NumberHalf::NumberBoxCount1::BlockPanel;

WisdomFallShape1::ShapeData ShapeOf(const WorkNumberBoxCount1PatternMaster& pattern) { return WisdomFallShape1::ShapeData(pattern.Sample()); }

// Counts the filled cells of the parsed shape instead of trusting the row's Count, which lets
// CheckCounts compare the two. Cells 1, 1, 0, 1 give 3.
int DrawnSquares(const WorkNumberBoxCount1PatternMaster& pattern) {
    const WisdomFallShape1::ShapeData shape = ShapeOf(pattern);
    return static_cast<int>(std::ranges::count_if(shape.List(), [](int cell) { return cell != 0; }));
}

// The pointers lead into the table's own rows; a count without a shape gives an empty list.
std::vector<const WorkNumberBoxCount1PatternMaster*> PatternsOf(int count) {
    std::vector<const WorkNumberBoxCount1PatternMaster*> out;
    for (const WorkNumberBoxCount1PatternMaster& row : WorkNumberBoxCount1PatternMasterTable::RotatedAll())
        if (row.Count() == count) out.push_back(&row);
    return out;
}

// Stops at the first failure, with where at the head of its own messages. Empty scales mean that
// the screen does not scale by width, so that part is skipped.
void CheckCounts(const std::string& where, std::span<const int> counts, int patterns, std::span<const float> scales) {
    for (int count : counts) {
        const std::vector<const WorkNumberBoxCount1PatternMaster*> found = PatternsOf(count);
        if (static_cast<int>(found.size()) < patterns)
            throw Platform::InvalidOperationException(where + ": " + std::to_string(found.size()) + " block shapes of " + std::to_string(count) +
                                                      " squares, " + std::to_string(patterns) + " needed");
        for (const WorkNumberBoxCount1PatternMaster* pattern : found) {
            if (DrawnSquares(*pattern) != count)
                throw Platform::InvalidOperationException(where + ": the shape \"" + pattern->Sample() + "\" draws " + std::to_string(DrawnSquares(*pattern)) +
                                                          " squares, not its " + std::to_string(count));
            // Called only for its exception: a shape too wide for the scales is found here and not
            // when a task draws it.
            if (!scales.empty()) ScaleByWidth(scales, ShapeOf(*pattern).Width());
        }
    }
}

float ScaleByWidth(std::span<const float> scales, int width) {
    // Widths up to 3 share the first scale, and each further square moves one on: width 5 uses
    // index 2, so it needs at least three scales.
    const size_t index = static_cast<size_t>(std::max(width - 3, 0));
    if (index >= scales.size())
        throw Platform::InvalidOperationException("no sample scale for a shape " + std::to_string(width) + " squares wide");
    return scales[index];
}

std::vector<BlockButton*> Setup(const SampleChoice& screen, int sampleCount, std::array<int, 2> choiceCounts, int rightCount) {
    const WorkNumberBoxCount1PatternMaster* samplePattern = UsedWorkNumberBoxCount1PatternMasters::Get(sampleCount);
    const std::vector<const WorkNumberBoxCount1PatternMaster*> choices = UsedWorkNumberBoxCount1PatternMasters::Get(choiceCounts);
    // Three colours, since the sample takes colors[0] and the two buttons take colors[1] and
    // colors[2].
    const std::vector<CommonSpriteColorType> colors = Sorvel::EnumerableExtensionMethods::RandomElements(NumberBlockUtils::ColorTypes, 3);

    const WisdomFallShape1::ShapeData sampleShape = ShapeOf(*samplePattern);
    screen.sample->Setup(sampleShape, colors[0]);
    screen.sample->SetLocalScale(ScaleByWidth(screen.scales, sampleShape.Width()));

    std::vector<BlockButton*> buttons = CloneExtensionMethods::Clone(screen.buttonSource, 2, screen.spacing);
    for (size_t i = 0; i < buttons.size(); ++i) {
        BlockButton* button = buttons[i];
        // Decided by count and not by position, so the order of the choices does not matter.
        // rightCount has to be one of choiceCounts, or neither button is correct.
        const bool isCorrect = choices[i]->Count() == rightCount;
        // Copied into locals so the click handler captures these pointers and not the whole screen
        // struct. What they point to must still exist when a button is pressed.
        Platform::Component* owner = screen.owner;
        IWorkMixScene* scene = screen.scene;
        BlockPanel* sample = screen.sample;
        TweenSpriteCorrect* hop = screen.hop;
        button->Setup(ShapeOf(*choices[i]), colors[i + 1], [=] { AnswerAsync(owner, scene, sample, hop, button, isCorrect).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    return buttons;
}

Platform::Task<> AnswerAsync(Platform::Component* owner, IWorkMixScene* scene, BlockPanel* sample, TweenSpriteCorrect* hop, BlockButton* button,
                             bool isCorrect) {
    // Held until the coroutine ends. After a wrong choice that is at once, so the child can try
    // again; after a right one it covers the whole feedback and the answer.
    auto block = TapBlocker::Block("NumberBlockShapes.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    // Sample first, then the chosen button, each after a pause and each awaited, so the two counts
    // do not run over each other.
    co_await sample->PlayNumberEffectAsync();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await button->PlayNumberEffectAsync();
    // The hop is optional; a screen may pass null.
    if (hop) hop->Play();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene->Answer();
}

// Takes the list by value so that it survives the waits. The panels play in list order with a
// pause before each, the first included; an empty list finishes without a pause.
Platform::Task<> CountPanelsAsync(Platform::Component* owner, std::vector<BlockPanel*> panels) {
    for (BlockPanel* panel : panels) {
        co_await WorkMixConst::DelayCorrectSeconds(owner);
        co_await panel->PlayNumberEffectAsync();
    }
}

}  // namespace MyProject::NumberBlockShapes
