#pragma once
#include <string>
#include <type_traits>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"

namespace MyProject::ShellTest {

// The process-wide hooks a wake-up installs, put back afterwards so later suites in the same
// process see what they expect. (The engine's hooks go with the test's engine.)
struct HookSnapshot {
    ~HookSnapshot() {
        SceneBaseLoader::OnLoaded = nullptr;
        SceneBaseCommon::OnFadeOutAsync = nullptr;
    }
};

}  // namespace MyProject::ShellTest
