#pragma once
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"

// The pattern choice test's question records: the same-or-different questions over pattern pictures.
namespace MyProject::PatternSelect {

using SetupData1 = SameOrDifferent::SetupData1;
using SetupData5 = SameOrDifferent::SetupData5;

}  // namespace MyProject::PatternSelect
