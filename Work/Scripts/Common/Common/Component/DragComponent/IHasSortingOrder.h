#pragma once
#include <vector>

namespace MyProject {

// Something drawn among overlapping siblings that can be brought to the front; how it applies the
// order to its renderers is its own business.
class IHasSortingOrder {
public:
    virtual ~IHasSortingOrder() = default;
    // Higher draws in front.
    virtual void SetSortingOrder(int sortingOrder) = 0;
};

namespace IHasSortingOrderExtensionMethods {
// Every item gets sortingOrder, then front gets one more; front may be one of the items.
template <class T>
void SetSortingOrders(const std::vector<T*>& items, IHasSortingOrder* front, int sortingOrder) {
    for (T* item : items) static_cast<IHasSortingOrder*>(item)->SetSortingOrder(sortingOrder);
    front->SetSortingOrder(sortingOrder + 1);
}
}  // namespace IHasSortingOrderExtensionMethods

}  // namespace MyProject
