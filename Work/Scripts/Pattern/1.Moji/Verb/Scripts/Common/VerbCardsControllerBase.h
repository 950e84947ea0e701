#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class IWorkMixScene;
class WorkVerb2Master;
class WorkVerbPatternMaster;
class WorkVoicePlayer;

// The screen both hiragana-card verb works share: the verb's picture over one slot per character of
// the verb, and cards to drag into the slots. The works differ in the slots left blank, the cards,
// their judging and the closing.
class VerbCardsControllerBase : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) final;

    // The picture's scale by the verb's size class.
    static float ScaleOf(int sizeId) { return sizeId == 2 ? 0.734375f : 1.25f; }

    const std::vector<DakutenHandakutenSelect2::CharacterIcon*>& Slots() const { return m_slots; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DakutenHandakutenSelect2::CharacterIcon> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_iconLayoutSpacing = 2.25f;
    float m_cardLayoutSpacing = 2.75f;

protected:
    // A work's own check of a verb its rows name; throws naming where. None by default.
    virtual void CheckVerb(const WorkVerbPatternMaster& verb, const std::string& where) const;
    // The slots are laid out; the work leaves its slots blank, makes and lays out its cards and wires their judging.
    virtual void SetupCards(const WorkMixPatternSetupData& setupData) = 0;
    // The closing every right word ends with: the pieces hop while the verb is read, then the answer.
    Platform::Task<> ReadAndAnswerAsync(std::vector<const Platform::Component*> pieces);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const WorkVerbPatternMaster* m_verb = nullptr;
    std::vector<std::string> m_characters;
    std::vector<DakutenHandakutenSelect2::CharacterIcon*> m_slots;
    std::vector<DraggableTextCard*> m_cards;

public:
    PLATFORM_FIELDS(VerbCardsControllerBase, m_spriteRenderer, m_spriteButton, m_tweenSpriteCorrect, m_characterIconSource, m_characterCardSource,
                    m_dragTutorial, m_iconLayoutSpacing, m_cardLayoutSpacing)
};

}  // namespace MyProject
