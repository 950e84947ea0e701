#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// Card lookups over any list of cards. The Find forms fail with InvalidOperationException when no card matches.
namespace WorkTrumpSpriteMasterExtensionMethods {
using Cards = std::span<const WorkTrumpSpriteMaster* const>;
std::vector<TrumpType> GetTrumpType(Cards cards);
std::vector<const WorkTrumpSpriteMaster*> FindAllByTrumpType(Cards cards, TrumpType trumpType);
std::vector<const WorkTrumpSpriteMaster*> FindAllByNumber(Cards cards, int number);
const WorkTrumpSpriteMaster* FindByNumber(Cards cards, int number);
const WorkTrumpSpriteMaster* FindByTrumpTypeAndNumber(Cards cards, TrumpType trumpType, int number);
std::vector<const WorkTrumpSpriteMaster*> FindAllByNumbers(Cards cards, std::span<const int> numbers);
std::vector<const WorkTrumpSpriteMaster*> FindAllByTrumpTypes(Cards cards, std::span<const TrumpType> trumpTypes);
// A random card per number, never one picked before in the call; nullptr where none is left.
std::vector<const WorkTrumpSpriteMaster*> FindAllByNumbersUnique(Cards cards, std::span<const int> numbers);
// Same colour and number, or same suit and a neighbouring number; never the card itself.
std::vector<const WorkTrumpSpriteMaster*> WhereSimilar(Cards cards, const WorkTrumpSpriteMaster& card);
const WorkTrumpSpriteMaster* SimilarElementAtRandom(Cards cards, const WorkTrumpSpriteMaster& card);
// The rows of a table as the card list the lookups take.
std::vector<const WorkTrumpSpriteMaster*> AsCards(std::span<const WorkTrumpSpriteMaster> rows);
}  // namespace WorkTrumpSpriteMasterExtensionMethods

}  // namespace MyProject
