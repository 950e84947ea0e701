#pragma once
#include <functional>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IAndroidBackKeyClickable;

// The start order the account screens share: the app's start-up completed, the title music, the
// screen's own steps and wiring, the fade-in, and only then the Back key, so Back does nothing while the
// screen fades in. Every step after a wait is skipped once the scene is gone.
namespace AccountSceneStart {

struct Steps {
    // A direct start also makes an account and a child to show (all but the login).
    bool createDummyPlayer = true;
    // Awaited after the music, before the wiring; may be empty.
    std::function<Platform::Task<void>()> extra;
    // Connects the buttons and fields and lays the screen out once.
    std::function<void()> wire;
};

Platform::Task<void> RunAsync(Platform::Component* scene, IAndroidBackKeyClickable* backButton, Steps steps);

}  // namespace AccountSceneStart
}  // namespace MyProject
