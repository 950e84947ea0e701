#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/RotateSpriteParts.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::WisdomRotateSprite1 {

// A picture rolls right along a row of panels, a quarter turn clockwise a panel; one panel is empty and the
// child drags the card showing the picture at its angle onto it. A wrong card is a miss and goes back; the
// right one sets the picture rolling along the whole row.
class WisdomRotateSprite1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<RotateSpritePanel> m_rotateSpritePanelSource;
    Platform::Ref<DraggableSpriteCard> m_rotateSpriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    float m_iconLayoutSpacing = 2.4f;
    float m_cardLayoutSpacing = 2.6f;
    PLATFORM_FIELDS(WisdomRotateSprite1Controller, m_rotateSpritePanelSource, m_rotateSpriteCardSource, m_dragTutorial, m_tweenCorrect,
                    m_iconLayoutSpacing, m_cardLayoutSpacing)

    const std::vector<RotateSpritePanel*>& Panels() const { return m_panels; }
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_cards; }
    // The cards' angles, by card.
    const std::vector<int>& CardAngles() const { return m_cardAngles; }
    int CorrectAngle() const { return m_correctAngle; }
    RotateSpritePanel* EmptyPanel() const { return m_correctPanelIndex < 0 ? nullptr : m_panels[static_cast<size_t>(m_correctPanelIndex)]; }

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<Platform::Sprite> m_sprite;
    std::vector<RotateSpritePanel*> m_panels;
    std::vector<DraggableSpriteCard*> m_cards;
    std::vector<int> m_cardAngles;
    int m_correctAngle = 0;
    int m_correctAngleIndex = -1;
    int m_correctPanelIndex = -1;
};

}  // namespace MyProject::WisdomRotateSprite1
