#pragma once
#include <string>
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::SentenceQuestion {

// The question word asked of one element of a sentence.
enum class QuestionType : int {
    NONE = 0,
    ITU = 1,
    DAREGA = 2,
    DARETO = 3,
    DARENO = 4,
    DARENI = 5,
    DOKODE = 6,
    DOKOHE = 7,
    DOKOWO = 8,
    NANIWO = 9,
    NANIDE = 10,
    NANITO = 11,
    NANINI = 12,
    DOKONI = 13,
};
PLATFORM_ENUM_NAMES(QuestionType, NONE, ITU, DAREGA, DARETO, DARENO, DARENI, DOKODE, DOKOHE, DOKOWO, NANIWO, NANIDE, NANITO, NANINI, DOKONI)

// The time a sentence is told of; every one but NOW takes the past forms.
enum class TimeType : int {
    NONE = 0,
    NOW = 1,
    SOME_TIME_AGO = 2,
    TODAY = 3,
    TODAY_MORNING = 4,
    TODAY_NOON = 5,
    TODAY_NIGHT = 6,
    YESTERDAY = 7,
    YESTERDAY_MORNING = 8,
    YESTERDAY_NOON = 9,
    YESTERDAY_NIGHT = 10,
};
PLATFORM_ENUM_NAMES(TimeType, NONE, NOW, SOME_TIME_AGO, TODAY, TODAY_MORNING, TODAY_NOON, TODAY_NIGHT, YESTERDAY, YESTERDAY_MORNING,
                    YESTERDAY_NOON, YESTERDAY_NIGHT)

namespace QuestionTypeExtensions {
// ArgumentOutOfRangeException ('self') for NONE and values outside the enumeration.
const std::string& ToText(QuestionType self);
// The question as the screen shows it: the question word in red, two spaces, the body and a
// full-width question mark.
std::string QuestionLine(QuestionType self, const std::string& body);
}  // namespace QuestionTypeExtensions

namespace TimeTypeExtensions {
// ArgumentOutOfRangeException ('self') for NONE and values outside the enumeration.
const std::string& ToText(TimeType self);
bool IsPast(TimeType self);
}  // namespace TimeTypeExtensions

}  // namespace MyProject::SentenceQuestion
