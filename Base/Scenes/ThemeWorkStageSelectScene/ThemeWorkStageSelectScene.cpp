/*
 * Runs the stage map from entry to exit. DoStart takes the entry data, resolves the child, theme
 * and stages, picks the page to open and lets SetupAsync build it; the seal choice, the clear
 * effect and then a page turn, the certificate or the achievements follow. Later page changes go
 * through SetPageIndexAsync, which closes the transition window, rebuilds the page with SetupAsync
 * and opens the window again. The steps share m_selectedPageIndex, which has to be set before
 * SetupAsync reads it, and m_themeWorkStageDatas, which SetupAsync fills for the seal step. Much
 * of the work is coroutines that may outlive the scene, hence the Ref to itself tested after some
 * waits.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectScene.h"
#include "Base/Scripts/System/Scene/SceneCover.h"

#include <algorithm>
#include <utility>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scenes/ThemeWorkCertificateScene/ThemeWorkCertificateSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneLoader.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Action/MoveToWorkSceneAction.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/ThemeWorkStageSelectSceneUtils.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ArrowButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/SealSelectDialogPanel.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLine.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageButtonLineEditor.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageSetButton.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageStamp.h"
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataStageListExtensionMethods.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDataExtensionMethods.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/SealSelect/SelectSealAction.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Base/Scripts/UI/Stamp/TweenStampEffect.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/UI/Image.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ThemeWorkStageSelectScene, ThemeWorkStageSelectScene);

namespace Utils = ThemeWorkStageSelectSceneUtils;

namespace {
// Length of the map's glide to the stamp after the stamp is tapped.
constexpr float STAMP_SCROLL_DURATION = 0.75f;
}  // namespace

// The order matters: child, theme and stages come first because the page choice needs the theme's
// progress, SetupAsync needs the page, and the scroll, seal and effect steps need the page
// SetupAsync has built. Without a child or a matching theme work the routine throws before any
// page is built.
Platform::Task<void> ThemeWorkStageSelectScene::DoStart(Platform::CancellationToken ct) {
    const std::shared_ptr<ThemeWorkStageSelectSceneData> data = EntryData();
    m_onBack = data->OnBack;
    m_onUpdateThemeWorkPlayLog = data->OnUpdateThemeWorkPlayLog;
    co_await SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    BgmTypeExtensionMethods::Play(BgmType::TITLE);

    // The caller may hand over the child it already holds; otherwise the current one is fetched,
    // and a null after both ends the start with an exception.
    m_currentPlayerData = data->PlayerData;
    if (!m_currentPlayerData) {
        Platform::Task<std::shared_ptr<PlayerData>> current = UserDataManagerWrapper::GetCurrentPlayer(this, true);
        m_currentPlayerData = co_await current;
    }
    if (!m_currentPlayerData) throw Platform::InvalidOperationException("the stage map has no child");
    Platform::Task<WorkPlayCountData> playCount = m_currentPlayerData->LoadWorkPlayCount(this);
    m_workPlayCountData = co_await std::move(playCount);
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);
    co_await Platform::NextFrame(ct);

    const std::string themeWorkId = data->ThemeWorkId();
    m_themeWorkData = ThemeWorkDataExtensionMethods::FindByThemeWorkId(m_currentPlayerData->ThemeWorkDatas(), themeWorkId);
    if (!m_themeWorkData) throw Platform::KeyNotFoundException("the child has no theme work \"" + themeWorkId + "\"");
    m_allThemeWorkStageDatas = data->AllThemeWorkStageDatas;
    // An empty list from the caller means the stages have yet to be loaded, so handing them over
    // spares the load.
    if (m_allThemeWorkStageDatas.empty()) {
        Platform::Task<Stages> load = PlayerDataExtensionMethods::LoadThemeWorkStageDatas(m_currentPlayerData, this, themeWorkId);
        m_allThemeWorkStageDatas = co_await load;
    }

    // Played stage numbers count from 1 and indexes from 0. After playing stage 13 the focus index
    // comes from 12; with nothing played (a number below 1) it comes from the progress, so a
    // progress of 12 also gives 12, the thirteenth stage, which is the next one to clear.
    const int playedStageNumber = data->PlayedStageNumber();
    const int focusStageIndex = Utils::GetFocusStageIndex(playedStageNumber < 1 ? m_themeWorkData->Progress() : playedStageNumber - 1);
    // Set without the callback, since SetupAsync below reads the value itself and builds the whole
    // page from it.
    m_selectedPageIndex.SetValueWithoutCallback(Utils::GetPageIndexByStageIndex(focusStageIndex));
    if (auto* back = m_backButton.Get()) back->SetOnClick([this] { OnClickBackButton(); });
    const bool isCompleted = m_themeWorkData->IsCompleted();
    const bool isCleared = data->IsCleared();
    const bool isAlreadyCleared = data->IsAlreadyCleared();

    co_await SetupAsync(playedStageNumber, isAlreadyCleared, isCleared);

    // Entered from theme work select on a finished theme the map shows the stamp; otherwise the focus
    // stage, scrolled to from the map's left end when the child comes from theme work select.
    if (auto* scroll = m_scrollRect.Get()) {
        // Stays null when the stamp or the button is not there, and then the map is left where it
        // is.
        const Platform::Component* target = nullptr;
        const int index = Utils::GetStageButtonIndex(focusStageIndex);
        if (data->IsMoveFromThemeWorkSelect() && isCompleted) target = m_themeWorkStageStamp.Get();
        else if (index < static_cast<int>(m_themeWorkStageButtons.size())) target = m_themeWorkStageButtons[index].Get();
        // The start transition is not awaited, so the seal step can begin while the map still
        // moves. If there is no transition component the map jumps to the stage instead.
        auto* transition = m_tweenStartTransition.Get();
        if (target && transition && data->IsMoveFromThemeWorkSelect() && !isCompleted) transition->PlayAsync(index, target).Forget();
        else if (target) Sorvel::ScrollRectExtension::JumpTo(scroll, target);
    }

    // True only for a first clear: clearing a stage again brings neither the effect nor the page
    // turn that follows it.
    const bool isPlayClearEffect = isCleared && !isAlreadyCleared;
    const bool isLastStagePerPage = Utils::IsPlayedLastStagePerPage(playedStageNumber);
    // OpenSelectSealDialogAsync compares this with the stage being sealed. Stage numbers start at
    // 1, so -1 matches none.
    m_clearedStageNumber = isCleared ? playedStageNumber : -1;
    auto* clearEffect = m_tweenClearEffect.Get();
    auto* stampEffect = m_tweenClearStampEffect.Get();
    // The effect is put in its ready state before the seal dialog and the fade-in, and played
    // after both. A page's tenth stage uses the stamp effect, the other nine the plain one. For
    // stage 20 the index is 19, the last button of page 1.
    if (isPlayClearEffect) {
        const int position = Utils::GetStageButtonIndex(playedStageNumber - 1);
        if (isLastStagePerPage && stampEffect) stampEffect->Ready(position);
        else if (!isLastStagePerPage && clearEffect) clearEffect->Ready(position);
    }
    // Awaited, unlike the call in SetupAndSelectSeal, so that the clear effect waits until the
    // seal step is over.
    co_await SelectSealAsync(isCleared, playedStageNumber, data->OldSealId());

    if (isPlayClearEffect) {
        // The effect is watched, so the screen is clear first.
        co_await Fade::FadeInAsync();
        if (isLastStagePerPage && stampEffect) co_await stampEffect->PlayAsync();
        else if (!isLastStagePerPage && clearEffect) co_await clearEffect->PlayAsync();
        // Set even when the effect's component is absent, so code waiting on the flag does not
        // hang.
        m_isClearEffectPlayed = true;
    }
    // A first clear of stage 20 happens on page 1 and turns to page 2. Stage 40 is on page 3, the
    // last, so it goes to the certificate instead; that return leaves m_isStarted false and the
    // back key unregistered.
    if (isPlayClearEffect && isLastStagePerPage) {
        if (m_selectedPageIndex.Value() >= Utils::PAGE_COUNT - 1) {
            MoveToCertificate();
            co_return;
        }
        // The turn runs beside the rest of this routine, so m_isStarted says nothing about the new
        // page being open.
        NextPageAsync().Forget();
    }
    co_await Fade::FadeInAsync();
    // A turning page shows the achievements on the new page instead.
    if (!(isPlayClearEffect && isLastStagePerPage)) {
        // The scene may be destroyed while the effects play. The Ref is then empty, and the return
        // keeps the lines below from touching members that are gone.
        Platform::Ref<ThemeWorkStageSelectScene> self(this);
        co_await PlayUnlockEffectAndCheckRestAsync();
        if (!self) co_return;
    }
    // Registered this late so that the Android back key does not leave the scene through this
    // button while the seal step and the clear effect are running.
    AndroidBackKey::Add(this, m_backButton.Get());
    // A page's last stage shows the count on the next page instead.
    if (isCleared && !isLastStagePerPage)
        if (auto* panel = m_workPlayCountPanel.Get()) panel->PlayAsync(m_workPlayCountData ? &*m_workPlayCountData : nullptr).Forget();
    m_isStarted = true;
}

// Follows the first clear of a page's last stage, on pages 0 to 2. It opens the next page at its
// left end, passes the play count on so that its panel plays there, and then does the achievement
// step that DoStart left out.
Platform::Task<void> ThemeWorkStageSelectScene::NextPageAsync() {
    Platform::Ref<ThemeWorkStageSelectScene> self(this);
    co_await SetPageIndexAsync(m_selectedPageIndex.Value() + 1, 0.0f, m_workPlayCountData);
    if (!self) co_return;
    co_await PlayUnlockEffectAndCheckRestAsync();
}

// The rest-time checker starts only once the achievement effect is over, so the rest dialog does
// not come up on top of it. Without an effect player the checker starts at once.
Platform::Task<void> ThemeWorkStageSelectScene::PlayUnlockEffectAndCheckRestAsync() {
    Platform::Ref<ThemeWorkStageSelectScene> self(this);
    if (auto* player = m_achievementUnlockEffectPlayer.Get()) {
        Platform::Task<void> unlock = player->SendAndPlayAsync(m_currentPlayerData, EntryData()->CompletedAchievementIds());
        co_await std::move(unlock);
    }
    if (!self) co_return;
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
}

// The work sits in static coroutines that take their data as parameters. The load replaces this
// scene while they run, so after the first waits they must not depend on its members.
void ThemeWorkStageSelectScene::MoveToCertificate() {
    struct Handover {
        // Nothing shows the window again once open, so it goes instead of lingering outside the scenes.
        static Platform::Task<void> OpenAsync(Platform::Ref<ThemeWorkStageSelect::TweenPageTransition> transition) {
            // The Ref is read again after the wait, because the window's node may have been
            // destroyed while it was opening.
            if (auto* t = transition.Get()) co_await t->PlayInAsync();
            if (auto* t = transition.Get()) Platform::Destroy(t->GetNode());
        }
        static Platform::Task<void> RunAsync(ThemeWorkStageSelectScene* scene, std::shared_ptr<PlayerData> child, const ThemeWorkData* theme,
                                             ThemeWorkStageSelectSceneData::OnBackAction onBack, std::vector<std::string> ids) {
            // Lives in the coroutine's frame, so taps stay blocked until the handover has run to
            // its end.
            auto block = TapBlocker::Block("ThemeWorkStageSelectScene.MoveToCertificate");
            Platform::Task<std::optional<std::chrono::system_clock::time_point>> finished = theme->LoadFinishedAtAsync(scene);
            const auto finishedAt = co_await finished;
            // Copied into a string so that the back action, which runs much later from the
            // certificate, holds no pointer to the theme.
            const std::string themeWorkId = theme->ThemeWorkId();
            // What leaving the certificate does: the caller's own back action if there is one,
            // otherwise theme work select for the same child and theme. The achievement ids travel
            // along because DoStart returns before playing them here.
            std::function<void()> back = [child, themeWorkId, onBack, ids] {
                if (onBack) {
                    onBack(ids);
                    return;
                }
                ThemeWorkSelectSceneLoader::LoadWithFade(std::make_shared<ThemeWorkSelectSceneData>(child, true, themeWorkId, nullptr, ids));
            };
            // The closed window covers the load and opens with the certificate's fade-in; without it the screen fades.
            auto* transition = scene->m_tweenPageTransition.Get();
            // Without the window there is nothing to cover the load, so the certificate gets no
            // fade-in action and the loader fades the screen itself.
            if (!transition) {
                auto record = std::make_shared<ThemeWorkCertificateSceneData>(child, theme, finishedAt, false, nullptr, ids, std::move(back));
                co_await SceneBaseLoader::LoadWithFadeAsync(std::move(record));
                co_return;
            }
            // Kept before the load so that the window's node survives the change of scene. It
            // closes first and the load starts after that, so the map is covered when it goes.
            SceneCover::Keep(transition->GetNode());
            Platform::Ref<ThemeWorkStageSelect::TweenPageTransition> kept(transition);
            co_await transition->PlayOutAsync();
            // Holds a Ref and not a raw pointer, as it is called from the next scene, when the
            // node may no longer exist.
            std::function<Platform::Task<void>()> onFadeIn = [kept] { return OpenAsync(kept); };
            SceneBaseLoader::Load(std::make_shared<ThemeWorkCertificateSceneData>(child, theme, finishedAt, false, std::move(onFadeIn), ids, std::move(back)));
        }
    };
    Handover::RunAsync(this, m_currentPlayerData, m_themeWorkData, m_onBack, EntryData()->CompletedAchievementIds()).Forget();
}

// The rest-time checker is stopped first so that it does not run on during the move. The
// achievement list passed on is empty, as this scene plays the ids itself, whereas the certificate
// handover passes them along.
void ThemeWorkStageSelectScene::OnClickBackButton() {
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
    if (m_onBack) {
        m_onBack({});
        return;
    }
    // The theme is null until DoStart has found it; the id is then left empty.
    const std::string themeWorkId = m_themeWorkData ? m_themeWorkData->ThemeWorkId() : std::string();
    ThemeWorkSelectSceneLoader::LoadWithFade(std::make_shared<ThemeWorkSelectSceneData>(m_currentPlayerData, false, themeWorkId, nullptr,
                                                                                        std::vector<std::string>{}));
}

// Disposes the current page's three assets. The handles are null afterwards, so a second call
// finds nothing to do; it runs before each page's load and once more when the scene is destroyed.
void ThemeWorkStageSelectScene::ReleaseHandles() {
    for (auto* handle : {static_cast<Sorvel::IDisposable*>(m_groundSpriteHandle.get()), static_cast<Sorvel::IDisposable*>(m_skySpriteHandle.get()),
                         static_cast<Sorvel::IDisposable*>(m_mapTextAssetHandle.get())})
        if (handle) handle->Dispose();
    m_groundSpriteHandle.reset();
    m_skySpriteHandle.reset();
    m_mapTextAssetHandle.reset();
}

void ThemeWorkStageSelectScene::OnDestroy() { ReleaseHandles(); }

// Builds everything that depends on the page in m_selectedPageIndex, so that value must be set
// first. The stage number and flags describe the play just finished; a page turned to later passes
// -1, false and false.
Platform::Task<void> ThemeWorkStageSelectScene::SetupAsync(int playedStageNumber, bool isAlreadyCleared, bool isCleared) {
    const int page = m_selectedPageIndex.Value();
    const auto& backgrounds = m_themeWorkData->WorkBackgroundMasters();
    // A page beyond the theme's list of backgrounds and a null entry both end in the exception
    // below, before the old assets are released.
    const ThemeWorkBackgroundMaster* row = page < static_cast<int>(backgrounds.size()) ? backgrounds[page] : nullptr;
    if (!row) throw Platform::InvalidOperationException("the theme work " + m_themeWorkData->ThemeWorkId() + " has no background for its page");
    if (auto* camera = m_camera.Get()) camera->SetBackgroundColor(row->BackgroundColor());

    // The previous page's assets go before the members are overwritten with the new handles, which
    // then hold this page's assets until the next call or OnDestroy.
    ReleaseHandles();
    m_mapTextAssetHandle = AssetLoader::LoadFromAssetBundleAsync<Platform::TextAsset>(this, row->ThemeWorkMapTextAssetPath());
    m_groundSpriteHandle = AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(this, row->GroundSpritePath());
    m_skySpriteHandle = AssetLoader::LoadFromAssetBundleAsync<Platform::Sprite>(this, row->SkySpritePath());
    // All three loads are requested before the first wait, so they can overlap instead of running
    // one after another.
    Platform::Task<std::shared_ptr<Platform::TextAsset>> mapLoad = m_mapTextAssetHandle->Task();
    Platform::Task<std::shared_ptr<Platform::Sprite>> groundLoad = m_groundSpriteHandle->Task();
    Platform::Task<std::shared_ptr<Platform::Sprite>> skyLoad = m_skySpriteHandle->Task();
    const std::shared_ptr<Platform::TextAsset> map = co_await mapLoad;
    const std::shared_ptr<Platform::Sprite> ground = co_await groundLoad;
    const std::shared_ptr<Platform::Sprite> sky = co_await skyLoad;

    if (auto* image = m_groundBackgroundImage.Get()) image->Setup(ground);
    if (auto* image = m_skyBackgroundImage.Get()) {
        image->Setup(sky);
        image->SetBottom(row->Bottom());
    }
    if (auto* parallax = m_skyBackgroundParallaxB.Get()) parallax->SetMultiplier(row->Multiplier());
    if (auto* editor = m_themeWorkStageButtonLineEditor.Get(); editor && map) editor->Restore(map->bytes(), row->ThemeWorkMapTextAssetPath());
    if (auto* lines = m_splineToLineRenderers.Get()) lines->Rebuild();

    const int progress = m_themeWorkData->Progress();
    // After a clear the page buttons are judged by one stage less. With a progress of 10 after
    // clearing stage 10, CanSelectPage gets 9, while the cleared mark still uses 10. Once the page
    // turns, SetupAsync runs with isCleared false and the full progress counts.
    for (int i = 0; i < static_cast<int>(m_themeWorkStageSetButtons.size()); ++i)
        if (auto* button = m_themeWorkStageSetButtons[i].Get())
            button->Setup(isCleared ? Utils::CanSelectPage(i, progress - 1) : Utils::CanSelectPage(i, progress), Utils::IsClearedPage(i, progress),
                          i == page, [this, i] { SetPageIndex(i, 0.0f); });

    if (auto* stamp = m_themeWorkStageStamp.Get()) {
        // Right after the first clear of a page's last stage the stamp stays off although the page
        // counts as cleared, since the stamp effect has yet to play. For stage 20 with a progress
        // of 20 it is off on the first clear and on when the stage is cleared again.
        const bool isOn = Utils::IsClearedPage(page, progress) && (isAlreadyCleared || !Utils::IsPlayedLastStagePerPage(playedStageNumber));
        stamp->Setup(isOn, [this] {
            // The map glides to the stamp while the full-screen stamp comes up.
            Platform::Ref<Platform::ScrollRect> scroll(m_scrollRect.Get());
            // The target position is worked out once, at the tap. The tween is linked to the
            // scene's node, and each step tests the scroll view again before moving it.
            if (auto* target = m_themeWorkStageStamp.Get(); scroll && target)
                Platform::Virtual::Float(scroll->horizontalNormalizedPosition(), Sorvel::ScrollRectExtension::GetHorizontalNormalizedPosition(scroll.Get(), target),
                                         STAMP_SCROLL_DURATION,
                                         [scroll](float x) {
                                             if (auto* s = scroll.Get()) s->SetHorizontalNormalizedPosition(x);
                                         })
                    .SetEase(Platform::Ease::OutCubic)
                    .SetLink(GetNode());
            if (auto* effect = m_tweenStampEffect.Get()) effect->Play();
        });
    }

    m_themeWorkStageDatas.clear();
    // Page 2 starts at index 20 and takes up to index 29. A shorter list simply gives fewer
    // stages, which is why the loops below also check the size of m_themeWorkStageDatas.
    const size_t first = static_cast<size_t>(page) * Utils::STAGE_BUTTON_COUNT;
    for (size_t k = first; k < first + Utils::STAGE_BUTTON_COUNT && k < m_allThemeWorkStageDatas.size(); ++k)
        m_themeWorkStageDatas.push_back(m_allThemeWorkStageDatas[k]);

    for (size_t k = 0; k < m_themeWorkStageButtons.size(); ++k) {
        auto* button = m_themeWorkStageButtons[k].Get();
        if (!button || k >= m_themeWorkStageDatas.size()) continue;
        std::shared_ptr<ThemeWorkStageData> stage = m_themeWorkStageDatas[k];
        // The tap action holds its own share of the stage, so the stage outlives a refill of the
        // page list. With -1 as the played number no button is marked as the one just played.
        button->Setup(stage, stage->StageNumber() == playedStageNumber, [this, stage] {
            if (auto* action = m_moveToWorkSceneAction.Get())
                action->Run(m_currentPlayerData, m_themeWorkData, stage, m_themeWorkStageDatas, m_onBack);
        });
    }
    // Line k belongs to stage k of the page; the loop ends at the shorter of the two lists.
    for (size_t k = 0; k < m_themeWorkStageButtonLines.size() && k < m_themeWorkStageDatas.size(); ++k)
        if (auto* line = m_themeWorkStageButtonLines[k].Get()) line->Setup(*m_themeWorkStageDatas[k]);

    if (auto* effect = m_tweenStampEffect.Get()) effect->Ready();
    for (const auto& loop : m_tweenArrowMoveLoops)
        if (auto* l = loop.Get()) l->Play();
    if (auto* loop = m_tweenThemeWorkStageStampLoop.Get()) loop->Play();
    // Going left opens the previous page at its right end (1.0) and going right opens the next one
    // at its left end (0.0), so the path reads on across pages.
    if (auto* left = m_leftArrowButton.Get())
        left->Setup(&m_selectedPageIndex, [] { return true; }, [this] { SetPageIndex(m_selectedPageIndex.Value() - 1, 1.0f); });
    if (auto* right = m_rightArrowButton.Get()) {
        // Page 1 can be left to the right from a progress of 1 * 10 + 10 = 20. After playing a
        // page's last stage the arrow stays off even with that progress. The value is captured
        // here and changes only when SetupAsync runs again.
        const bool canTurn = progress >= page * Utils::STAGE_BUTTON_COUNT + Utils::STAGE_BUTTON_COUNT && !Utils::IsPlayedLastStagePerPage(playedStageNumber);
        right->Setup(&m_selectedPageIndex, [canTurn] { return canTurn; }, [this] { SetPageIndex(m_selectedPageIndex.Value() + 1, 0.0f); });
    }
}

// For button callbacks, which cannot wait: the turn is started and left to run.
void ThemeWorkStageSelectScene::SetPageIndex(int pageIndex, float horizontalNormalizedPosition, std::optional<WorkPlayCountData> workPlayCountData) {
    SetPageIndexAsync(pageIndex, horizontalNormalizedPosition, std::move(workPlayCountData)).Forget();
}

// Closes the window, swaps the page behind it and opens it again. Asking for the page already
// shown returns before the tap block and the transition, so tapping the current page's button does
// nothing.
Platform::Task<void> ThemeWorkStageSelectScene::SetPageIndexAsync(int pageIndex, float horizontalNormalizedPosition,
                                                                  std::optional<WorkPlayCountData> workPlayCountData) {
    if (pageIndex == m_selectedPageIndex.Value()) co_return;
    Platform::Ref<ThemeWorkStageSelectScene> self(this);
    // Stays in the coroutine's frame, so taps are blocked until the window has opened and a second
    // turn cannot be tapped in the middle of this one.
    auto block = TapBlocker::Block("ThemeWorkStageSelectScene.SetPageIndexAsync");
    Platform::Ref<ThemeWorkStageSelect::TweenPageTransition> transition(m_tweenPageTransition.Get());
    if (auto* t = transition.Get()) co_await t->PlayOutAsync();
    if (auto* scroll = m_scrollRect.Get()) {
        // Stops a swipe still gliding, which would otherwise move the map away from the position
        // set next.
        scroll->StopMovement();
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
    // Must come before the rebuild, because SetupAsync and SelectSealAsync take the page from this
    // value. Unlike in DoStart the callbacks fire here.
    m_selectedPageIndex.SetValue(pageIndex);
    co_await SetupAndSelectSeal();
    if (auto* scroll = m_scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(horizontalNormalizedPosition);
    if (auto* t = transition.Get()) co_await t->PlayInAsync();
    if (self && workPlayCountData)
        if (auto* panel = m_workPlayCountPanel.Get()) panel->PlayAsync(&*workPlayCountData).Forget();
}

// The -1 and false values say that no play has just ended, so page buttons and stamp follow the
// progress alone. The seal step is not awaited; otherwise the window would stay closed until it
// was over.
Platform::Task<void> ThemeWorkStageSelectScene::SetupAndSelectSeal() {
    co_await SetupAsync(-1, false, false);
    SelectSealAsync(false, -1, -1).Forget();
}

// Without the action or the dialog panel the step is skipped, icons included. A clearNumber of -1
// goes with isClear false, when no play has just ended.
Platform::Task<void> ThemeWorkStageSelectScene::SelectSealAsync(bool isClear, int clearNumber, int oldSealId) {
    auto* action = m_selectSealAction.Get();
    auto* panel = m_sealSelectDialogPanel.Get();
    if (!action || !panel) co_return;
    // Stage numbers count from 1: page 1 gives 1 * 10 + 1 = 11, and the icons get 11 to 20.
    const int first = m_selectedPageIndex.Value() * Utils::STAGE_BUTTON_COUNT + 1;
    if (auto* icons = m_tweenSealIcons.Get()) {
        std::vector<int> numbers;
        for (int k = 0; k < Utils::STAGE_BUTTON_COUNT; ++k) numbers.push_back(first + k);
        icons->Setup(numbers);
    }
    // Plain pointers without ownership. They stay valid when a page turn refills
    // m_themeWorkStageDatas, because m_allThemeWorkStageDatas shares the same stages.
    std::vector<const IHasSealId*> datas;
    for (const auto& stage : m_themeWorkStageDatas) datas.push_back(stage.get());
    SelectSealAction::OpenSelectSealDialogAsync open = [this](bool isCompleteOpen, int number, std::optional<int> old) {
        return OpenSelectSealDialogAsync(isCompleteOpen, number, old);
    };
    Platform::Task<bool> run = action->RunAsync(panel, std::move(datas), isClear, clearNumber, oldSealId, true, std::move(open));
    co_await run;
}

// Called back by the seal action for a stage that needs a seal. If stage 13 was just cleared and
// stage 11 is asked for as well, only the dialog for 13 gets the play-log callback. Without a
// panel the result is null, meaning no seal.
Platform::Task<const SealMaster*> ThemeWorkStageSelectScene::OpenSelectSealDialogAsync(bool isCompleteOpen, int number, std::optional<int> oldSealId) {
    auto* panel = m_sealSelectDialogPanel.Get();
    if (!panel) co_return nullptr;
    // Seals picked for other waiting stages are stored on them, but only the cleared stage's pick is the play's.
    ThemeWorkStageSelectSceneData::OnUpdatePlayLog onUpdate = number == m_clearedStageNumber ? m_onUpdateThemeWorkPlayLog : nullptr;
    Platform::Task<const SealMaster*> open =
        panel->OpenSelectSealDialogAsync(isCompleteOpen, number, oldSealId, m_currentPlayerData, m_themeWorkData, m_themeWorkStageDatas, std::move(onUpdate));
    co_return co_await open;
}

}  // namespace MyProject
