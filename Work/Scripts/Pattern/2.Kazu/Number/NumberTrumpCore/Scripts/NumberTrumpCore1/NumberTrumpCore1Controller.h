#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberTrump1Master;
class WorkNumberTrumpOrder1Master;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberTrumpCore::NumberTrumpCore1 {

// Which card fits the gap: a row of cards of one suit with one card missing, and two loose cards, one of
// them the missing number, to drag onto the gap's slot. A work's row says which task table it reads
// ("rows": "trump", the row as stored; "trump_order", the cards sorted by the row's direction).
class NumberTrumpCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The screen has two loose cards.
    static constexpr int CHOICE_COUNT = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The entry for another controller: numbers the row left to right (the caller orders it),
    // allChoiceNumbers the wrong card's candidates (the row's own numbers are left out), choiceCount
    // CHOICE_COUNT, isLarge mirrors the end labels. InvalidOperationException for another choice count
    // or too few candidates.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<int> numbers, std::vector<int> allChoiceNumbers, int choiceCount,
                                bool isLarge);

    // The row checks at load: InvalidOperationException naming the table and task of the first row the
    // screen cannot play (fewer than two numbers, a repeated one, a choice count other than two, no wrong
    // candidate outside the row, or a number without a card of every suit).
    static void Check(const std::string& path, std::span<const WorkNumberTrump1Master> rows, const NumberTrumpCards::Cards& cards);
    static void Check(const std::string& path, std::span<const WorkNumberTrumpOrder1Master> rows, const NumberTrumpCards::Cards& cards);

    // The wrong candidates: allChoiceNumbers without every number of the row.
    static std::vector<int> WrongPool(std::span<const int> numbers, std::span<const int> allChoiceNumbers);

    Platform::Ref<SetSpriteComponent> m_trumpPanelSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowPanelSource;
    Platform::Ref<Platform::Node> m_smallHeader;
    Platform::Ref<Platform::Node> m_largeHeader;
    Platform::Ref<DraggableSpriteCard> m_trumpCardSource;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_trumpPanelLayoutSpacing = 2.4f;
    float m_trumpCardLayoutSpacing = 3.2f;

private:
    struct Screen;
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen, DraggableSpriteCard* card);

public:
    PLATFORM_FIELDS(NumberTrumpCore1Controller, m_trumpPanelSource, m_arrowPanelSource, m_smallHeader, m_largeHeader, m_trumpCardSource, m_dropComponent,
                    m_dragTutorial, m_trumpPanelLayoutSpacing, m_trumpCardLayoutSpacing)
};

}  // namespace MyProject::NumberTrumpCore::NumberTrumpCore1
