#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DraggableArrow/DraggableArrow.h"

namespace MyProject::NumberLine::NumberLine2 {

// The line showing its ends and middle; the title names a hidden number and the child slides the
// arrow under the line to its place. A release on another place is neither judged nor a miss.
class NumberLine2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context);

    Platform::Ref<Platform::TextMesh> m_numberTextSource;
    Platform::Ref<Platform::SpriteRenderer> m_numberLineSource;
    Platform::Ref<Platform::SpriteRenderer> m_underline;
    Platform::Ref<DraggableArrow> m_draggableArrow;
    float m_layoutSpacing = 1.875f;
    float m_underlineSizeOffset = 0.125f;
    PLATFORM_FIELDS(NumberLine2Controller, m_numberTextSource, m_numberLineSource, m_underline, m_draggableArrow, m_layoutSpacing, m_underlineSizeOffset)

    // The arrow's callbacks reach the screen only while the controller holds it.
    std::shared_ptr<Context> m_context;
};

}  // namespace MyProject::NumberLine::NumberLine2
