/*
 * Dresses a stage button from its stage data and runs its animations. Setup stores the stage, and
 * PlayScaleInAsync later asks it whether the loops should start, so Setup has to come first. For a
 * reveal, Ready puts the tweens into their start state and PlayScaleInAsync plays them, holding
 * the loops back until the balloon is done. Parts that are not set in the layout are skipped one
 * by one.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButton.h"

#include <string>
#include <utility>

#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/ThemeWorkStageSelectSceneUtils.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Scripts/UI/Navigation/TweenNumberScaleLoop.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ThemeWorkStageButton, ThemeWorkStageSelectThemeWorkStageButton);

void ThemeWorkStageButton::Setup(std::shared_ptr<ThemeWorkStageData> themeWorkStageData, bool isPlayScaleIn, std::function<void()> onClick) {
    m_themeWorkStageData = std::move(themeWorkStageData);
    // Without a stage the visuals stay as they were, but the stored pointer is already empty, so a
    // later reveal will not start the loops.
    if (!m_themeWorkStageData) return;
    const ThemeWorkStageData& stage = *m_themeWorkStageData;
    const bool canSelect = stage.CanSelect();
    const bool isLatest = stage.IsLatest();

    // Each button gets its own copy of the handler, and an empty handler is checked at the click.
    for (const auto& ref : m_buttons)
        if (auto* button = ref.Get()) button->SetOnClick([onClick] {
                if (onClick) onClick();
            });
    if (auto* circle = m_circleImage.Get()) {
        circle->GetNode()->SetActive(canSelect);
        const auto type = static_cast<size_t>(stage.WorkType());
        // A work type beyond the colour list keeps the circle's present colour.
        if (type < m_circleColors.size()) circle->SetColor(m_circleColors[type]);
    }
    // A work without a picture would leave an empty frame over its stage.
    if (auto* balloon = m_balloonBase.Get()) balloon->SetActive(canSelect && stage.HasThumbnail());

    // A loop is reset at once before it starts again, so a button that stops being the latest stands still.
    SetupLoops(isLatest);

    // The index counts from zero and the label from one, so index 0 reads "1".
    if (auto* number = m_numberText.Get())
        number->SetText(std::to_string(ThemeWorkStageSelectSceneUtils::GetStageButtonIndex(stage.StageIndex()) + 1));

    if (auto* seal = m_sealIcon.Get()) seal->Setup(stage.SealId(), true);
    // A stage waiting for its seal is brought in by the seal choice; one with a seal shows it now.
    if (auto* tween = m_tweenSealIcon.Get()) {
        if (stage.IsAffix()) {
            if (auto* group = tween->Group()) group->SetAlpha(1.0f);
        } else {
            tween->Ready();
        }
    }

    // The stage just played pops in while the others stand still.
    if (isPlayScaleIn)
        if (auto* tween = m_tweenStageButtonBackFromWorkScene.Get()) tween->Play();

    // A locked stage shows no thumbnail.
    if (auto* thumbnail = m_thumbnailImage.Get()) {
        if (canSelect) thumbnail->Setup(stage);
        else thumbnail->Setup(false, std::string(), 1.0f, false);
    }
}

void ThemeWorkStageButton::SetupLoops(bool isPlay) {
    // The flag records what was asked for, even when the loop lists are empty.
    m_isLooping = isPlay;
    for (const auto& ref : m_tweenNumberScaleLoops)
        if (auto* loop = ref.Get()) loop->Setup(isPlay);
    for (const auto& ref : m_tweenBalloonMoveLoops)
        if (auto* loop = ref.Get()) loop->Setup(isPlay);
    for (const auto& ref : m_tweenCircleWhiteScaleLoops)
        if (auto* loop = ref.Get()) loop->Setup(isPlay);
}

void ThemeWorkStageButton::Stop() {
    // The flag drops at once, so IsLooping can be false while a loop is still finishing its step.
    m_isLooping = false;
    for (const auto& ref : m_tweenNumberScaleLoops)
        if (auto* loop = ref.Get()) loop->Stop();
    for (const auto& ref : m_tweenBalloonMoveLoops)
        if (auto* loop = ref.Get()) loop->Stop();
    for (const auto& ref : m_tweenCircleWhiteScaleLoops)
        if (auto* loop = ref.Get()) loop->Stop();
}

void ThemeWorkStageButton::Ready() {
    SetupLoops(false);
    if (auto* tween = m_tweenCircleFadeIn.Get()) tween->Ready();
    if (auto* tween = m_tweenCircleScaleIn.Get()) tween->Ready();
    if (auto* tween = m_tweenCircleWhiteIn.Get()) tween->Ready();
    if (auto* tween = m_tweenNumberScale.Get()) tween->Ready();
    if (auto* tween = m_tweenBalloonScaleIn.Get()) tween->Ready();
}

Platform::Task<> ThemeWorkStageButton::PlayScaleInAsync() {
    // The component can be destroyed during the wait below, so this reference is tested before any
    // member is touched again.
    Platform::Ref<ThemeWorkStageButton> self(this);
    // These four run on their own; only the balloon's tween is awaited, so it alone sets how long
    // this method takes. With the balloon hidden, as for a locked stage, the method goes on to the
    // loops without waiting.
    if (auto* tween = m_tweenCircleFadeIn.Get()) tween->PlayAsync().Forget();
    if (auto* tween = m_tweenCircleScaleIn.Get()) tween->PlayAsync().Forget();
    if (auto* tween = m_tweenCircleWhiteIn.Get()) tween->PlayAsync().Forget();
    if (auto* tween = m_tweenNumberScale.Get()) tween->PlayAsync().Forget();
    if (auto* balloon = m_balloonBase.Get(); balloon && balloon->ActiveSelf())
        if (auto* tween = m_tweenBalloonScaleIn.Get()) co_await tween->PlayAsync();
    if (!self) co_return;
    // Read after the wait, so a Setup made during the reveal decides with its newer stage.
    const bool isLatest = m_themeWorkStageData && m_themeWorkStageData->IsLatest();
    SetupLoops(isLatest);
}

// Setup turns the circle on only for a stage that can be selected, so its active flag answers for
// the button; without a circle the answer is false.
bool ThemeWorkStageButton::IsShown() const {
    auto* circle = m_circleImage.Get();
    return circle && circle->GetNode()->ActiveSelf();
}

}  // namespace MyProject::ThemeWorkStageSelect
