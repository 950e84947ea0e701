#pragma once
#include <functional>

namespace Sorvel {

// An observable value as its readers see it: the value and its one change callback.
template <class T>
class IReadOnlySelectable {
public:
    virtual ~IReadOnlySelectable() = default;
    virtual const T& Value() const = 0;
    // The change callback; assign to replace it, empty for none.
    virtual std::function<void()>& OnChange() = 0;
};

}  // namespace Sorvel
