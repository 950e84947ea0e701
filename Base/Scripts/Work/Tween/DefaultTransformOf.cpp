/*
 * Finds or adds a node's DefaultTransform and remembers it in the caller's cache, so later calls
 * skip the component search.
 */
#include "Base/Scripts/Work/Tween/DefaultTransformOf.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Node.h"

namespace MyProject {

Sorvel::DefaultTransform* DefaultTransformOf(Platform::Ref<Sorvel::DefaultTransform>& cache, Platform::Node* node) {
    if (!cache && node) {
        auto* defaults = node->GetComponent<Sorvel::DefaultTransform>();
        if (!defaults) defaults = node->AddComponent<Sorvel::DefaultTransform>();
        cache = defaults;
    }
    auto* defaults = cache.Get();
    // Initialize runs on every call, not only the first. An empty cache with a null node gives
    // null.
    if (defaults) defaults->Initialize();
    return defaults;
}

}  // namespace MyProject
