#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Scripts/UI/Navigation/TweenNumberScaleLoop.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStageButton.h"

namespace MyProject {
class ThemeWorkStageData;

namespace ThemeWorkStageSelect {

// One stage on the map: cleared and latest stages show their circle and balloon with the work's
// thumbnail, the latest one pulses, a locked one shows only its number.
class ThemeWorkStageButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<ThemeWorkStageData> themeWorkStageData, bool isPlayScaleIn, std::function<void()> onClick);
    // Every loop ends after its current step.
    void Stop();
    // The hidden start state of the reveal: loops off, circle and flash transparent, balloon at nothing.
    void Ready();
    // The reveal: circle, flash and number together while the balloon grows in; then, as the latest
    // stage, its loops start.
    Platform::Task<> PlayScaleInAsync();

    const std::shared_ptr<ThemeWorkStageData>& StageData() const { return m_themeWorkStageData; }
    bool IsShown() const;
    bool IsLooping() const { return m_isLooping; }
    bool IsBalloonShown() const { return m_balloonBase.Get() && m_balloonBase.Get()->ActiveSelf(); }
    WorkThumbnailImage* Thumbnail() const { return m_thumbnailImage.Get(); }

private:
    void SetupLoops(bool isPlay);

    std::vector<Platform::Ref<ButtonEvent>> m_buttons;
    Platform::Ref<Platform::UI::Image> m_circleImage;
    Platform::Ref<Platform::Node> m_balloonBase;
    Platform::Ref<WorkThumbnailImage> m_thumbnailImage;
    Platform::Ref<Platform::Text> m_numberText;
    Platform::Ref<SealIcon> m_sealIcon;
    Platform::Ref<TweenSealIcon> m_tweenSealIcon;
    std::vector<Platform::Ref<TweenNumberScaleLoop>> m_tweenNumberScaleLoops;
    std::vector<Platform::Ref<TweenBalloonMoveLoop>> m_tweenBalloonMoveLoops;
    std::vector<Platform::Ref<TweenCircleWhiteScaleLoop>> m_tweenCircleWhiteScaleLoops;
    Platform::Ref<TweenCircleFadeIn> m_tweenCircleFadeIn;
    Platform::Ref<TweenCircleScaleIn> m_tweenCircleScaleIn;
    Platform::Ref<TweenCircleWhiteIn> m_tweenCircleWhiteIn;
    Platform::Ref<TweenNumberScale> m_tweenNumberScale;
    Platform::Ref<TweenBalloonScaleIn> m_tweenBalloonScaleIn;
    Platform::Ref<TweenStageButtonBackFromWorkScene> m_tweenStageButtonBackFromWorkScene;
    // Circle colour per work type (letters, numbers, thinking).
    std::vector<Platform::Color> m_circleColors;

    std::shared_ptr<ThemeWorkStageData> m_themeWorkStageData;
    bool m_isLooping = false;

public:
    PLATFORM_FIELDS(ThemeWorkStageButton, m_buttons, m_circleImage, m_balloonBase, m_thumbnailImage, m_numberText, m_sealIcon, m_tweenSealIcon,
                    m_tweenNumberScaleLoops, m_circleColors, m_tweenBalloonMoveLoops, m_tweenCircleWhiteScaleLoops, m_tweenCircleFadeIn,
                    m_tweenCircleScaleIn, m_tweenCircleWhiteIn, m_tweenNumberScale, m_tweenBalloonScaleIn, m_tweenStageButtonBackFromWorkScene)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject
