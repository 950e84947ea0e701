#pragma once
#include <cstdint>
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Render/Color32.h"

namespace Platform {

class Texture;
class Material;

// Vertices reach the renderer in world space, so items of many nodes share one draw call.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    Color32 color{255, 255, 255, 255};
};

enum class CompareFunction : uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp : uint8_t { Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap, DecrementWrap };

// One level of the draw order: lower layers and orders first, then farther, then older.
struct SortKey {
    int layerValue = 0;
    int order = 0;
    float distance = 0;
    uint64_t sequence = 0;
};

// Stencil test and update of one draw item (masks write a reference value, masked content compares it).
struct StencilState {
    bool enabled = false;
    uint8_t ref = 0;
    uint8_t readMask = 0xFF;
    uint8_t writeMask = 0xFF;
    CompareFunction compare = CompareFunction::Always;
    StencilOp pass = StencilOp::Keep;
    StencilOp fail = StencilOp::Keep;
    StencilOp depthFail = StencilOp::Keep;
    friend bool operator==(const StencilState&, const StencilState&) = default;
};

namespace ColorWriteMask {
constexpr uint8_t None = 0, Red = 1, Green = 2, Blue = 4, Alpha = 8, All = 15;
}

// A pixel rectangle on the render target, origin bottom-left.
struct ScissorRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScissorRect&, const ScissorRect&) = default;
};

// One thing to draw: sort key, render state and its triangles inside the list's arrays.
// Producers (sprites, meshes, canvases, text) fill the key and state; the list fills the ranges.
struct DrawItem {
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    float distance = 0;      // along the camera's view axis; farther draws first
    uint64_t sequence = 0;   // creation order; settles the remaining ties
    // In a sorting group the key above is the outermost group's; these are the keys below it (nested
    // groups, then the item's own), owned by the producer until the frame is drawn.
    const SortKey* innerKeys = nullptr;
    uint32_t innerKeyCount = 0;

    Texture* texture = nullptr;     // nullptr: plain white
    Material* material = nullptr;   // nullptr: the default sprite material
    StencilState stencil;
    bool depthTest = false;
    bool depthWrite = false;
    uint8_t colorMask = ColorWriteMask::All;
    bool scissorEnabled = false;
    ScissorRect scissor;

    const void* owner = nullptr;    // who made the item, for producers and tests

    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;

    // Items that may share one draw call.
    bool SameState(const DrawItem& o) const {
        return texture == o.texture && material == o.material && stencil == o.stencil && depthTest == o.depthTest &&
               depthWrite == o.depthWrite && colorMask == o.colorMask && scissorEnabled == o.scissorEnabled &&
               (!scissorEnabled || scissor == o.scissor);
    }
};

// The items of one camera pass, with their vertices and triangle indices.
class DrawList {
public:
    void Clear();
    // Copies vertices and triangles (indices count from the first of these vertices).
    DrawItem& Add(const DrawItem& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    // Corners bottom-left, top-left, top-right, bottom-right.
    DrawItem& AddQuad(const DrawItem& state, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], Color32 color);

    const std::vector<DrawItem>& Items() const { return m_items; }
    std::vector<DrawItem>& Items() { return m_items; }
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    bool Empty() const { return m_items.empty(); }

    // Draw order as indices into Items(): sorting layer, sorting order, distance (far first), sequence;
    // then, inside one sorting group, the same again by the inner key.
    void Sort(std::vector<uint32_t>& order) const;

private:
    std::vector<DrawItem> m_items;
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace Platform
