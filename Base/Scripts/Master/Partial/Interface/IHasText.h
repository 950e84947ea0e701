#pragma once
#include <string>

namespace MyProject {

// A row with a display text.
class IHasText {
public:
    virtual ~IHasText() = default;
    virtual const std::string& Text() const = 0;
};

}  // namespace MyProject
