#pragma once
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

// One square of a result panel: shown in the colour when on, hidden when off.
class DrawSquareSingleResultSquare final : public Platform::Component {
public:
    void Setup(const Platform::Color& color, bool isOn);

private:
    Platform::Ref<Platform::UI::Image> m_fill;

public:
    PLATFORM_FIELDS(DrawSquareSingleResultSquare, m_fill)
};

// One grid of squares on a grid of `column` columns centred on the panel.
class DrawSquareSingleResultPanel final : public Platform::Component {
public:
    void Setup(const Platform::Color& color, const std::vector<bool>& datas, int column);
    const std::vector<DrawSquareSingleResultSquare*>& Squares() const { return m_squares; }

private:
    Platform::Ref<DrawSquareSingleResultSquare> m_sampleColorSquareSource;
    float m_layoutPosition = 40.0f;
    std::vector<DrawSquareSingleResultSquare*> m_squares;

public:
    PLATFORM_FIELDS(DrawSquareSingleResultPanel, m_sampleColorSquareSource, m_layoutPosition)
};

// The model and the child's painting side by side (swapped for a left-handed child: the model on the right).
// A mirrored cell keeps the model on the left for every child, its panels m_squareLayoutSpacing x width
// apart, and shows the painting turned half about its vertical axis, as it stood right of the centre line.
class DrawSquareSingleResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    // Left to right as shown.
    const std::vector<DrawSquareSingleResultPanel*>& Panels() const { return m_panels; }
    DrawSquareSingleResultPanel* ModelPanel() const { return m_modelPanel; }
    DrawSquareSingleResultPanel* AnswerPanel() const { return m_answerPanel; }
    const std::vector<float>& Scales() const { return m_scales; }
    PaintStageCheck::Rule Rule() const { return {static_cast<int>(m_scales.size()), m_scaleBy}; }

private:
    Platform::Ref<DrawSquareSingleResultPanel> m_panelSource;
    // By the index m_scaleBy gives; none for NONE.
    std::vector<float> m_scales;
    PaintStageCheck::ScaleBy m_scaleBy = PaintStageCheck::ScaleBy::HEIGHT;
    float m_panelLayoutSpacing = 110.0f;
    bool m_isMirrored = false;
    float m_squareLayoutSpacing = 0.0f;
    std::vector<DrawSquareSingleResultPanel*> m_panels;
    DrawSquareSingleResultPanel* m_modelPanel = nullptr;
    DrawSquareSingleResultPanel* m_answerPanel = nullptr;

public:
    PLATFORM_FIELDS(DrawSquareSingleResultCell1, m_panelSource, m_scales, m_scaleBy, m_panelLayoutSpacing, m_isMirrored, m_squareLayoutSpacing)
};

}  // namespace MyProject
