#pragma once
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"

// The same-object choice test's question records: the same-or-different questions.
namespace MyProject::SameSelect {

using SetupData1 = SameOrDifferent::SetupData1;
using SetupData5 = SameOrDifferent::SetupData5;

}  // namespace MyProject::SameSelect
