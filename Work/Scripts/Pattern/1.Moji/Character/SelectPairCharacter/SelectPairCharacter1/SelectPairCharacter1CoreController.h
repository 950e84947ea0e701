#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::SelectPariCharacter1 {

// One sample kana and a row of cards in the other script; the child drags the card of the same
// reading onto the sample's one drop target.
//
// The driver shuffles the choices and names the right one (it must be among them); isKatakana says
// the cards are katakana and the sample is the right card's hiragana (else the reverse). The core
// owns the title and its voices, the judging (a card is right by its kana alone), the hand hint when
// asked for, and calls the host's Answer() after the right drop; a wrong drop is a miss through the
// card's own signal. The setup is complete when it returns.
class SelectPairCharacter1CoreController final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::string& correctCharacter,
                                const std::vector<std::string>& characters, bool isKatakana, bool isDragTutorial);

    const std::string& Sample() const { return m_sample; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }

    Platform::Ref<Platform::TextMesh> m_hiraganaText;
    Platform::Ref<ButtonEvent> m_hiraganaButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DraggableTextCard> m_textCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<DropComponent> m_dropComponent;
    float m_textCardLayoutSpacing = 2.5f;

private:
    Platform::Task<> AnswerAsync(DraggableTextCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::string m_sample;
    std::vector<DraggableTextCard*> m_cards;

public:
    PLATFORM_FIELDS(SelectPairCharacter1CoreController, m_hiraganaText, m_hiraganaButton, m_tweenSpriteCorrect, m_textCardSource, m_dragTutorial,
                    m_dropComponent, m_textCardLayoutSpacing)
};

}  // namespace MyProject::SelectPariCharacter1
