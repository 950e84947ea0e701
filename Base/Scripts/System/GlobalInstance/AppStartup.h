#pragma once

namespace MyProject {

// The routines that run before the first scene loads; they do not depend on one another.
class AppStartup final {
public:
    AppStartup() = delete;

    static void RunBeforeFirstScene();
};

}  // namespace MyProject
