#pragma once

namespace MyProject {

// A grid or list view whose scroll position can be read and set as 0..1.
class IHasNormalizedPosition {
public:
    virtual ~IHasNormalizedPosition() = default;
    virtual float NormalizedPosition() const = 0;
    virtual void SetNormalizedPosition(float value) = 0;
};

}  // namespace MyProject
