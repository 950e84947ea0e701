#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetOrAddComponentCache.h"
#include "Platform/Render/SortingGroup.h"

namespace MyProject::Number {

// Keeps a picture lower on the screen drawn in front of the ones above it.
class SpriteSortingOrderComponent final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float MIN_POSITION_Y = -5.0f;
    static constexpr float MAX_POSITION_Y = 5.0f;
    static constexpr int MIN_SORTING_ORDER = 0;
    static constexpr int MAX_SORTING_ORDER = 15;

    // 15 at the bottom of the range, 0 at the top; halves go to the even order.
    static int SortingOrderAt(float worldY);

    void Update() override;

private:
    Sorvel::GetOrAddComponentCache<Platform::SortingGroup> m_sortingGroupCache;
};

}  // namespace MyProject::Number
