#pragma once
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SelectPairCharacter/SelectPairCharacter2/CharacterPanel.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::SelectPairCharacter2 {

// A grid of coloured kana panels and as many cards in the other script; the child drags every card
// onto the panel of the same reading. Card i of the samples pairs with panel i of the choices and
// both wear colour i; the cards are shuffled, the panels keep the order given.
//
// isKatakana: the cards are katakana and the panels hiragana (else the reverse). The caller
// guarantees the lists pair up and that there are enough colours. A wrong drop is a miss through
// the card's own signal; the last right drop gives the host's Answer(). The hand hint runs in the
// task whose id is 5 only.
class SelectPairCharacter2CoreController final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const std::vector<std::string>& sampleCharacters,
                                const std::vector<std::string>& choiceCharacters, bool isKatakana);

    const std::vector<CharacterPanel*>& Panels() const { return m_panels; }
    const std::vector<DraggableTextCard*>& Cards() const { return m_cards; }
    // The card positions not yet placed.
    const std::vector<int>& ToPlace() const { return m_toPlace->Indices(); }

    Platform::Ref<CharacterPanel> m_characterPanelSource;
    Platform::Ref<DraggableTextCard> m_textCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::vector<Platform::Color> m_colors;
    int m_characterPanelColumn = 5;
    int m_textCardColumn = 5;
    glm::vec2 m_characterPanelLayoutSpacing{2.6f, 2.6f};
    glm::vec2 m_textCardLayoutSpacing{2.6f, 2.6f};

private:
    Platform::Task<> AnswerAsync(int index, DraggableTextCard* card, CharacterPanel* panel);

    IWorkMixScene* m_scene = nullptr;
    std::optional<CorrectIndices> m_toPlace;
    std::vector<CharacterPanel*> m_panels;
    std::vector<DraggableTextCard*> m_cards;

public:
    PLATFORM_FIELDS(SelectPairCharacter2CoreController, m_characterPanelSource, m_textCardSource, m_dragTutorial, m_colors, m_characterPanelColumn,
                    m_textCardColumn, m_characterPanelLayoutSpacing, m_textCardLayoutSpacing)
};

}  // namespace MyProject::SelectPairCharacter2
