/*
 * Supplies the parts of the draw templates that do not depend on the element type: the random
 * index and the failure texts.
 */
#include "Work/Scripts/Common/Common/UsedValues/NoRepeatDraw.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::NoRepeatDraw {

// Draw calls this only with at least one candidate, so count is not 0 there.
int IndexAtRandom(int count) { return Sorvel::EnumerableExtensionMethods::Random().Next(count); }

void ThrowNoCandidate(const std::string& picker, const std::string& asked) {
    throw Platform::InvalidOperationException(picker + ": " + asked);
}

std::string Describe(std::span<const int> values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + std::to_string(values[i]);
    return out + "]";
}

}  // namespace MyProject::NoRepeatDraw
