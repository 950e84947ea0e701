#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkOnomatopoeia1PatternMaster;
class WorkVoicePlayer;

// Three pictures and three sound-word cards, never in the pictures' order; each card is dragged onto
// the picture it belongs to. A wrong drop is the card's miss; the third right one answers.
class Onomatopoeia2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }
    // The word each picture takes, in picture order.
    const std::vector<std::string>& CorrectWords() const { return m_correctWords; }

    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_cardLayoutSpacing = 2.75f;

private:
    Platform::Task<> AnswerAsync(int index, DraggableTextCard* card, int dropIndex);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<const WorkOnomatopoeia1PatternMaster*> m_rows;
    std::vector<std::string> m_correctWords;
    std::vector<std::string> m_cardWords;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
    std::vector<DraggableTextCard*> m_cards;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(Onomatopoeia2Controller, m_spriteRenderers, m_dropComponents, m_characterCardSource, m_dragTutorial, m_cardLayoutSpacing)
};

}  // namespace MyProject
