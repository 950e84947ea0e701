/*
 * Declares the scroll hint: its timing is fixed in constants, while the scene objects it works on
 * come in through the serialized references.
 */
#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// The looping hand that shows a child a list can be dragged; once stopped it never plays again.
class ScrollTutorial final : public Platform::Component {
public:
    static constexpr float DELAY = 0.5f;
    static constexpr float MOVE_DURATION = 1.0f;
    static constexpr Platform::Ease MOVE_EASE = Platform::Ease::OutSine;
    // Rest at the end point before the next loop; DELAY is the rest at the start point.
    static constexpr float INTERVAL = 0.5f;
    static constexpr float FADE_DURATION = 0.2f;
    static constexpr Platform::Ease FADE_EASE = Platform::Ease::OutSine;

    void Play();
    void Stop();
    // True from the moment Stop is called, while the image may still be fading.
    bool IsStopped() const { return m_isStopped; }

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override {
        // Covers the loop only; the fade begun by Stop is not kept in m_tween and depends on its
        // link.
        if (m_tween.IsActive()) m_tween.Kill();
    }

private:
    void Initialize();

    // Its node is the one that travels; the two points are only read.
    Platform::Ref<Platform::RectTransform> m_anchor;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<Platform::CanvasGroup> m_canvasGroup;
    Platform::Ref<Platform::RectTransform> m_startPoint;
    Platform::Ref<Platform::RectTransform> m_endPoint;
    bool m_isInitialize = false;
    bool m_isStopped = false;
    Platform::Tween m_tween;

public:
    PLATFORM_FIELDS(ScrollTutorial, m_anchor, m_image, m_canvasGroup, m_startPoint, m_endPoint)
};

}  // namespace MyProject
