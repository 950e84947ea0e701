#pragma once
#include <functional>
#include <string>
#include <utility>

namespace MyProject {
class WorkMixPatternSetupData;
}

// How a card-comparison row draws its task. The screen is shared by families whose task tables differ
// (the addition greater-than rows, the subtraction less-than rows), so each family registers its draw
// under the name a row gives as its "picker", the way components register their types.
namespace MyProject::NumberCompareCards {

// The asked amount and the two different numbers the cards carry.
struct CardTask {
    int amount = 0;
    std::pair<int, int> cardNumbers;
};

using Picker = std::function<CardTask(const WorkMixPatternSetupData&)>;

// Called from a static initialiser; returns true so it can initialise a constant.
bool RegisterPicker(const std::string& name, Picker picker);

// The task by the row's picker; InvalidOperationException for a picker no family registered.
CardTask Pick(const WorkMixPatternSetupData& setupData);

}  // namespace MyProject::NumberCompareCards
