#pragma once
#include <string>

namespace MyProject {

// A row with one voice file, a path under the voice root with extension; blank when it has none.
class IHasVoiceFileName {
public:
    virtual ~IHasVoiceFileName() = default;
    virtual const std::string& VoiceFileName() const = 0;
};

}  // namespace MyProject
