/*
 * One selectable choice of the turned-grid task, built by a single Setup call that hands over
 * cells, colours and the tap handler. Afterwards its owner reaches the parts through plain
 * pointers.
 */
#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/ShapePanel.h"

namespace MyProject::RotateGrid::RotateGrid1 {

// A tappable answer grid: its grid, a tap area the grid's size and a checkmark inside its bottom-right
// corner. Registered as "RotateGrid1::AnswerButton".
class AnswerButton final : public Sorvel::CacheableBehaviour {
public:
    // A cell value picks its colour by position: 0 is an empty place and k is kind k, so the
    // caller puts a transparent entry first and three kinds need four entries in both lists.
    // column and row size the tap area; the panel receives column and count instead of row.
    void Setup(int column, int row, int count, const std::vector<int>& cells, const std::vector<Platform::Color>& shapeColors,
               const std::vector<Platform::Color>& outlineColors, float layoutSpacing, float scale, bool isRight, int rotateCount,
               float borderSize, float outlineSize, std::function<void()> onClick);

    ShapePanel* Panel() const { return m_shapePanel.Get(); }
    TweenCheckmark* Checkmark() const { return m_tweenCheckmark.Get(); }
    Platform::BoxCollider2D* TapArea() const { return m_boxCollider2D.Get(); }

private:
    Platform::Ref<ShapePanel> m_shapePanel;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    // Distance from the grid's right and bottom edges to the checkmark's position; 0 puts it
    // exactly on the corner.
    float m_checkmarkOffset = 0.0f;

public:
    PLATFORM_FIELDS(AnswerButton, m_shapePanel, m_button, m_boxCollider2D, m_tweenCheckmark, m_checkmarkOffset)
};

}  // namespace MyProject::RotateGrid::RotateGrid1
