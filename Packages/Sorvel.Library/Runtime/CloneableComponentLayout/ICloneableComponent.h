#pragma once

namespace Sorvel {

// An element of a cloneable layout: shows one data record. Implemented privately by element
// classes; the layout calls it through this interface.
template <class TData>
class ICloneableComponent {
public:
    virtual ~ICloneableComponent() = default;
    // Must set everything the element shows: reused elements keep their earlier state.
    virtual void Setup(const TData& data) = 0;
};

}  // namespace Sorvel
