/*
 * Gives the shared sentence result dialog a verb-test type, otherwise unchanged.
 */
#pragma once
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"

namespace MyProject::SentenceVerb {

class ResultDialog1 final : public SentenceWord::ResultDialog1 {};

}  // namespace MyProject::SentenceVerb
