#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/DraggableArrow/DraggableArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractArrowLine.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan3 {

// The number R smaller than L on a line labelled from the row's step (1, or 10 for the round tens): the
// child slides an arrow from L and lets go at the answer (NumberSubtractArrowLine).
class NumberSubtractLessThan3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberLineAddition1> m_numberLine;
    Platform::Ref<DraggableArrow> m_draggableArrow;
    Platform::Ref<DragTutorial> m_dragTutorial;
    PLATFORM_FIELDS(NumberSubtractLessThan3Controller, m_numberLine, m_draggableArrow, m_dragTutorial)

    std::shared_ptr<NumberSubtractArrowLine::Drag> m_drag;
};

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan3
