#pragma once
#include <string>

namespace MyProject {

// The works a child played last; the player's SaveState stores them.
class IPlayerState {
public:
    virtual ~IPlayerState() = default;
    virtual const std::string& LatestSelectionWorkId() const = 0;
    virtual void LatestSelectionWorkId(std::string value) = 0;
    virtual const std::string& LatestThemeWorkId() const = 0;
    virtual void LatestThemeWorkId(std::string value) = 0;
};

}  // namespace MyProject
