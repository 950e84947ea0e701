#pragma once
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"

namespace MyProject {

// The sound word framed in the sentence; the sentence with it in red; the card whose sentence is right;
// one character of it written.
class SentenceOnomatopoeiaController1 final : public SentenceWord::Controller1 {};
class SentenceOnomatopoeiaController2 final : public SentenceWord::Controller2 {};
class SentenceOnomatopoeiaController4 final : public SentenceWord::Controller4 {};
class SentenceOnomatopoeiaController5 final : public SentenceWord::Controller5 {};

}  // namespace MyProject
