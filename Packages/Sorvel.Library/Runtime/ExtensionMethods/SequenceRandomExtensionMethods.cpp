#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

#include <memory>

namespace Sorvel::EnumerableExtensionMethods {

namespace {
// Empty until the first draw; never replaced afterwards.
std::unique_ptr<SequenceRandom> m_randomCache;
}  // namespace

SequenceRandom& Random() {
    if (!m_randomCache) m_randomCache = std::make_unique<SequenceRandom>(SequenceRandom::FreshSeed());
    return *m_randomCache;
}

}  // namespace Sorvel::EnumerableExtensionMethods
