#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
class TweenSpriteCorrect;
class WorkNumberBoxCount1PatternMaster;
namespace WisdomFallShape1 {
class ShapeData;
}
namespace NumberHalf::NumberBoxCount1 {
class BlockPanel;
class BlockButton;
}  // namespace NumberHalf::NumberBoxCount1
}  // namespace MyProject

// The block shapes of the box-count pattern table as the block works draw them: the box-count, the
// more-or-fewer and the block-maze families share them.
namespace MyProject::NumberBlockShapes {

WisdomFallShape1::ShapeData ShapeOf(const WorkNumberBoxCount1PatternMaster& pattern);
// The squares a panel draws for the pattern (its non-zero cells).
int DrawnSquares(const WorkNumberBoxCount1PatternMaster& pattern);
// The patterns of a count, turns included.
std::vector<const WorkNumberBoxCount1PatternMaster*> PatternsOf(int count);

// The load check of a task row: every count has at least `patterns` patterns, each drawing as many
// squares as its count, and none wider than `scales` serves (entry width - 3, 0 up to width 3; no
// check when scales is empty). InvalidOperationException "<where>: ..." otherwise.
void CheckCounts(const std::string& where, std::span<const int> counts, int patterns, std::span<const float> scales);
// The scale of a sample by its width; InvalidOperationException beyond the list.
float ScaleByWidth(std::span<const float> scales, int width);

// The sample and two shape buttons of the sample works.
struct SampleChoice {
    Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    NumberHalf::NumberBoxCount1::BlockPanel* sample = nullptr;
    NumberHalf::NumberBoxCount1::BlockButton* buttonSource = nullptr;
    TweenSpriteCorrect* hop = nullptr;
    float spacing = 3.5f;
    std::span<const float> scales;
};

// The sample of sampleCount in the first colour and one button per choice count (colours 2 and 3),
// centred in a row; a button is right when its pattern's count is rightCount.
std::vector<NumberHalf::NumberBoxCount1::BlockButton*> Setup(const SampleChoice& screen, int sampleCount, std::array<int, 2> choiceCounts,
                                                             int rightCount);

// The answer of a sample work: a wrong button shakes and counts a miss; the right one is marked, the
// sample and then the button are counted, and the host takes the answer. Taps blocked throughout.
Platform::Task<> AnswerAsync(Platform::Component* owner, IWorkMixScene* scene, NumberHalf::NumberBoxCount1::BlockPanel* sample,
                             TweenSpriteCorrect* hop, NumberHalf::NumberBoxCount1::BlockButton* button, bool isCorrect);

// Counts each panel in turn, one second apart (the right answer of the panel works).
Platform::Task<> CountPanelsAsync(Platform::Component* owner, std::vector<NumberHalf::NumberBoxCount1::BlockPanel*> panels);

}  // namespace MyProject::NumberBlockShapes
