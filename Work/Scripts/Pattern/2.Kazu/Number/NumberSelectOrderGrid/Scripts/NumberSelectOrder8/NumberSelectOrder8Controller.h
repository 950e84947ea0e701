#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/Common/NumberSelectOrderGridRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder7/IconPanel.h"

namespace MyProject {

class IWorkMixScene;

namespace NumberSelectOrder7 {

// A square grid of empty cells with the direction words round it; the title names a cell by a
// place across (from the left or right) and a place down (from the top or bottom), and the child
// drags the card onto it. After the right drop the row is counted, then the column.
class NumberSelectOrder8Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const NumberSelectOrderGridRows::GridCell& Target() const { return m_cell; }
    int Count() const { return m_count; }
    const std::vector<IconPanel*>& Panels() const { return m_panels; }
    DraggableSpriteCard* Card() const { return m_iconCard.Get(); }

    Platform::Ref<IconPanel> m_iconPanelSource;
    Platform::Ref<DraggableSpriteCard> m_iconCard;
    Platform::Ref<Platform::Node> m_leftTextBase;
    Platform::Ref<Platform::Node> m_rightTextBase;
    Platform::Ref<Platform::Node> m_upTextBase;
    Platform::Ref<Platform::Node> m_downTextBase;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    float m_layoutSpacing = 2.0f;
    glm::vec2 m_offsetText{1.6f, 1.4f};

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    int m_count = 0;
    bool m_isRight = false;
    bool m_isUp = false;
    NumberSelectOrderGridRows::GridCell m_cell;
    std::vector<IconPanel*> m_panels;

public:
    PLATFORM_FIELDS(NumberSelectOrder8Controller, m_iconPanelSource, m_iconCard, m_leftTextBase, m_rightTextBase, m_upTextBase, m_downTextBase,
                    m_correctPlayers, m_layoutSpacing, m_offsetText)
};

}  // namespace NumberSelectOrder7
}  // namespace MyProject
