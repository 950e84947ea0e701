/*
 * Wraps text in the em style tag; the text goes in unescaped.
 */
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject::StringExtensionMethods {

std::string Em(std::string_view text) { return "<style=em>" + std::string(text) + "</style>"; }

}  // namespace MyProject::StringExtensionMethods
