#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockCoreSetup.h"

#include <algorithm>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"

namespace MyProject::ClockCoreSetup {

void CheckChoices(const std::vector<ClockTime>& times, const ClockTime& correct, std::size_t count, const std::string& screen) {
    if (times.size() != count)
        throw Platform::InvalidOperationException(screen + ": " + std::to_string(times.size()) + " times for " + std::to_string(count) + " choices");
    if (std::find(times.begin(), times.end(), correct) == times.end())
        throw Platform::InvalidOperationException(screen + ": the right time is not among the times");
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadFacesAndVoicesAsync(const Platform::Component* component,
                                                                                       const std::vector<ClockTime>& times, int count, int maxSizeId) {
    auto faces = ClockSpriteLoader::LoadSpriteAtRandomAsync(component, count, maxSizeId);
    auto voices = ClockUtils::LoadVoiceAsync(component, times);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(faces);
    co_await std::move(voices);
    co_return sprites;
}

void SetupButtons(const std::vector<ClockWithNumberButton*>& buttons, const std::vector<std::shared_ptr<Platform::Sprite>>& faces,
                  const std::vector<ClockTime>& times, std::function<Platform::Task<>(int)> onClickAsync) {
    std::vector<IClockButton*> clocks(buttons.begin(), buttons.end());
    std::vector<const ClockMaster*> rows;
    for (const ClockTime& time : times) rows.push_back(time.get());
    IClockButtonExtensionMethods::Setup(clocks, faces, rows, std::move(onClickAsync));
}

Platform::Task<> AnswerAsync(const Platform::Component* owner, IWorkMixScene& scene, WorkVoicePlayer& voicePlayer,
                             std::vector<ClockWithNumberButton*> buttons, std::vector<ClockTime> times, ClockTime correct, int index,
                             std::string blockReason) {
    auto block = TapBlocker::Block(blockReason);
    const ClockTime& tapped = times.at(static_cast<size_t>(index));
    const bool isCorrect = tapped == correct;
    ClockWithNumberButton* button = buttons.at(static_cast<size_t>(index));

    TweenTextInOutExtensionMethods::StopTweenTextInOut(buttons);
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(buttons);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Right or wrong, the tapped time is read aloud.
    co_await voicePlayer.PlayAsync(tapped->VoiceFileNames());
    if (!isCorrect) {
        co_await scene.Answer(false, false, nullptr);
        co_return;
    }
    button->Play(*tapped);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await voicePlayer.Task();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene.Answer();
}

}  // namespace MyProject::ClockCoreSetup
