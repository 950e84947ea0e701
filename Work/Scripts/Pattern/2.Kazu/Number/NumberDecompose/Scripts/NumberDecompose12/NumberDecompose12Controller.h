#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeSignVoices.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberDecompose::NumberDecompose12 {

// The two cards of the gap: the missing part and one beside it, never 0 and never 10 or more; a
// total of 2 always offers 1 and 2.
std::vector<int> CardNumbers(int totalNumber, int missingNumber);

// The total and its first part shown; the card of the missing part is dragged into the gap, then
// the whole split is read out in the child's reading order.
class NumberDecompose12Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct AnswerContext {
        int totalNumber = 0;
        int leftNumber = 0;
        int rightNumber = 0;
        bool isLeftHanded = false;
        IWorkMixScene* workMixScene = nullptr;
        NumberDecomposeReplay::SignVoices voices;
        std::vector<DraggableNumberCard*> cards;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, DraggableNumberCard* card);

    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<NumberDotLayout> m_totalNumberDotLayout;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<NumberDotLayout> m_leftNumberDotLayout;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    glm::vec2 m_numberButtonLayoutSpacings{4.0f, 4.0f};
    PLATFORM_FIELDS(NumberDecompose12Controller, m_dropComponent, m_totalNumberText, m_totalNumberDotLayout, m_leftNumberText, m_leftNumberDotLayout,
                    m_equalText, m_andText, m_numberCardSource, m_dragTutorial, m_numberButtonLayoutSpacings)
};

}  // namespace MyProject::NumberDecompose::NumberDecompose12
