#pragma once
#include <string>

namespace MyProject {

// A row with a display name.
class IHasName {
public:
    virtual ~IHasName() = default;
    virtual const std::string& Name() const = 0;
};

}  // namespace MyProject
