#pragma once
#include "Platform/Core/Ref.h"

namespace Platform {
class Node;
}
namespace Sorvel {
class DefaultTransform;
}

namespace MyProject {

// The node's transform as it was made: the one the template names, else one added to the node;
// captured on first use.
Sorvel::DefaultTransform* DefaultTransformOf(Platform::Ref<Sorvel::DefaultTransform>& cache, Platform::Node* node);

}  // namespace MyProject
