#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace MyProject {

// One selection work of a child: per mission (index 0 = mission 1) its completion and seal. The spans are
// live: later changes to the record show through.
class ISelectionWorkRecord {
public:
    virtual ~ISelectionWorkRecord() = default;
    virtual const std::string& WorkId() const = 0;
    virtual std::span<const bool> Completes() const = 0;
    virtual std::span<const int32_t> Seals() const = 0;
    // In memory only until the record is written; throws ArgumentOutOfRangeException outside 1 to 10.
    virtual void SetSeal(int32_t missionNumber, int32_t seal) = 0;
};

}  // namespace MyProject
