#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class CanvasGroup;
class TextBase;
}  // namespace Platform

namespace MyProject {

struct UITweenNumberTextSetting {
    float m_moveEndValue = 1.0f;
    float m_moveDuration = 0.15f;
    Platform::Ease m_moveEase = Platform::Ease::OutSine;
    float m_fadeEndValue = 1.0f;
    float m_fadeDuration = 0.2f;
    Platform::Ease m_fadeEase = Platform::Ease::OutQuad;
    float MoveEndValue() const { return m_moveEndValue; }
    float MoveDuration() const { return m_moveDuration; }
    Platform::Ease MoveEase() const { return m_moveEase; }
    float FadeEndValue() const { return m_fadeEndValue; }
    float FadeDuration() const { return m_fadeDuration; }
    Platform::Ease FadeEase() const { return m_fadeEase; }
    PLATFORM_RECORD(UITweenNumberTextSetting, m_moveEndValue, m_moveDuration, m_moveEase, m_fadeEndValue, m_fadeDuration, m_fadeEase)
};

// How a row of labels counts: label i shows Unit x (i + 1).
class UITweenNumberTextData final {
public:
    UITweenNumberTextData(int unit, bool isSkipVoice, bool isFast) : m_unit(unit), m_isSkipVoice(isSkipVoice), m_isFast(isFast) {}
    int Unit() const { return m_unit; }
    bool IsSkipVoice() const { return m_isSkipVoice; }
    bool IsFast() const { return m_isFast; }

private:
    int m_unit;
    bool m_isSkipVoice;
    bool m_isFast;
};

// A small counting label that pops up with a hop and a fade; hidden until its first pop-up.
// Its node carries a canvas group and a text.
class UITweenNumberText final : public Sorvel::CacheableBehaviour {
public:
    void Awake() override { Initialize(); }
    void Initialize();
    void Ready();
    // Ends when the pop-up has ended; cancelled when the label is destroyed first.
    Platform::Task<> PlayAsync(int number);

    UITweenNumberTextSetting& Setting() { return m_setting; }

private:
    UITweenNumberTextSetting m_setting;
    Sorvel::GetComponentCache<Platform::CanvasGroup> m_canvasGroupCache;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
    bool m_isInitialized = false;
    PLATFORM_FIELDS(UITweenNumberText, m_setting)
};

namespace UITweenNumberTextExtensionMethods {
void Ready(const std::vector<UITweenNumberText*>& labels);
// One label every 0.125 s (0.09375 s when fast) with a sound, then the spoken count unless skipped.
// Ends after the last wait; the last pop-up is still running then.
Platform::Task<> PlayAsync(std::vector<UITweenNumberText*> labels, UITweenNumberTextData data);
void ReadyUITweenNumberText(const std::vector<const Platform::Component*>& components);
Platform::Task<> PlayUITweenNumberTextAsync(const std::vector<const Platform::Component*>& components, UITweenNumberTextData data);
}  // namespace UITweenNumberTextExtensionMethods

}  // namespace MyProject
