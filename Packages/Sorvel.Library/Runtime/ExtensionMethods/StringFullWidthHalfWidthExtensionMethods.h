#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

// ASCII digits <-> full-width digits (０..９); no other character is touched. An absent text
// throws NullReferenceException.
namespace MyProject::StringFullWidthHalfWidthExtensionMethods {

std::string HalfWidthNumberToFullWidth(Sorvel::NullableText self);
// The decimal form with full-width digits; a minus sign stays ASCII.
std::string HalfWidthNumberToFullWidth(int self);
std::string FullWidthNumberToHalfWidth(Sorvel::NullableText self);
// The plain decimal form (it holds no full-width digit).
std::string FullWidthNumberToHalfWidth(int self);

}  // namespace MyProject::StringFullWidthHalfWidthExtensionMethods
