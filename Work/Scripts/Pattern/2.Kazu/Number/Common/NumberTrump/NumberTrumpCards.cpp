/*
 * Picks playing cards by number from the row's table and loads their pictures. The lists hold
 * pointers to the table's entries and copy no card, so a card's identity is its address; Without
 * relies on this to keep cards already on screen out of a later pick.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"
#include <algorithm>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NumberTrumpCards {

Cards Load(const WorkMixPatternSetupData& setupData) {
    return WorkTrumpSpriteMasterExtensionMethods::AsCards(setupData.Tables().Get<WorkTrumpSpriteMaster>("cards").All());
}

Cards FindAllByNumbersUnique(const Cards& cards, const std::vector<int>& numbers) {
    Cards picks = WorkTrumpSpriteMasterExtensionMethods::FindAllByNumbersUnique(cards, numbers);
    // A null pick at index i means that numbers[i] found no free card. Numbers 5, 5 need two
    // different cards of 5, so a table with just one fails here.
    for (size_t i = 0; i < picks.size(); ++i)
        if (!picks[i]) throw Platform::InvalidOperationException("playing-card work: no free card of number " + std::to_string(numbers[i]));
    return picks;
}

Cards Without(const Cards& cards, const Cards& excluded) {
    Cards rest;
    for (const WorkTrumpSpriteMaster* card : cards)
        if (std::find(excluded.begin(), excluded.end(), card) == excluded.end()) rest.push_back(card);
    return rest;
}

Cards FindAllByNumbersExcept(const Cards& cards, const Cards& excluded, const std::vector<int>& numbers) {
    // The exclusion has to come first: when a panel holds the first listed 7, the search then
    // lands on the next 7 in the table.
    return WorkTrumpSpriteMasterExtensionMethods::FindAllByNumbers(Without(cards, excluded), numbers);
}

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(const Cards& cards, const Platform::Component* owner) {
    // This is no coroutine, so cards is read in full before the task is returned.
    std::vector<const ILoadableSprite*> items(cards.begin(), cards.end());
    return ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(items), owner);
}

}  // namespace MyProject::NumberTrumpCards
