/*
 * Runs the theme work menu from entry to exit. DoStart reads the entry data, waits for the player
 * data, builds one cell per enabled folder, wires the callbacks and then fades in. From there the
 * level tab drives the list: a change fires OnChange, which filters the folders and restacks the
 * existing cells. Taps on theme cells arrive through static callbacks and, like the back button,
 * go through the shared m_isLeaving flag, so one exit is taken per visit. Coroutines hold a Ref to
 * the scene and check it after waiting, since the scene may be gone by then.
 */
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/ThemeWorkSelectScene.h"
#include <algorithm>
#include <optional>
#include <utility>
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffectPlayer.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/ThemeWorkCertificateScene/ThemeWorkCertificateSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkButtonCells.h"
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkFolderCell.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneLoader.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"
#include "Base/Scripts/Scene/Common/MenuSceneStart/MenuSceneStart.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataStageListExtensionMethods.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDataExtensionMethods.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Navigation/BackButton.h"
#include "Base/Scripts/UI/Player/PlayTimePanel.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Base/Scripts/UI/WorkLevelTabButtons/WorkLevelTabButtons.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ThemeWorkSelectScene, ThemeWorkSelectScene);

// Starts at 0, which the folder filter treats as every level. Being static, it outlives the scene,
// and so does the OnChange handler stored in it.
Platform::EngineLocal<Sorvel::Selectable<int>> ThemeWorkSelectScene::m_selectedWorkLevel{Sorvel::Selectable<int>(0)};

namespace {
constexpr int WORK_LEVEL_COUNT = 5;
// Upper limit for the entrance animation; a shorter list plays as many cells as it has.
constexpr size_t ENTRANCE_FOLDER_COUNT = 3;

// An empty list, or one naming every choice, leaves nothing out.
template <class T>
bool AllowsAll(const std::vector<T>& allowed, int count) {
    // Only the lengths are compared, so the list must not repeat a choice. With a count of 5, five
    // entries allow everything, while {1, 2} is a real restriction.
    return allowed.empty() || static_cast<int>(allowed.size()) == count;
}
template <class T>
bool Allows(const std::vector<T>& allowed, int count, int value) {
    // The value is cast to the list's element type, which lets the same test serve integer levels
    // and enum types.
    return AllowsAll(allowed, count) || std::find(allowed.begin(), allowed.end(), static_cast<T>(value)) != allowed.end();
}
}  // namespace

Platform::Task<void> ThemeWorkSelectScene::DoStart(Platform::CancellationToken) {
    // Watches the scene across each co_await; the members may be touched after a wait only while
    // this still resolves.
    Platform::Ref<ThemeWorkSelectScene> self(this);
    std::shared_ptr<ThemeWorkSelectSceneData> data = EntryData();
    const bool isReset = data->IsReset;
    const std::string selectedThemeWorkId = data->SelectedThemeWorkId;
    const std::vector<std::string> completedAchievementIds = data->CompletedAchievementIds;
    m_onBack = data->OnBack;
    // Must be set before the cells are built, because a theme cell compares itself with this id
    // during its Setup and clears it on a match.
    ThemeWorkButtonUnlockCell::SelectedThemeWorkId = selectedThemeWorkId;

    Platform::Task<std::shared_ptr<PlayerData>> begin = MenuSceneStart::StartAsync(this, data->PlayerData);
    m_currentPlayerData = co_await std::move(begin);
    // Ends the start here if the scene went away during the wait, before any member is written
    // through a dead scene.
    if (!self) throw Platform::OperationCanceledException();

    // The list borrows raw pointers, and cells are later matched by these addresses, so the folder
    // objects must stay in place while the scene lives.
    for (const auto& folder : m_currentPlayerData->GetThemeWorkFolderDatas())
        if (folder->IsEnable()) m_allThemeWorkFolderDatas.push_back(folder.get());
    auto* parent = m_themeWorkFolderCellParent.Get();
    auto* source = m_themeWorkFolderCellSource.Get();
    auto* utils = m_utils.Get();
    for (const ThemeWorkFolderData* folder : m_allThemeWorkFolderDatas) {
        // With the parent, source or utils missing no cell is made, yet the rest of the start
        // still runs with an empty cell list.
        if (!parent || !source || !utils) break;
        Platform::Node* node = Platform::Instantiate(source, parent->GetNode());
        // Activated explicitly, so the source node can itself stay inactive as a template.
        node->SetActive(true);
        auto* cell = node->GetComponent<ThemeWorkFolderCell>();
        if (cell) cell->Setup(*folder, *utils);
        // Stored even when the component was not found, which keeps the cells in step with the
        // folder list; readers therefore check each Ref.
        m_themeWorkFolderCells.emplace_back(cell);
    }
    const std::vector<const ThemeWorkData*>& themeWorkDatas = m_currentPlayerData->ThemeWorkDatas();
    if (auto* text = m_sealCount.Get()) text->SetText(std::to_string(ThemeWorkDataExtensionMethods::GetSealCount(themeWorkDatas)));
    if (auto* text = m_certificateCount.Get())
        text->SetText(std::to_string(ThemeWorkDataExtensionMethods::GetCertificateCount(themeWorkDatas)));
    if (auto* icon = m_playerIcon.Get()) icon->Setup(*m_currentPlayerData);
    if (auto* panel = m_playTimePanel.Get()) panel->Setup(*m_currentPlayerData);

    if (auto* back = m_backButton.Get()) back->SetOnClick([self] {
        if (auto* scene = self.Get()) scene->OnClickBackButton();
    });
    // The tab index is used directly as the level, with 0 for all. The handler touches only the
    // static value, and picking the current tab again triggers no rebuild.
    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->SetOnClick([](int index) { m_selectedWorkLevel.Mutable().SetValueIfNotEqual(index); });
    Sorvel::Selectable<int>& level = m_selectedWorkLevel.Mutable();
    // Set silently because OnChange may still hold the handler of an earlier visit, and the list
    // is built once further down anyway.
    if (isReset) level.SetValueWithoutCallback(0);
    // Assigning replaces the earlier visit's handler rather than adding a second one. The Ref
    // turns a call after this scene is gone into a no-op.
    level.OnChange() = [self] {
        if (auto* scene = self.Get()) {
            scene->SetupTabButtons();
            scene->SetupThemeWorkFolderCells();
        }
    };
    // OnChange fires only on a change, so the first layout has to be made by hand.
    SetupTabButtons();
    SetupThemeWorkFolderCells();

    // These statics are shared by all theme cells. Each start overwrites them, so taps reach the
    // newest scene.
    ThemeWorkButtonUnlockCell::OnClick = [self](const ThemeWorkData& theme) {
        if (auto* scene = self.Get()) scene->MoveToThemeWorkStageSelectScene(theme);
    };
    ThemeWorkButtonUnlockCell::OnClickCertificateButton = [self](const ThemeWorkData& theme) {
        if (auto* scene = self.Get()) scene->MoveToCertificate(theme);
    };
    if (auto* back = m_backButton.Get()) AndroidBackKey::Add(this, back);
    // Has to follow SetupThemeWorkFolderCells, which fills the list searched here and resets the
    // scroll position that the jump then changes.
    if (!selectedThemeWorkId.empty()) JumpToThemeWork(selectedThemeWorkId);
    // A fresh visit with no theme to point at: the first folders come in one after another.
    if (isReset && selectedThemeWorkId.empty())
        for (size_t i = 0; i < std::min<size_t>(ENTRANCE_FOLDER_COUNT, m_themeWorkFolderCells.size()); ++i)
            if (auto* cell = m_themeWorkFolderCells[i].Get()) cell->Play(static_cast<int>(i));

    // Started only after the list is laid out and scrolled, so the fade-in does not reveal a
    // half-built screen.
    Platform::Task<void> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
    if (!self) throw Platform::OperationCanceledException();

    // The unlock effect is awaited before the rest time checker starts, so the two do not begin
    // together.
    if (auto* player = m_achievementUnlockEffectPlayer.Get()) {
        Platform::Task<void> unlock = player->SendAndPlayAsync(m_currentPlayerData, completedAchievementIds);
        co_await std::move(unlock);
    }
    // The effect may have outlasted the scene; the checker and dialog members must not be read in
    // that case.
    if (!self) co_return;
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Play(m_currentPlayerData, m_restStartDialog.Get());
}

// Matches by address, not by id: the folder must be the same object the cell was set up with.
// Gives null when no living cell holds it.
ThemeWorkFolderCell* ThemeWorkSelectScene::FolderCellOf(const ThemeWorkFolderData& folder) const {
    for (const auto& ref : m_themeWorkFolderCells)
        if (auto* cell = ref.Get(); cell && cell->Data() == &folder) return cell;
    return nullptr;
}

// The marked theme's cell pops in; it must stand in view, also in a folder below the first screen.
void ThemeWorkSelectScene::JumpToThemeWork(const std::string& themeWorkId) {
    // Searches only the folders that pass the current filter; a theme hidden by the tab or by the
    // player's limits leaves the scroll position as it is.
    for (const ThemeWorkFolderData* folder : m_themeWorkFolderDatas) {
        const auto& links = folder->ThemeWorkLinkedDatas();
        const auto it = std::find_if(links.begin(), links.end(), [&](const ThemeWorkLinkedData& link) {
            // A link may come without a theme, so that is tested before the id is read.
            return link.ThemeWorkData() && link.ThemeWorkData()->ThemeWorkId() == themeWorkId;
        });
        if (it == links.end()) continue;
        ThemeWorkFolderCell* cell = FolderCellOf(*folder);
        if (!cell) return;
        // Two scrolls are needed: the outer list goes to the folder, then the folder's cell goes
        // to the theme by its position among the links, for example index 2 for the third one.
        if (auto* scroll = m_scrollRect.Get(); scroll && cell->Root()) Sorvel::ScrollRectExtension::JumpTo(scroll, cell->Root());
        cell->JumpTo(static_cast<int>(it - links.begin()));
        return;
    }
}

void ThemeWorkSelectScene::SetupTabButtons() {
    if (auto* tabs = m_workLevelTabButtons.Get()) tabs->Setup(m_selectedWorkLevel.Get().Value());
}

// Works in two passes: first it collects the folders that pass the tab, the allowed levels and the
// allowed types, then it shows, hides and restacks the cells to match. Cells are reused, so a tab
// change creates and destroys nothing.
void ThemeWorkSelectScene::SetupThemeWorkFolderCells() {
    const int selected = m_selectedWorkLevel.Get().Value();
    const std::vector<int32_t> levels = m_currentPlayerData->GetCanPlayThemeWorkLevels();
    const std::vector<int32_t> types = m_currentPlayerData->GetCanPlayThemeWorkTypes();
    const int typeCount = ThemeWorkTypeExtensionMethods::Count();
    m_themeWorkFolderDatas.clear();
    for (const ThemeWorkFolderData* folder : m_allThemeWorkFolderDatas) {
        // On tab 3 only folders of level 3 get past this line; on tab 0 it drops none. The
        // player's own limits below apply on both.
        if (selected != 0 && folder->WorkLevel() != selected) continue;
        if (!Allows(levels, WORK_LEVEL_COUNT, folder->WorkLevel())) continue;
        if (!Allows(types, typeCount, static_cast<int>(folder->ThemeWorkType()))) continue;
        m_themeWorkFolderDatas.push_back(folder);
    }
    int shown = 0;
    for (const auto& ref : m_themeWorkFolderCells) {
        auto* cell = ref.Get();
        if (!cell) continue;
        const bool isShown = std::find(m_themeWorkFolderDatas.begin(), m_themeWorkFolderDatas.end(), cell->Data()) != m_themeWorkFolderDatas.end();
        cell->SetVisible(isShown);
        if (!isShown) continue;
        cell->ResetScrollPosition();
        // The slot number counts visible cells only, which closes gaps: if the first and third
        // folders are shown, the third takes slot 1. The horizontal position is kept.
        if (auto* root = cell->Root()) root->SetAnchoredPosition({root->anchoredPosition().x, m_utils->GetFolderCellY(shown)});
        ++shown;
    }
    // Axis 1 is the vertical one. The height follows the visible count, so a filtered list does
    // not scroll into empty space.
    if (auto* parent = m_themeWorkFolderCellParent.Get(); parent && m_utils.Get())
        parent->SetSizeWithCurrentAnchors(1, m_utils->GetFolderListHeight(shown));
    // Depends on the player's limits alone, not on the tab: levels {1, 2} out of five turn the
    // text on even when all matching folders are listed.
    if (auto* lock = m_lockText.Get()) lock->SetActive(!AllowsAll(levels, WORK_LEVEL_COUNT) || !AllowsAll(types, typeCount));
    // Back to the top after each rebuild, as the old offset may lie beyond a shorter list.
    if (auto* scroll = m_scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void ThemeWorkSelectScene::MoveToThemeWorkStageSelectScene(const ThemeWorkData& themeWorkData) {
    // The first exit wins. Nothing in this class sets the flag back, so later taps on a theme, a
    // certificate or Back are ignored.
    if (m_isLeaving) return;
    m_isLeaving = true;
    MoveToThemeWorkStageSelectSceneAsync(&themeWorkData).Forget();
}

Platform::Task<void> ThemeWorkSelectScene::MoveToThemeWorkStageSelectSceneAsync(const ThemeWorkData* themeWorkData) {
    Platform::Ref<ThemeWorkSelectScene> self(this);
    // Copied before the first wait. The back action below captures these copies instead of the
    // scene, because it runs when this scene has already been replaced.
    std::shared_ptr<PlayerData> child = m_currentPlayerData;
    std::function<void()> onBack = m_onBack;
    const std::string themeWorkId = themeWorkData->ThemeWorkId();
    // The local keeps the returned object alive until the coroutine ends, across the fade and the
    // loads.
    auto block = TapBlocker::Block("ThemeWorkSelectScene.MoveToThemeWorkStageSelectScene");
    Platform::Task<void> fadeOut = Fade::FadeOutAsync();
    Platform::Task<std::vector<std::shared_ptr<ThemeWorkStageData>>> stages =
        PlayerDataExtensionMethods::LoadThemeWorkStageDatas(child, this, *themeWorkData);
    // The theme's voice plays on into the stage map.
    std::optional<Platform::Task<VoicePlayer::HandlePtr>> voice;
    // Stays empty for a theme without a voice file, and the wait for it below is then skipped.
    if (themeWorkData->HasVoiceFileName()) voice.emplace(VoicePlayer::PlayAsync(this, themeWorkData->VoiceFilePath(), std::nullopt, true));
    co_await std::move(fadeOut);
    std::vector<std::shared_ptr<ThemeWorkStageData>> allStages = co_await std::move(stages);
    if (voice) co_await std::move(*voice);
    // If the scene vanished while waiting, someone else has already moved on, so no further scene
    // is loaded.
    if (!self) co_return;
    // Returning resets the tab to all levels, so the theme's folder is not hidden by a tab, and
    // hands over the achievements earned meanwhile for the unlock effect.
    ThemeWorkStageSelectSceneData::OnBackAction back = [child, themeWorkId, onBack](std::vector<std::string> completedAchievementIds) {
        ThemeWorkSelectSceneLoader::LoadWithFade(
            std::make_shared<ThemeWorkSelectSceneData>(child, true, themeWorkId, onBack, std::move(completedAchievementIds)));
    };
    SceneBaseLoader::Load(std::make_shared<ThemeWorkStageSelectSceneData>(child, themeWorkId, std::move(allStages), true, std::move(back), -1,
                                                                          false, false, std::nullopt, nullptr, std::vector<std::string>{}));
}

void ThemeWorkSelectScene::MoveToCertificate(const ThemeWorkData& themeWorkData) {
    if (m_isLeaving) return;
    m_isLeaving = true;
    // Logged after the guard, so repeated taps during the fade count once.
    AnalyticsHelperWrapper::LogEventWithLog("click_theme_work_select_certificate_button", themeWorkData.ThemeWorkId());
    MoveToCertificateAsync(&themeWorkData).Forget();
}

Platform::Task<void> ThemeWorkSelectScene::MoveToCertificateAsync(const ThemeWorkData* themeWorkData) {
    Platform::Ref<ThemeWorkSelectScene> self(this);
    // This shared pointer also matters for the raw theme pointer, which is used again after the
    // waits and must stay valid.
    std::shared_ptr<PlayerData> child = m_currentPlayerData;
    std::function<void()> onBack = m_onBack;
    const std::string themeWorkId = themeWorkData->ThemeWorkId();
    Platform::Task<void> fadeOut = Fade::FadeOutAsync();
    Platform::Task<std::optional<std::chrono::system_clock::time_point>> finished = themeWorkData->LoadFinishedAtAsync(this);
    co_await std::move(fadeOut);
    const auto finishedAt = co_await std::move(finished);
    if (!self) co_return;
    // Unlike the way back from the stage map, this one keeps the chosen tab and brings no
    // achievements.
    std::function<void()> back = [child, themeWorkId, onBack] {
        ThemeWorkSelectSceneLoader::LoadWithFade(std::make_shared<ThemeWorkSelectSceneData>(child, false, themeWorkId, onBack, std::vector<std::string>{}));
    };
    // The finish time may be empty, which the record accepts. Skipping is enabled, and no extra
    // fade-in action is given.
    SceneBaseLoader::Load(
        std::make_shared<ThemeWorkCertificateSceneData>(child, themeWorkData, finishedAt, true, nullptr, std::vector<std::string>{}, std::move(back)));
}

void ThemeWorkSelectScene::OnClickBackButton() {
    if (m_isLeaving) return;
    m_isLeaving = true;
    if (auto* checker = m_playerRestTimeChecker.Get()) checker->Stop();
    // An opener's own back action replaces the default completely; only without one does the mode
    // select scene open.
    if (m_onBack) {
        m_onBack();
        return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<ModeSelectSceneData>(ModeSelectType::THEME_WORK, m_currentPlayerData, std::nullopt, nullptr));
}

}  // namespace MyProject
