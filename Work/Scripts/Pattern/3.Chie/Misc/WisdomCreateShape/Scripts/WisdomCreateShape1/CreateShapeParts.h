#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"

namespace MyProject {
class WorkWisdomCreateShape1PatternMaster;
}

// The pieces of the two-piece shape screen. Their short names are other screens' too, so each is registered
// with the work's prefix (WisdomCreateShape1Shape, ...).
namespace MyProject::WisdomCreateShape1 {

using ShapeData = WisdomFallShape1::ShapeData;

// The centred grid of a shape's cells: column c, row r (from the top) at s (c - (w - 1) / 2), s ((h - 1) / 2 - r).
std::vector<glm::vec2> GridPositions(int width, int height, float spacing);

// A grid of squares, one for each non-zero cell.
class Shape final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const ShapeData& shapeData, Platform::Color color, float layoutSpacing);
    // The middle of the box of the cells holding `number`, over the grid's positions.
    glm::vec2 GetCenterPosition(int number, const std::vector<glm::vec2>& allLayoutPositions) const;
    void PlayFadeOut();
    glm::vec2 RightBottomLocalPosition() const { return m_rightBottom; }
    const std::vector<Platform::SpriteRenderer*>& Squares() const { return m_squares; }

    Platform::Ref<Platform::SpriteRenderer> m_shapeSpriteSource;
    PLATFORM_FIELDS(Shape, m_shapeSpriteSource)

private:
    std::vector<Platform::SpriteRenderer*> m_squares;
    std::vector<int> m_cells;
    int m_width = 0;
    glm::vec2 m_rightBottom{0.0f};
};

// A piece offered as a button.
class ShapeButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const ShapeData& shapeData, Platform::Color color, float layoutSpacing, std::function<void()> onClick);
    Platform::Task<> PlayScaleAsync(float duration);
    void PlayFadeOutShape() { m_shape->PlayFadeOut(); }
    void PlayFadeOutCheckMark();

    Platform::Ref<Platform::Node> m_scaleBase;
    Platform::Ref<Shape> m_shape;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::BoxCollider2D> m_collider;
    Platform::Ref<Platform::Node> m_checkmark;
    float m_checkMarkOffset = 0.4f;
    PLATFORM_FIELDS(ShapeButton, m_scaleBase, m_shape, m_button, m_collider, m_checkmark, m_checkMarkOffset)
};

// What keeps a pattern row from being played ("" when nothing): each right piece must be the box of the
// sample's cells of its number, the wrong piece neither, and the sample no wider than the screen's scales.
std::string PatternFault(const WorkWisdomCreateShape1PatternMaster& pattern, int scaleCount);
// Refuses, naming the table and the pattern, a row that cannot be played.
void CheckPatterns(const std::string& patternsPath, std::span<const WorkWisdomCreateShape1PatternMaster> patterns, int scaleCount);

}  // namespace MyProject::WisdomCreateShape1
