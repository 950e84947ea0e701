#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class CompareSpriteMaster;
class WorkCompareSelectMaster;
class IWorkMixScene;
class WorkVoicePlayer;

// The screen both opposite-word fill works share: a pair's two pictures, the first one's word written
// out and, under the second, one box per kana of its word (the answer word) to be filled with cards.
// Which word is given and which is asked is drawn per task. The works differ in the boxes left blank,
// the cards, their judging and the closing.
class CompareFillControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) final;

    // In place of the row's "tasks"; checked as the row's are.
    void SetMasterTable(std::shared_ptr<const MasterTableObject<WorkCompareSelectMaster>> table);

    const std::vector<DakutenHandakutenSelect2::CharacterIcon*>& Boxes() const { return m_boxes; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer1;
    Platform::Ref<ButtonEvent> m_spriteButton1;
    Platform::Ref<Platform::TextMesh> m_nameText1;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer2;
    Platform::Ref<ButtonEvent> m_spriteButton2;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<DakutenHandakutenSelect2::CharacterIcon> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_iconLayoutSpacing = 0;
    float m_cardLayoutSpacing = 0;

protected:
    // The boxes are laid out; the work leaves its boxes blank, lays out its cards and wires their judging.
    virtual void SetupCards(const WorkMixPatternSetupData& setupData) = 0;
    // Both pictures hop on a right word, shake on a wrong card.
    void PlayPictures(bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::shared_ptr<const MasterTableObject<WorkCompareSelectMaster>> m_masterTable;
    const CompareSpriteMaster* m_givenRow = nullptr;
    const CompareSpriteMaster* m_answerRow = nullptr;
    std::vector<std::string> m_characters;
    std::vector<DakutenHandakutenSelect2::CharacterIcon*> m_boxes;
    std::vector<DraggableTextCard*> m_cards;

public:
    PLATFORM_FIELDS(CompareFillControllerBase, m_spriteRenderer1, m_spriteButton1, m_nameText1, m_spriteRenderer2, m_spriteButton2,
                    m_tweenSpriteCorrects, m_characterIconSource, m_characterCardSource, m_dragTutorial, m_iconLayoutSpacing, m_cardLayoutSpacing)
};

}  // namespace MyProject
