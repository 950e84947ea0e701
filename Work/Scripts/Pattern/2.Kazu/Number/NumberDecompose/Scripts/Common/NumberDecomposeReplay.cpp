/*
 * Plays the closing replay as one strict sequence in which nearly every step is awaited before the
 * next begins. Groups and hops share their indexes: 0 is the total, 1 the first part, 2 the
 * second.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeReplay.h"
#include <string>
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberDecompose::NumberDecomposeReplay {


SignVoices SignVoicesOf(const WorkRow& row) { return {row.String("equal_voice"), row.String("and_voice")}; }

// The replay record is taken by value, so the coroutine keeps its own copy across the waits; the
// core, the scene and the nodes it points to must live until the end.
Platform::Task<> PlayAsync(const Platform::Component* core, IWorkMixScene& scene, Replay replay) {
    CountingChoice::Gather gather;
    gather.parent = replay.gatherParent;
    // Both parts move in one gather, first part ahead of the second.
    gather.pictures = CountingChoice::Concat({replay.groups[1], replay.groups[2]});
    gather.targets = replay.gatherTargets;
    co_await CountingChoice::CorrectDelayAsync(core);
    // Each count starts at 1 again: the total first, then each part.
    co_await CountingChoice::CountUpAsync(core, replay.groups[0], NumberEffectSpeedType::DEFAULT);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(replay.hops[0]);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(replay.equalText, replay.voices.equal);
    // Optional: an empty function is skipped, since calling it would throw.
    if (replay.beforeGather) replay.beforeGather();
    co_await CountingChoice::GatherAsync(core, gather);
    co_await CountingChoice::CountUpAsync(core, replay.groups[1], NumberEffectSpeedType::DEFAULT);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(replay.hops[1]);
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(replay.andText, replay.voices.and_);
    co_await CountingChoice::CountUpAsync(core, replay.groups[2], NumberEffectSpeedType::DEFAULT);
    // Unlike the earlier hops this one is not awaited; the delay after it gives it time before the
    // answer is reported.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(replay.hops[2]);
    co_await CountingChoice::CorrectDelayAsync(core);
    co_await scene.Answer();
}

}  // namespace MyProject::NumberDecompose::NumberDecomposeReplay
