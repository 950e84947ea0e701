#pragma once
#include <vector>
#include "Work/Scripts/Common/Common/UsedValues/NumberSubtractDatas.h"

// What the picture subtraction and difference screens share: which facts they ask and the three
// numbers they offer.
namespace MyProject::NumberSubtractPictureChoices {

// A fact with a result from correctCounts and a first number from firstCounts, both numbers from 1 to
// 9, not handed out lately by the run-wide fact picker; when only one fact qualifies it comes every
// time. InvalidOperationException when none qualifies.
const NumberSubtractDatas::Data& PickFact(const std::vector<int>& correctCounts, const std::vector<int>& firstCounts);

// The correct count and two distinct numbers from 1 to 10 within two of it, shuffled.
std::vector<int> CreateChoices(int correctCount);

}  // namespace MyProject::NumberSubtractPictureChoices
