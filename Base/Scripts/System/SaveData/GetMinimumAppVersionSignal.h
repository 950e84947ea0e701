#pragma once
#include <string>

namespace MyProject {

// Sent on the message broker when the remote configuration holds a minimum app version.
struct GetMinimumAppVersionSignal {
    std::string MinimumAppVersion;
};

}  // namespace MyProject
