#pragma once
#include <functional>
#include <optional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/Disposable/DisposableAction.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/RectTransform.h"

namespace Platform {
class Camera;
}

namespace Sorvel {

// Follows one finger and reports once per frame that it started, moved or ended, at its screen
// position; a validation (usually the work area) decides which touches count.
class SingleTouchEvent final : public Platform::Component {
public:
    enum class State { NONE = 0, STARTED = 1, MOVED = 2, ENDED = 3 };
    using TouchEvent = std::function<void(glm::vec2 screenPoint)>;
    using ValidationDelegate = std::function<bool(glm::vec2 screenPoint)>;

    IDisposableAction<glm::vec2>& OnStartedAction() { return m_onStartedAction; }
    IDisposableAction<glm::vec2>& OnMovedAction() { return m_onMovedAction; }
    IDisposableAction<glm::vec2>& OnEndedAction() { return m_onEndedAction; }

    Platform::Event<glm::vec2>& OnStarted() { return m_onStarted; }
    Platform::Event<glm::vec2>& OnMoved() { return m_onMoved; }
    Platform::Event<glm::vec2>& OnEnded() { return m_onEnded; }

    // Reported on the frame the followed finger stops counting.
    State DefaultState() const { return m_defaultState; }
    void SetDefaultState(State state) { m_defaultState = state; }

    // Touches count only inside getWorkArea's rectangle (centre and size in world units, asked anew
    // at every test), seen through workCamera. A missing camera or function keeps the earlier rule.
    void SetData(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea);

    void Update() override;
    void OnDestroy() override;

private:
    bool IsValid(glm::vec2 screenPoint) const { return !m_onValidation || m_onValidation(screenPoint); }
    void Report(State state, glm::vec2 screenPoint);

    DisposableAction<glm::vec2> m_onStartedAction;
    DisposableAction<glm::vec2> m_onMovedAction;
    DisposableAction<glm::vec2> m_onEndedAction;
    ValidationDelegate m_onValidation;
    // The followed finger; the mouse has a negative id, so none is empty rather than -1.
    std::optional<int> m_fingerId;
    State m_defaultState = State::NONE;
    Platform::Event<glm::vec2> m_onStarted;
    Platform::Event<glm::vec2> m_onMoved;
    Platform::Event<glm::vec2> m_onEnded;
};

}  // namespace Sorvel
