#pragma once
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"

namespace MyProject {

// The subject framed in the sentence; the sentence with it in red; the card whose sentence is right;
// one character of it written.
class SentenceSubjectController1 final : public SentenceWord::Controller1 {};
class SentenceSubjectController2 final : public SentenceWord::Controller2 {};
class SentenceSubjectController4 final : public SentenceWord::Controller4 {};
class SentenceSubjectController5 final : public SentenceWord::Controller5 {};

}  // namespace MyProject
