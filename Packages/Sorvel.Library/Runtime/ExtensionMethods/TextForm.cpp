/*
 * Turns numbers, code points and enum values into text for the header's Of template, which widens
 * enum values to int64_t before calling here.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextForm.h"

#include <iterator>
#include <utf8cpp/utf8.h>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumericFormat.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel::TextForm {

std::string OfDouble(double value) { return NumericFormat::FormatDouble(value, "R"); }
std::string OfFloat(float value) { return NumericFormat::FormatFloat(value, "R"); }

std::string OfCodePoint(char32_t codePoint) {
    std::string out;
    if (utf8::internal::is_code_point_valid(static_cast<uint32_t>(codePoint))) utf8::append(static_cast<uint32_t>(codePoint), std::back_inserter(out));
    else utf8::append(0xFFFDu, std::back_inserter(out));
    return out;
}

std::string OfEnum(int64_t value, bool isUnsigned, const Platform::EnumNames* names) {
    if (names) {
        // Linear search; when two names share a value, the first one registered wins.
        for (size_t i = 0; i < names->count; ++i) {
            if (names->items[i].value == value) return names->items[i].name;
        }
    }
    // Undoes the widening, so the largest unsigned 64-bit value prints as 18446744073709551615 and
    // not as -1.
    return isUnsigned ? std::to_string(static_cast<uint64_t>(value)) : std::to_string(value);
}

}  // namespace Sorvel::TextForm
