#pragma once
#include "Base/Scripts/UI/Layout/ScreenRectTransform.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

// Today's play count: slides up from the bottom edge showing the count before the last play, bounces
// to the current count and slides away. Invisible except while it plays.
class WorkPlayCountPanel final : public Sorvel::CacheableBehaviour {
public:
    // Any record with Count (the day's play count); nullptr plays 0.
    template <class T>
    Platform::Task<void> PlayAsync(const T* workPlayCountData) { return PlayAsync(workPlayCountData ? workPlayCountData->Count() : 0); }
    Platform::Task<void> PlayAsync(int currentCount);

    // Where the panel rests while shown, from the sizes now.
    float ShownY();
    float HiddenY();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();

    Platform::Ref<ScreenRectTransform> m_screenRectTransform;
    Platform::Ref<ScreenRectTransform> m_safeAreaRectTransform;
    Platform::Ref<Platform::RectTransform> m_moveBase;
    Platform::Ref<Platform::Text> m_countText;
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    float m_delay = 0.3f;
    float m_moveDuration = 0.4f;
    float m_beforeInterval = 0.3f;
    float m_scaleEndValue = 1.4f;
    float m_scaleDuration = 0.15f;
    float m_afterInterval = 1.2f;
    float m_offsetY = 0.0f;
    bool m_isInitialized = false;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(WorkPlayCountPanel, m_screenRectTransform, m_safeAreaRectTransform, m_moveBase, m_countText, m_canvasGroup, m_delay,
                    m_moveDuration, m_beforeInterval, m_scaleEndValue, m_scaleDuration, m_afterInterval, m_offsetY)
};

}  // namespace MyProject
