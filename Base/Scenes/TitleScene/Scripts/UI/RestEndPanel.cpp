/*
 * Plays the end of a rest as one coroutine: load two train pictures, slide in from the right, play
 * the sound and the text, call back for the reload, slide out to the left and destroy the node.
 * The node is handed to the scene cover before it moves, so that it outlives the reload. The tap
 * block and the loaded pictures are held by the coroutine and let go when it ends, by a cancel
 * too.
 */
#include "Base/Scenes/TitleScene/Scripts/UI/RestEndPanel.h"
#include "Base/Scripts/System/Scene/SceneCover.h"
#include <memory>
#include <utility>
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
// The music player's fields need the audio source complete.
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromResources.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(RestEndPanel, RestEndPanel);

void RestEndPanel::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    GetNode()->SetActive(false);
}

Platform::Task<void> RestEndPanel::PlayAsync(std::function<void()> onLoad) {
    auto block = TapBlocker::Block("RestEndPanel");
    Platform::Ref<RestEndPanel> self(this);
    // Must come before the panel is switched on: if it wakes only then, Awake would hide it again.
    // With the flag already set, Awake changes nothing.
    Initialize();
    GetNode()->SetActive(true);

    auto loader1 = std::make_shared<ReusableAssetLoaderFromResources<Platform::Sprite>>();
    auto loader2 = std::make_shared<ReusableAssetLoaderFromResources<Platform::Sprite>>();
    // Set up before the loads start, so a failed load or a cancel also disposes of both loaders.
    // The lambda shares their ownership, which keeps them alive until then.
    ScopeExit release([loader1, loader2] {
        loader1->Dispose();
        loader2->Dispose();
    });
    Platform::Task<std::shared_ptr<Platform::Sprite>> load1 = loader1->LoadAsync(this, TRAIN1_PATH);
    Platform::Task<std::shared_ptr<Platform::Sprite>> load2 = loader2->LoadAsync(this, TRAIN2_PATH);
    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    loads.push_back(std::move(load1));
    loads.push_back(std::move(load2));
    // Both pictures load side by side, and the results are read in the order the tasks were added:
    // the first is train1, the second train2.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> both = Platform::WhenAll(std::move(loads));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(both);
    if (!self) throw Platform::OperationCanceledException();
    if (auto* image = m_image1.Get()) image->SetSprite(sprites[0]);
    if (auto* image = m_image2.Get()) image->SetSprite(sprites[1]);

    // From here to the end the panel belongs to no scene: the reload below must not take it along.
    SceneCover::Keep(GetNode());
    // The bobbing moves only y and the slides below only x, so they can run together.
    if (auto* train = m_tweenTrain.Get()) train->Play();

    Platform::RectTransform* rect = m_rectTransform.Get();
    auto* screen = m_screenRectTransform.Get();
    if (rect) {
        // Starts at the right edge at its own height. Without a screen rect it starts at 0, where
        // the slide ends, so the panel is simply there.
        rect->SetAnchoredPosition({screen ? screen->GetRightEdge(*rect) : 0.0f, rect->anchoredPosition().y});
        Platform::Task<> enter = TweenAddToExtensionMethods::AddTo(Platform::DOAnchorPosX(rect, 0.0f, m_enterDuration).SetEase(m_moveEase), this);
        co_await std::move(enter);
        if (!self) throw Platform::OperationCanceledException();
    }

    // The music goes on until the slide in is over.
    BgmPlayer::Stop();
    if (m_audioClip) SePlayer::Play(m_audioClip.Shared(), 1.0f);
    if (auto* text = m_tweenText.Get()) {
        Platform::Task<void> hop = text->PlayAsync(m_textDuration);
        co_await std::move(hop);
        if (!self) throw Platform::OperationCanceledException();
    }

    // Called while the panel is in place, so the reload happens behind it. It is not waited for,
    // and a cancel further up means it is not called at all.
    if (onLoad) onLoad();

    if (rect) {
        // With the default times the panel is gone 1.4 seconds after the callback: 0.6 of delay
        // and 0.8 of sliding.
        const float exitX = screen ? screen->GetLeftEdge(*rect) : 0.0f;
        Platform::Task<> exit =
            TweenAddToExtensionMethods::AddTo(Platform::DOAnchorPosX(rect, exitX, m_exitDuration).SetEase(m_moveEase).SetDelay(m_exitDelay), this);
        co_await std::move(exit);
    }
    // No cancel after this last wait: only the destroying is left, and a panel already gone needs
    // none.
    if (self) Platform::Destroy(GetNode());
}

}  // namespace MyProject
