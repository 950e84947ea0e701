/*
 * Lets a test reach the stage map and the dialogs above it. RegisterStageMap has to run before the
 * scene is loaded by name; the lookups then search the live nodes on each call and keep no
 * pointer, so they follow the map as it comes and goes. CloseAchievementsUntil drives the engine
 * itself.
 */
#include "Tests/Support/WorkPlayer/StageMap.h"
#include <memory>
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"

namespace MyProject::WorkPlayerSupport {

void RegisterStageMap(Platform::Engine& engine) {
    engine.Scenes().Register("ThemeWorkStageSelectScene", Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/ThemeWorkStageSelectScene"));
    // The hook is static, so it stays set for every dialog opened later. It completes at once with
    // an empty handle, so nothing is waited for.
    SealSelectDialog::OnPlayVoiceAsync = [](const SealSelectDialog*) -> Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> {
        co_return Sorvel::StoppableAudioHandle::Empty();
    };
}

ThemeWorkStageSelectScene* StageMap() {
    Platform::Node* node = Platform::UITestInput::Find("ThemeWorkStageSelectScene");
    // A node queued for destruction can still be found by name, but counts as gone.
    return node && !node->IsDestroyQueued() ? node->GetComponent<ThemeWorkStageSelectScene>() : nullptr;
}

bool StageMapUp() { return StageMap() && StageMap()->IsStarted() && !TapBlocker::IsBlock(); }

SealSelectDialog* OpenSealDialog() {
    Platform::Node* panel = Platform::UITestInput::Find("Canvas/SealSelectDialogPanel");
    if (!panel) return nullptr;
    // Inactive children are searched too, so IsOpen decides which dialog counts.
    for (auto* dialog : panel->GetComponentsInChildren<SealSelectDialog>(true))
        if (dialog->IsOpen()) return dialog;
    return nullptr;
}

bool CloseAchievementsUntil(Platform::Engine& engine, const std::function<bool()>& done, int maxFrames) {
    int frame = 0;
    return engine.RunUntil(
        [&] {
            // The count advances only while the effect is present, so the first tap comes on its
            // 30th frame, the next on its 60th. That leaves time for a tap to work before another
            // follows.
            if (Platform::Node* effect = Platform::UITestInput::Find("AchievementUnlockEffect"); effect && ++frame % 30 == 0)
                for (const char* button : {"MainPanel/NextButton", "MainPanel/CloseButton"})
                    if (Platform::Node* b = effect->Find(button); b && b->ActiveInHierarchy()) Platform::UITestInput::Tap(b);
            return done();
        },
        maxFrames);
}

}  // namespace MyProject::WorkPlayerSupport
