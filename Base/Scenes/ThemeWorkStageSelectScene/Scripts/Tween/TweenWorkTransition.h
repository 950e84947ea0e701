#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Base/Scripts/UI/Navigation/TweenWorkTransitionName.h"
#include "Base/Scripts/UI/Work/WorkFileImage.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {
class ThemeWorkStageData;

namespace ThemeWorkStageSelect {
class ThemeWorkStageButton;

// The way from a tapped stage into its work: the map glides to the stage while its balloon drops and its
// circle pulses, then a card with the work's picture and name sweeps over the screen and the name is said.
// The node outlives the map's load and sweeps off again once the work scene is up.
//
// The window is the open part of the screen (1 shows what lies behind, 0 is all card). The card is masked
// by `m_filledImage`, which fills the rest of the screen from the window's far side.
class TweenWorkTransition final : public Sorvel::CacheableBehaviour {
public:
    // Ends with the screen covered and the name said; the caller then loads the work.
    Platform::Task<> PlayOutAsync(ThemeWorkStageButton* themeWorkStageButton, std::shared_ptr<ThemeWorkStageData> themeWorkStageData);
    // Ends after `m_duration2` while the card still sweeps off; the node goes once the screen is open.
    Platform::Task<> PlayInAsync();

    float WindowAmount() const { return m_window; }
    int WindowOrigin() const { return m_windowOrigin; }

protected:
    void Awake() override { InitializeOnce(); }

private:
    void InitializeOnce();
    void SetWindow(float amount);
    Platform::Task<> ScrollTo(const ThemeWorkStageButton* button);
    static Platform::Task<> PlayButtonAsync(Platform::Ref<ThemeWorkStageButton> button, std::shared_ptr<Platform::AudioClip> clip);

    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    Platform::Ref<Platform::UI::Image> m_colorImage;
    Platform::Ref<Platform::UI::Image> m_filledImage;
    Platform::Ref<WorkFileImage> m_workTypeImage;
    Platform::Ref<WorkThumbnailImage> m_workThumbnailImage;
    Platform::Ref<WorkNameText> m_workNameText;
    Platform::Ref<TweenWorkTransitionName> m_tweenWorkTransitionName;
    Platform::AssetRef<Platform::AudioClip> m_circleScaleAudioClip;
    // Letters, numbers, thinking.
    std::vector<Platform::Color> m_backgroundColors;
    float m_duration = 0.4f;
    Platform::Ease m_outEase = Platform::Ease::InOutCubic;
    Platform::Ease m_inEase = Platform::Ease::InOutCubic;
    float m_duration2 = 0.2f;
    float m_scrollDuration = 0.4f;
    Platform::Ease m_scrollEase = Platform::Ease::OutCubic;
    bool m_isInitialize = false;

    float m_window = 1.0f;
    // 0: the window keeps its left part (the card comes from the right); 1: its right part.
    int m_windowOrigin = 0;

public:
    PLATFORM_FIELDS(TweenWorkTransition, m_scrollRect, m_colorImage, m_filledImage, m_workTypeImage, m_workThumbnailImage, m_workNameText,
                    m_tweenWorkTransitionName, m_circleScaleAudioClip, m_backgroundColors, m_duration, m_outEase, m_inEase, m_duration2,
                    m_scrollDuration, m_scrollEase)
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject
