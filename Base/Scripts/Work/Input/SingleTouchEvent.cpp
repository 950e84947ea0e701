/*
 * Follows one finger at a time and reports its start, movement and end to listeners in screen
 * points. Each Update picks a finger if none is followed, maps its touch phase to a state and
 * fires the two events of that state. The check installed by SetData limits touches to the work
 * area; a finger that leaves it is dropped and the default state is reported instead.
 */
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"

#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CameraExtensionMethods.h"
#include "Platform/App/Input.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(SingleTouchEvent, SingleTouchEvent);

namespace {

SingleTouchEvent::State StateOf(Platform::TouchPhase phase) {
    using P = Platform::TouchPhase;
    // A resting finger counts as moved, and a cancelled touch ends like a lifted one, so listeners
    // see an end in both cases.
    switch (phase) {
        case P::Began: return SingleTouchEvent::State::STARTED;
        case P::Moved:
        case P::Stationary: return SingleTouchEvent::State::MOVED;
        case P::Ended:
        case P::Canceled: return SingleTouchEvent::State::ENDED;
    }
    throw Platform::ArgumentOutOfRangeException("SingleTouchEvent: touch phase " + std::to_string(static_cast<int>(phase)));
}

}  // namespace

void SingleTouchEvent::SetData(Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea) {
    // Without a camera or an area function the check already in place stays as it is.
    if (Platform::IsNull(workCamera) || !getWorkArea) return;
    m_onValidation = [camera = Platform::Ref<Platform::Camera>(workCamera), getWorkArea = std::move(getWorkArea)](glm::vec2 screenPoint) {
        // A work camera gone with its scene leaves no area to touch.
        const Platform::Camera* c = camera.Get();
        if (!c) return false;
        const glm::vec2 world = CameraExtensionMethods::ScreenToWorldPoint2D(c, {screenPoint, 0.0f});
        // Asked for on each check, so a work area that moves or changes size is followed. Its x
        // and y are taken as the centre: with x 0 and width 10 the left edge is -5, so -5 is
        // inside and 5 is outside.
        const Platform::Rect area = getWorkArea();
        const float left = area.x - area.width / 2;
        const float bottom = area.y - area.height / 2;
        // Half-open, so a touch on the line between two areas belongs to one of them only.
        return left <= world.x && world.x < left + area.width && bottom <= world.y && world.y < bottom + area.height;
    };
}

void SingleTouchEvent::Update() {
    const std::vector<Platform::Touch>& touches = Platform::Input::touches();
    if (touches.empty()) {
        m_fingerId.reset();
        return;
    }
    if (!m_fingerId) {
        // The loop runs on after a match, so of several valid touches the last in the list is
        // followed. The phase is not looked at: a finger sliding in from outside is picked up as
        // well, and its first report can be MOVED.
        for (const Platform::Touch& touch : touches) {
            if (IsValid(touch.position)) m_fingerId = touch.fingerId;
        }
    }
    for (const Platform::Touch& touch : touches) {
        if (touch.fingerId != m_fingerId) continue;
        if (IsValid(touch.position)) {
            Report(StateOf(touch.phase), touch.position);
        } else {
            // The finger is given up, but a later Update can pick it up again if it comes back
            // into the area. Listeners get the origin, not the point outside.
            m_fingerId.reset();
            Report(m_defaultState, glm::vec2(0.0f));
        }
        return;
    }
    // The followed finger has lifted while others stay down: it is kept until every finger is up.
}

void SingleTouchEvent::Report(State state, glm::vec2 screenPoint) {
    switch (state) {
        // With NONE as the default state, a finger leaving the area is dropped without any event.
        case State::NONE: return;
        case State::STARTED:
            m_onStarted.Invoke(screenPoint);
            m_onStartedAction.Invoke(screenPoint);
            return;
        case State::MOVED:
            m_onMoved.Invoke(screenPoint);
            m_onMovedAction.Invoke(screenPoint);
            return;
        case State::ENDED:
            m_onEnded.Invoke(screenPoint);
            m_onEndedAction.Invoke(screenPoint);
            return;
    }
    throw Platform::ArgumentOutOfRangeException("SingleTouchEvent: state " + std::to_string(static_cast<int>(state)));
}

void SingleTouchEvent::OnDestroy() {
    m_onStarted.Clear();
    m_onMoved.Clear();
    m_onEnded.Clear();
}

}  // namespace Sorvel
