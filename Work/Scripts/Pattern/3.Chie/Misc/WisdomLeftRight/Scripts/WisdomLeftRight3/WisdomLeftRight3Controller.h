#pragma once
#include <memory>
#include <vector>
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Data/Enum/DirectionType.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomLeftRight/Scripts/WisdomLeftRight3/RowPanels.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

namespace WisdomLeftRight3 {

using NumberSelectOrder::DirectionType;

// Two pictures stand in a row with a place before, between and after them; the child carries a third
// picture to the place the title asks. A row of "left_right" asks the far left, the middle or the far
// right; one of "front_back" the very front, the middle or the very back, the front on the left until
// the row's mission turns the row round. A drop on another place is the card's miss and says that
// place's word.
class WisdomLeftRight3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    enum class PositionType { LEFT = 0, CENTER = 1, RIGHT = 2 };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The place index of asked position p (0 first, 2 last as the title reads it), with the front on
    // the left or on the right.
    static int PlaceIndex(int position, bool isLeftFront) { return isLeftFront ? position : 2 - position; }
    // The places' directions left to right.
    static std::vector<DirectionType> Directions(bool isFrontBack, bool isLeftFront);

    // Front-back rows: entry 1 shown while the front is on the left, entry 0 otherwise.
    std::vector<Platform::Ref<Platform::Node>> m_messageBases;
    Platform::Ref<VisibleSpritePanel> m_visibleSpritePanelSource;
    Platform::Ref<InvisibleSpritePanel> m_invisibleSpritePanelSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCard;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::vector<Platform::Ref<Sorvel::UIAgingButton>> m_agingButtons;
    float m_layoutSpacing = 3.0f;
    PLATFORM_FIELDS(WisdomLeftRight3Controller, m_messageBases, m_visibleSpritePanelSource, m_invisibleSpritePanelSource, m_spriteCard,
                    m_dragTutorial, m_agingButtons, m_layoutSpacing)

private:
    Platform::Task<> AnswerAsync();
    void OnIncorrect(InvisibleSpritePanel* place, DirectionType direction);
    void SetAgingButtonsEnabled(bool isEnabled);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<InvisibleSpritePanel*> m_places;
    InvisibleSpritePanel* m_correct = nullptr;
    DirectionType m_correctDirection = DirectionType::NONE;
};

}  // namespace WisdomLeftRight3
}  // namespace MyProject
