#pragma once
#include "Base/Scripts/UserData/Interface/UseCloudSetting.h"

namespace MyProject {

// Entry record of the splash, the first scene: nothing opens it, so it is always the parameterless one.
struct SplashSceneData final {
    static constexpr const char* TypeName = "SplashSceneData";

    SplashSceneData() : m_isLocal(UseCloudSetting::IsLocal) {}
    explicit SplashSceneData(bool isLocal) : m_isLocal(isLocal) {}

    // The app always runs against the hosted backend, whatever the flag holds.
    bool IsLocal() const { return false; }

private:
    bool m_isLocal;
};

}  // namespace MyProject
