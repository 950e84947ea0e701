#pragma once
#include <span>
#include <vector>

namespace MyProject {

// Any integers drawn without repeats within one work scene; -1 is never handed out.
class UsedValuesStatic final {
public:
    UsedValuesStatic() = delete;

    static int Get(std::span<const int> values);
    static std::vector<int> GetMultiple(std::span<const int> values, int count);
};

// A second memory like UsedValuesStatic's, for a work that draws two kinds of values.
class UsedValuesStatic2 final {
public:
    UsedValuesStatic2() = delete;

    static int Get(std::span<const int> values);
};

}  // namespace MyProject
