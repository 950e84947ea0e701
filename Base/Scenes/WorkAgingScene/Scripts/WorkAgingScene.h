#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingPlan.h"
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingSoak.h"
#include "Base/Scenes/WorkAgingScene/Scripts/SceneData/WorkAgingSceneData.h"
#include "Base/Scripts/System/Scene/SceneBase.h"
#include "Platform/Core/EngineLocal.h"

namespace Sorvel {
class UIAgingButton;
}

namespace MyProject {

class PlayerData;
class WorkAgingSoak;

// The hub of an automatic-play run. Its first opening starts the run (silent players, the scopes, the
// driver, the watch on the log) with a child of its own; each opening then opens the plan's next item
// with a way back here.
class WorkAgingScene final : public SceneBase<WorkAgingScene, WorkAgingSceneData> {
public:
    // Told once, when the run ends: 0 at its time limit, 1 on a failure, with the verdict line.
    static Platform::EngineLocal<std::function<void(int code, const std::string& verdict)>> OnEnd;
    // What the run plays for the child; unset, the child's works, theme works and test levels that the
    // switch allows, and the achievement screen.
    static Platform::EngineLocal<std::function<std::vector<WorkAgingItem>(const PlayerData& playerData)>> Catalogue;

    // The run's items as the catalogue gives them for the child.
    static std::vector<WorkAgingItem> ShippedCatalogue(const PlayerData& playerData);
    // Loads this scene again: the way back from every item.
    static void Return();

protected:
    Platform::Task<void> DoStart(Platform::CancellationToken ct) override;

private:
    Platform::Task<void> OpenAsync(const WorkAgingItem& item, std::shared_ptr<PlayerData> playerData);
};

// Runs the run: its clock and watch every frame; while taps are free, every few frames one step: the
// answer of a test question with a forced result, a marker's tap, or inside a work a live button's.
class WorkAgingDriver final : public Platform::Component {
public:
    static constexpr int FRAMES_BETWEEN_TAPS = 12;

    int Taps() const { return m_taps; }
    int Answers() const { return m_answers; }

protected:
    void Update() override;

private:
    bool AnswerTestQuestion();
    bool TapMarker();
    bool TapLiveButton();
    void Tap(Sorvel::UIAgingButton& marker);

    int m_cooldown = 0;
    int m_sceneHandle = 0;
    WorkAgingItemClock m_itemClock;
    int m_taps = 0;
    int m_answers = 0;
    // The test question answered last: its scene and its index.
    const void* m_answeredScene = nullptr;
    int m_answeredIndex = -1;
    std::set<const Sorvel::UIAgingButton*> m_tapped;
    Platform::Ref<Sorvel::UIAgingButton> m_pending;
    int m_pendingFrames = 0;
    bool m_isEnded = false;
};

}  // namespace MyProject
