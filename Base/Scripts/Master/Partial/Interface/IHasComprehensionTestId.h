#pragma once
#include <string>

namespace MyProject {

// A row that belongs to one level of a comprehension test.
class IHasComprehensionTestId {
public:
    virtual ~IHasComprehensionTestId() = default;
    virtual const std::string& ComprehensionTestId() const = 0;
};

}  // namespace MyProject
