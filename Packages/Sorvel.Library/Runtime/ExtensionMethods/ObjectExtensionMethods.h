#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FormatArgument.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel::ObjectExtensionMethods {

// The text form of every element, in order; an empty element is a null-reference error.
template <class Sequence>
std::vector<std::string> GetString(const Sequence& self) {
    std::vector<std::string> out;
    for (const auto& e : self) {
        FormatArgument text(e);
        if (text.IsAbsent()) throw Platform::NullReferenceException();
        out.push_back(text.Text());
    }
    return out;
}

}  // namespace Sorvel::ObjectExtensionMethods
