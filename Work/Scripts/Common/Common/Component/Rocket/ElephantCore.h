#pragma once
#include <functional>
#include <optional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::MoveRocket {

// The part of the rocket work's elephant that follows the finger inside the work area, facing the
// way it moves.
class ElephantCore final : public Sorvel::CacheableBehaviour, public Platform::IDragHandler {
public:
    // Shorter steps keep the facing, so the elephant does not flicker while it settles.
    static constexpr float TURN_MIN_STEP = 0.01f;

    // Faces left when the next place lies to the left.
    void Setup(IWorkMixScene* workMixScene, glm::vec2 currentPosition, glm::vec2 nextPosition);

    // New drags are ignored; the elephant still walks to the last finger place.
    bool IsCleared = false;
    // The elephant stays where it is.
    bool IsEnded = false;
    // After every counted drag.
    std::function<void()> OnDragAction;

    std::optional<glm::vec2> LastTarget() const { return m_lastTarget; }
    bool IsFacingLeft() const;

    void OnDrag(Platform::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void Face(bool left);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    IWorkMixScene* m_workMixScene = nullptr;
    glm::vec2 m_currentVelocity{0.0f};
    std::optional<glm::vec2> m_lastTarget;
    PLATFORM_FIELDS(ElephantCore, m_spriteRenderer)
};

}  // namespace MyProject::MoveRocket
