#pragma once
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"

// The sound-word sentence test's question records: the one-word sentence questions over its table.
namespace MyProject::SentenceOnomatopoeia {

using SetupData1 = SentenceWord::SetupData1;
using SetupData4 = SentenceWord::SetupData4;
using SetupData5 = SentenceWord::SetupData5;

}  // namespace MyProject::SentenceOnomatopoeia
