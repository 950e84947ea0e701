/*
 * Gives the display text of a character kind from a fixed list, and throws for NONE or a value
 * outside the list.
 */
#include "Base/Master/Generated/Scripts/Enum/MojiType/MojiType.h"
#include <array>
#include "Platform/Core/Exceptions.h"

namespace MyProject::MojiTypeExtensionMethods {

const std::string& GetText(MojiType self) {
    // Static, so the returned reference stays valid after the call.
    static const std::array<std::string, 4> texts{"ひらがな", "カタカナ", "かんじ", "すうじ"};
    const int value = static_cast<int>(self);
    if (value < 1 || value > 4)
        throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'self') Actual value was " +
                                                    std::to_string(value) + ".");
    // The list starts at value 1: KATAKANA is 2 and reads index 1.
    return texts[static_cast<size_t>(value - 1)];
}

}  // namespace MyProject::MojiTypeExtensionMethods
