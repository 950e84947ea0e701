#pragma once
#include <string>
#include <vector>

namespace MyProject {

// A row with voice files played one after the other.
class IHasVoiceFileNames {
public:
    virtual ~IHasVoiceFileNames() = default;
    virtual const std::vector<std::string>& VoiceFileNames() const = 0;
};

}  // namespace MyProject
