/*
 * Decides whether a title visit shows the current important news item, then leads through notice,
 * parental gate and news dialog one after another. Run starts RunAsync and drops its task.
 * RunAsync first settles the checks that need no dialog, and NewsRun carries the answer of the
 * account check over to later visits.
 */
#include "Base/Scenes/TitleScene/Scripts/Action/ImportantNewsAction.h"
#include <optional>
#include <utility>
#include "Base/Scripts/System/SaveData/ImportantNewsSaveDataManager.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ImportantNewsAction, ImportantNewsAction);

namespace {

// Lives as long as the run (the engine), shared by every title visit.
struct NewsRun final : Platform::EngineSystem {
    // Empty until a visit finds no user or no players; from then on true, which the comparison in
    // RunAsync tells apart from empty.
    std::optional<bool> isFirst;
};

NewsRun& Current() { return Platform::Engine::Current().GetSystem<NewsRun>(); }

}  // namespace

void ImportantNewsAction::Run(std::shared_ptr<UserData> userData, std::vector<std::shared_ptr<PlayerData>> playerDatas) {
    RunAsync(std::move(userData), std::move(playerDatas)).Forget();
}

Platform::Task<void> ImportantNewsAction::RunAsync(std::shared_ptr<UserData> userData, std::vector<std::shared_ptr<PlayerData>> playerDatas) {
    NewsRun& run = Current();
    if (!userData || playerDatas.empty()) {
        run.isFirst = true;
        co_return;
    }
    if (run.isFirst == true) co_return;
    if (!AppRemoteConfig::HasNews() || !AppRemoteConfig::AppNews || !AppRemoteConfig::AppNews->IsImportant) co_return;
    // A copy, so the item marked read and shown after the awaits is the one checked here, even if
    // AppNews changes meanwhile.
    const AppNews news = *AppRemoteConfig::AppNews;
    if (ImportantNewsSaveDataManager::IsAlreadyRead(news.Id)) co_return;
    auto* before = m_importantNewsBeforeDialog.Get();
    auto* gate = m_parentalGateDialog.Get();
    auto* dialog = m_importantNewsDialog.Get();
    if (!before || !gate || !dialog) co_return;

    // The component or a dialog may be destroyed while the coroutine is suspended, so self and the
    // dialog needed next are tested again after each await.
    Platform::Ref<ImportantNewsAction> self(this);
    Platform::Task<void> notice = before->OpenAsync();
    co_await std::move(notice);
    if (!self || !m_parentalGateDialog) co_return;
    Platform::Task<bool> open = m_parentalGateDialog->OpenAsync();
    const bool passed = co_await std::move(open);
    // A failed gate has closed itself; the item stays unread for the next start.
    if (!self || !passed || !m_parentalGateDialog) co_return;
    Platform::Task<void> close = m_parentalGateDialog->CloseAsync();
    co_await std::move(close);
    if (!self || !m_importantNewsDialog) co_return;
    // Marked as read once the gate is passed and the news dialog is known to exist; leaving
    // earlier keeps the item unread.
    ImportantNewsSaveDataManager::Read(news.Id);
    m_importantNewsDialog->Open(news.Date, news.Title, news.Description, news.URL);
}

}  // namespace MyProject
