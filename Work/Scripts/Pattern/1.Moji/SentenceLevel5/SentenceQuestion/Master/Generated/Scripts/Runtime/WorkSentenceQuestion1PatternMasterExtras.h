/*
 * Completes a question row on import: text columns are joined into a sprite path, gathered into
 * four slots or parsed into enumeration values.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/Generated/Scripts/Runtime/WorkSentenceQuestion1PatternMaster.h"

namespace MyProject {

inline void WorkSentenceQuestion1PatternMaster::Import() {
    using namespace Sorvel::StringParseExtensionMethods;
    // With b "x" and c "y" the result is "Sprites/x/y.png".
    a1 = "Sprites/" + b + "/" + c + ".png";
    // Slot 0 is the time's, drawn for each task.
    b1 = {std::string(), e, g, i};
    // Four entries, as in b1, taken from o to r in that order.
    c1 = {ToEnum<SentenceQuestion::QuestionType>(o), ToEnum<SentenceQuestion::QuestionType>(p),
          ToEnum<SentenceQuestion::QuestionType>(q), ToEnum<SentenceQuestion::QuestionType>(r)};
    d1 = ToEnum<SentenceQuestion::TimeType>(d);
}

}  // namespace MyProject
