#pragma once
#include <string>

namespace MyProject {

// A row that names the colour set of its category family.
class IHasWorkCategoryColorId {
public:
    virtual ~IHasWorkCategoryColorId() = default;
    virtual const std::string& WorkCategoryColorId() const = 0;
};

}  // namespace MyProject
