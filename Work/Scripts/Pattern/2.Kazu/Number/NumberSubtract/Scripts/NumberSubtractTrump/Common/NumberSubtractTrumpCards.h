#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class WorkTrumpSpriteMaster;
template <class Row>
class MasterTableObject;
}  // namespace MyProject

// The card rules every playing-card subtraction screen shares.
namespace MyProject::NumberSubtractTrump::NumberSubtractTrumpCards {

using Cards = std::vector<const WorkTrumpSpriteMaster*>;

// The catalogue at a resource path and its cards in stored order; the cards live as long as the table.
struct Catalogue {
    std::shared_ptr<MasterTableObject<WorkTrumpSpriteMaster>> table;
    Cards cards;
};
Catalogue Load(const std::string& spriteMasterTable);
// A different card for each number, at random, so no card shows twice on one screen;
// InvalidOperationException naming the number that has no free card left.
Cards FindAllByNumbersUnique(const Cards& cards, const std::vector<int>& numbers);
// The first card of each number in the given order, the excluded ones left out;
// InvalidOperationException naming a number that has none.
Cards FindAllByNumbersExcept(const Cards& cards, const Cards& excluded, const std::vector<int>& numbers);
// The cards' pictures, in order, loaded for the owner's lifetime.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(const Cards& cards, const Platform::Component* owner);

}  // namespace MyProject::NumberSubtractTrump::NumberSubtractTrumpCards
