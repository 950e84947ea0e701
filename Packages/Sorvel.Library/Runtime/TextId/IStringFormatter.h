/*
 * Declares formatting over a span of arguments, with a template that packs one to four loose
 * arguments into an array and forwards them.
 */
#pragma once
#include <span>
#include <string>
#include <string_view>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FormatArgument.h"

namespace Sorvel {

// Fills the placeholders of a text id's text ("{0}" to "{3}").
class IStringFormatter {
public:
    virtual ~IStringFormatter() = default;
    virtual std::string Format(std::string_view format, std::span<const FormatArgument> args) const = 0;

    // The array lives only for the call, so an implementation must not keep the span.
    template <class... Args>
        requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4)
    std::string Format(std::string_view format, const Args&... args) const {
        const FormatArgument list[] = {FormatArgument(args)...};
        return Format(format, std::span<const FormatArgument>(list));
    }
};

}  // namespace Sorvel
