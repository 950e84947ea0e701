#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

// Greys a UI subtree out by halving its canvas group's alpha.
class GrayOutComponent final : public Sorvel::CacheableBehaviour {
public:
    // NullReferenceException without a canvas group on the node.
    void Setup(bool isGrayOut);

private:
    Sorvel::GetComponentCache<Platform::CanvasGroup> m_canvasGroup;
};

}  // namespace MyProject
