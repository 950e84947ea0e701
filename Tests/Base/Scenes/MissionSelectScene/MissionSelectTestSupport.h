#pragma once
#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::MissionSelectTest {

// The mission select on screen, or nullptr.
inline MissionSelectScene* FindMissionSelect() {
    Platform::Node* node = Platform::UITestInput::Find("MissionSelectScene");
    return node && !node->IsDestroyQueued() ? node->GetComponent<MissionSelectScene>() : nullptr;
}

// Steps until mission select has finished its start, closing the unlock celebration of a clear (the
// first seal is an achievement) on the way.
inline bool RunUntilStarted(Platform::Engine& engine, int maxFrames = TestSupport::kWorkerWaitFrames) {
    int frame = 0;
    return engine.RunUntil([&] {
        if (MissionSelectScene* scene = FindMissionSelect(); scene && scene->IsStarted()) return true;
        if (++frame % 30 == 0)
            if (Platform::Node* effect = Platform::UITestInput::Find("AchievementUnlockEffect"))
                for (const char* button : {"MainPanel/NextButton", "MainPanel/CloseButton"})
                    if (Platform::Node* b = effect->Find(button); b && b->ActiveInHierarchy()) Platform::UITestInput::Tap(b);
        return false;
    }, maxFrames);
}

}  // namespace MyProject::MissionSelectTest
