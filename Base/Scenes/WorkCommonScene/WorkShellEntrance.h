#pragma once
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/UI/TweenController/TweenControllerBase.h"

namespace MyProject::WorkCommon {

// The entrance both common scenes play when a work starts; an absent piece is skipped.
struct WorkShellEntrance {
    Platform::Ref<TweenControllerBase> background;
    Platform::Ref<TweenControllerBase> headerSide;
    Platform::Ref<TweenControllerBase> workArea;
    Platform::Ref<TweenControllerBase> headerCenter;

    void Ready() const;
    void Complete() const;
    // Waits delaySeconds, then the background, the side header (not awaited), the work area and the
    // centre header; canceled when the token fires.
    Platform::Task<> PlayAsync(float delaySeconds, Platform::CancellationToken token) const;
};

}  // namespace MyProject::WorkCommon
