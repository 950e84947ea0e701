/*
 * Turns each argument into its text first, then lets CompositeFormat place the texts.
 */
#include "Packages/Sorvel.Library/Runtime/TextId/DefaultStringFormatter.h"

#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"

namespace Sorvel {

std::string DefaultStringFormatter::Format(std::string_view format, std::span<const FormatArgument> args) const {
    std::vector<FormatArgument> texts;
    texts.reserve(args.size());
    // The order must stay, since placeholders pick arguments by position.
    for (const FormatArgument& arg : args) texts.emplace_back(arg.Text());
    return CompositeFormat::Format(format, texts);
}

}  // namespace Sorvel
