#pragma once
#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"

// The order the asked objects count themselves in after a right answer, on both object screens.
namespace MyProject::NumberSelectObject {

// Top row first (local y descending), then left to right (local x ascending).
template <class T>
std::vector<T*> ReadingOrder(std::vector<T*> objects) {
    std::stable_sort(objects.begin(), objects.end(), [](T* a, T* b) {
        const glm::vec3 pa = a->GetNode()->LocalPosition(), pb = b->GetNode()->LocalPosition();
        if (pa.y != pb.y) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return objects;
}

}  // namespace MyProject::NumberSelectObject
