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
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/CharacterFillCoreTweenCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// A picture's name built from its own kana: one empty slot per kana, the kana as shuffled cards.
//
// The driver hands over the picture, the script of its name and whether the hand hint runs. The core
// owns the title and its voice, the card order (never the name's own order from three kana on, when
// the name has another), the judging (a card fits any slot of its kana), and calls the host's
// Answer() itself once every slot is filled; a wrong drop is a miss through the card's own signal.
// The setup task ends once the screen is ready.
class CharacterFillCoreController final : public Sorvel::CacheableBehaviour {
public:
    // The record must outlive the task (a row of the shared catalogue does).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* commonSpriteMaster, bool isKatakana,
                                bool isDragTutorial);

    // The kana the cards carry, left to right, from a name's kana: a shuffle, drawn again (bounded)
    // while a name of three or more reads in its own order.
    static std::vector<std::string> CardOrder(const std::vector<std::string>& characters);

    const std::vector<DakutenHandakutenSelect2::CharacterIcon*>& Slots() const { return m_slots; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DakutenHandakutenSelect2::CharacterIcon> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<CharacterFillCore::TweenCorrect> m_tweenCorrect;
    float m_iconLayoutSpacing = 2.25f;
    float m_cardLayoutSpacing = 2.5f;

private:
    Platform::Task<> AnswerAsync(int slotIndex, DraggableTextCard* card);

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::vector<DakutenHandakutenSelect2::CharacterIcon*> m_slots;
    std::vector<DraggableTextCard*> m_cards;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(CharacterFillCoreController, m_spriteRenderer, m_spriteButton, m_tweenSpriteCorrect, m_characterIconSource, m_characterCardSource,
                    m_dragTutorial, m_tweenCorrect, m_iconLayoutSpacing, m_cardLayoutSpacing)
};

}  // namespace MyProject
