#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkMixPatternSetupData;

// A picture and two name cards, its right name and a wrong one, in random order; the child drags
// the right one onto the picture. A wrong drop is the card's own miss and slides it back; the right
// one answers the host after the correct delay. The driver sets the title.
class SelectName1CoreController final : public Sorvel::CacheableBehaviour {
public:
    // The record must outlive the task (a row of the shared catalogue does).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* commonSpriteMaster, std::string correctName,
                                std::string incorrectName, bool isDragTutorial);

    const std::vector<DraggableTextCard*>& TextCards() const { return m_textCards; }
    // The card that shows the right name.
    DraggableTextCard* CorrectCard() const { return m_correctCard; }
    DropComponent* Drop() const { return m_dropComponent.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DraggableTextCard> m_textCardSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<DropComponent> m_dropComponent;
    float m_textCardLayoutSpacing = 8.25f;

private:
    Platform::Task<> AnswerAsync(DraggableTextCard* textCard);

    IWorkMixScene* m_scene = nullptr;
    std::vector<DraggableTextCard*> m_textCards;
    DraggableTextCard* m_correctCard = nullptr;

public:
    PLATFORM_FIELDS(SelectName1CoreController, m_spriteRenderer, m_tweenSpriteCorrect, m_textCardSource, m_correctPlayers, m_dragTutorial,
                    m_dropComponent, m_textCardLayoutSpacing)
};

}  // namespace MyProject
