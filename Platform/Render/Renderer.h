#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Render/Bounds.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/RenderEnums.h"

namespace Platform {

class Camera;
class Material;
class SortingGroup;

// Base of components that draw in the world. While active and enabled they are known to the render
// system, which asks each camera's visible ones for draw items every frame.
class Renderer : public Component {
public:
    ~Renderer() override;

    // The layer is kept by name, so templates name it and it survives the table being set later.
    int sortingLayerID() const;
    // Unknown ids select "Default".
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // Unknown names draw on "Default".
    void SetSortingLayerName(std::string_view name) { m_sortingLayerName = name; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // nullptr: the default sprite material.
    Material* material() const { return m_material.Get(); }
    const std::shared_ptr<Material>& sharedMaterial() const { return m_material.Shared(); }
    void SetMaterial(std::shared_ptr<Material> material);

    // Sprite masks in the camera pass decide where this renderer shows.
    SpriteMaskInteraction maskInteraction() const { return m_maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { m_maskInteraction = interaction; }

    // The nearest active sorting group above (or on) the node; nullptr when none.
    SortingGroup* sortingGroup() const;

    // World-space box around what it draws.
    virtual Bounds bounds() const = 0;
    // Creation order, the last tie-breaker of the draw order.
    uint64_t CreationIndex() const { return m_creationIndex; }

    // Internal (render system): adds this renderer's items for the camera.
    virtual void CollectDraws(const Camera& camera, DrawList& list) = 0;
    // Internal (render system): adds the items of a camera's depth-and-normals texture (the colour the
    // view-space normal, n * 0.5 + 0.5, drawn with Shader::DepthNormals()); flat pictures add none.
    virtual void CollectDepthNormals(const Camera& /*camera*/, DrawList& /*list*/) {}

    // Overrides must call these: they keep the render system's list current.
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

    // Shared with sorting groups, which sort among renderers by the same rule.
    static uint64_t NextCreationIndex();

protected:
    Renderer();
    // An item with this renderer's sort key (sorting layer, order, distance, creation; inside a sorting
    // group the group's key, with this renderer's as the inner key), material and mask stencil.
    DrawItem BaseItem(const Camera& camera) const;

private:
    friend class RenderSystem;
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    AssetRef<Material> m_material;
    SpriteMaskInteraction m_maskInteraction = SpriteMaskInteraction::None;
    uint64_t m_creationIndex;
    int m_registrySlot = -1;
    // Sort levels below the outermost sorting group, pointed to by this frame's items.
    mutable std::vector<SortKey> m_innerKeys;
};

}  // namespace Platform
