#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {

// No-repeat picker of integers: values come out without repetition until all have been used; the
// next pass starts with every value but the one handed out last.
class UsedValues final {
public:
    // The name goes into the error when nothing can be handed out.
    explicit UsedValues(std::string name = "UsedValues") : m_name(std::move(name)) {}

    // Never defaultValue, which marks nothing left. InvalidOperationException when values holds no
    // other value.
    int Get(std::span<const int> values, int defaultValue = 0);
    // count different values, none equal to defaultValue or emptySlot; InvalidOperationException
    // when fewer than count such values are given.
    std::vector<int> GetMultiple(std::span<const int> values, int count, int defaultValue, int emptySlot);
    // Forgets the used values and the last one.
    void Clear() { m_usedValues.clear(); }

private:
    std::string m_name;
    std::vector<int> m_usedValues;  // the last value handed out at the back
};

}  // namespace MyProject
