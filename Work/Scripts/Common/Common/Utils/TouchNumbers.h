#pragma once
#include <optional>
#include <vector>

namespace MyProject {

// Numbers objects 1, 2, 3 ... in the order in which they are first touched; a second touch gives
// the object its old number.
class TouchNumbers final {
public:
    explicit TouchNumbers(int count) : m_datas(static_cast<size_t>(count)) {}

    // An index outside the slots is an ArgumentOutOfRangeException.
    int Get(int index);

private:
    std::vector<std::optional<int>> m_datas;
};

}  // namespace MyProject
