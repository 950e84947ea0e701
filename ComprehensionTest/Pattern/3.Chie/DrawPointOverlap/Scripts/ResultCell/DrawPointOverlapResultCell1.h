#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointResultArea.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The overlapped shape (both models' lines) and the child's lines side by side (the model on the right
// for a left-handed child).
class DrawPointOverlapResultCell1 final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const DrawPointResultPair& Pair() const { return m_pair; }

private:
    Platform::Ref<DrawPointResultArea> m_areaSource;
    float m_scale = 1.0f;
    float m_areaLayoutSpacing = 110.0f;
    DrawPointResultPair m_pair;

public:
    PLATFORM_FIELDS(DrawPointOverlapResultCell1, m_areaSource, m_scale, m_areaLayoutSpacing)
};

}  // namespace MyProject
