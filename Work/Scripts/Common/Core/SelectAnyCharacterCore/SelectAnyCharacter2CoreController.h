#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/CharacterOrSpriteCard.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/ISelectAnyCharacterCore.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;

// The drag screen: one empty slot per character to find above one row of cards in random order, the
// characters, pictures and numerals. A character card picked up speaks; dropped on a free slot it
// settles, hops and fades, and the last one answers the host after the correct delay. A picture or
// numeral card dropped on a slot is one miss and goes home; a drop beside the slots only goes home.
// Task id 2 shows the hand from the first character card to the first slot.
class SelectAnyCharacter2CoreController final : public Sorvel::CacheableBehaviour, public ISelectAnyCharacterCore {
public:
    // The task id that shows the hand hint.
    static constexpr int TUTORIAL_TASK_ID = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int totalCount, int characterCount, std::vector<std::string> characters,
                                bool useNumber) override;
    std::string CountFault(int totalCount, int correctCount) const override;

    // The cards in row order as created, which of them are the characters (in character order), the
    // slots, and what the cards show: for tests and the work player.
    const std::vector<CharacterOrSpriteCard*>& Cards() const { return m_cards; }
    const std::vector<CharacterOrSpriteCard*>& CharacterCards() const { return m_characterCards; }
    const std::vector<CharacterOrSpriteIcon*>& Slots() const { return m_slots; }
    const std::vector<std::string>& Characters() const { return m_characters; }
    const std::vector<int>& Numbers() const { return m_numbers; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_pictures; }
    const CorrectIndices& ToFind() const { return m_toFind; }
    DragTutorial* Tutorial() const { return m_dragTutorial.Get(); }

    Platform::Ref<CharacterOrSpriteIcon> m_characterIconSource;
    Platform::Ref<CharacterOrSpriteCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_iconLayoutSpacing = 2.2f;
    float m_cardLayoutSpacing = 1.95f;

private:
    Platform::Task<> AnswerAsync(int index, CharacterOrSpriteCard* card);
    void BeginDrag(CharacterOrSpriteCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::vector<std::string> m_characters;
    std::vector<int> m_numbers;
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::vector<CharacterOrSpriteIcon*> m_slots;
    std::vector<CharacterOrSpriteCard*> m_cards;
    std::vector<CharacterOrSpriteCard*> m_characterCards;
    CorrectIndices m_toFind = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(SelectAnyCharacter2CoreController, m_characterIconSource, m_characterCardSource, m_dragTutorial, m_iconLayoutSpacing,
                    m_cardLayoutSpacing)
};

}  // namespace MyProject
