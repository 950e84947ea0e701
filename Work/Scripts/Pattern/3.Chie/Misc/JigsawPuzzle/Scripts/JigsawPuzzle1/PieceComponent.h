#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/EventInterfaces.h"

namespace MyProject {
class DropComponent;
}

namespace MyProject::JigsawPuzzle {

// One generated jigsaw piece: follows the finger within m_range, and on release snaps onto the
// nearest slot under it when that slot is its own. Depth is its local z: smaller lies in front.
class PieceComponent final : public Sorvel::CacheableBehaviour,
                             public Platform::IPointerDownHandler,
                             public Platform::IDragHandler,
                             public Platform::IPointerUpHandler {
public:
    static constexpr float kSnapSeconds = 0.5f;

    Platform::MeshRenderer* MeshRenderer() const { return m_meshRenderer.Get(); }
    Platform::MeshFilter* MeshFilter() const { return m_meshFilter.Get(); }
    Platform::PolygonCollider2D* PolygonCollider2D() const { return m_polygonCollider2D.Get(); }
    void SetCanDrag(bool canDrag);
    // The local x stays within +-x, the local y within +-y.
    glm::vec2 Range() const { return m_range; }

    // Input is ignored until this is called.
    void Setup(float sortingOrder, std::function<void()> onPointerDown, std::function<bool(DropComponent*)> onIsCorrect,
               std::function<void(DropComponent*)> onCorrect);
    void SetSortingOrder(float sortingOrder);
    // Eases the piece's local x and y to `to` (its depth kept), as a snap does.
    void EaseTo(glm::vec2 to);

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void OnDestroy() override;

    // The slot under the piece whose centre lies nearest to the piece's, the first of equals; nullptr
    // when none.
    DropComponent* NearestSlot() const;

private:
    void Move(const Platform::PointerEventData& eventData);

    Platform::Ref<Platform::MeshRenderer> m_meshRenderer;
    Platform::Ref<Platform::MeshFilter> m_meshFilter;
    Platform::Ref<Platform::PolygonCollider2D> m_polygonCollider2D;
    glm::vec2 m_range{0.0f};
    std::function<void()> m_onPointerDown;
    std::function<bool(DropComponent*)> m_onIsCorrect;
    std::function<void(DropComponent*)> m_onCorrect;
    Platform::Sequence m_tween;
    bool m_isSetup = false;

public:
    PLATFORM_FIELDS(PieceComponent, m_meshRenderer, m_meshFilter, m_polygonCollider2D, m_range)
};

}  // namespace MyProject::JigsawPuzzle
