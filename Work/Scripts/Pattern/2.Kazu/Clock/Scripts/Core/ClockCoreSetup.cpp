/*
 * Holds the steps that clock screens share: checking the times, loading, placing the clocks and
 * answering a tap. A screen loads faces and voices first, then copies its source clock and
 * connects the taps. A tap ends up in TapToCheckAsync, where every clock counts as right, or in
 * FindTheClockAsync, where one does. Both answers run across waits during which the screen may
 * disappear, so they look at their owner again after each wait before touching the scene or the
 * player.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"

namespace MyProject::ClockCoreSetup {

void CheckChoices(const std::vector<ClockTime>& times, const ClockTime& correct, std::size_t count, const std::string& screen) {
    // The count is tested first. With a count of 0 an empty list passes this test but fails the
    // next one, so a task without times is always refused.
    if (times.size() != count)
        throw Platform::InvalidOperationException(screen + ": " + std::to_string(times.size()) + " times for " + std::to_string(count) + " choices");
    if (std::find(times.begin(), times.end(), correct) == times.end())
        throw Platform::InvalidOperationException(screen + ": the right time is not among the times");
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadFacesAndVoicesAsync(const Platform::Component* component,
                                                                                       const std::vector<ClockTime>& times, int count, int maxSizeId) {
    // Both loads are created before either is awaited, so the voices need not wait for the faces.
    // times is held by reference, so the caller has to keep the list alive until this task ends.
    auto faces = ClockSpriteLoader::LoadSpriteAtRandomAsync(component, count, maxSizeId);
    auto voices = ClockUtils::LoadVoiceAsync(component, times);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(faces);
    co_await std::move(voices);
    co_return sprites;
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadDigitalFacesAndVoicesAsync(const Platform::Component* component,
                                                                                              const std::vector<ClockTime>& times, int count) {
    auto faces = ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(component, count);
    auto voices = ClockUtils::LoadVoiceAsync(component, times);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(faces);
    co_await std::move(voices);
    co_return sprites;
}

namespace {
// One body for both kinds of button; each must derive from IClockButton for the list to convert.
// rows only borrows the records that times holds, in the same order as the buttons.
template <class Button>
void SetupClocks(const std::vector<Button*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces, const std::vector<ClockTime>& times,
                 std::function<Platform::Task<>(int)> onClickAsync) {
    std::vector<IClockButton*> clocks(buttons.begin(), buttons.end());
    std::vector<const ClockMaster*> rows;
    for (const ClockTime& time : times) rows.push_back(time.get());
    IClockButtonExtensionMethods::Setup(clocks, faces, rows, std::move(onClickAsync));
}
}  // namespace

void SetupButtons(const std::vector<ClockWithNumberButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces,
                  const std::vector<ClockTime>& times, std::function<Platform::Task<>(int)> onClickAsync) {
    SetupClocks(buttons, faces, times, std::move(onClickAsync));
}

void SetupButtons(const std::vector<DigitalClockButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces,
                  const std::vector<ClockTime>& times, std::function<Platform::Task<>(int)> onClickAsync) {
    SetupClocks(buttons, faces, times, std::move(onClickAsync));
}

// The sources, times, positions and handler are taken by value, so they stay valid in the
// coroutine while the faces and voices load.
Platform::Task<PlacedClocks> PlaceClocksAsync(const Platform::Component* owner, ClockSources sources, std::vector<ClockTime> times,
                                              std::vector<glm::vec2> positions, std::function<Platform::Task<>(int)> onClickAsync) {
    // The faces of a row of clocks stay below the largest size.
    constexpr int kMaxFaceSizeId = 2;
    const bool analog = sources.face == ClockFace::Analog;
    // Only the source of the chosen face is required: an analog screen passes with digital null.
    // The test stands before the loading, so a bad template fails before any copy is made.
    if (analog ? !sources.analog : !sources.digital)
        throw Platform::InvalidOperationException(std::string("a clock screen without its source clock for the ") + (analog ? "analog" : "digital") + " face");
    const int count = static_cast<int>(times.size());
    PlacedClocks placed;
    if (analog) {
        const std::vector<std::shared_ptr<Platform::Sprite>> faces = co_await LoadFacesAndVoicesAsync(owner, times, count, kMaxFaceSizeId);
        const std::vector<ClockWithNumberButton*> clocks =
            sources.analogParent ? CommonLayoutExtensionMethods::InstantiatesFromSceneObject(sources.analog, count, sources.analogParent, positions)
                                 : CommonLayoutExtensionMethods::InstantiatesFromSceneObject(sources.analog, count, positions);
        SetupButtons(clocks, faces, times, std::move(onClickAsync));
        // Both lists are filled from the same clocks, so buttons[i] and clocks[i] are one object
        // seen through two base types, and i is also the index of its time.
        placed.buttons.assign(clocks.begin(), clocks.end());
        placed.clocks.assign(clocks.begin(), clocks.end());
    } else {
        const std::vector<std::shared_ptr<Platform::Sprite>> faces = co_await LoadDigitalFacesAndVoicesAsync(owner, times, count);
        const std::vector<DigitalClockButton*> clocks = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(sources.digital, count, positions);
        SetupButtons(clocks, faces, times, std::move(onClickAsync));
        placed.buttons.assign(clocks.begin(), clocks.end());
        placed.clocks.assign(clocks.begin(), clocks.end());
    }
    co_return placed;
}

Platform::Task<> TapToCheckAsync(ClockAnswer answer, IClockButton& clock, int index, ClockTime time, CorrectIndices& toFind) {
    auto block = TapBlocker::Block("ClockCore.TapToCheck");
    const Platform::Component* button = answer.buttons.at(static_cast<size_t>(index));
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, answer.buttons);
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // clock is a plain reference and is used only before the first wait, so it needs no check of
    // its own later.
    clock.Play(*time);
    // The child may leave the work while the time is read: the task (and what is left to find) goes.
    const Platform::Ref<Platform::Component> owner(answer.owner);
    // A new tap cuts this voice short; only the last clock waits for it.
    co_await answer.player.PlayAsync(time->VoiceFileNames());
    if (!owner.Get()) co_return;
    // toFind is shared by all taps of the screen and is touched only after the owner check. With
    // three clocks tapped in the order 0, 2, 1, the first two taps leave something to find and
    // return; the third empties it and goes on to Answer().
    toFind.Remove(index);
    if (toFind.IsNotEmpty()) co_return;
    co_await answer.player.Task();
    if (!owner.Get()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(answer.owner);
    // The pause is one more wait in which the screen can go, hence the third check.
    if (!owner.Get()) co_return;
    co_await answer.scene.Answer();
}

Platform::Task<> FindTheClockAsync(ClockAnswer answer, IClockButton& clock, int index, ClockTime tapped, ClockTime correct, bool stopTitle) {
    auto block = TapBlocker::Block("ClockCore.FindTheClock");
    const bool isCorrect = tapped == correct;
    const Platform::Component* button = answer.buttons.at(static_cast<size_t>(index));
    // Clears what an earlier tap may still be playing on any clock. This has to come before the
    // new animations start, or it would stop those as well.
    TweenTextInOutExtensionMethods::StopTweenTextInOut(answer.buttons);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(answer.buttons);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    if (stopTitle) IWorkMixSceneExtensionMethods::StopSpeechTitleText(answer.scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The child may leave the work while the time is read: the task and the host go with it.
    const Platform::Ref<Platform::Component> owner(answer.owner);
    const Platform::Ref<const Platform::Component> tappedButton(button);
    // Watches the tapped button as well as the owner, because clock and button are used again
    // after the wait. The references it captures live in the coroutine, as long as the lambda
    // itself.
    const auto gone = [&] { return !owner.Get() || !tappedButton.Get(); };
    // Right or wrong, the tapped time is read aloud.
    co_await answer.player.PlayAsync(tapped->VoiceFileNames());
    if (gone()) co_return;
    // The miss does not wait for player.Task(), so the tap block is released without hearing the
    // voice out.
    if (!isCorrect) {
        answer.scene.Miss();
        co_return;
    }
    clock.Play(*tapped);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await answer.player.Task();
    if (gone()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(answer.owner);
    if (gone()) co_return;
    co_await answer.scene.Answer();
}


}  // namespace MyProject::ClockCoreSetup
