/*
 * Builds one card-table task and plays it through to its end. SetupAsync has the task table
 * validated by Check, lets DrawTask pick the board, the hidden cells and the offered cards, then
 * clones panels, slots and draggable cards and wires the drop callbacks. From there the callbacks
 * drive everything: a right drop runs AnswerAsync, which settles the card and strikes its cell
 * off, and the drop that fills the last cell reports the answer to the scene. The state of one
 * task lives in a shared Screen, and a cell index means the same place in the board, the panels
 * and the slots.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpSevens1/TrumpSevens1Controller.h"
#include <algorithm>
#include <set>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Master/Generated/Scripts/Runtime/WorkTrumpSevens1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/Common/TrumpPatternCards.h"

namespace MyProject::TrumpSevens::TrumpSevens1 {

PLATFORM_REGISTER_COMPONENT(TrumpSevens1Controller, TrumpSevens1Controller);

namespace {
// A placed card draws behind the offered ones.
constexpr int kPlacedSortingOrder = -47;

using Cards = TrumpPattern::Cards;

// Returns the first card with this suit and number, or nullptr. The pointer comes straight from
// the given list, so two lookups in the same table give equal pointers, and the rest of the code
// compares cards that way.
const WorkTrumpSpriteMaster* Find(const Cards& cards, TrumpType suit, int number) {
    const auto at = std::find_if(cards.begin(), cards.end(), [&](const WorkTrumpSpriteMaster* c) { return c->GetTrumpType() == suit && c->Number() == number; });
    return at == cards.end() ? nullptr : *at;
}

// Every pairing of suits and numbers, suit by suit, each card once; nullptr for a pairing the table lacks.
Cards Pairings(const Cards& cards, std::span<const TrumpType> suits, std::span<const int> numbers) {
    Cards out;
    for (TrumpType suit : suits)
        for (int number : numbers) {
            const WorkTrumpSpriteMaster* card = Find(cards, suit, number);
            // A nullptr is pushed every time, so a gap in the table does not shift the cards after
            // it; a real card that is already listed is skipped.
            if (!card || std::find(out.begin(), out.end(), card) == out.end()) out.push_back(card);
        }
    return out;
}

std::string Name(TrumpType suit, int number) { return TrumpTypeExtensionMethods::GetName(suit) + " " + std::to_string(number); }

// Throws on the first pairing without a card. It goes through the same suits and numbers as
// Pairings, so a list that passes here yields no nullptr there.
void RequireCards(const std::string& where, const Cards& cards, std::span<const TrumpType> suits, std::span<const int> numbers, const char* what) {
    for (TrumpType suit : suits)
        for (int number : numbers)
            if (!Find(cards, suit, number)) throw Platform::InvalidOperationException(where + "no card " + Name(suit, number) + " for the " + what);
}
}  // namespace

// State of one task, shared by SetupAsync, the card callbacks and AnswerAsync. looseCards holds
// the cards not yet placed and shrinks with each right drop; emptyCells holds the cells still to
// be filled.
struct TrumpSevens1Controller::Screen {
    Draw draw;
    std::vector<DraggableSpriteCard*> looseCards;
    CorrectIndices emptyCells = CorrectIndices::Create(0);
    IWorkMixScene* scene = nullptr;
};

// Relies on Check having accepted the row: the counts are not tested again here, and a table gap
// would leave nullptr on the board.
TrumpSevens1Controller::Draw TrumpSevens1Controller::DrawTask(const WorkTrumpSevens1Master& row, std::span<const WorkTrumpSpriteMaster* const> cards) {
    const Cards table(cards.begin(), cards.end());
    std::vector<const TrumpType*> offered;
    // Repeated suits are dropped, so the picker chooses among the same distinct suits that Check
    // counts when it limits Row. The pointers refer to elements of the row itself.
    for (const TrumpType& suit : row.TrumpTypes())
        if (std::none_of(offered.begin(), offered.end(), [&](const TrumpType* s) { return *s == suit; })) offered.push_back(&suit);
    std::vector<TrumpType> suits;
    for (const TrumpType* suit : UsedPatternMasters::Get(offered, row.Row())) suits.push_back(*suit);

    Draw draw;
    draw.columns = static_cast<int>(row.Numbers().size());
    // Cells run suit by suit: with two suits and four numbers, cell 5 is the second suit's second
    // number.
    draw.board = Pairings(table, suits, row.Numbers());
    std::vector<int> cells;
    for (int i = 0; i < static_cast<int>(draw.board.size()); ++i) cells.push_back(i);
    draw.hidden = UsedValuesStatic::GetMultiple(cells, row.HideCount());
    Cards hiddenCards;
    for (int cell : draw.hidden) hiddenCards.push_back(draw.board.at(static_cast<size_t>(cell)));
    // A hidden card must not also be a decoy, or the same card could be offered twice. Cards that
    // stay visible on the board may still serve as decoys.
    Cards decoys;
    for (const WorkTrumpSpriteMaster* card : Pairings(table, row.IncorrectTrumpTypes(), row.IncorrectNumbers()))
        if (std::find(hiddenCards.begin(), hiddenCards.end(), card) == hiddenCards.end()) decoys.push_back(card);
    // ChoiceCount is the total of offered cards, hidden ones included: 6 choices with 2 hidden
    // cells leave room for 4 decoys.
    draw.choices = Sorvel::EnumerableExtensionMethods::RandomElements2(decoys, hiddenCards, row.ChoiceCount());
    return draw;
}

void TrumpSevens1Controller::Check(const std::string& path, std::span<const WorkTrumpSevens1Master> rows, std::span<const WorkTrumpSpriteMaster* const> cards,
                                   int maxChoices) {
    const Cards table(cards.begin(), cards.end());
    for (const WorkTrumpSevens1Master& row : rows) {
        const std::string where = TrumpPattern::Where(path, row.TaskId());
        // A set, because a suit listed twice still gives one possible row of cards.
        const std::set<TrumpType> suits(row.TrumpTypes().begin(), row.TrumpTypes().end());
        if (row.Row() < 1 || row.Row() > static_cast<int>(suits.size()))
            throw Platform::InvalidOperationException(where + "Row " + std::to_string(row.Row()) + ", the row's suits give 1 to " + std::to_string(suits.size()));
        if (row.Numbers().empty()) throw Platform::InvalidOperationException(where + "no numbers for the rows");
        const int cells = row.Row() * static_cast<int>(row.Numbers().size());
        // At least one hidden cell is required, since SetupAsync takes the first hidden cell for
        // the tutorial and a task ends with a right drop.
        if (row.HideCount() < 1 || row.HideCount() > cells)
            throw Platform::InvalidOperationException(where + "HideCount " + std::to_string(row.HideCount()) + ", the board has 1 to " + std::to_string(cells) +
                                                      " cells");
        // All listed suits are tested, not just as many as Row asks for, because the picker may
        // choose any of them.
        RequireCards(where, table, row.TrumpTypes(), row.Numbers(), "board");
        RequireCards(where, table, row.IncorrectTrumpTypes(), row.IncorrectNumbers(), "decoys");
        // The fewest decoys left: as many hidden cards as can be taken out of the decoys.
        const Cards pool = Pairings(table, row.IncorrectTrumpTypes(), row.IncorrectNumbers());
        // Built from all the suits of the row, so it covers whatever board a run may draw.
        const Cards board = Pairings(table, row.TrumpTypes(), row.Numbers());
        const int shared = static_cast<int>(std::count_if(pool.begin(), pool.end(), [&](const WorkTrumpSpriteMaster* c) {
            return std::find(board.begin(), board.end(), c) != board.end();
        }));
        // DrawTask takes hidden cards out of the decoys, so the worst case is assumed. With 3
        // hidden cells, a pool of 8 and 2 shared cards, 3 + 8 - 2 = 9 cards can be offered; with 5
        // shared cards at most 3 can be hidden, which gives 3 + 8 - 3 = 8. The layout's maxChoices
        // caps the result.
        const int most = std::min(maxChoices, row.HideCount() + static_cast<int>(pool.size()) - std::min(shared, row.HideCount()));
        // The lower bound leaves room for all the hidden cards among the choices; with fewer, some
        // slot could not be filled.
        if (row.ChoiceCount() < row.HideCount() || row.ChoiceCount() > most)
            throw Platform::InvalidOperationException(where + "ChoiceCount " + std::to_string(row.ChoiceCount()) + ", the task can offer " +
                                                      std::to_string(row.HideCount()) + " to " + std::to_string(most) + " cards");
    }
}

Platform::Task<> TrumpSevens1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    // Shared rather than local, because the drop callbacks go on using it after this coroutine has
    // returned.
    auto screen = std::make_shared<Screen>();
    screen->scene = setup.WorkMixScene();
    // The layout area of the offered cards limits how many a task may show, so Check has to know
    // it.
    const int maxChoices = m_trumpCardMaxColumnRowData.Data().Count();
    const auto& tableObject = TaskTable::Load<WorkTrumpSevens1Master>(setup, [&](const std::string& path, std::span<const WorkTrumpSevens1Master> rows) {
        Check(path, rows, TrumpPattern::LoadCards(setup), maxChoices);
    });
    const WorkTrumpSevens1Master& row = TaskTable::TaskRow(tableObject, setup);
    const Cards cards = TrumpPattern::LoadCards(setup);
    screen->draw = DrawTask(row, cards);
    const Draw& draw = screen->draw;
    const int cellCount = static_cast<int>(draw.board.size());

    // Panels and slots are cloned with the same count, columns and spacing, so that panel i and
    // slot i share one layout position and can stand in for each other.
    const std::vector<SetSpriteComponent*> panels = CloneExtensionMethods::Clone(m_trumpPanelSource.Get(), cellCount, draw.columns, m_trumpPanelLayoutSpacing);
    const std::vector<DropComponent*> slots = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), cellCount, draw.columns, m_trumpPanelLayoutSpacing);
    const int choiceCount = static_cast<int>(draw.choices.size());
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(choiceCount, m_trumpCardMaxColumnRowData.Data());
    screen->looseCards =
        CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_trumpCardSource.Get(), choiceCount, layout->GetLocalPositions(m_trumpCardLayoutSpacing));
    // Turns the list of hidden cells into one flag per cell; the flags seed emptyCells here and
    // choose between panel and slot below.
    std::vector<bool> isHidden(draw.board.size(), false);
    for (int cell : draw.hidden) isHidden[static_cast<size_t>(cell)] = true;
    screen->emptyCells = CorrectIndices::Create(isHidden, true);

    // Both sets load at once.
    auto boardLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.board), this);
    auto choiceLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(draw.choices), this);
    // The pictures are matched to cards by position: boardPictures follows draw.board,
    // choicePictures follows draw.choices.
    const auto boardPictures = co_await std::move(boardLoad);
    const auto choicePictures = co_await std::move(choiceLoad);

    for (int cell = 0; cell < cellCount; ++cell) {
        const bool hidden = isHidden[static_cast<size_t>(cell)];
        // Hidden cells get their picture too, although their panel is switched off. Exactly one of
        // panel and slot is active in a cell.
        panels[static_cast<size_t>(cell)]->Apply(boardPictures.at(static_cast<size_t>(cell)));
        panels[static_cast<size_t>(cell)]->GetNode()->SetActive(!hidden);
        slots[static_cast<size_t>(cell)]->GetNode()->SetActive(hidden);
    }

    // The lift callback takes a weak reference, so it does not keep the task's state alive by
    // itself and does nothing once that state is gone.
    std::weak_ptr<Screen> weak = screen;
    const std::vector<const WorkTrumpSpriteMaster*> board = draw.board;
    // A copy in choice order. looseCards loses cards as they are placed, while the indexes here
    // must keep matching draw.choices.
    const std::vector<DraggableSpriteCard*> all = screen->looseCards;
    for (size_t k = 0; k < all.size(); ++k) {
        DraggableSpriteCard* card = all[k];
        const WorkTrumpSpriteMaster* shown = draw.choices[k];
        // A drop is right when the slot's board card and the dragged card are the same table
        // entry, compared by pointer. That works because board and choices were both drawn from
        // the one cards list.
        card->Setup<DropComponent>(
            slots, choicePictures.at(k), [board, shown](DraggableData<DropComponent> slot) { return board.at(static_cast<size_t>(slot.Index)) == shown; },
            [weak, card] {
                if (auto s = weak.lock()) IHasSortingOrderExtensionMethods::SetSortingOrders(s->looseCards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
            },
            // The right drops hold the task's state once SetupAsync has returned.
            {}, [this, screen, card](DraggableData<DropComponent> slot) { AnswerAsync(screen, slot.Index, slot.Component, card).Forget(); },
            [](DraggableData<DropComponent> slot) {
                if (auto* feedback = slot.Component->GetNode()->GetComponentInChildren<TweenSpriteCorrect>(true)) feedback->PlayIncorrect();
            });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(screen->scene->WorkArea());
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->looseCards);

    setup.SetRowTitle({});
    const int firstCell = draw.hidden.front();
    // The tutorial shows the card for the first hidden cell, so its place among the choices is
    // looked up. If hidden starts with cell 5 and that card is the second choice, from is 1 and
    // the target is panel 5.
    const size_t from = static_cast<size_t>(std::find(draw.choices.begin(), draw.choices.end(), draw.board.at(static_cast<size_t>(firstCell))) - draw.choices.begin());
    if (m_dragTutorial) m_dragTutorial->Setup(setup.IsFirstMissionAndFirstTask(), all.at(from), panels.at(static_cast<size_t>(firstCell)));
}

// Runs for a right drop. Feedback and placement happen at once; the wait and the report to the
// scene follow only after the last cell.
Platform::Task<> TrumpSevens1Controller::AnswerAsync(std::shared_ptr<Screen> screen, int cell, DropComponent* slot, DraggableSpriteCard* card) {
    // Held in the coroutine's frame, so taps stay blocked until it ends: briefly for an ordinary
    // card, through the delay and the scene's answer for the last one.
    auto block = TapBlocker::Block("TrumpSevens1.Answer");
    SeTypeExtensionMethods::Play(true);
    card->SetCanDrag(false);
    card->SetSortingOrder(kPlacedSortingOrder);
    // From here on the card belongs to the slot's node and follows it.
    card->GetNode()->SetParent(slot->GetNode());
    // Lifting another card reorders everything in looseCards, so a placed card left there would
    // lose the low order it was just given.
    std::erase(screen->looseCards, card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(slot);
    if (TweenCheckmark* checkmark = slot->GetNode()->GetComponentInChildren<TweenCheckmark>(true)) checkmark->Play();

    // A true result means other cells are still empty. With two hidden cells the first right drop
    // stops here and the second goes on to the answer.
    if (screen->emptyCells.Remove(cell)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::TrumpSevens::TrumpSevens1
