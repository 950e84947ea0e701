#pragma once

namespace MyProject {

// The routines that run before the first scene loads; they do not depend on one another. The error
// manager listens from here on (the global instance subscribes it again, which changes nothing).
class AppStartup final {
public:
    AppStartup() = delete;

    static void RunBeforeFirstScene();
    // The rich-text styles the app's texts use: "em" marks the key words of the works' titles.
    static void RegisterTextStyles();
};

}  // namespace MyProject
