#pragma once
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiNumber::KanjiNumber4 {

// A number in digits (its task id, 1 to 10) and three kanji numeral cards: its own and two near it (the
// row's "wrong_within"). The child drags the kanji that reads as the number onto its drop place; a
// wrong card is the card's miss and the drop place shakes. Picking a card up reads the card's number,
// tapping the digits reads the task's. The row gives the title with the number.
class KanjiNumber4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int CARD_COUNT = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<ButtonEvent> m_numberButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DraggableTextCard> m_textCardSource;
    float m_textCardLayoutSpacing = 3.25f;

private:
    Platform::Task<> AnswerAsync(DraggableTextCard* card);

    IWorkMixScene* m_scene = nullptr;
    int m_number = 0;
    std::vector<DraggableTextCard*> m_cards;

public:
    PLATFORM_FIELDS(KanjiNumber4Controller, m_numberText, m_numberButton, m_tweenSpriteCorrect, m_textCardSource, m_textCardLayoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiNumber::KanjiNumber4
