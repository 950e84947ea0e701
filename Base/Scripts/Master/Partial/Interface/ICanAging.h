#pragma once
namespace MyProject {

// An item the automatic-play test may run.
class ICanAging {
public:
    virtual ~ICanAging() = default;
    virtual bool CanAging() const = 0;
};

}  // namespace MyProject
