#pragma once
#include <functional>
#include <vector>

namespace Sorvel {

// An observable list as its readers see it.
template <class T>
class IReadOnlySelectableList {
public:
    virtual ~IReadOnlySelectableList() = default;
    virtual int Count() const = 0;
    virtual const T& operator[](int index) const = 0;
    // The change callback; assign to replace it, empty for none.
    virtual std::function<void()>& OnChange() = 0;
    // Copies.
    virtual std::vector<T> ToArray() const = 0;
    virtual std::vector<T> ToList() const = 0;
};

}  // namespace Sorvel
