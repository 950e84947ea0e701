#pragma once
#include "Packages/Sorvel.Library/Runtime/TextId/IStringFormatter.h"

namespace Sorvel {

// Composite formatting of the arguments' text forms: an alignment applies, a format part does
// not (the arguments are texts by then).
class DefaultStringFormatter final : public IStringFormatter {
public:
    using IStringFormatter::Format;
    std::string Format(std::string_view format, std::span<const FormatArgument> args) const override;
};

}  // namespace Sorvel
