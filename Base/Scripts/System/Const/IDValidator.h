#pragma once

namespace MyProject {

// Ids of master and player data are positive; 0 and below mean none.
class IDValidator final {
public:
    IDValidator() = delete;
    static constexpr bool IsValidId(int id) { return id > 0; }
    static constexpr bool IsInvalidId(int id) { return id < 1; }
};

}  // namespace MyProject
