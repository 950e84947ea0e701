#pragma once

namespace MyProject {

// Entry record of the login scene; the scene always returns to the title, so it carries nothing.
struct LoginSceneData final {
    static constexpr const char* TypeName = "LoginSceneData";
};

}  // namespace MyProject
