#pragma once
#include <string>

namespace MyProject {

// What a live tap block tells about itself: only its label.
class ITapBlocker {
public:
    virtual ~ITapBlocker() = default;
    virtual const std::string& Name() const = 0;
};

}  // namespace MyProject
