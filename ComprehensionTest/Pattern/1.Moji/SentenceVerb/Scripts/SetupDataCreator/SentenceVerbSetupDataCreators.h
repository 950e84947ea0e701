#pragma once
#include "ComprehensionTest/Common/SentenceWord/SentenceWordQuestions.h"

namespace MyProject::SentenceVerb {

// The question drawers of levels 1 and 2, 4 and 5; their template names the "verb" source.
class SetupDataCreator1 final : public SentenceWord::SetupDataCreator {};
class SetupDataCreator4 final : public SentenceWord::SetupDataCreator {};
class SetupDataCreator5 final : public SentenceWord::SetupDataCreator {};

}  // namespace MyProject::SentenceVerb
