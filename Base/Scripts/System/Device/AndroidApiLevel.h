#pragma once
#include <functional>
#include "Platform/Core/EngineLocal.h"

namespace MyProject {

// The phone OS's API level, read on every call; desktops report 0, which is below every level.
class AndroidApiLevel final {
public:
    AndroidApiLevel() = delete;

    static int Value();
    // Level 33 and later.
    static bool IsAndroidVersion13OrHigher() { return Value() > 32; }

    // Where the level comes from (tests); empty goes back to the system's.
    static Platform::EngineLocal<std::function<int()>> OnGetValue;
};

}  // namespace MyProject
