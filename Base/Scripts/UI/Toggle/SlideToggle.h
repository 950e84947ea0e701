#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// The app's on/off switch: the knob slides left (off) or right (on) while the background fades
// between two colours. A tap flips it; a scroll that passes over it does not.
class SlideToggle final : public Sorvel::CacheableBehaviour, public Platform::IPointerClickHandler {
public:
    bool Value() const { return m_value; }
    // Moves nothing.
    void SetValue(bool value) { m_value = value; }
    // Read and write: run after a tap has flipped Value.
    std::function<void()>& OnChange() { return m_onChange; }

    Platform::Color BackgroundColor() const { return m_value ? m_backgroundColorOn : m_backgroundColorOff; }
    float AnchorPositionX() const { return m_value ? m_distance : -m_distance; }
    float Distance() const { return m_distance; }

    void Initialize();
    // Shows the value at once.
    void Setup(bool value);
    void SetupAndPlay(bool value);
    void SetupAndPlay(bool value, bool isPlay);
    void Play();

    void OnPointerClick(Platform::PointerEventData& eventData) override;

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override;

private:
    void KillTween();

    Platform::Ref<Platform::UI::Image> m_backgroundImage;
    Platform::Ref<Platform::RectTransform> m_handle;
    Platform::Color m_backgroundColorOff = Platform::Color(0.78f, 0.78f, 0.78f, 1.0f);
    Platform::Color m_backgroundColorOn = Platform::Color(0.45f, 0.8f, 0.35f, 1.0f);
    float m_fadeDuration = 0.36f;
    float m_moveDuration = 0.18f;
    bool m_isInitialized = false;
    float m_distance = 0.0f;
    Platform::Tween m_tween;
    bool m_hasTween = false;
    bool m_value = false;
    std::function<void()> m_onChange;

public:
    PLATFORM_FIELDS(SlideToggle, m_backgroundImage, m_handle, m_backgroundColorOff, m_backgroundColorOn, m_fadeDuration, m_moveDuration)
};

}  // namespace MyProject
