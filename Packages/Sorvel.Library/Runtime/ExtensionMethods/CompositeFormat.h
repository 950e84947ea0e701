#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FormatArgument.h"

// Composite formatting: "{index[,alignment][:format]}" takes the argument at index, formatted by
// the format part and padded with spaces to the alignment's width (right-aligned when positive,
// left when negative; widths count code points); "{{" and "}}" are single braces. A malformed
// placeholder or an index past the arguments throws FormatException.
namespace Sorvel::CompositeFormat {

std::string Format(std::string_view format, std::span<const FormatArgument> args);
inline std::string Format(std::string_view format, std::initializer_list<FormatArgument> args) {
    return Format(format, std::span<const FormatArgument>(args.begin(), args.size()));
}

}  // namespace Sorvel::CompositeFormat
