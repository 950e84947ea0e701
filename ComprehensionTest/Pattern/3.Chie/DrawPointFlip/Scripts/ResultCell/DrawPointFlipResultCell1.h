#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointResultArea.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The model and the child's lines side by side as the question showed them: the right-hand drawing
// mirrored, the model on the right for a left-handed child.
class DrawPointFlipResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const DrawPointResultPair& Pair() const { return m_pair; }

private:
    Platform::Ref<DrawPointResultArea> m_areaSource;
    float m_scale = 1.0f;
    // The distance of the two drawings by grid width 1, 2, 3; the level check refuses wider grids.
    std::vector<float> m_areaLayoutSpacings{0.0f, 194.0f, 260.0f};
    DrawPointResultPair m_pair;

public:
    PLATFORM_FIELDS(DrawPointFlipResultCell1, m_areaSource, m_scale, m_areaLayoutSpacings)
};

}  // namespace MyProject
