#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridProblem.h"
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberGrid::NumberGridCore4 {

// The grid table (Common/NumberGrid/NumberGridTable) with one or more cells hidden under drop boxes: the child drags number
// cards into them. A wrong drop is a miss the card reports; a filled box takes no other card.
class NumberGridCore4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The task drawn by the picker of the row's sign (NumberGrid::Pick); the title is the row's.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const GridProblem& problem, int maxNumber);

    // The wrong card numbers: 1 to maxNumber, none hidden, within the smallest hidden value - 2 and
    // the largest + 2.
    static std::vector<int> WrongCandidates(const std::vector<int>& hideNumbers, int maxNumber);

    const std::vector<DraggableNumberCard*>& NumberCards() const { return m_numberCards; }
    const std::vector<DropComponent*>& HidePanels() const { return m_hidePanels; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card);

    Platform::Ref<Platform::SpriteRenderer> m_squareSource;
    Platform::Ref<Platform::TextMesh> m_signText;
    Platform::Ref<Platform::TextMesh> m_equalText;
    Platform::Ref<ClickableCharacterText> m_numberTextSource;
    Platform::Ref<DropComponent> m_hideNumberPanelSource;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_numberTextLayoutSpacing = 1.9375f;
    float m_numberCardLayoutSpacing = 2.2f;
    Platform::Color m_plusSquareColor{1, 1, 1, 1};
    Platform::Color m_horizontalSquareColor{1, 1, 1, 1};
    Platform::Color m_verticalSquareColor{1, 1, 1, 1};
    Platform::Color m_answerSquareColor{1, 1, 1, 1};
    PLATFORM_FIELDS(NumberGridCore4Controller, m_squareSource, m_signText, m_equalText, m_numberTextSource, m_hideNumberPanelSource,
                    m_numberCardSource, m_dragTutorial, m_numberTextLayoutSpacing, m_numberCardLayoutSpacing, m_plusSquareColor,
                    m_horizontalSquareColor, m_verticalSquareColor, m_answerSquareColor)

    std::vector<DraggableNumberCard*> m_numberCards;
    std::vector<DropComponent*> m_hidePanels;
};

}  // namespace MyProject::NumberGrid::NumberGridCore4
