#pragma once
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"

namespace MyProject {

// The verb framed at the end of the sentence; the sentence with it in red; the card whose sentence is right;
// one character of it written.
class SentenceVerbController1 final : public SentenceWord::Controller1 {};
class SentenceVerbController2 final : public SentenceWord::Controller2 {};
class SentenceVerbController4 final : public SentenceWord::Controller4 {};
class SentenceVerbController5 final : public SentenceWord::Controller5 {};

}  // namespace MyProject
