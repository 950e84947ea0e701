// The playing-card memory draws: cards of one suit with different numbers ("trump_1": the wrong choices
// are the suit's neighbouring numbers) or of one number in different suits ("trump_2": the wrong choice
// is the same number in the other suit of its colour).
#include <algorithm>
#include <set>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardDraw.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryTrump/Master/Generated/Scripts/Runtime/WorkMemoryTrump1Master.h"

namespace MyProject::MemoryTrump {

namespace {

using MemoryCard::Card;
using MemoryCard::CardDraw;
using Cards = std::vector<const WorkTrumpSpriteMaster*>;
namespace Trumps = WorkTrumpSpriteMasterExtensionMethods;

[[noreturn]] void Refuse(const std::string& where, const std::string& what) { throw Platform::InvalidOperationException(where + ": " + what); }

// Turns a missing row into an exception, so callers can use the reference unchecked; it points
// into the loaded table.
const WorkMemoryTrump1Master& TaskOf(const WorkMixPatternSetupData& setupData) {
    const auto& tasks = setupData.Tables().Get<WorkMemoryTrump1Master>("tasks");
    const WorkMemoryTrump1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!row) Refuse(MemoryCard::Where(setupData), "no row in " + setupData.Row().TablePath("tasks"));
    return *row;
}

Cards AllCards(const WorkMixPatternSetupData& setupData) { return Trumps::AsCards(setupData.Tables().Get<WorkTrumpSpriteMaster>("pictures").All()); }

// The choices and the laid-out cards both pass through here, so each picture pointer in a draw is
// a WorkTrumpSpriteMaster. Question relies on that when it casts back.
std::vector<Card> AsCards(const Cards& cards) {
    std::vector<Card> out;
    for (const WorkTrumpSpriteMaster* card : cards) out.push_back({card, nullptr});
    return out;
}

bool On(const Cards& cards, const WorkTrumpSpriteMaster* card) { return std::find(cards.begin(), cards.end(), card) != cards.end(); }

// Names a question by its cards in any order plus the hidden one: the same three cards with
// another one hidden are a new question, the same cards merely laid out differently are not. The
// choices and the pause play no part.
std::string Question(const CardDraw& draw) {
    std::vector<std::string> parts;
    for (const Card& card : draw.cards) parts.push_back(static_cast<const WorkTrumpSpriteMaster*>(card.picture)->SpriteFileName());
    return AskedInScene::Unordered(parts) + "/" + parts[static_cast<size_t>(draw.hideIndex)];
}

// Only the choices are shuffled. The cards keep their order because hideIndex points into it.
CardDraw Finish(const Cards& cards, int hideIndex, Cards choices, float interval) {
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    return {AsCards(cards), hideIndex, AsCards(choices), interval};
}

// Draws the numbers, the hidden place and the suit, then looks up the cards. The whole draw sits
// in the lambda so that a repeated question is drawn afresh, numbers and suit included.
CardDraw DrawOneSuit(const WorkMixPatternSetupData& setupData) {
    const WorkMemoryTrump1Master& row = TaskOf(setupData);
    const Cards all = AllCards(setupData);
    return AskedInScene::DrawNew(
        [&] {
            const std::vector<int> numbers = UsedValuesStatic::GetMultiple(row.Numbers(), row.CardCount());
            const int hideIndex = Sorvel::RandomUtils::Range(row.CardCount());
            // The run's row picker, shared with the other works that draw suits and never reset.
            const TrumpType suit = *UsedPatternMasters::Get(TrumpTypeUtils::Constants(row.TrumpTypes()));
            const Cards suitCards = Trumps::FindAllByTrumpType(all, suit);
            Cards cards;
            // Check has refused any task with a pair of suit and number that has no card, so there
            // is a card to find here.
            for (int number : numbers) cards.push_back(Trumps::FindByTrumpTypeAndNumber(suitCards, suit, number));
            const WorkTrumpSpriteMaster* hidden = cards.at(static_cast<size_t>(hideIndex));
            Cards pool;
            // Cards on the table are left out, the hidden one among them; it is handed to the
            // choice draw separately.
            for (const WorkTrumpSpriteMaster* card : Trumps::WhereSimilar(suitCards, *hidden))
                if (!On(cards, card)) pool.push_back(card);
            Cards choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, hidden, row.ChoiceCount());
            // A short pool is topped up by one card of the suit, which may lie on the table.
            if (static_cast<int>(choices.size()) < row.ChoiceCount()) {
                // Gathered from what the choices still lack, so no card is offered twice. With a
                // ChoiceCount of 3 and two choices so far, one card from here makes it three.
                Cards rest;
                for (const WorkTrumpSpriteMaster* card : suitCards)
                    if (!On(choices, card)) rest.push_back(card);
                if (!rest.empty()) choices.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(rest));
            }
            return Finish(cards, hideIndex, choices, row.Interval());
        },
        Question);
}

// The counterpart of DrawOneSuit with the roles exchanged: one number is drawn and CardCount
// suits, one card for each.
CardDraw DrawOneNumber(const WorkMixPatternSetupData& setupData) {
    const WorkMemoryTrump1Master& row = TaskOf(setupData);
    const Cards all = AllCards(setupData);
    return AskedInScene::DrawNew(
        [&] {
            const int number = UsedValuesStatic::Get(row.Numbers());
            const int hideIndex = Sorvel::RandomUtils::Range(row.CardCount());
            std::vector<TrumpType> suits;
            for (const TrumpType* suit : UsedPatternMasters::Get(TrumpTypeUtils::Constants(row.TrumpTypes()), row.CardCount())) suits.push_back(*suit);
            const Cards numberCards = Trumps::FindAllByNumber(all, number);
            Cards cards;
            for (TrumpType suit : suits) cards.push_back(Trumps::FindByTrumpTypeAndNumber(numberCards, suit, number));
            const WorkTrumpSpriteMaster* hidden = cards.at(static_cast<size_t>(hideIndex));
            // The similar cards are not compared with the table here, so a wrong choice may also
            // be one of the cards laid out. When the cards take up every suit of the number,
            // leaving those out would leave no wrong choice at all.
            return Finish(cards, hideIndex, Sorvel::EnumerableExtensionMethods::RandomElements2(Trumps::WhereSimilar(numberCards, *hidden), hidden, row.ChoiceCount()),
                          row.Interval());
        },
        Question);
}

// Every task draws enough distinct numbers or suits, each with its card.
void Check(const WorkMixPatternSetupData& setupData, bool oneSuit) {
    const std::string where = "card memory work " + setupData.Row().Id() + " (" + setupData.Row().TablePath("tasks") + ")";
    const Cards all = AllCards(setupData);
    for (const WorkMemoryTrump1Master& row : setupData.Tables().Get<WorkMemoryTrump1Master>("tasks").All()) {
        const std::string task = where + " task " + std::to_string(row.TaskId());
        // Refusing counts below 1 first keeps the conversion to size_t further down from wrapping
        // a negative number.
        if (row.CardCount() < 1 || row.ChoiceCount() < 1) Refuse(task, "needs a card and a choice");
        if (row.Interval() < 0) Refuse(task, "negative pause");
        // Sets, because a repeated entry adds nothing to draw from: the numbers 3, 3, 5 count as
        // two and cannot fill three cards.
        const std::set<int> numbers(row.Numbers().begin(), row.Numbers().end());
        const std::set<TrumpType> suits(row.TrumpTypes().begin(), row.TrumpTypes().end());
        if (numbers.empty() || suits.empty()) Refuse(task, "no number or no suit");
        const size_t needed = static_cast<size_t>(row.CardCount());
        // Only the side that varies between the cards has to be large enough. Five cards from
        // thirteen numbers and four suits pass for trump_1 but are refused for trump_2, which
        // needs five suits.
        if (oneSuit ? numbers.size() < needed : suits.size() < needed)
            Refuse(task, std::to_string(oneSuit ? numbers.size() : suits.size()) + (oneSuit ? " numbers" : " suits") + " for " + std::to_string(needed) + " cards");
        // Any number can meet any suit in a draw, so the full grid must exist: two suits and three
        // numbers need six cards.
        for (TrumpType suit : suits)
            for (int number : numbers)
                if (!std::any_of(all.begin(), all.end(), [&](const WorkTrumpSpriteMaster* c) { return c->GetTrumpType() == suit && c->Number() == number; }))
                    Refuse(task, "no card " + std::to_string(number) + " of suit " + std::to_string(static_cast<int>(suit)));
    }
}

// The constants exist for their initialisers, which register each picker under its name with its
// draw and its load check. The flag given to Check must match the draw: true counts numbers for
// DrawOneSuit, false counts suits for DrawOneNumber.
[[maybe_unused]] const bool kOneSuit = MemoryCard::RegisterPicker("trump_1", {&DrawOneSuit, [](const WorkMixPatternSetupData& s) { Check(s, true); }});
[[maybe_unused]] const bool kOneNumber = MemoryCard::RegisterPicker("trump_2", {&DrawOneNumber, [](const WorkMixPatternSetupData& s) { Check(s, false); }});

}  // namespace

}  // namespace MyProject::MemoryTrump
