#pragma once
#include <string>

namespace Sorvel {

// What an inspector may read of one shared, counted asset entry.
class IReadOnlyLoadObjectReferenceData {
public:
    virtual ~IReadOnlyLoadObjectReferenceData() = default;
    virtual const std::string& Path() const = 0;
    virtual int Count() const = 0;
    virtual bool IsDone() const = 0;
};

}  // namespace Sorvel
