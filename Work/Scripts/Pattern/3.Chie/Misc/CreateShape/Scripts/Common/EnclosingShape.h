#pragma once
#include <span>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject::CreateShape {

// A shape the child's handles make, asked whether it holds a picture's whole outline. The outline is
// given in the handles' coordinates (the screen puts the handles' parent at the world origin).
class IShape {
public:
    virtual ~IShape() = default;
    virtual bool ContainsPoint(glm::vec2 point) const = 0;
    // True when every outline point is inside; an outline with no points is held by any shape.
    bool IsInside(std::span<const glm::vec2> outline) const;
};

// Points on an edge count as inside; a triangle of no area (stacked handles) holds nothing.
class Triangle final : public IShape {
public:
    // Its corners are the list's first three points; fewer than three make a triangle of no area.
    explicit Triangle(std::span<const glm::vec2> vertices);
    bool ContainsPoint(glm::vec2 point) const override;

private:
    glm::vec2 m_a{}, m_b{}, m_c{};
};

// A closed polygon of any length judged by the even-odd rule, so a bow tie holds only its two lobes.
// On an upright edge the strict comparisons put the left and bottom edges inside, the right and top
// edges outside.
class Quadrilateral final : public IShape {
public:
    explicit Quadrilateral(std::span<const glm::vec2> vertices) : m_vertices(vertices.begin(), vertices.end()) {}
    bool ContainsPoint(glm::vec2 point) const override;

private:
    std::vector<glm::vec2> m_vertices;
};

// Where a dragged handle may go: its centre stays on the screen, a handle's size in from each side.
struct ShapeVertexBounds {
    static constexpr glm::vec2 SHAPE_SIZE{0.5f, 0.75f};
    static constexpr glm::vec2 SCREEN_SIZE{16.75f, 8.25f};
    static constexpr glm::vec2 LEFT_BOTTOM = SHAPE_SIZE * 0.5f - SCREEN_SIZE * 0.5f;
    static constexpr glm::vec2 RIGHT_TOP = SCREEN_SIZE * 0.5f - SHAPE_SIZE * 0.5f;

    // The handle's place for a pointer at `pointer` held `grip` away from the handle's centre.
    static glm::vec2 DragTo(glm::vec2 pointer, glm::vec2 grip);
    // Where the stacked handles start: mirrored for a left-handed child so the stack is under that hand.
    static glm::vec2 StartPosition(glm::vec2 rightHanded, bool isLeftHanded) {
        return isLeftHanded ? glm::vec2{-rightHanded.x, rightHanded.y} : rightHanded;
    }
};

}  // namespace MyProject::CreateShape
