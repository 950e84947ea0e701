#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// A picture's name with one kana missing; the child drags the right one of two kana cards into the gap.
//
// The driver hands over the picture, the gap's position in its name, the kana that belongs there
// (its script picks the name's script and the title) and a different wrong kana. The core owns the
// title and its voice, the judging (a card is right by its kana), the hand hint on the task whose id
// is 1, and calls the host's Answer() itself after the right drop; a wrong drop is a miss through
// the card's own signal. The setup task ends once the screen is ready.
class DragCharacterCoreController final : public Sorvel::CacheableBehaviour {
public:
    // The record must outlive the task (a row of the shared catalogue does).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* commonSpriteMaster, int hideIndex,
                                std::string correctCharacter, std::string incorrectCharacter);

    const std::vector<DakutenHandakutenSelect2::CharacterIcon*>& Slots() const { return m_slots; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<DakutenHandakutenSelect2::CharacterIcon> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_iconLayoutSpacing = 2.25f;
    float m_cardLayoutSpacing = 2.75f;

private:
    Platform::Task<> AnswerAsync(DraggableTextCard* card);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    int m_hideIndex = -1;
    std::vector<DakutenHandakutenSelect2::CharacterIcon*> m_slots;
    std::vector<DraggableTextCard*> m_cards;

public:
    PLATFORM_FIELDS(DragCharacterCoreController, m_spriteRenderer, m_spriteButton, m_characterIconSource, m_characterCardSource, m_dragTutorial,
                    m_iconLayoutSpacing, m_cardLayoutSpacing)
};

}  // namespace MyProject
