/*
 * Runs the first-run setup as a state machine of coroutines. SetState starts SetStateAsync and
 * does not wait; that opens the panel of the state, awaits its answer, stores what later steps
 * need and calls SetState for the next or previous step. ADD_PLAYER has no panel: AddPlayerAsync
 * creates the account and the player from the stored name, title and icon. Since the scene can be
 * destroyed during an await, a Ref to itself is checked before members are used again.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/SetupScene.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/AgeQuestionPanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/CreateCompletePanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/IconSelectPanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/NameInputPanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/TermsOfServicePanel.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/WalkThroughPanel.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetupScene, SetupScene);

Platform::Task<void> SetupScene::DoStart(Platform::CancellationToken ct) {
    (void)ct;
    Platform::Task<void> initialize = SceneInitializer::InitializeAsync(this);
    co_await std::move(initialize);
    BgmTypeExtensionMethods::Play(BgmType::TITLE);
    // Set before the first SetState, since NAME_INPUT passes it to its panel as the title.
    m_selectedPlayerTitleMaster = PlayerTitleMasterTable::DefaultMaster();
    // The first panel opens while the screen is still black.
    SetState(EntryData()->State());
    Platform::Task<> fadeIn = Fade::FadeInAsync();
    co_await std::move(fadeIn);
}

// The calling state does not wait for the new one, so going back and forth does not build up a
// chain of waiting coroutines.
void SetupScene::SetState(SetupSceneState state) { SetStateAsync(state).Forget(); }

Platform::Task<void> SetupScene::SetStateAsync(SetupSceneState state) {
    // The enum can hold any int32_t value: 0 to 7 pass, while -1 and 8 throw before m_state
    // changes.
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > static_cast<int>(SetupSceneState::AGE_QUESTION))
        throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'state') Actual value was " +
                                                     std::to_string(static_cast<int>(state)) + ".");
    // Checked for every state, so a missing panel shows at the first step and not halfway through
    // the setup.
    if (!m_walkThroughPanel1 || !m_termsOfServicePanel || !m_nameInputPanel || !m_iconSelectPanel || !m_createCompletePanel ||
        !m_walkThroughPanel2 || !m_ageQuestionPanel)
        throw Platform::NullReferenceException();
    Platform::Ref<SetupScene> self(this);
    m_state = state;
    switch (state) {
        case SetupSceneState::WALK_THROUGH_1: {
            Platform::Task<bool> open = m_walkThroughPanel1->OpenAsync(false);
            const bool isRegistered = co_await std::move(open);
            if (!self) co_return;
            if (isRegistered) {
                m_walkThroughPanel1->Close();
                AnalyticsHelperWrapper::LogEventWithLog("finish_walk_through1");
                SetState(SetupSceneState::TERMS_OF_SERVICE);
            } else {
                // Backing out of the first step leaves the setup. Load is called after the
                // fade-out has ended, where MoveToTitleScene uses LoadWithFade instead.
                Platform::Task<> fadeOut = Fade::FadeOutAsync();
                co_await std::move(fadeOut);
                if (!self) co_return;
                SceneBaseLoader::Load(std::make_shared<TitleSceneData>());
            }
            break;
        }
        case SetupSceneState::TERMS_OF_SERVICE: {
            Platform::Task<TermsOfServicePanel::Answer> open = m_termsOfServicePanel->OpenAsync();
            const TermsOfServicePanel::Answer answer = co_await std::move(open);
            if (!self) co_return;
            // Agreement is tested first; isBack counts when it is not given.
            if (answer.isAgreed) {
                AnalyticsHelperWrapper::LogEventWithLog("agree_terms_of_service");
                SetState(SetupSceneState::NAME_INPUT);
                SeTypeExtensionMethods::Play(SeType::CORRECT);
            } else if (answer.isBack) {
                SetState(SetupSceneState::WALK_THROUGH_1);
            }
            break;
        }
        case SetupSceneState::NAME_INPUT: {
            // The aging test replaces the stored name on each entry to this step.
            if (WorkAgingTest::IsEnable()) m_inputtedPlayerName = "ああああああああああ";
            // The stored name and title go back in, so a return from the avatar step hands the
            // panel what was confirmed before.
            Platform::Task<NameInputPanel::Answer> open = m_nameInputPanel->OpenAsync(m_inputtedPlayerName, m_selectedPlayerTitleMaster);
            NameInputPanel::Answer answer = co_await std::move(open);
            if (!self) co_return;
            // Either value counts as a confirmation, and a missing name is stored as an empty
            // string. With neither, the step goes back to the terms and the stored values stay as
            // they were.
            if (answer.name || answer.title) {
                m_inputtedPlayerName = answer.name.value_or(std::string());
                m_selectedPlayerTitleMaster = answer.title;
                AnalyticsHelperWrapper::LogEventWithLog("input_player_name");
                SetState(SetupSceneState::AVATAR_SELECT);
            } else {
                SetState(SetupSceneState::TERMS_OF_SERVICE);
            }
            break;
        }
        case SetupSceneState::AVATAR_SELECT: {
            Platform::Task<const PlayerIconMaster*> open = m_iconSelectPanel->OpenAsync(m_selectedPlayerIconMaster);
            const PlayerIconMaster* icon = co_await std::move(open);
            if (!self) co_return;
            // The panel is not closed here after a pick: AddPlayerAsync closes it once the player
            // exists, and a failure there returns to this state. Going back closes it here.
            if (icon) {
                m_selectedPlayerIconMaster = icon;
                SetState(SetupSceneState::ADD_PLAYER);
            } else {
                m_iconSelectPanel->Close();
                SetState(SetupSceneState::NAME_INPUT);
            }
            break;
        }
        case SetupSceneState::ADD_PLAYER: {
            // Chooses the next state itself: CREATE_COMPLETE on success, AVATAR_SELECT when
            // offline or when the account or player could not be created.
            Platform::Task<void> add = AddPlayerAsync();
            co_await std::move(add);
            break;
        }
        case SetupSceneState::CREATE_COMPLETE: {
            Platform::Task<void> open = m_createCompletePanel->OpenAsync(m_createdPlayerData);
            co_await std::move(open);
            if (!self) co_return;
            m_createCompletePanel->Close();
            SetState(SetupSceneState::WALK_THROUGH_2);
            break;
        }
        case SetupSceneState::WALK_THROUGH_2: {
            Platform::Task<bool> open = m_walkThroughPanel2->OpenAsync(false);
            const bool isRegistered = co_await std::move(open);
            if (!self) co_return;
            m_walkThroughPanel2->Close();
            // Going back stops at CREATE_COMPLETE; the player is added in the step before it, and
            // a return to ADD_PLAYER would ask for another add.
            SetState(isRegistered ? SetupSceneState::AGE_QUESTION : SetupSceneState::CREATE_COMPLETE);
            break;
        }
        case SetupSceneState::AGE_QUESTION: {
            Platform::Task<AgeQuestionType> open = m_ageQuestionPanel->OpenAsync(AgeQuestionType::NONE);
            const AgeQuestionType age = co_await std::move(open);
            if (!self) co_return;
            // NONE sends the user back a step. Any other value is logged as its number and ends
            // the setup.
            if (age != AgeQuestionType::NONE) {
                AnalyticsHelperWrapper::LogEventWithLog("age_question", static_cast<int>(age));
                MoveToTitleScene();
            } else {
                m_ageQuestionPanel->Close();
                SetState(SetupSceneState::WALK_THROUGH_2);
            }
            break;
        }
    }
}

// Creates the account, fetches its user data and adds the player, in that order, because the add
// is called on the fetched user. The offline check comes first so that no account request starts
// without a connection.
Platform::Task<void> SetupScene::AddPlayerAsync() {
    Platform::Ref<SetupScene> self(this);
    Platform::Task<bool> offlineCheck = OfflineDialog::OpenIfOfflineAsync(m_dialogParent.Get());
    const bool isOffline = co_await std::move(offlineCheck);
    if (!self) co_return;
    if (isOffline) {
        SetState(SetupSceneState::AVATAR_SELECT);
        co_return;
    }
    // Every attempt asks for the account again; with one already signed in the account layer keeps it,
    // so a retry after a failed add still adds to the same account.
    Platform::Task<bool> create = UserDataManagerWrapper::CreateAnonymousUser(this);
    const bool isCreated = co_await std::move(create);
    if (!self) co_return;
    if (!isCreated) {
        Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::SETUP_FAILURE_CREATE_ANONYMOUS_USER(), m_dialogParent.Get());
        co_await std::move(message);
        // The scene may have gone while the message was open.
        if (self) SetState(SetupSceneState::AVATAR_SELECT);
        co_return;
    }
    AnalyticsHelperWrapper::LogEventWithLog("complete_create_anonymous_user");
    m_userData = UserDataManagerWrapper::GetUser();
    AnalyticsHelperWrapper::LogEventWithLog("complete_get_user");
    // The title and icon are dereferenced in the call below, so null must stop here.
    if (!m_userData || !m_selectedPlayerTitleMaster || !m_selectedPlayerIconMaster) throw Platform::NullReferenceException();

    Platform::Task<std::shared_ptr<PlayerData>> add =
        m_userData->AddPlayerAsync(this, m_inputtedPlayerName, *m_selectedPlayerTitleMaster, *m_selectedPlayerIconMaster);
    // Held in a local first, as the scene and its fields may be gone when the add returns.
    std::shared_ptr<PlayerData> created = co_await std::move(add);
    if (!self) co_return;
    m_createdPlayerData = std::move(created);
    // Logged for a failed add as well; register_user or failed_register_user tells the two apart.
    AnalyticsHelperWrapper::LogEventWithLog("select_player_icon");
    if (m_createdPlayerData) {
        AnalyticsHelperWrapper::LogEventWithLog("register_user");
        m_iconSelectPanel->Close();
        SetState(SetupSceneState::CREATE_COMPLETE);
        co_return;
    }
    AnalyticsHelperWrapper::LogEventWithLog("failed_register_user");
    Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::SETUP_FAILURE_ADD_PLAYER(), m_dialogParent.Get());
    co_await std::move(message);
    if (self) SetState(SetupSceneState::AVATAR_SELECT);
}

// Hands the title the user and a list of one, the player just created, both stored by
// AddPlayerAsync.
void SetupScene::MoveToTitleScene() {
    std::vector<std::shared_ptr<PlayerData>> players{m_createdPlayerData};
    SceneBaseLoader::LoadWithFade(std::make_shared<TitleSceneData>(nullptr, m_userData, false, false, std::move(players)));
}

}  // namespace MyProject
