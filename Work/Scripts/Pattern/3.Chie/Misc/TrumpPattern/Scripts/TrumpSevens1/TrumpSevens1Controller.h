#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkTrumpSevens1Master;
class WorkTrumpSpriteMaster;
}  // namespace MyProject

namespace MyProject::TrumpSevens::TrumpSevens1 {

// Rows of cards, one suit a row and the same run of numbers in each, with some cells hidden behind
// question-mark slots; the child drags the missing cards from the offered ones (the missing cards and
// some decoys) into their slots. A card dropped on a slot it does not belong to is a miss.
class TrumpSevens1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // What a task lays out: the board card of every cell (row by row), the hidden cells in the order
    // drawn and the offered cards.
    struct Draw {
        int columns = 0;
        std::vector<const WorkTrumpSpriteMaster*> board;
        std::vector<int> hidden;
        std::vector<const WorkTrumpSpriteMaster*> choices;
    };
    // Suits from the run's picker, hidden cells from the work scene's no-repeat picker, decoys at random.
    static Draw DrawTask(const WorkTrumpSevens1Master& row, std::span<const WorkTrumpSpriteMaster* const> cards);
    // InvalidOperationException naming the table and task of the first row that cannot be played: more
    // rows than suits, more hidden cells than cells, more offered cards than the hidden cards and the
    // decoys that can be left over (or than maxChoices), or a missing card of the board or decoys.
    static void Check(const std::string& path, std::span<const WorkTrumpSevens1Master> rows, std::span<const WorkTrumpSpriteMaster* const> cards,
                      int maxChoices);

    Platform::Ref<SetSpriteComponent> m_trumpPanelSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<DraggableSpriteCard> m_trumpCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    glm::vec2 m_trumpPanelLayoutSpacing{2.1f, 2.8f};
    LayoutArea m_trumpCardMaxColumnRowData{3, 3};
    glm::vec2 m_trumpCardLayoutSpacing{2.2f, 2.9f};

private:
    struct Screen;
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen, int cell, DropComponent* slot, DraggableSpriteCard* card);

public:
    PLATFORM_FIELDS(TrumpSevens1Controller, m_trumpPanelSource, m_dropComponentSource, m_trumpCardSource, m_dragTutorial, m_trumpPanelLayoutSpacing,
                    m_trumpCardMaxColumnRowData, m_trumpCardLayoutSpacing)
};

}  // namespace MyProject::TrumpSevens::TrumpSevens1
