#pragma once
#include "Platform/Tasks/Task.h"

namespace Platform {
class TextBase;
}  // namespace Platform

namespace MyProject::NumberAdditionCore::HowManyMore {

// The explanation of a right answer, "total は left より", each text hopping while its voice plays.
Platform::Task<> ReadSentenceAsync(Platform::TextBase* totalText, int totalNumber, Platform::TextBase* haText, Platform::TextBase* leftText, int leftNumber,
                                   Platform::TextBase* yoriText);

}  // namespace MyProject::NumberAdditionCore::HowManyMore
