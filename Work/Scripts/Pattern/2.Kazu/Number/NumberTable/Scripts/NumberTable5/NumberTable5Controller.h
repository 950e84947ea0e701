#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/NumberTable1Base.h"

namespace MyProject::NumberTable::NumberTable5 {

// The column headings wait in boxes: the child compares each column's counts with the shapes and drags
// each colour's name onto its column. A heading shows once its card is placed.
class NumberTable5Controller final : public NumberTable1Base {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableTextCard> m_textCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_textCardLayoutSpacing = 2.25f;

private:
    Platform::Task<> AnswerAsync(int cardIndex, DraggableTextCard* card, int dropIndex);

    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS_BASE(NumberTable5Controller, NumberTable1Base, m_dropComponentSource, m_textCardSource, m_dragTutorial, m_textCardLayoutSpacing)
};

}  // namespace MyProject::NumberTable::NumberTable5
