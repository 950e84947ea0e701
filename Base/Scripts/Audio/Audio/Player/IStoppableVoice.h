#pragma once

namespace MyProject {

// Anything that can silence the voice it is playing; the voice utilities stop one before the next.
class IStoppableVoice {
public:
    virtual ~IStoppableVoice() = default;
    virtual void Stop() = 0;
};

}  // namespace MyProject
