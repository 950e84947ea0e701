/*
 * Gives the shared sentence result cells of levels 1, 4 and 5 verb-test types, adding no
 * behaviour.
 */
#pragma once
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"

namespace MyProject::SentenceVerb {

class ResultCell1 final : public SentenceWord::ResultCell1 {};
class ResultCell4 final : public SentenceWord::ResultCell4 {};
class ResultCell5 final : public SentenceWord::ResultCell5 {};

}  // namespace MyProject::SentenceVerb
