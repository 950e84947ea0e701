#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Scripts/Common/FoodDraw.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::SelectFood2 {

// A row of food cards and a row of places, one per picture of the kind the title names; the child
// drags each picture of that kind onto a place. Another card is a miss and goes home.
class SelectFood2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // One row of cards across the work area.
    static constexpr int MAX_CARDS = 6;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectFood::Needs Needs() { return {std::nullopt, MAX_CARDS}; }
    const SelectFood::Task& Drawn() const { return m_task; }

    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_spritePanelLayoutSpacing = 3.0f;
    float m_spriteCardLayoutSpacing = 3.0f;
    PLATFORM_FIELDS(SelectFood2Controller, m_dropComponentSource, m_spriteCardSource, m_dragTutorial, m_spritePanelLayoutSpacing,
                    m_spriteCardLayoutSpacing)

private:
    Platform::Task<> AnswerAsync(int index, DraggableSpriteCard* card);

    IWorkMixScene* m_scene = nullptr;
    SelectFood::Task m_task;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    std::vector<DropComponent*> m_drops;
    std::vector<DraggableSpriteCard*> m_cards;
    std::vector<DraggableSpriteCard*> m_placed;
};

}  // namespace MyProject::SelectFood2
