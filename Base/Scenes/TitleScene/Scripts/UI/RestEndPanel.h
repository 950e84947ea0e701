#pragma once
#include <functional>
#include "Base/Scenes/TitleScene/Scripts/Tween/TweenTrain.h"
#include "Base/Scripts/UI/Layout/ScreenRectTransform.h"
#include "Base/Scripts/UI/Navigation/TweenWorkTransitionName.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// When the last rest ends on the title: a train slides in over the screen, a sound plays and its text
// hops; the title reloads behind it, and the panel slides out and removes itself. Taps stay blocked
// until it is gone.
class RestEndPanel final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* TRAIN1_PATH = "rest_end_panel/train1";
    static constexpr const char* TRAIN2_PATH = "rest_end_panel/train2";

    // onLoad is called once, after the text has hopped.
    Platform::Task<void> PlayAsync(std::function<void()> onLoad);
    // Once only: hides the panel.
    void Initialize();

protected:
    void Awake() override { Initialize(); }

private:
    Platform::Ref<ScreenRectTransform> m_screenRectTransform;
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<TweenWorkTransitionName> m_tweenText;
    Platform::AssetRef<Platform::AudioClip> m_audioClip;
    Platform::Ref<TweenTrain> m_tweenTrain;
    Platform::Ref<Platform::UI::Image> m_image1;
    Platform::Ref<Platform::UI::Image> m_image2;
    float m_enterDuration = 0.8f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_textDuration = 0.6f;
    float m_exitDelay = 0.6f;
    float m_exitDuration = 0.8f;
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(RestEndPanel, m_screenRectTransform, m_rectTransform, m_tweenText, m_audioClip, m_tweenTrain, m_image1, m_image2,
                    m_enterDuration, m_moveEase, m_textDuration, m_exitDelay, m_exitDuration)
};

}  // namespace MyProject
