#pragma once
namespace MyProject {

// A row whose picture may carry its own background.
class IHasBackground {
public:
    virtual ~IHasBackground() = default;
    virtual bool HasBackground() const = 0;
};

}  // namespace MyProject
