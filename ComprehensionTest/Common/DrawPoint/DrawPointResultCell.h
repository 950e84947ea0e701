#pragma once
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointResultArea.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The result cell of every dot test: what the question showed (the model, or the overlapped shape) and the
// child's lines side by side, m_scale / Width apart dot to dot, the model on the right for a left-handed
// child. The template says how far apart the drawings stand (one spacing for any grid, or one per grid
// width from 1) and whether the right-hand drawing is mirrored as the mirror question showed it. A result
// of another test fails the cast; a grid wider than the spacing table, ArgumentOutOfRangeException.
class DrawPointResultCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) override;
    const DrawPointResultPair& Pair() const { return m_pair; }
    // The spacing for a grid this many columns wide.
    float Spacing(int width) const;
    // How many columns the spacing table reaches; 0 for any width.
    int MaxWidth() const { return m_areaLayoutSpacings.size() > 1 ? static_cast<int>(m_areaLayoutSpacings.size()) : 0; }

private:
    Platform::Ref<DrawPointResultArea> m_areaSource;
    float m_scale = 1.0f;
    std::vector<float> m_areaLayoutSpacings{110.0f};
    bool m_isMirrored = false;
    DrawPointResultPair m_pair;

public:
    PLATFORM_FIELDS(DrawPointResultCell, m_areaSource, m_scale, m_areaLayoutSpacings, m_isMirrored)
};

}  // namespace MyProject
