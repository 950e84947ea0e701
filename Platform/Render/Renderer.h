#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include "Platform/Core/Component.h"
#include "Platform/Render/Bounds.h"
#include "Platform/Render/DrawList.h"

namespace Platform {

class Camera;
class Material;

// Base of components that draw in the world. While active and enabled they are known to the render
// system, which asks each camera's visible ones for draw items every frame.
class Renderer : public Component {
public:
    ~Renderer() override;

    int sortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int id) { m_sortingLayerID = id; }
    std::string sortingLayerName() const;
    // Unknown names select "Default".
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // nullptr: the default sprite material.
    Material* material() const { return m_material.get(); }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    // World-space box around what it draws.
    virtual Bounds bounds() const = 0;
    // Creation order, the last tie-breaker of the draw order.
    uint64_t CreationIndex() const { return m_creationIndex; }

    // Internal (render system): adds this renderer's items for the camera.
    virtual void CollectDraws(const Camera& camera, DrawList& list) = 0;

    // Overrides must call these: they keep the render system's list current.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer();
    // An item with this renderer's sort key (sorting layer, order, distance, creation) and material.
    DrawItem BaseItem(const Camera& camera) const;

private:
    friend class RenderSystem;
    int m_sortingLayerID = 0;
    int m_sortingOrder = 0;
    std::shared_ptr<Material> m_material;
    uint64_t m_creationIndex;
    int m_registrySlot = -1;
};

}  // namespace Platform
