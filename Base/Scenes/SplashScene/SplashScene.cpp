/*
 * Runs the start-up work side by side and passes the results to the title scene. DoStart first
 * waits for the player-data layer, then lets the account read, the bundle index and the picture
 * effect overlap, and loads the title once all of them have ended. The voice runs beside this and
 * is not waited for. The tasks share two members: m_playerDatas, filled by the account read, and
 * m_connectingIndicator, released at the end of the effect or when DoStart ends.
 */
#include "Base/Scenes/SplashScene/SplashScene.h"
#include <optional>
#include <utility>
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Misc/CorrectionVolume.h"
#include "Base/Scripts/System/AgingTest/NewInstallationChecker.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/ConnectingIndicator/ConnectingIndicator.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/Components/QuitApplication.h"
#include "Platform/App/StartupMarks.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SplashScene, SplashScene);

Platform::Task<void> SplashScene::DoStart(Platform::CancellationToken ct) {
    Platform::Ref<SplashScene> self(this);
    const bool isLocal = EntryData()->IsLocal();
    AndroidBackKey::Add(this, [] { Sorvel::QuitApplication::Quit("Back on the splash screen"); });
    // Kept as a member so that PlayEffectAsync can release it when the effect ends, before DoStart
    // itself is done.
    m_connectingIndicator = ConnectingIndicator::Hide();
    // The start routine holds the scope too: it ends with it on every path.
    ScopeExit releaseIndicator(m_connectingIndicator);
    // Puts the white cover up in one step before the first frame is awaited; PlayEffectAsync later
    // fades in from it.
    WhiteFade::CompleteFadeOut();
    // The voice delay counts from here, so the greeting can sound while the data layer is still
    // starting, and a long recording does not hold back the title.
    PlayVoiceAsync().Forget();
    // The first frame goes out before the player-data layer starts: nothing on it needs the layer.
    co_await Platform::NextFrame(ct);

    // Has to finish before InitializeUserDataManagerAsync, which asks the same layer for the user.
    Platform::Task<void> initialize = UserDataManagerWrapper::Initialize(this, isLocal);
    co_await std::move(initialize);
    if (!self) throw Platform::OperationCanceledException();

    // The three tasks are not awaited one by one but joined below, so the wait is about as long as
    // the slowest of them and not their sum.
    Platform::Task<std::shared_ptr<UserData>> userTask = InitializeUserDataManagerAsync(isLocal);
    Platform::Task<void> effect = PlayEffectAsync();
    Platform::Task<void> bundles = AssetBundleManager::InitializeAsync(this);
    // The account read also finishes the loading figure; the others mark their own ends.
    auto readUser = [](Platform::Task<std::shared_ptr<UserData>> task, std::shared_ptr<std::shared_ptr<UserData>> out) -> Platform::Task<void> {
        *out = co_await std::move(task);
    };
    // A shared slot carries the user out of a task that returns nothing, so that it can be joined
    // with the other void tasks. Shared ownership keeps the slot alive for the coroutine that
    // writes it, even if DoStart ends first.
    auto user = std::make_shared<std::shared_ptr<UserData>>();
    Platform::Task<void> read = readUser(std::move(userTask), user);
    // Captures nothing and takes the tasks as parameters, because parameters live in the
    // coroutine's own frame while captures would stay in the lambda object. The mark is set when
    // both reads are done, however long the effect still runs.
    auto loaded = [](Platform::Task<void> a, Platform::Task<void> b) -> Platform::Task<void> {
        co_await Platform::WhenAll(std::move(a), std::move(b));
        Platform::StartupMarks::Mark(LOADED_MARK);
    };
    Platform::Task<void> loading = loaded(std::move(read), std::move(bundles));
    Platform::Task<void> all = Platform::AttachExternalCancellation(Platform::WhenAll(std::move(loading), std::move(effect)), ct);
    co_await std::move(all);
    if (!self) throw Platform::OperationCanceledException();

    // The user may be null when there is no account. The optional then still holds a value, an
    // empty player list.
    SceneBaseLoader::Load(std::make_shared<TitleSceneData>(nullptr, *user, true, true,
                                                           std::optional<std::vector<std::shared_ptr<PlayerData>>>(m_playerDatas)));
}

Platform::Task<void> SplashScene::PlayVoiceAsync() {
    Platform::Ref<SplashScene> self(this);
    // Bound to the node's destroy token, so the delay does not outlive the scene's node.
    co_await Platform::DelaySeconds(m_voiceDelay, false, Platform::PlayerLoopTiming::Update, GetNode()->DestroyToken());
    if (!self) co_return;
    Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play =
        VoicePlayer::PlayAsync(this, m_quorvelAudioClip, static_cast<float>(CorrectionVolume(m_iosVolume, m_androidVolume)), false);
    co_await std::move(play);
}

// Returns null when there is no user, and m_playerDatas then stays empty. The installation check
// is awaited first, so the user is looked up in the state that check leaves behind.
Platform::Task<std::shared_ptr<UserData>> SplashScene::InitializeUserDataManagerAsync(bool isLocal) {
    (void)isLocal;
    Platform::Ref<SplashScene> self(this);
    Platform::Task<> check = NewInstallationChecker::CheckAsync(this);
    co_await std::move(check);
    std::shared_ptr<UserData> userData = UserDataManagerWrapper::GetUser();
    if (userData) {
        Platform::Task<UserData::PlayerDataList> players = userData->GetPlayersAsync(this);
        // Received in a local variable first, because the member may only be written once the
        // scene is known to be alive.
        UserData::PlayerDataList list = co_await std::move(players);
        if (!self) throw Platform::OperationCanceledException();
        m_playerDatas = std::move(list);
    }
    co_return userData;
}

// With the default values the delay of 0.2 s and the hold of 1.5 s add up to 1.7 s. The two fades
// come on top, and the title does not open sooner, even when all data is read at once.
Platform::Task<void> SplashScene::PlayEffectAsync() {
    Platform::Ref<SplashScene> self(this);
    Platform::CancellationToken ct = GetNode()->DestroyToken();
    co_await Platform::DelaySeconds(m_fadeInDelay, false, Platform::PlayerLoopTiming::Update, ct);
    Platform::Task<> fadeIn = WhiteFade::FadeInAsync();
    co_await Platform::AttachExternalCancellation(std::move(fadeIn), ct);
    co_await Platform::DelaySeconds(m_duration, false, Platform::PlayerLoopTiming::Update, ct);
    Platform::Task<> fadeOut = WhiteFade::FadeOutAsync();
    co_await Platform::AttachExternalCancellation(std::move(fadeOut), ct);
    if (!self) co_return;
    // Reached only when the whole effect has run. If it is cancelled on the way, releasing the
    // indicator is left to the scope in DoStart.
    Platform::StartupMarks::Mark(ANIMATION_END_MARK);
    ReleaseConnectingIndicator();
}

void SplashScene::ReleaseConnectingIndicator() {
    // The handle can be null, since PlayEffectAsync is public and may be called before DoStart has
    // stored one.
    if (m_connectingIndicator) m_connectingIndicator->Dispose();
}

}  // namespace MyProject
