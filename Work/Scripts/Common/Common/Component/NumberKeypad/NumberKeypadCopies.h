#pragma once
#include <vector>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace MyProject::NumberKeypadCopies {

// count copies of a scene object beside it, on one centred row, in place of the previous copies;
// the object itself stays hidden as their source.
template <class T>
std::vector<Platform::Ref<T>> Replace(T* source, const std::vector<Platform::Ref<T>>& previous, int count, float layoutSpacing) {
    for (const auto& old : previous)
        if (auto* c = old.Get()) Platform::Destroy(c->GetNode());
    std::vector<Platform::Ref<T>> copies;
    if (!source) return copies;
    Platform::Node* node = source->GetNode();
    node->SetActive(true);
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(count, layoutSpacing);
    for (const glm::vec2& p : positions) {
        T* copy = Platform::Instantiate(source, node->Parent());
        copy->GetNode()->SetLocalPosition({p.x, p.y, node->LocalPosition().z});
        copies.emplace_back(copy);
    }
    node->SetActive(false);
    return copies;
}

}  // namespace MyProject::NumberKeypadCopies
