#pragma once
#include <vector>
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenClearEffectSetting.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStageButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageStamp.h"
#include "Base/Scripts/UI/Stamp/TweenStampEffect.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UILineRenderer.h"

namespace MyProject::ThemeWorkStageSelect {

// A path segment draws itself point by point from its start (the cleared stage) to its end. The line
// is empty from Ready until the drawing starts, so nothing of it flashes before.
class TweenThemeWorkStageButtonLine final : public Platform::Component {
public:
    void Ready();
    Platform::Task<> PlayAsync();
    int ShownCount() const;

private:
    // The segment's points as its page laid them out, taken once.
    void Initialize();
    void Show(int count);

    Platform::Ref<Platform::UILineRenderer> m_lineRenderer;
    Platform::Ref<TweenClearEffectSetting> m_setting;
    bool m_isInitialize = false;
    std::vector<glm::vec2> m_positions;

public:
    PLATFORM_FIELDS(TweenThemeWorkStageButtonLine, m_lineRenderer, m_setting)
};

// The map scrolls from one of its points to another.
class TweenThemeWorkStageScrollRect final : public Sorvel::CacheableBehaviour {
public:
    // Jumps to the start point at once.
    void Ready(const Platform::Component* startComponent, const Platform::Component* endComponent);
    // Not awaited.
    void Play();

private:
    Platform::Ref<Platform::ScrollRect> m_scrollRect;
    Platform::Ref<TweenClearEffectSetting> m_setting;
    Platform::Ref<Platform::Component> m_startComponent;
    Platform::Ref<Platform::Component> m_endComponent;

public:
    PLATFORM_FIELDS(TweenThemeWorkStageScrollRect, m_scrollRect, m_setting)
};

// After the first clear of a page's stage 1 to 9: the segment to the next stage draws while the map
// scrolls there, then the next stage is revealed. Taps wait until its balloon has grown in.
class TweenClearEffect final : public Sorvel::CacheableBehaviour {
public:
    // clearedStageButtonIndex: the cleared stage's place on its page, 0 to 8.
    void Ready(int clearedStageButtonIndex);
    Platform::Task<> PlayAsync();

private:
    std::vector<Platform::Ref<ThemeWorkStageButton>> m_themeWorkStageButtons;
    std::vector<Platform::Ref<TweenThemeWorkStageButtonLine>> m_themeWorkStageButtonLines;
    Platform::Ref<TweenThemeWorkStageScrollRect> m_scrollRect;
    Platform::Ref<TweenClearEffectSetting> m_setting;
    Platform::Ref<TweenThemeWorkStageButtonLine> m_stageButtonLine;
    Platform::Ref<ThemeWorkStageButton> m_nextStageButton;

public:
    PLATFORM_FIELDS(TweenClearEffect, m_themeWorkStageButtons, m_themeWorkStageButtonLines, m_scrollRect, m_setting)
};

// After the first clear of a page's tenth stage: the segment to the stamp draws, the full-screen stamp
// waits for the child's tap, then the map's stamp lands.
class TweenClearStampEffect final : public Sorvel::CacheableBehaviour {
public:
    void Ready(int clearedStageButtonIndex);
    Platform::Task<> PlayAsync();

private:
    std::vector<Platform::Ref<ThemeWorkStageButton>> m_themeWorkStageButtons;
    std::vector<Platform::Ref<TweenThemeWorkStageButtonLine>> m_themeWorkStageButtonLines;
    Platform::Ref<ThemeWorkStageStamp> m_stamp;
    Platform::Ref<TweenStampEffect> m_stampEffect;
    Platform::Ref<TweenThemeWorkStageScrollRect> m_scrollRect;
    Platform::Ref<TweenThemeWorkStageStampIn> m_tweenStampIn;
    Platform::Ref<TweenClearEffectSetting> m_setting;
    float m_interval = 0.5f;
    Platform::Ref<TweenThemeWorkStageButtonLine> m_stageButtonLine;

public:
    PLATFORM_FIELDS(TweenClearStampEffect, m_themeWorkStageButtons, m_themeWorkStageButtonLines, m_stamp, m_stampEffect, m_scrollRect,
                    m_tweenStampIn, m_setting, m_interval)
};

}  // namespace MyProject::ThemeWorkStageSelect
