#pragma once
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"

// The shadow choice test's question records: the same-or-different questions.
namespace MyProject::ShadowSelect {

using SetupData1 = SameOrDifferent::SetupData1;
using SetupData5 = SameOrDifferent::SetupData5;

}  // namespace MyProject::ShadowSelect
