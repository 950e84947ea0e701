#pragma once
#include <cstddef>
#include <span>
#include <string>
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"

namespace MyProject {
class WorkMixPatternSetupData;
class WorkNumberTrumpOrder1Master;
}  // namespace MyProject

// The task rows of the card order screens.
namespace MyProject::NumberTrumpOrderRows {

// InvalidOperationException naming the table and task of the first row the screens cannot play: fewer
// than two cards or more than most, a repeated number (one card would fit two places), or a number
// without a card of every suit.
void Check(const std::string& path, std::span<const WorkNumberTrumpOrder1Master> rows, const NumberTrumpCards::Cards& cards, size_t most);

// The task's row, its table checked once a work scene.
const WorkNumberTrumpOrder1Master& TaskRow(const WorkMixPatternSetupData& setupData, size_t most);

}  // namespace MyProject::NumberTrumpOrderRows
