#pragma once
#include <optional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

// A short message over the screen for m_duration seconds of real time, on a background sized to it. A
// new message replaces the one showing: the newest always wins.
class Toast final : public Sorvel::CacheableBehaviour {
public:
    // The first time only: hidden.
    void Initialize();
    void Open(const std::string& text);
    bool IsShown() const;
    std::string Text() const;
    float Duration() const { return m_duration; }

protected:
    void Awake() override { Initialize(); }

private:
    Platform::Task<> ShowAsync(std::string text, Platform::CancellationToken cancellationToken);
    void SetShown(bool isShown);

    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<Platform::RectTransform> m_base;
    Platform::Ref<Platform::Text> m_text;
    float m_paddingX = 0;
    float m_paddingY = 0;
    float m_duration = 0;
    bool m_isInitialize = false;
    std::optional<Platform::CancellationTokenSource> m_cancellationTokenSource;

public:
    PLATFORM_FIELDS(Toast, m_canvasGroup, m_base, m_text, m_paddingX, m_paddingY, m_duration)
};

}  // namespace MyProject
