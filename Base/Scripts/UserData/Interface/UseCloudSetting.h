#pragma once

namespace MyProject {

// The app always stores in the cloud; the flag is passed on but not consulted.
struct UseCloudSetting {
    static constexpr bool IsLocal = false;
};

}  // namespace MyProject
