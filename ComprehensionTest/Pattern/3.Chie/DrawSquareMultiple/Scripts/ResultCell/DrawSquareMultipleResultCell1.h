#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/UI/Image.h"

namespace MyProject {

// One square of a result panel, filled in its colour.
class DrawSquareMultipleResultSquare final : public Platform::Component {
public:
    void Setup(const Platform::Color& color);
    Platform::Color Color() const;

private:
    Platform::Ref<Platform::UI::Image> m_fill;

public:
    PLATFORM_FIELDS(DrawSquareMultipleResultSquare, m_fill)
};

// One grid on a grid of `column` columns centred on the panel, square i in the colour of index datas[i].
class DrawSquareMultipleResultPanel final : public Platform::Component {
public:
    void Setup(const std::vector<Platform::Color>& colors, const std::vector<int>& datas, int column);
    const std::vector<DrawSquareMultipleResultSquare*>& Squares() const { return m_squares; }

private:
    Platform::Ref<DrawSquareMultipleResultSquare> m_sampleColorSquareSource;
    float m_layoutPosition = 26.0f;
    std::vector<DrawSquareMultipleResultSquare*> m_squares;

public:
    PLATFORM_FIELDS(DrawSquareMultipleResultPanel, m_sampleColorSquareSource, m_layoutPosition)
};

// The model and the child's painting side by side, unturned (swapped for a left-handed child: the model on the right).
class DrawSquareMultipleResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    // Left to right as shown.
    const std::vector<DrawSquareMultipleResultPanel*>& Panels() const { return m_panels; }
    DrawSquareMultipleResultPanel* ModelPanel() const { return m_modelPanel; }
    DrawSquareMultipleResultPanel* AnswerPanel() const { return m_answerPanel; }
    const std::vector<float>& Scales() const { return m_scales; }

private:
    Platform::Ref<DrawSquareMultipleResultPanel> m_panelSource;
    // By max(width, height) - 2.
    std::vector<float> m_scales;
    float m_panelLayoutSpacing = 110.0f;
    std::vector<DrawSquareMultipleResultPanel*> m_panels;
    DrawSquareMultipleResultPanel* m_modelPanel = nullptr;
    DrawSquareMultipleResultPanel* m_answerPanel = nullptr;

public:
    PLATFORM_FIELDS(DrawSquareMultipleResultCell1, m_panelSource, m_scales, m_panelLayoutSpacing)
};

}  // namespace MyProject
