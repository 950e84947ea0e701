#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/EventInterfaces.h"

// The pieces of a stage button that the way into a stage's work plays.
namespace MyProject::ThemeWorkStageSelect {

// The tapped stage's balloon drops: it swells from nothing and falls behind the button.
class TweenWorkTransitionBalloon final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> PlayAsync();

private:
    float m_duration = 0.5f;
    // Keys (time, value) of the swell over the duration; none gives an OutBack swell.
    std::vector<glm::vec2> m_animationCurve;

public:
    PLATFORM_FIELDS(TweenWorkTransitionBalloon, m_duration, m_animationCurve)
};

// A pressed stage glides towards its offset and back when let go or left, so the finger feels the press.
class TweenWorkTransitionButton final : public Sorvel::CacheableBehaviour,
                                        public Platform::IPointerDownHandler,
                                        public Platform::IPointerUpHandler,
                                        public Platform::IPointerExitHandler {
public:
    bool IsDown() const { return m_isDown; }
    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnPointerExit(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    glm::vec2 m_offset{0.0f, -8.0f};
    float m_smoothTime = 0.05f;
    bool m_isDown = false;
    glm::vec2 m_currentVelocity{0.0f};

public:
    PLATFORM_FIELDS(TweenWorkTransitionButton, m_offset, m_smoothTime)
};

}  // namespace MyProject::ThemeWorkStageSelect
