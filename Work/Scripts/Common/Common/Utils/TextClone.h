#pragma once
#include <vector>

namespace Platform {
class TextBase;
}

namespace MyProject::TextClone {

// A centred row of count copies of an inactive template text, spacing apart (CloneExtensionMethods'
// row for a text of either kind, canvas or world).
std::vector<Platform::TextBase*> Clone(Platform::TextBase* source, int count, float spacing);

}  // namespace MyProject::TextClone
