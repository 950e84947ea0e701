#pragma once
#include <memory>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class WorkMixPatternSetupData;
class WorkTrumpSpriteMaster;
}  // namespace MyProject

// The card rules every playing-card screen shares.
namespace MyProject::NumberTrumpCards {

using Cards = std::vector<const WorkTrumpSpriteMaster*>;

// The cards of the row's table "cards" in stored order; they live as long as the work scene's tables.
Cards Load(const WorkMixPatternSetupData& setupData);
// A different card for each number, at random, so no card shows twice on one screen;
// InvalidOperationException naming the number that has no free card left.
Cards FindAllByNumbersUnique(const Cards& cards, const std::vector<int>& numbers);
// The cards without the excluded ones, in stored order.
Cards Without(const Cards& cards, const Cards& excluded);
// The first card of each number in the given order, the excluded ones left out;
// InvalidOperationException naming a number that has none.
Cards FindAllByNumbersExcept(const Cards& cards, const Cards& excluded, const std::vector<int>& numbers);
// The cards' pictures, in order, loaded for the owner's lifetime.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(const Cards& cards, const Platform::Component* owner);

}  // namespace MyProject::NumberTrumpCards
