#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder7/IconPanel.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;

namespace NumberSelectOrder7 {

// A line of empty panels; the title names a place counted from one end and a picture, and the
// child drags the picture card onto that panel. After the right drop the panels are counted from
// that end up to it. A wrong drop is refused by the card (one miss).
class NumberSelectOrder7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int Place() const { return m_place; }
    int TargetIndex() const { return m_targetIndex; }
    const std::vector<IconPanel*>& Panels() const { return m_panels; }
    DraggableSpriteCard* Card() const { return m_iconCard.Get(); }

    Platform::Ref<IconPanel> m_iconPanelSource;
    Platform::Ref<DraggableSpriteCard> m_iconCard;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    // The vertical form: a column read from the top, its title speaking of top and bottom.
    bool m_isVertical = false;
    glm::vec2 m_layoutSpacing{2.0f, 2.0f};
    int m_maxColumn = 10;
    // The line's frame, fitted along the line to the panels shown, with this much room past their ends.
    Platform::Ref<Platform::SpriteRenderer> m_frame;
    float m_framePadding = 0.3f;

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    bool m_isRight = false;
    int m_count = 0;
    int m_place = 0;
    int m_targetIndex = 0;
    std::vector<IconPanel*> m_panels;

public:
    PLATFORM_FIELDS(NumberSelectOrder7Controller, m_iconPanelSource, m_iconCard, m_correctPlayers, m_isVertical, m_layoutSpacing, m_maxColumn,
                    m_frame, m_framePadding)
};

}  // namespace NumberSelectOrder7
}  // namespace MyProject
