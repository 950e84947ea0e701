/*
 * Sets up a number-sorting task and plays its ending once the cards stand in order. SetupAsync
 * draws the numbers, deals the cards onto mixed places and hands each card three callbacks, which
 * speak its number, reorder the row and start AnswerAsync. Card i carries m_numbers[i] for the
 * whole task, while its current place comes from Index(); NumbersByPlace joins the two for
 * IsInOrder. AnswerAsync can therefore run many times, and it goes past its first checks only when
 * the row is sorted.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrder/Scripts/NumberOrder2/NumberOrder2Controller.h"
#include <algorithm>
#include <numeric>
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberOrder::NumberOrder2 {

PLATFORM_REGISTER_COMPONENT(NumberOrder2Controller, NumberOrder2Controller);

using SortPuzzle::NumberCard;

bool NumberOrder2Controller::IsInOrder(const std::vector<int>& numbersByPlace) {
    // {3, 3, 5} passes and {3, 5, 4} does not; an empty row or a single number counts as in order.
    return std::is_sorted(numbersByPlace.begin(), numbersByPlace.end());
}

// Turns card order into place order: with m_numbers {2, 5, 9} and the cards on places 2, 0 and 1
// the result is {5, 9, 2}. The places have to be distinct and below the card count; at() throws on
// one that is too large.
std::vector<int> NumberOrder2Controller::NumbersByPlace() const {
    std::vector<int> numbers(m_cards.size());
    for (size_t i = 0; i < m_cards.size(); ++i) numbers.at(static_cast<size_t>(m_cards[i]->Index())) = m_numbers[i];
    return numbers;
}

Platform::Task<> NumberOrder2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const std::string& path = setup.Row().TablePath("tasks");
    const auto& table = setup.Tables().Get<WorkTaskChoiceCountPatternMaster>("tasks");
    const int colourCount = static_cast<int>(m_colorTypes.size());
    setup.Tables().CheckOnce([&] { NumberOrderRows::Check(path, table.All(), colourCount); });
    const auto* row = &TaskTable::TaskRow(table.All(), setup);
    const int count = row->ChoiceCount();
    m_numbers = Sorvel::EnumerableExtensionMethods::RandomElements(row->PatternIds(), count);
    // Sorting makes the card index its rank, so the identity order is a solved row, and front()
    // equal to back() means that all numbers are the same.
    std::sort(m_numbers.begin(), m_numbers.end());
    const std::vector<CommonSpriteColorType> colors = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);

    // Card i starts on place startPlace[i]; the row never starts in order, by number, not only by card.
    std::vector<int> identity(static_cast<size_t>(count));
    std::iota(identity.begin(), identity.end(), 0);
    std::vector<int> order;
    std::vector<int> startPlace;
    std::vector<int> byPlace;
    // order[place] is a card index: {2, 0, 1} puts card 2 on the first place. With numbers {4, 4,
    // 7} the order {1, 0, 2} still reads as sorted, so it is drawn again. If all numbers are equal
    // no order could pass, and the front/back test ends the loop.
    do {
        order = Sorvel::EnumerableExtensionMethods::ShuffleDistinctSafe(identity);
        byPlace.clear();
        for (int card : order) byPlace.push_back(m_numbers[static_cast<size_t>(card)]);
    } while (IsInOrder(byPlace) && m_numbers.front() != m_numbers.back());
    // Fills startPlace and m_layoutPositions besides returning the cards, so the card setup and
    // the label placing have to come after it.
    m_cards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing, m_layoutPositions, startPlace);

    for (int i = 0; i < count; ++i) {
        NumberCard* card = m_cards[static_cast<size_t>(i)];
        const int number = m_numbers[static_cast<size_t>(i)];
        card->GetNode()->Find("Plate/Name")->GetComponent<Platform::TextMesh>()->SetText(std::to_string(number));
        SetColorComponentExtensionMethods::SetColor2(card->GetNode()->Find("Plate")->GetComponent<SetColorComponent>(), colors[static_cast<size_t>(i)]);
        card->Setup(
            m_cards, startPlace[static_cast<size_t>(i)], m_layoutPositions,
            [this, number] {
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
                VoiceNumberTypeExtensionMethods::Play(this, number);
            },
            [this](NumberCard* dragged) { NumberCard::Reorder(m_cards, dragged, m_layoutPositions); },
            [this] { AnswerAsync().Forget(); });
    }

    // One arrow for each gap between neighbours: four cards get three arrows.
    const std::vector<Platform::SpriteRenderer*> arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), count - 1, m_layoutSpacing);
    // The labels take only the x of the first and last place; their own y and z stay.
    for (auto [label, x] : {std::pair{m_smallText.Get(), m_layoutPositions.front().x}, std::pair{m_largeText.Get(), m_layoutPositions.back().x}}) {
        const glm::vec3 at = label->LocalPosition();
        label->SetLocalPosition({x, at.y, at.z});
    }
    setup.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    TweenSequenceInExtensionMethods::TweenSequenceIn(arrows, false);
    co_return;
}

Platform::Task<> NumberOrder2Controller::AnswerAsync() {
    auto block = TapBlocker::Block("NumberOrder2.Answer");
    // The component can be gone after a wait, so self is checked after each delay before any
    // member is touched.
    const Platform::Ref<NumberOrder2Controller> self(this);
    // A card that is still down can change the order, so the row is not judged yet. This early
    // return also ends the life of block.
    if (std::any_of(m_cards.begin(), m_cards.end(), [](const NumberCard* card) { return card->IsDown; })) co_return;
    // Judged by the numbers: equal ones may stand either way round.
    if (!IsInOrder(NumbersByPlace())) co_return;
    NumberCard::Lock(m_cards);
    SeTypeExtensionMethods::Play(true);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // Place order makes the hops run from left to right; card order could differ from it where
    // equal numbers have swapped places.
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(m_cards);
    for (size_t i = 0; i < row.size(); ++i) {
        SeTypeExtensionMethods::Play(SeType::POCO);
        TweenJumpOneShotExtensionMethods::PlayJumpOneShot(row[i]);
        // No short delay follows the last hop: four cards have three gaps of 0.125 s, 0.375 s in
        // all.
        if (i + 1 == row.size()) break;
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 0.125);
        if (!self.Get()) co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberOrder::NumberOrder2
