/*
 * Gives this pattern its own dialog type, with all behaviour inherited unchanged.
 */
#pragma once
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"

namespace MyProject::SentenceSubject {

class ResultDialog1 final : public SentenceWord::ResultDialog1 {};

}  // namespace MyProject::SentenceSubject
