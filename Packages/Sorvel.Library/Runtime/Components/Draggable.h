#pragma once
#include <optional>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/EventInterfaces.h"

namespace Sorvel {

// Base of the overlays' drag handles: a drag moves the rectangle by the pointer's movement since the
// last event (x and y; z stays).
class Draggable : public Platform::Component, public Platform::IDragHandler {
public:
    void OnDrag(Platform::PointerEventData& eventData) override;

    Platform::RectTransform* Target() const { return m_rectTransform.Get(); }
    void SetTarget(Platform::RectTransform* rect) { m_rectTransform = rect; }

protected:
    // After each move, with the rectangle's new world position.
    virtual void Moved(const glm::vec3& /*position*/) {}

    Platform::Ref<Platform::RectTransform> m_rectTransform;
};

// A drag handle whose overlays share one place: every overlay of its kind (Kind) starts where a
// developer last dragged one of them in this run (a new engine, a new run, starts with none).
class RememberingDraggable : public Draggable {
protected:
    void Start() override;
    void Moved(const glm::vec3& position) override;
    // The place shared by the overlays of this kind.
    virtual Platform::EngineLocal<std::optional<glm::vec3>>& SavedPosition() const = 0;
};

template <class Kind>
class SharedPlaceDraggable : public RememberingDraggable {
public:
    static const std::optional<glm::vec3>& SavedPlace() { return s_position.Get(); }

protected:
    Platform::EngineLocal<std::optional<glm::vec3>>& SavedPosition() const override { return s_position; }

private:
    static inline Platform::EngineLocal<std::optional<glm::vec3>> s_position;
};

}  // namespace Sorvel
