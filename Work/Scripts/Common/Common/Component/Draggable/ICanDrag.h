#pragma once
#include <vector>

namespace MyProject {

// Something the child may or may not pick up.
class ICanDrag {
public:
    virtual ~ICanDrag() = default;
    virtual void SetCanDrag(bool canDrag) = 0;
};

namespace ICanDragExtensionMethods {
template <class T>
void SetCanDrag(const std::vector<T*>& cards, bool canDrag) {
    for (T* card : cards) static_cast<ICanDrag*>(card)->SetCanDrag(canDrag);
}
}  // namespace ICanDragExtensionMethods

}  // namespace MyProject
