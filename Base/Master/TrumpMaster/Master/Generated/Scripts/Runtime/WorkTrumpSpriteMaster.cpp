/*
 * Builds the picture path of a card row and answers lookups over a borrowed list of card pointers.
 * Nearly all lookups rest on two scans: Where keeps every match in list order and may return an
 * empty list, while First stops at the first match and throws when there is none. The results are
 * the same pointers the caller passed in, so the rows must outlive them. The random picks draw
 * from lists that Where has already narrowed.
 */
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include <algorithm>
#include <cstdlib>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// The folder and extension are added here, so c holds the bare file name.
void WorkTrumpSpriteMaster::Import() { a1 = "Sprites/trump_sprite/" + c + ".png"; }

namespace WorkTrumpSpriteMasterExtensionMethods {

namespace {
template <class P>
std::vector<const WorkTrumpSpriteMaster*> Where(Cards cards, P keep) {
    std::vector<const WorkTrumpSpriteMaster*> out;
    for (const WorkTrumpSpriteMaster* card : cards)
        if (keep(*card)) out.push_back(card);
    return out;
}
// The text in what is built by the caller before the scan, even when a card is found. An empty
// list throws as well.
template <class P>
const WorkTrumpSpriteMaster* First(Cards cards, P keep, const std::string& what) {
    for (const WorkTrumpSpriteMaster* card : cards)
        if (keep(*card)) return card;
    throw Platform::InvalidOperationException("no card " + what);
}
// Suits show up in error messages as their enum number, not by name.
std::string SuitText(TrumpType t) { return std::to_string(static_cast<int>(t)); }
}  // namespace

std::vector<TrumpType> GetTrumpType(Cards cards) {
    std::vector<TrumpType> out;
    out.reserve(cards.size());
    for (const WorkTrumpSpriteMaster* card : cards) out.push_back(card->GetTrumpType());
    return out;
}

// No match gives an empty list here and in FindAllByNumber, not an exception.
std::vector<const WorkTrumpSpriteMaster*> FindAllByTrumpType(Cards cards, TrumpType trumpType) {
    return Where(cards, [&](const WorkTrumpSpriteMaster& c) { return c.GetTrumpType() == trumpType; });
}
std::vector<const WorkTrumpSpriteMaster*> FindAllByNumber(Cards cards, int number) {
    return Where(cards, [&](const WorkTrumpSpriteMaster& c) { return c.Number() == number; });
}
const WorkTrumpSpriteMaster* FindByNumber(Cards cards, int number) {
    return First(cards, [&](const WorkTrumpSpriteMaster& c) { return c.Number() == number; }, "with number " + std::to_string(number));
}
const WorkTrumpSpriteMaster* FindByTrumpTypeAndNumber(Cards cards, TrumpType trumpType, int number) {
    return First(
        cards, [&](const WorkTrumpSpriteMaster& c) { return c.GetTrumpType() == trumpType && c.Number() == number; },
        "of suit " + SuitText(trumpType) + " with number " + std::to_string(number));
}
// Gives one card per requested number, in request order, not every card with that number. A
// repeated number yields the same first match again, and one number without a card makes the whole
// call throw.
std::vector<const WorkTrumpSpriteMaster*> FindAllByNumbers(Cards cards, std::span<const int> numbers) {
    std::vector<const WorkTrumpSpriteMaster*> out;
    for (int n : numbers) out.push_back(FindByNumber(cards, n));
    return out;
}
// Likewise one card per suit, the first of that suit in list order.
std::vector<const WorkTrumpSpriteMaster*> FindAllByTrumpTypes(Cards cards, std::span<const TrumpType> trumpTypes) {
    std::vector<const WorkTrumpSpriteMaster*> out;
    for (TrumpType t : trumpTypes)
        out.push_back(First(cards, [&](const WorkTrumpSpriteMaster& c) { return c.GetTrumpType() == t; }, "of suit " + SuitText(t)));
    return out;
}

std::vector<const WorkTrumpSpriteMaster*> FindAllByNumbersUnique(Cards cards, std::span<const int> numbers) {
    std::vector<const WorkTrumpSpriteMaster*> picked;
    picked.reserve(numbers.size());
    for (int n : numbers) {
        std::vector<const WorkTrumpSpriteMaster*> left = Where(cards, [&](const WorkTrumpSpriteMaster& c) {
            // Cards are compared by address. This works because Where passes each row by
            // reference, so &c equals the pointer stored in picked; a by-value parameter would
            // never match.
            return c.Number() == n && std::find(picked.begin(), picked.end(), &c) == picked.end();
        });
        // An entry is pushed even when left is empty, so result positions line up with numbers.
        // With two 7s in cards, the request 7, 7, 7 gives both of them in random order and then
        // nullptr, which callers must check for.
        picked.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(left, nullptr));
    }
    return picked;
}

std::vector<const WorkTrumpSpriteMaster*> WhereSimilar(Cards cards, const WorkTrumpSpriteMaster& card) {
    return Where(cards, [&](const WorkTrumpSpriteMaster& x) {
        // The card is excluded by address, so it should be the element from cards; a copy of it
        // would not be recognised.
        if (&x == &card) return false;
        const bool sameColourAndNumber = x.ColorType() == card.ColorType() && x.Number() == card.Number();
        // Numbers do not wrap round: for a 7 this accepts 6, 7 and 8 of its suit, but 13 is no
        // neighbour of 1, as they differ by 12.
        const bool sameSuitNextNumber = x.GetTrumpType() == card.GetTrumpType() && std::abs(x.Number() - card.Number()) <= 1;
        return sameColourAndNumber || sameSuitNextNumber;
    });
}

const WorkTrumpSpriteMaster* SimilarElementAtRandom(Cards cards, const WorkTrumpSpriteMaster& card) {
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(WhereSimilar(cards, card), nullptr);
}

std::vector<const WorkTrumpSpriteMaster*> AsCards(std::span<const WorkTrumpSpriteMaster> rows) { return AsRowList(rows); }

}  // namespace WorkTrumpSpriteMasterExtensionMethods

}  // namespace MyProject
