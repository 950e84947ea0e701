/*
 * Supplies formula rows to the formula screens and runs the cards that drop a plus or minus sign
 * into a gap. The work id decides which of two tables is read, and selections are pointers to that
 * table's rows, so the table must outlive them. DealSymbolCards clones the cards and
 * SetupSymbolCards ties each to its symbol. A fitting drop goes to AnswerSymbolAsync, which
 * answers the scene only when removing the gap from the shared set returns false. The checks throw
 * when a table cannot serve a screen.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormula/Common/NumberFormulaUtils.h"
#include <set>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceSetExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberFormulaUtils {

namespace {
constexpr const char* kTable1 = "formulas_1";
constexpr const char* kTable2 = "formulas_2";
constexpr const char* kPlus = "+";

// Has to choose by the same test as GetPatternMasters, or messages would name the table that was
// not read.
const char* TableName(const WorkMixPatternSetupData& setupData) { return IsFirstTable(setupData.WorkId()) ? kTable1 : kTable2; }

std::string Describe(const WorkNumberFormula1FormulaMaster& row) {
    return std::to_string(row.FirstNumber()) + " " + row.Symbol() + " " + std::to_string(row.SecondNumber()) + " = " + std::to_string(row.ResultNumber());
}

// The order of the numbers counts, so 2 + 3 = 5 has both 1 + 4 = 5 and 3 + 2 = 5 as partners. A
// row is not its own partner, and neither is an exact duplicate. The symbol is not compared.
bool IsPartner(const WorkNumberFormula1FormulaMaster& x, const WorkNumberFormula1FormulaMaster& y) {
    return y.ResultNumber() == x.ResultNumber() && (y.FirstNumber() != x.FirstNumber() || y.SecondNumber() != x.SecondNumber());
}
}  // namespace

bool IsFirstTable(const WorkId& workId) { return workId.Value() == FIRST_TABLE_WORK_ID; }

const std::vector<WorkNumberFormula1FormulaMaster>& GetPatternMasters(const WorkMixPatternSetupData& setupData,
                                                                      const std::vector<WorkNumberFormula1FormulaMaster>& formulaMasters1,
                                                                      const std::vector<WorkNumberFormula1FormulaMaster>& formulaMasters2) {
    return IsFirstTable(setupData.WorkId()) ? formulaMasters1 : formulaMasters2;
}

Formulas GetPatternMasters(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    // Both tables are fetched whichever one is used. This must stay a reference: the pointers
    // gathered below go to the table's own rows and would dangle if they pointed into a local
    // copy.
    const std::vector<WorkNumberFormula1FormulaMaster>& rows = GetPatternMasters(setupData, tables.Get<WorkNumberFormula1FormulaMaster>(kTable1).All(),
                                                                                 tables.Get<WorkNumberFormula1FormulaMaster>(kTable2).All());
    Formulas all;
    all.reserve(rows.size());
    for (const WorkNumberFormula1FormulaMaster& row : rows) all.push_back(&row);
    return all;
}

const std::string& TablePath(const WorkMixPatternSetupData& setupData) { return setupData.Row().TablePath(TableName(setupData)); }

void PlaySymbolVoice(const Platform::Component* component, const std::string& symbolText) {
    VoicePlayer::Play(component, WorkTexts::Shipped(symbolText == kPlus ? "formula.plus" : "formula.minus").voice);
}

// Any symbol other than "+" subtracts, so 5 and 3 give 8 with "+" and 2 otherwise. PlaySymbolVoice
// divides the symbols in the same way.
int Evaluate(int first, const std::string& symbol, int second) { return symbol == kPlus ? first + second : first - second; }

// Tests the symbol it is given, not the row's own, so a formula can accept both: with 4, 0 and the
// result 4, plus and minus both fit.
bool Fits(const WorkNumberFormula1FormulaMaster& formula, const std::string& symbol) {
    return Evaluate(formula.FirstNumber(), symbol, formula.SecondNumber()) == formula.ResultNumber();
}

Formulas RandomFormulas(const Formulas& all, int count) { return Sorvel::EnumerableExtensionMethods::RandomElements(all, count); }

// Shuffling before the duplicates are dropped leaves it to chance which formula stands for a
// result. Rows with the results 5, 5 and 7 leave two to choose from, so the count should be
// covered by CheckResults first.
Formulas RandomFormulasOfDistinctResults(const Formulas& all, int count) {
    const Formulas shuffled = Sorvel::EnumerableExtensionMethods::ShuffleSafe(all);
    const Formulas firstOfEach = Sorvel::EnumerableExtensionMethods::Distinct(shuffled, [](Formula f) { return f->ResultNumber(); });
    return Sorvel::EnumerableExtensionMethods::RandomElements(firstOfEach, count);
}

// Needs at least one partner in the list. CheckPartners establishes that for the list it is given,
// which says nothing about a narrower selection.
Formula PartnerOf(const Formulas& all, const WorkNumberFormula1FormulaMaster& x) {
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(all, [&x](Formula y) { return IsPartner(x, *y); });
}

// Compares each row with the whole list, itself included, which is harmless because IsPartner
// refuses equal numbers. A row whose only match is an exact duplicate fails as well.
void CheckPartners(const Formulas& all, const std::string& table) {
    for (Formula x : all) {
        bool found = false;
        for (Formula y : all) found = found || IsPartner(*x, *y);
        if (!found)
            throw Platform::InvalidOperationException(table + ": the formula " + Describe(*x) + " has no partner (another row with its result and other numbers)");
    }
}

void CheckResults(const Formulas& all, int minResults, const std::string& table) {
    // The set merges equal results, so the results 5, 5 and 7 count as two.
    std::set<int> results;
    for (Formula x : all) results.insert(x->ResultNumber());
    if (static_cast<int>(results.size()) < minResults)
        throw Platform::InvalidOperationException(table + ": " + std::to_string(results.size()) + " different results, the screen needs " +
                                                  std::to_string(minResults));
}

void CheckCount(const Formulas& all, int minRows, const std::string& table) {
    if (static_cast<int>(all.size()) < minRows)
        throw Platform::InvalidOperationException(table + ": " + std::to_string(all.size()) + " formulas, the screen needs " + std::to_string(minRows));
}

void SetupSymbolCards(const Platform::Component* owner, const std::vector<DraggableTextCard*>& cards, const std::vector<DropComponent*>& gaps,
                      const Formulas& formulas, const std::vector<std::string>& symbols,
                      std::function<Platform::Task<>(DraggableTextCard*, int)> onCorrect) {
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableTextCard* card = cards[i];
        // Card i takes symbol i, and at throws if there are fewer symbols than cards.
        const std::string symbol = symbols.at(i);
        card->Setup<DropComponent>(
            gaps, symbol,
            [formulas, symbol](DraggableData<DropComponent> gap) {
                // The gap's index picks the formula, so gaps and formulas must be in the same
                // order; an index without a formula refuses the drop. Both captures are copies, as
                // the test runs long after the set-up when a card is dropped.
                return gap.Index >= 0 && gap.Index < static_cast<int>(formulas.size()) && Fits(*formulas[static_cast<size_t>(gap.Index)], symbol);
            },
            [owner, cards, card, symbol] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(cards, card, DraggableCardBase::ROW_SORTING_ORDER);
                PlaySymbolVoice(owner, symbol);
            },
            [card, onCorrect](DraggableData<DropComponent> gap) { onCorrect(card, gap.Index).Forget(); });
    }
}

void DealSymbolCards(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, DraggableTextCard* cardSource,
                     const std::vector<std::string>& symbols, int column, glm::vec2 spacing, const std::vector<DropComponent*>& gaps,
                     const Formulas& formulas, std::shared_ptr<CorrectIndices> open, const char* blockName) {
    // One clone is made for each symbol, which meets the pairing that SetupSymbolCards needs.
    const std::vector<DraggableTextCard*> cards = CloneExtensionMethods::Clone(cardSource, static_cast<int>(symbols.size()), column, spacing);
    IWorkMixScene* scene = setupData.WorkMixScene();
    // The callbacks of all cards share one open set, so each drop sees the gaps the others have
    // closed.
    SetupSymbolCards(owner, cards, gaps, formulas, symbols, [owner, scene, open, blockName](DraggableTextCard* card, int gap) {
        return AnswerSymbolAsync(owner, scene, open, card, gap, blockName);
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(cards);
    setupData.SetRowTitle({});
}

Platform::Task<> AnswerSymbolAsync(const Platform::Component* owner, IWorkMixScene* scene, std::shared_ptr<CorrectIndices> open, DraggableTextCard* card,
                                   int gap, const char* blockName) {
    auto block = TapBlocker::Block(blockName);
    SeTypeExtensionMethods::Play(true);
    // Locked before the first wait, so a placed card cannot be dragged again while its effects
    // play.
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    if (Platform::TextMesh* text = card->CharacterText()) CommonSpriteColorTypeExtensionMethods::SetColor(*text, CommonSpriteColorType::RED);
    // A true result ends the call here without an answer to the scene. Only the drop for which
    // Remove returns false goes on to the delay.
    if (open->Remove(gap)) co_return;
    // The owner is a raw pointer and may be destroyed during the delay. This reference is taken
    // before the wait and tested after it, so the scene gets no answer from a screen that is gone.
    const Platform::Ref<const Platform::Component> alive(owner);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await scene->Answer();
}

}  // namespace MyProject::NumberFormulaUtils
