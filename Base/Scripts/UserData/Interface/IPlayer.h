#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace MyProject {

// One child of the account, as the account layer hands it out.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual const std::string& PlayerId() const = 0;
    // When the child's progress document was stored; nothing until the server has stamped it.
    virtual std::optional<std::chrono::system_clock::time_point> CreatedAt() const = 0;
};

}  // namespace MyProject
