/*
 * Runs the task of dragging number cards onto slots in order. SetupAsync loads and checks the row,
 * derives the slot order and a shuffled card order, loads the pictures, then builds arrows, slots
 * and cards. Each card's callbacks lead back here: IsCorrect compares the card's number with the
 * slot's, and AnswerAsync records a correct drop. m_slots and m_slotNumbers run in parallel, as do
 * m_cards and the indices held in m_correctIndices. When the last card is placed, the scene is
 * told the task is answered.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew1/NumberSelectOrderFew1Controller.h"
#include <algorithm>
#include <functional>
#include <set>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/Common/OrderDirection.h"

namespace MyProject::NumberSelectOrderFew1 {

PLATFORM_REGISTER_COMPONENT(NumberSelectOrderFew1Controller, NumberSelectOrderFew1Controller);

namespace {
constexpr int kLargestCount = 10;
constexpr int kBehind = 5;
}  // namespace

const std::vector<std::string>& NumberSelectOrderFew1Controller::COMMON_SPRITE_IDS() {
    // "101" stands where a picture the catalogue does not hold was meant.
    static const std::vector<std::string> ids{"100", "102", "103", "105", "216_2", "216_3", "216_4", "216_5", "216_6", "219", "221", "231", "101"};
    return ids;
}

std::vector<int> NumberSelectOrderFew1Controller::SlotNumbers(std::vector<int> numbers, bool isMostFirst) {
    // Sorted also for the fewest first: the rows store them ascending, and sorting keeps a careless row right.
    return NumberSelectOrderFew::InOrder(std::move(numbers), isMostFirst);
}

std::vector<int> NumberSelectOrderFew1Controller::CardNumbers(const std::vector<int>& slotNumbers) {
    // Bounded: a row of equal numbers has no other order, and the row check refuses it.
    return Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafe(slotNumbers);
}

// Throws at the first problem, so a bad row stops the setup before anything is laid out.
void CheckRows(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) {
    const size_t pictures = NumberSelectOrderFew1Controller::COMMON_SPRITE_IDS().size();
    for (const WorkNumberBeginnerPatternMaster& row : rows) {
        const auto fail = [&](const std::string& what) {
            throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.TaskId()) + " " + what);
        };
        const std::vector<int>& numbers = row.Numbers();
        // Repeated numbers are allowed as long as two differ: 3, 3, 5 passes, while 4, 4 fails
        // because it cannot be shuffled out of order.
        if (std::set<int>(numbers.begin(), numbers.end()).size() < 2) fail("has fewer than two different numbers");
        if (numbers.size() > pictures) fail("lays out more cards than there are pictures");
        for (int n : numbers)
            if (n < 1 || n > kLargestCount) fail("has " + std::to_string(n) + ", which no card shows");
        if (!std::is_sorted(numbers.begin(), numbers.end())) fail("does not store its numbers in ascending order");
    }
}

// Numbers are compared, not card identities, so with slots 5, 3, 3 either card 3 fits either of
// the last two slots. A target outside every NumberPanel gives a null slot, which is not found and
// counts as wrong.
bool NumberSelectOrderFew1Controller::IsCorrect(const NumberCard* card, DropComponent* target) const {
    NumberPanel* slot = target ? target->GetNode()->GetComponentInParent<NumberPanel>() : nullptr;
    const auto at = std::find(m_slots.begin(), m_slots.end(), slot);
    return at != m_slots.end() && m_slotNumbers[static_cast<size_t>(at - m_slots.begin())] == card->Number();
}

Platform::Task<> NumberSelectOrderFew1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the coroutine suspends while the pictures load, and the caller's object
    // behind the reference may be gone by then.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const auto& table = TaskTable::Load<WorkNumberBeginnerPatternMaster>(setup, [](const std::string& path, const auto& rows) { CheckRows(path, rows); });
    const WorkNumberBeginnerPatternMaster& row = TaskTable::TaskRow(table.All(), setup);
    const bool isMostFirst = NumberSelectOrderFew::IsMostFirst(setup.TaskId());
    m_slotNumbers = SlotNumbers(row.Numbers(), isMostFirst);
    // The shuffle starts from the slot order, not the row order. For the row 2, 3, 5 with the most
    // first, the order to avoid is 5, 3, 2.
    const std::vector<int> cardNumbers = CardNumbers(m_slotNumbers);
    const int n = static_cast<int>(m_slotNumbers.size());
    // One index per card, from 0 to n - 1; AnswerAsync removes them as the cards are placed.
    m_correctIndices = CorrectIndices::Create(n);

    std::vector<const CommonSpriteMaster*> candidates;
    // Ids that are not found are skipped, so there can be fewer candidates than ids. CheckRows
    // compares only with the length of the id list, hence the second check below.
    for (const std::string& id : COMMON_SPRITE_IDS())
        if (const CommonSpriteMaster* master = CommonSpriteMasterTable::FindByCommonSpriteId(id)) candidates.push_back(master);
    const std::vector<const CommonSpriteMaster*> masters = Sorvel::EnumerableExtensionMethods::RandomElements(candidates, n);
    if (static_cast<int>(masters.size()) < n) throw Platform::InvalidOperationException("order cards: fewer pictures than cards");
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, masters);

    m_arrows.clear();
    // One arrow fewer than slots, cloned with the slots' spacing so that the two rows keep step.
    for (Platform::TextMesh* arrow : CloneExtensionMethods::Clone(m_arrowSource.Get(), n - 1, m_numberPanelLayoutSpacing)) m_arrows.push_back(arrow->GetNode());
    m_slots = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), n, m_numberPanelLayoutSpacing);
    m_cards = CloneExtensionMethods::Clone(m_numberCardSource.Get(), n, m_numberCardLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        NumberCard* card = m_cards[i];
        // Card i takes number i and sprite i. Its position among the cards says nothing about its
        // slot; that is settled by number in IsCorrect.
        card->Setup(
            cardNumbers[i], sprites[i], [this, card](DropComponent* target) { return IsCorrect(card, target); },
            [this, card] {
                // The picked card is named so that it can be ordered against all the others while
                // it is dragged.
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, kBehind);
                m_dragTutorial->Stop();
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
                VoiceUtils::Play(this, card->Number(), m_scene);
            },
            [this, i, card](DropComponent*) { AnswerAsync(i, card).Forget(); },
            [this, card](DropComponent*) {
                // A wrong drop counts a miss but leaves the collider enabled, so the same card can
                // be tried again.
                SeTypeExtensionMethods::Play(false);
                m_scene->Miss();
                card->PlayAnswer(false);
            });
    }

    const WorkRow& workRow = setup.Row();
    // Two or three slots show the labels, four or more hide them. The texts are still set below in
    // either case.
    m_headerTextBase->SetActive(static_cast<size_t>(n) < LABELS_BELOW);
    const std::string& most = workRow.String("most_label");
    const std::string& fewest = workRow.String("fewest_label");
    // The left label names the end where the order starts, matching m_slotNumbers from its front.
    m_leftHeaderText->SetText(isMostFirst ? most : fewest);
    m_rightHeaderText->SetText(isMostFirst ? fewest : most);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setup.SetRowTitle(isMostFirst ? "most" : "fewest", {});
    if (setup.TaskId() == 1) {
        // The tutorial needs the card that belongs in the first slot. With slots 5, 3, 2 and cards
        // 3, 5, 2 it is card 1. The search cannot fail, as the cards hold the same numbers as the
        // slots.
        const auto first = std::find(cardNumbers.begin(), cardNumbers.end(), m_slotNumbers.front());
        m_dragTutorial->Setup(m_cards[static_cast<size_t>(first - cardNumbers.begin())], m_slots.front());
    }
}

// Handles one correct drop. The block is a local of the coroutine, so on the last card it lasts
// through the closing delay and the scene's Answer.
Platform::Task<> NumberSelectOrderFew1Controller::AnswerAsync(size_t cardIndex, NumberCard* card) {
    auto block = TapBlocker::Block("NumberSelectOrderFew1.Answer");
    const Platform::Ref<NumberSelectOrderFew1Controller> self(this);
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // A placed card must not be dragged again, or its index would be removed a second time.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    card->PlayAnswer(true);
    // True means cards are still to be placed. With three cards the first two drops end here, and
    // the third goes on to the closing effects.
    if (m_correctIndices.Remove(static_cast<int>(cardIndex))) co_return;
    for (const auto& player : m_correctPlayers)
        if (player.Get()) player->Play();
    for (Platform::Node* arrow : m_arrows)
        for (CorrectPlayerBase* player : arrow->GetComponentsInChildren<CorrectPlayerBase>(false)) player->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The controller may be destroyed during the delay, and m_scene is read from it next.
    if (!self.Get()) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectOrderFew1
