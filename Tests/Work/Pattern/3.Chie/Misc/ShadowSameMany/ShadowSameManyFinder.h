#pragma once

namespace Platform {
class Node;
}

namespace MyProject::ShadowSameManyFinder {

// Every shown picture stands beside its own shadow's picture.
bool IsAllSame(Platform::Node* task);

}  // namespace MyProject::ShadowSameManyFinder
