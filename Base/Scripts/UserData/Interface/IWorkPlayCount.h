#pragma once
#include <cstdint>

namespace MyProject {

// One day's count of a child's work plays.
class IWorkPlayCount {
public:
    virtual ~IWorkPlayCount() = default;
    virtual int32_t Count() const = 0;
    virtual void AddCount() = 0;
};

}  // namespace MyProject
