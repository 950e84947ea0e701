#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew1/NumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew1/NumberPanel.h"

namespace MyProject {
class DropComponent;
class IWorkMixScene;
class WorkNumberBeginnerPatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSelectOrderFew1 {

// Cards of a numeral and as many pictures lie shuffled under a row of slots joined by arrows: the
// child drags each card onto its slot, in order from the most or from the fewest.
class NumberSelectOrderFew1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pictures the cards may show.
    static const std::vector<std::string>& COMMON_SPRITE_IDS();
    // The slots' numbers: the row's numbers from the most or from the fewest.
    static std::vector<int> SlotNumbers(std::vector<int> numbers, bool isMostFirst);
    // The cards' numbers: the slot numbers reshuffled until they no longer lie in the answer order.
    static std::vector<int> CardNumbers(const std::vector<int>& slotNumbers);
    // The labels beside the row are shown only for fewer than four slots.
    static constexpr size_t LABELS_BELOW = 4;
    const std::vector<NumberCard*>& Cards() const { return m_cards; }
    const std::vector<NumberPanel*>& Slots() const { return m_slots; }
    const std::vector<int>& SlotNumbersShown() const { return m_slotNumbers; }

private:
    Platform::Task<> AnswerAsync(size_t cardIndex, NumberCard* card);
    bool IsCorrect(const NumberCard* card, DropComponent* target) const;

    Platform::Ref<NumberPanel> m_numberPanelSource;
    Platform::Ref<Platform::TextMesh> m_arrowSource;
    Platform::Ref<NumberCard> m_numberCardSource;
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::Node> m_headerTextBase;
    Platform::Ref<Platform::TextBase> m_leftHeaderText;
    Platform::Ref<Platform::TextBase> m_rightHeaderText;
    float m_numberPanelLayoutSpacing = 3.8f;
    float m_numberCardLayoutSpacing = 3.8f;
    PLATFORM_FIELDS(NumberSelectOrderFew1Controller, m_numberPanelSource, m_arrowSource, m_numberCardSource, m_correctPlayers, m_dragTutorial,
                    m_headerTextBase, m_leftHeaderText, m_rightHeaderText, m_numberPanelLayoutSpacing, m_numberCardLayoutSpacing)

    IWorkMixScene* m_scene = nullptr;
    std::vector<NumberPanel*> m_slots;
    std::vector<int> m_slotNumbers;
    std::vector<NumberCard*> m_cards;
    std::vector<Platform::Node*> m_arrows;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
};

// InvalidOperationException naming the table and task of the first row the screen cannot play: fewer
// than two different numbers, more numbers than pictures, a count outside 1 to 10, or numbers not in
// ascending order (the fewest-first order is the stored one).
void CheckRows(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows);

}  // namespace MyProject::NumberSelectOrderFew1
