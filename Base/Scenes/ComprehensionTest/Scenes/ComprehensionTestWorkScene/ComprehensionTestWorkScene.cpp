/*
 * Runs a comprehension test from its first question to the stored result. DoStart reads the entry
 * record, sets up parallel lists of task numbers, marks and results, and builds the first question
 * through SetupAsync. Answer then records each outcome at m_taskIndex and either builds the next
 * question or calls Clear, which stores the run and moves on. Back asks for confirmation and
 * leaves early. The entry record may bring callbacks for fading in, storing, finishing and
 * leaving; where one is set it replaces the scene's own step, so other callers can reuse the
 * scene.
 */
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkScene.h"
#include <exception>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMasterExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestLevelHost.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectSceneData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultSceneData.h"
#include "Base/Scenes/WorkMixScene/WorkSceneHost.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/System/WorkSceneUtils/WorkSceneUtils.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/TweenTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ComprehensionTestWorkScene, ComprehensionTestWorkScene);

namespace {

// Shared by DoStart and ClearAsync, which append the level id.
const char* const kNoLevel = "ComprehensionTestWorkScene: no level ";

}  // namespace

// A scene without a dialog counts as having none open.
bool ComprehensionTestWorkScene::IsOpenDialog() const {
    const WorkCommon::BackCheckDialog* dialog = m_backCheckDialog.Get();
    return dialog && dialog->IsOpen();
}

void ComprehensionTestWorkScene::SetTitleText(const std::string& headerTitle, const std::vector<std::string>& headerVoiceFileNames) {
    if (auto* title = m_workHeaderTitleText.Get()) title->SetTitleText(headerTitle, headerVoiceFileNames);
}

void ComprehensionTestWorkScene::SpeechTitleText() {
    if (auto* title = m_workHeaderTitleText.Get()) title->SpeechTitleText();
}

// Passes the host's task straight on, so the caller is the one who waits for the dialog.
Platform::Task<> ComprehensionTestWorkScene::OpenChildCloseDialogAsync(const std::string& message) {
    return WorkSceneHost::OpenChildCloseDialog(message, m_dialogParent.Get());
}

// Puts the level id and task number ahead of the error text, so that a log entry alone tells which
// question could not be built.
std::string ComprehensionTestWorkScene::SetupFailureText(const std::string& comprehensionTestId, int taskNumber, const std::string& what) {
    return "例外が発生しました。\ncomprehension_test_id: " + comprehensionTestId + "\ntask_number: " + std::to_string(taskNumber) + "\n\n" + what;
}

// Prepares the scene with taps blocked, fades in, and then lets the child act. The token is not
// used; the self checks after the awaits detect a scene that has gone away.
Platform::Task<void> ComprehensionTestWorkScene::DoStart(Platform::CancellationToken) {
    Platform::Ref<ComprehensionTestWorkScene> self(this);
    const std::shared_ptr<ComprehensionTestWorkSceneData> data = EntryData();
    {
        // The inner braces end this block before the fade-in starts. SetupAsync takes a block of
        // its own inside it.
        auto block = TapBlocker::Block("ComprehensionTestWorkScene.DoStart");
        co_await SceneInitializer::InitializeAssetBundles(this);
        if (!self) co_return;
        WorkSceneUtils::PlayBgm();

        // The record's values are copied into members because Answer, ClearAsync and Back need
        // them long after DoStart has returned.
        m_comprehensionTestId = data->ComprehensionTestId();
        m_isLeftHanded = data->IsLeftHanded;
        m_onClickBackButton = data->OnClickBackButton;
        m_onClickClearButton = data->OnClickClearButton;
        m_onAddPlayLogAsync = data->OnAddPlayLogAsync;
        m_comprehensionTestMaster = ComprehensionTestMasterTable::FindByComprehensionTestId(m_comprehensionTestId);
        if (!m_comprehensionTestMaster) throw Platform::InvalidOperationException(kNoLevel + m_comprehensionTestId);

        // An empty list means the whole level. With {2, 5} the test has two questions, and
        // m_taskIndex 0 stands for task 2, not task 1; the marks and results below are indexed the
        // same way.
        m_taskNumbers = data->TaskNumbers().empty() ? m_comprehensionTestMaster->TaskNumbers() : data->TaskNumbers();
        m_questionCount = static_cast<int>(m_taskNumbers.size());
        m_answerResultTypes.assign(m_taskNumbers.size(), ComprehensionTestAnswerResultType::NONE);
        // With no results given, each question starts with a null one. The resize below also cuts
        // a list that is too long, so indexing by question stays in range.
        m_resultDatas = data->ResultDatas.empty() ? std::vector<ComprehensionTestResultPtr>(m_taskNumbers.size()) : data->ResultDatas;
        // A review's results line up with its task numbers; a shorter list leaves the rest unanswered.
        m_resultDatas.resize(m_taskNumbers.size());

        const auto colors = WorkCategoryColorMaster::LoadTableObject(m_colorMasterTable);
        // Without a colour row both the images and the camera background stay as they are.
        if (const WorkCategoryColorMaster* color =
                colors ? WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(colors->All(), *m_comprehensionTestMaster) : nullptr) {
            for (const auto& image : m_workCategoryColorImages)
                if (image) image->Setup(*color);
            if (auto* camera = m_camera.Get()) camera->SetBackgroundColor(color->BackgroundColor());
        }
        LeftHandedComponent::SetIsLeft(m_isLeftHanded);
        // Needs m_questionCount, and has to come before SetupAsync, whose ShowMarks updates the
        // marks built here.
        BuildMarkColumn();
        if (auto* rule = m_cameraPositionAndSize.Get()) co_await rule->ApplyAsync();
        if (!self) co_return;
        // Sent before the first question exists, so receivers cannot count on a controller being
        // there.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        co_await SetupAsync();
        if (!self) co_return;
    }
    // A supplied fade is waited for, whereas the scene's own fade is started and the code goes
    // straight on.
    if (data->OnWorkFadeInAsync) {
        co_await data->OnWorkFadeInAsync();
    } else {
        Fade::FadeIn();
    }
    if (!self) co_return;
    co_await AfterPlayInAsync();
    SpeechTitleText();
    // The back button gets its handler after the opening signals, so earlier presses do not reach
    // Back. The handler holds a Ref and checks it, because a press may arrive when the scene is
    // gone.
    if (auto* back = m_backButton.Get()) {
        back->SetOnClick([self] {
            if (auto* scene = self.Get()) scene->Back().Forget();
        });
    }
    RegisterBackKey();
}

void ComprehensionTestWorkScene::RegisterBackKey() {
    // A press takes the entry off the stack; the leave flow puts it back when the child stays.
    if (m_backButton) AndroidBackKey::Add(this, m_backButton.Get());
}

// Copies one background and one icon per question into a column. If either source is missing, both
// lists stay empty, which ShowMarks and Answer accept.
void ComprehensionTestWorkScene::BuildMarkColumn() {
    Platform::CanvasGroup* baseSource = m_answerResultBaseSource.Get();
    ComprehensionTestAnswerResultIcon* iconSource = m_answerResultIconSource.Get();
    if (!baseSource || !iconSource) return;
    const float spacing = m_answerResultIconLayoutSpacing;
    // Centres the column on zero. With 5 questions and a spacing of 40, top is 40 * 4 / 2 = 80 and
    // the marks sit at 80, 40, 0, -40 and -80; a single question sits at 0.
    const float top = spacing * static_cast<float>(m_questionCount - 1) / 2.0f;
    // Makes the copy a sibling of its source and changes just its height, keeping the source's
    // horizontal position. Nodes without a RectTransform are moved by their local position
    // instead.
    auto place = [&](Platform::Node* source, int i) {
        Platform::Node* copy = Platform::Instantiate(source, source->Parent());
        copy->SetActive(true);
        const float y = top - spacing * static_cast<float>(i);
        if (auto* rect = copy->GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        else copy->SetLocalPosition({copy->LocalPosition().x, y, copy->LocalPosition().z});
        return copy;
    };
    for (int i = 0; i < m_questionCount; ++i) {
        // One background and one icon are added per turn, so the same index in both lists belongs
        // to the same question.
        m_answerResultBases.push_back(place(baseSource->GetNode(), i)->GetComponent<Platform::CanvasGroup>());
        auto* icon = place(iconSource->GetNode(), i)->GetComponent<ComprehensionTestAnswerResultIcon>();
        icon->Setup(ComprehensionTestAnswerResultType::NONE);
        m_answerResultIcons.push_back(icon);
    }
    // The sources are hidden once the copying is done; the copies were switched on one by one and
    // stay visible.
    baseSource->GetNode()->SetActive(false);
    iconSource->GetNode()->SetActive(false);
}

// Draws the column from m_answerResultTypes: the background shows while a question is still NONE
// and gives way once it has an outcome. That list must be at least as long as the column, which
// DoStart ensures by sizing both from the task numbers.
void ComprehensionTestWorkScene::ShowMarks() {
    for (size_t i = 0; i < m_answerResultBases.size(); ++i) {
        Sorvel::CanvasGroupExtensionMethods::SetVisible(m_answerResultBases[i], m_answerResultTypes[i] == ComprehensionTestAnswerResultType::NONE);
        m_answerResultIcons[i]->Setup(m_answerResultTypes[i]);
    }
}

// Builds the question at m_taskIndex and swaps it in for the one on screen. It serves the first
// question from DoStart and the later ones from Answer.
Platform::Task<> ComprehensionTestWorkScene::SetupAsync() {
    Platform::Ref<ComprehensionTestWorkScene> self(this);
    auto block = TapBlocker::Block("ComprehensionTestWorkScene.SetupAsync");
    ShowMarks();
    // Created once and reused, so later questions draw on the same host as the first.
    if (!m_levelHost) m_levelHost = std::make_shared<ComprehensionTestLevelHost>(m_comprehensionTestId);
    // A local share of the host: OnDestroy may reset m_levelHost while this coroutine is
    // suspended, and both the calls below and the path reference still need the host.
    std::shared_ptr<ComprehensionTestLevelHost> host = m_levelHost;
    const std::string& path = host->Level().templatePath;
    std::shared_ptr<Platform::TemplateAsset> loaded = co_await host->LoadAsync(this);
    if (!self) throw Platform::OperationCanceledException();
    if (!loaded) throw Platform::InvalidOperationException("no question template " + path);

    // Remembers the answered question before m_controllerNode is overwritten, so it can be removed
    // once the new one is ready. For the first question it is null.
    Platform::Ref<Platform::Node> old = m_controllerNode;
    const ComprehensionTestLevelHost::Question question = host->Place(m_parent.Get());
    Platform::Node* node = question.node;
    m_controllerNode = node;
    m_controller = question.controller;
    const int taskNumber = TaskNumber();
    try {
        // Built out of sight while the answered question stays on screen.
        node->SetLocalPosition({9999.0f, 9999.0f, 0.0f});
        // In an aging run the hand is drawn at random for each question; otherwise it is the one
        // given in the entry record.
        const bool isLeftHanded = WorkAgingTest::IsEnable() ? Sorvel::EngineRandom::Range(0, 2) == 1 : m_isLeftHanded;
        ComprehensionTestWorkPatternStatus status(m_comprehensionTestId, m_comprehensionTestMaster->WorkType(), taskNumber, isLeftHanded);
        const size_t index = static_cast<size_t>(m_taskIndex);
        // The earlier result for this position, or null when the question was not answered before.
        ComprehensionTestResultPtr review = index < m_resultDatas.size() ? m_resultDatas[index] : nullptr;
        ComprehensionTestWorkPatternSetupData setupData(std::move(status), this, std::move(review));
        m_setupReturnData = co_await host->SetupAsync(question, std::move(setupData));
        if (!self) throw Platform::OperationCanceledException();
        // The new question moves into view before the old one is destroyed, so the place is not
        // left empty in between.
        node->SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (Platform::Node* previous = old.Get()) Platform::Destroy(previous);
    } catch (const Platform::OperationCanceledException&) {
        // A cancellation is passed on without a log entry, as it is no error. Other exceptions are
        // logged with the question's details and rethrown, so the caller does not go on with a
        // half-built question.
        throw;
    } catch (const std::exception& e) {
        Platform::Log::Error(SetupFailureText(m_comprehensionTestId, taskNumber, e.what()));
        throw;
    }
}

// Sends the plain signal first and then waits for the receivers of the asynchronous one, so
// whatever follows in the caller, such as speaking the title, comes after them.
Platform::Task<> ComprehensionTestWorkScene::AfterPlayInAsync() {
    Platform::Ref<ComprehensionTestWorkScene> self(this);
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    co_await Sorvel::AsyncMessageBroker::SendAsync(AfterPlayInAsyncSignal{});
    if (!self) throw Platform::OperationCanceledException();
}

Platform::Task<> ComprehensionTestWorkScene::Answer(ComprehensionTestAnswerResultType answerResultType, ComprehensionTestResultPtr resultData,
                                                    std::function<Platform::Task<>()> onFadeOutAsync) {
    // Ignores an answer that arrives while the last one is still being handled or after the test
    // has ended; otherwise a double tap could advance m_taskIndex twice.
    if (m_isAnswering || m_isCleared) co_return;
    m_isAnswering = true;
    struct EndAnswer {
        bool& isAnswering;
        ~EndAnswer() { isAnswering = false; }
    } end{m_isAnswering};
    Platform::Ref<ComprehensionTestWorkScene> self(this);
    const size_t index = static_cast<size_t>(m_taskIndex);
    // Mark and result are stored before the animation starts, so the lists are complete by the
    // time Clear copies them.
    m_answerResultTypes[index] = answerResultType;
    m_resultDatas[index] = std::move(resultData);
    // False when no mark column was built; the answer then counts without an animation.
    if (index < m_answerResultBases.size()) {
        Sorvel::CanvasGroupExtensionMethods::SetVisible(m_answerResultBases[index], false);
        ComprehensionTestAnswerResultIcon* icon = m_answerResultIcons[index];
        icon->Setup(answerResultType);
        if (auto* pop = icon->GetNode()->GetComponent<TweenScaleInPlayer>()) {
            Platform::Node* node = pop->GetNode();
            co_await Platform::ToTask(pop->Play().SetLink(node), node->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
        }
        if (!self) co_return;
    }
    // With 3 questions the indexes are 0 to 2: an answer at index 1 goes on to the next question,
    // one at index 2 ends the test. The last question stays on screen while the run is stored, so
    // its input is switched off first.
    if (m_taskIndex >= m_questionCount - 1) {
        WorkSceneHost::SwitchOffInputBelow(m_controllerNode.Get());
        Clear();
        co_return;
    }
    // Raised before SetupAsync, which reads it to choose the next question and its earlier result.
    ++m_taskIndex;
    if (onFadeOutAsync) co_await onFadeOutAsync();
    if (!self) co_return;
    // m_controller is still the answered question here, because SetupAsync replaces it further
    // down. The caller's own fade-out has already finished.
    if (m_controller) co_await m_controller->OnFadeOutAsync();
    if (!self) co_return;
    co_await SetupAsync();
    if (!self) co_return;
    co_await AfterPlayInAsync();
    SpeechTitleText();
}

// Ends the test once. The flag is set before storing begins, so from here on Answer and Back
// return at once, and the Back key entry is taken off as well.
void ComprehensionTestWorkScene::Clear() {
    if (m_isCleared) return;
    m_isCleared = true;
    auto block = TapBlocker::Block("Clear");
    AndroidBackKey::Remove(this);
    ClearAsync().Forget();
}

Platform::Task<> ComprehensionTestWorkScene::ClearAsync() {
    Platform::Ref<ComprehensionTestWorkScene> self(this);
    // Local copies, so the storing step and the next scene's record work on a fixed set of
    // results.
    const std::vector<ComprehensionTestResultPtr> results = m_resultDatas;
    const std::string id = m_comprehensionTestId;
    try {
        // A supplied callback takes over the storing completely. Without one, the scene makes sure
        // a player is loaded, looks up the level in that player's records and stores the number of
        // right answers.
        if (m_onAddPlayLogAsync) {
            co_await m_onAddPlayLogAsync(this, results);
        } else {
            co_await SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
            std::shared_ptr<PlayerData> player = co_await UserDataManagerWrapper::GetCurrentPlayer(this, true);
            const ComprehensionTestData* record =
                player ? ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(player->ComprehensionTestDatas(), id) : nullptr;
            if (!record) throw Platform::InvalidOperationException(kNoLevel + id);
            co_await record->AddComprehensionTestPlayLogAsync(this, IComprehensionTestWorkPatternResultDataExtensionMethods::GetCorrectAnswerCount(results));
        }
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        // Not stored: the scene stays on the last question rather than show a result that was lost.
        Platform::Log::Error(std::string("ComprehensionTestWorkScene: the test was not stored: ") + e.what());
        co_return;
    }
    if (!self) co_return;
    // The finishing callback takes the place of the result scene, and it is reached just when
    // storing went through.
    if (m_onClickClearButton) {
        m_onClickClearButton(this);
        co_return;
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestResultSceneData>(id, false, results));
}

// Leaves the test after asking, and does nothing once the test has been cleared. If no dialog is
// assigned, it leaves without a question.
Platform::Task<> ComprehensionTestWorkScene::Back() {
    Platform::Ref<ComprehensionTestWorkScene> self(this);
    if (m_isCleared) co_return;
    if (auto* title = m_workHeaderTitleText.Get()) title->StopSpeechTitleText();
    if (auto* dialog = m_backCheckDialog.Get()) {
        // A second press while the question is up answers nothing new.
        if (dialog->IsOpen()) co_return;
        Platform::Task<bool> open = dialog->OpenAsync();
        const bool isLeave = co_await std::move(open);
        if (!self) co_return;
        // When the child stays, the Back key has to be registered again, since the press has used
        // up its entry.
        if (!isLeave) {
            RegisterBackKey();
            co_return;
        }
    }
    if (m_onClickBackButton) {
        m_onClickBackButton(this);
        co_return;
    }
    // The entry record knows the level but not its folder, so the folder table is searched and the
    // first folder listing the level is taken.
    std::string folderId;
    for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMasterTable::All()) {
        const auto& ids = folder.ComprehensionTestIds();
        if (std::find(ids.begin(), ids.end(), m_comprehensionTestId) != ids.end()) {
            folderId = folder.ComprehensionTestFolderId();
            break;
        }
    }
    SceneBaseLoader::LoadWithFade(std::make_shared<ComprehensionTestLevelSelectSceneData>(false, folderId, m_comprehensionTestId, true, nullptr));
}

// Lets go of the controller and the scene's share of the host. A SetupAsync still waiting keeps
// its own share until it ends.
void ComprehensionTestWorkScene::OnDestroy() {
    m_controller = nullptr;
    m_levelHost.reset();
}

}  // namespace MyProject
