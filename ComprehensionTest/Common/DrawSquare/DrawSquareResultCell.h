#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// One square of a result panel: filled in its colour, or empty (its fill hidden) without one.
class DrawSquareResultSquare final : public Platform::Component {
public:
    void Setup(const std::optional<Platform::Color>& color);
    bool IsFilled() const;
    Platform::Color Color() const;

private:
    Platform::Ref<Platform::UI::Image> m_fill;

public:
    PLATFORM_FIELDS(DrawSquareResultSquare, m_fill)
};

// One grid on a grid of `column` columns centred on the panel, square i in the colour of index datas[i].
class DrawSquareResultPanel final : public Platform::Component {
public:
    void Setup(const std::vector<std::optional<Platform::Color>>& colors, const std::vector<int>& datas, int column);
    const std::vector<DrawSquareResultSquare*>& Squares() const { return m_squares; }

private:
    Platform::Ref<DrawSquareResultSquare> m_sampleColorSquareSource;
    float m_layoutPosition = 40.0f;
    std::vector<DrawSquareResultSquare*> m_squares;

public:
    PLATFORM_FIELDS(DrawSquareResultPanel, m_sampleColorSquareSource, m_layoutPosition)
};

// The square-painting tests' cell: the model and the child's painting side by side (swapped for a
// left-handed child: the model on the right), both scaled by the template's table. A mirrored cell keeps the
// model on the left for every child, its panels m_squareLayoutSpacing x width apart, and shows the painting
// turned half about its vertical axis, as it stood right of the centre line.
class DrawSquareResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    // Left to right as shown.
    const std::vector<DrawSquareResultPanel*>& Panels() const { return m_panels; }
    DrawSquareResultPanel* ModelPanel() const { return m_modelPanel; }
    DrawSquareResultPanel* AnswerPanel() const { return m_answerPanel; }
    const std::vector<float>& Scales() const { return m_scales; }
    PaintStageCheck::Rule Rule() const { return {static_cast<int>(m_scales.size()), m_scaleBy}; }

private:
    Platform::Ref<DrawSquareResultPanel> m_panelSource;
    // By the index m_scaleBy gives; none for NONE.
    std::vector<float> m_scales;
    PaintStageCheck::ScaleBy m_scaleBy = PaintStageCheck::ScaleBy::HEIGHT;
    float m_panelLayoutSpacing = 110.0f;
    bool m_isMirrored = false;
    float m_squareLayoutSpacing = 0.0f;
    std::vector<DrawSquareResultPanel*> m_panels;
    DrawSquareResultPanel* m_modelPanel = nullptr;
    DrawSquareResultPanel* m_answerPanel = nullptr;

public:
    PLATFORM_FIELDS(DrawSquareResultCell, m_panelSource, m_scales, m_scaleBy, m_panelLayoutSpacing, m_isMirrored, m_squareLayoutSpacing)
};

}  // namespace MyProject
