#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Base/Scripts/System/Scene/IScene.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Tests/Base/Scripts/System/ShellTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"

namespace MyProject {
namespace {

using Platform::LogType;

// Classification searches the message for known pieces of text, so words before or after a match
// don't matter. When a message holds several, the order in which the kinds are tested decides, not
// their place in the text.
TEST(ErrorHandlingManagerClassification, FirstMatchingKindInTestOrderWins) {
    struct Case {
        const char* condition;
        ErrorType expected;
    };
    const Case cases[] = {
        {"FailedToGetDocumentsFromServerException", ErrorType::NETWORK},
        {"NetworkErrorHasOccurredException: while saving", ErrorType::NETWORK},
        {"PersistenceDisableException", ErrorType::NETWORK},
        {"x CloudStoreException: Failed to get document from server y", ErrorType::NETWORK},
        {"CloudException: There is no user record corresponding to this identifier. The user may have been deleted.",
         ErrorType::DELETED_ACCOUNT},
        {"MissingOrInsufficientPermissionsException", ErrorType::COMMON_ACCOUNT},
        {"PERMISSION_DENIED somewhere", ErrorType::COMMON_ACCOUNT},
        {"MyProject.LoadPlayersException: no players", ErrorType::LOAD_PLAYERS},
        {"Failed to retrieve asset pack: Asset Pack Download Error -6", ErrorType::LOAD_ASSET_PACK},
        {"Don't call Cloud functions before CheckDependencies has finished", ErrorType::CHECK_DEPENDENCIES},
        {"InitializeException: account layer", ErrorType::INITIALIZE},
        {"Disk full. Path /data/save.json", ErrorType::OUT_OF_SPACE},
        // Both a network and an account entry: network is tested first.
        {"NetworkErrorHasOccurredException after MissingOrInsufficientPermissionsException", ErrorType::NETWORK},
        {"LoadPlayersException InitializeException", ErrorType::LOAD_PLAYERS},
        // Ordinal and case-sensitive; the trailing space of "Disk full. Path " counts.
        {"networkerrorhasoccurredexception", ErrorType::DEFAULT},
        {"Disk full. Path", ErrorType::DEFAULT},
        // Signals sent by the save files and the document reader elsewhere in the app are not listed.
        {"FailedToWriteDocumentException", ErrorType::DEFAULT},
        {"FailedToReadDocumentException", ErrorType::DEFAULT},
        {"", ErrorType::DEFAULT},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorHandlingManager::GetErrorType(c.condition), c.expected) << c.condition;
}

// Walks the kinds by number, 0 to 8, and checks the values just outside, 9 and -1, which must
// throw. A new kind needs both the loop bound and the upper check moved.
TEST(ErrorHandlingManagerClassification, OnlyTheAccountKindsQuitAndEveryKindHasAMessage) {
    for (int i = 0; i <= 8; ++i) {
        const auto kind = static_cast<ErrorType>(i);
        const ErrorData data = ErrorHandlingManager::GetErrorData(kind);
        // These three kinds end the app when their dialog closes; the other six lead back to the
        // title.
        const bool account = kind == ErrorType::DELETED_ACCOUNT || kind == ErrorType::COMMON_ACCOUNT || kind == ErrorType::LOAD_PLAYERS;
        EXPECT_EQ(data.IsQuitApplication(), account) << i;
        EXPECT_FALSE(data.Message().empty()) << i;
    }
    EXPECT_EQ(ErrorHandlingManager::GetErrorData(ErrorType::NETWORK).Message(), "通信に失敗しました。\n通信環境の良い場所で再度お試しください。");
    EXPECT_THROW(ErrorHandlingManager::GetErrorData(static_cast<ErrorType>(9)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ErrorHandlingManager::GetErrorData(static_cast<ErrorType>(-1)), Platform::ArgumentOutOfRangeException);
}

// The scene factory creates the title component with no arguments, so it reaches the fixture's
// list through this pointer. It is valid only between SetUp and TearDown.
std::vector<std::shared_ptr<TitleSceneData>>* g_titleRecords = nullptr;

// Stands in for the title scene's root: keeps each record the loader hands it.
class TitleScene final : public Platform::Component, public ISceneEntry<TitleSceneData> {
public:
    bool IsInitialized() const override { return false; }
    // Stores a shared pointer, so a record can still be read after the scene that received it has
    // been replaced.
    void SetEntryData(std::shared_ptr<TitleSceneData> entryData) override { g_titleRecords->push_back(std::move(entryData)); }
};

// Brings the app to the state in which errors are normally handled: the dialog is registered, the
// account layer is ready and the manager is listening. Tests for other states undo one part of
// this themselves.
class ErrorHandlingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the errors these tests log on purpose out of the output; TearDown turns it on
        // again.
        Platform::Log::SetEcho(false);
        g_titleRecords = &titleRecords;
        // Asked here and not in a constructor, because a virtual call reaches the derived
        // fixture's answer only once the object is fully built.
        if (HasTitleScene()) {
            engine.Scenes().Register("TitleScene", [](Platform::Scene&) { Platform::Node::Create("Title")->AddComponent<TitleScene>(); });
        }
        auto* node = Platform::Node::Create("GlobalInstance");
        // Lives through the title loads, as the app's global instance does.
        Platform::DontDestroyOnLoad(node);
        dialog = node->AddComponent<ShellTest::FakeErrorDialog>();
        // Has to come before the manager handles an error, as a flow that finds no registered
        // dialog ends at once.
        GlobalErrorDialog::SetInstance(node, dialog);
        // The account layer started: plain errors are reported from now on.
        auto start = UserDataManagerWrapper::Initialize(dialog, false);
        // Starting the account layer takes a task, so frames are run until it completes, 60 at
        // most. The next line stops the test if that was not enough.
        engine.RunUntil([&] { return start.IsCompleted(); }, 60);
        ASSERT_TRUE(UserDataManagerWrapper::IsReady());
        ErrorHandlingManager::Initialize();
        engine.Step();
    }
    void TearDown() override {
        // A test may end with its dialog still open, so the manager is closed here and the next
        // test doesn't begin with a flow in progress.
        ErrorHandlingManager::Shutdown();
        Platform::Log::SetEcho(true);
        g_titleRecords = nullptr;
    }
    virtual bool HasTitleScene() const { return true; }
    // One record arrives for each title scene opened with data, so the length of the list is the
    // number of loads.
    int TitleLoads() const { return static_cast<int>(titleRecords.size()); }

    // Declared first, so it is made before the members below and destroyed after them.
    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    ShellTest::CrashReporterScope crash;
    ShellTest::FakeErrorDialog* dialog = nullptr;
    std::vector<std::shared_ptr<TitleSceneData>> titleRecords;
};

// Same setup without the title scene, to see what the flow does when its destination can't be
// loaded.
class ErrorHandlingManagerWithoutTitleTest : public ErrorHandlingManagerTest {
protected:
    bool HasTitleScene() const override { return false; }
};

// The texts are ones that would classify as network and initialize errors, so it is the log type
// alone that keeps the dialog shut.
TEST_F(ErrorHandlingManagerTest, WarningsAndPlainMessagesNeverOpenADialog) {
    Platform::Log::Warning("NetworkErrorHasOccurredException");
    Platform::Log::Info("InitializeException");
    EXPECT_TRUE(dialog->messages.empty());
    EXPECT_FALSE(ErrorHandlingManager::IsError());
}

// Follows one error from log to title, then shows that only reports are filtered for repeats: the
// dialog and the title come every time.
TEST_F(ErrorHandlingManagerTest, AnEngineErrorIsReportedOnceShownAndThenTheTitleOpens) {
    Platform::Log::Write(LogType::Error, "Something broke", "at Frame()");
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_EQ(dialog->messages[0], ErrorHandlingManager::GetErrorData(ErrorType::DEFAULT).Message());
    ASSERT_EQ(crash->exceptions.size(), 1u);
    // The report joins the message and the stack trace with a line break, while the dialog shows
    // only the fixed text of the kind.
    EXPECT_EQ(crash->exceptions[0], "Something broke\nat Frame()");
    EXPECT_EQ(TitleLoads(), 0) << "the title waits for the close button";

    dialog->Close();
    EXPECT_EQ(TitleLoads(), 1);
    EXPECT_FALSE(ErrorHandlingManager::IsError());

    // The same text again: shown again, not reported again; a different one in between resets that.
    Platform::Log::Error("Something broke");
    dialog->Close();
    EXPECT_EQ(dialog->messages.size(), 2u);
    EXPECT_EQ(crash->exceptions.size(), 1u);
    Platform::Log::Error("Other");
    dialog->Close();
    Platform::Log::Error("Something broke");
    dialog->Close();
    // Of the four errors, the second repeats the first and is not reported. "Other" is the second
    // report, and the first text counts as new after it, which makes three.
    EXPECT_EQ(crash->exceptions.size(), 3u);
    // Four dialogs were closed, so four titles opened, including the one for the unreported
    // repeat.
    EXPECT_EQ(TitleLoads(), 4);
}

// Both types go through the same dialog flow as an error, but the crash reporter is called only
// for the plain error type.
TEST_F(ErrorHandlingManagerTest, AssertionsAndExceptionsOpenTheDialogButAreNotReported) {
    Platform::Log::Write(LogType::Assert, "Assertion failed");
    dialog->Close();
    Platform::Log::Exception(Platform::InvalidOperationException("boom"));
    dialog->Close();
    EXPECT_EQ(dialog->messages.size(), 2u);
    EXPECT_TRUE(crash->exceptions.empty());
}

TEST_F(ErrorHandlingManagerTest, ErrorsBeforeTheAccountLayerIsReadyAreShownButNotReported) {
    // A fresh account layer takes the place of the one SetUp started, which makes the ready check
    // false for the rest of this test.
    FacadeTest::AccountLayer notStartedYet;
    ASSERT_FALSE(UserDataManagerWrapper::IsReady());
    Platform::Log::Error("Early failure");
    EXPECT_EQ(dialog->messages.size(), 1u);
    EXPECT_TRUE(crash->exceptions.empty());
}

TEST_F(ErrorHandlingManagerTest, NoiseAndTheInputFieldTraceAreIgnored) {
    Platform::Log::Error("Curl error 28: Operation timed out");
    Platform::Log::Error("EGL_BAD_ALLOC while resizing");
    // The message alone would open the network dialog; it is the stack trace naming the input
    // field that makes the manager ignore it.
    Platform::Log::Write(LogType::Error, "NetworkErrorHasOccurredException", "UI.InputField.ActivateInputFieldInternal()");
    EXPECT_TRUE(dialog->messages.empty());
    EXPECT_TRUE(crash->exceptions.empty());
}

// While a flow is running, later signals and log errors are lost. The first one alone decides the
// ending: it is a network error, so closing leads to the title, although the dropped account error
// would have quit the app.
TEST_F(ErrorHandlingManagerTest, ASecondFailureWhileADialogIsUpIsDroppedNotQueued) {
    Sorvel::MessageBroker::Send(ErrorSignal("FailedToGetDocumentsFromServerException"));
    Sorvel::MessageBroker::Send(ErrorSignal("MissingOrInsufficientPermissionsException"));
    Platform::Log::Error("Another");
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_TRUE(crash->exceptions.empty()) << "dropped before it is reported";
    dialog->Close();
    EXPECT_EQ(TitleLoads(), 1);
    // Still one dialog after closing, so the dropped failures were not kept for later.
    EXPECT_EQ(dialog->messages.size(), 1u);
    EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(ErrorHandlingManagerTest, SignalsSkipTheNoiseListAndTheCrashReporter) {
    // Holds both a piece of the noise list and a network marker. As a log error it would be
    // ignored; as a signal it is classified and shown.
    Sorvel::MessageBroker::Send(ErrorSignal("Curl error NetworkErrorHasOccurredException"));
    ASSERT_EQ(dialog->messages.size(), 1u);
    EXPECT_EQ(dialog->messages[0], ErrorHandlingManager::GetErrorData(ErrorType::NETWORK).Message());
    EXPECT_TRUE(crash->exceptions.empty());
}

TEST_F(ErrorHandlingManagerTest, AnAccountKindLeavesTheDialogUpAndQuitsWhenClosed) {
    Sorvel::MessageBroker::Send(ErrorSignal("MissingOrInsufficientPermissionsException"));
    ASSERT_EQ(dialog->messages.size(), 1u);
    // Account kinds use the dialog call that doesn't close the dialog itself, so it stays on
    // screen while the app ends.
    EXPECT_TRUE(dialog->keptOpen);
    EXPECT_FALSE(engine.QuitRequested());
    dialog->Close();
    // Quitting waits for the close button, just as the title does for the other kinds, and it
    // replaces the title load.
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(TitleLoads(), 0);
    EXPECT_FALSE(ErrorHandlingManager::IsError());
}

TEST_F(ErrorHandlingManagerTest, ADialogThatCouldNotRunSkipsTheTitle) {
    Platform::Log::Error("Broken");
    // False tells the flow that the dialog did not run properly. The flow then ends without a
    // title load, but still frees the manager for the next error.
    dialog->Close(false);
    EXPECT_EQ(TitleLoads(), 0);
    EXPECT_FALSE(ErrorHandlingManager::IsError());
}

TEST_F(ErrorHandlingManagerTest, WithoutARegisteredDialogTheFlowEndsAtOnceAndStaysReady) {
    Platform::Destroy(dialog->GetNode());
    // Runs a frame so the destroyed node is really gone before the registration is checked.
    engine.Step();
    EXPECT_EQ(GlobalErrorDialog::Instance(), nullptr);
    Platform::Log::Error("Broken");
    EXPECT_FALSE(ErrorHandlingManager::IsError());
    EXPECT_EQ(TitleLoads(), 0);
}

// An exception thrown out of the dialog must not leave the manager claimed, or every later error
// would be dropped as a second failure.
TEST_F(ErrorHandlingManagerTest, AFailedFlowIsReportedAndDoesNotShutTheManager) {
    Platform::Log::Error("First");
    dialog->Fail();
    EXPECT_FALSE(ErrorHandlingManager::IsError());
    // The first report is the original error and the second is the failure of the flow itself,
    // recognised by the text of the exception.
    ASSERT_EQ(crash->exceptions.size(), 2u);
    EXPECT_NE(crash->exceptions[1].find("dialog went away"), std::string::npos);
    Platform::Log::Error("Second");
    // The second error gets a dialog of its own, which proves the flow was released.
    EXPECT_EQ(dialog->messages.size(), 2u);
}

TEST_F(ErrorHandlingManagerTest, InitializingTwiceSubscribesOnce) {
    // SetUp has already initialized the manager, so this is the second call.
    ErrorHandlingManager::Initialize();
    Sorvel::MessageBroker::Send(ErrorSignal("InitializeException"));
    dialog->Close();
    // A second subscription would have started a second flow right after the first ended.
    EXPECT_EQ(dialog->messages.size(), 1u);
    EXPECT_EQ(TitleLoads(), 1);
}

// Log errors can come from any thread, but the dialog is a node of the engine. The flow is
// therefore claimed in the logging thread, which blocks further errors, and the dialog is opened
// by the next frame on the main thread.
TEST_F(ErrorHandlingManagerTest, AnErrorFromAWorkerThreadOpensTheDialogOnTheMainThread) {
    std::thread worker([] { Platform::Log::Error("Worker failure"); });
    // Waits for the worker to finish, so the error has been handed over before the checks and the
    // outcome doesn't depend on timing.
    worker.join();
    EXPECT_TRUE(ErrorHandlingManager::IsError()) << "the flow is claimed at once";
    EXPECT_TRUE(dialog->messages.empty()) << "the dialog waits for the main thread";
    engine.Step();
    ASSERT_EQ(dialog->messages.size(), 1u);
    dialog->Close();
    EXPECT_EQ(TitleLoads(), 1);
}

TEST_F(ErrorHandlingManagerTest, TheTitleOpensThroughTheLoaderWithAPlainReturnRecord) {
    int fades = 0;
    // Counts the fades and completes at once, so the title load doesn't have to wait for frames to
    // pass.
    SceneBaseCommon::OnFadeOutAsync = [&]() -> Platform::Task<void> {
        ++fades;
        co_return;
    };
    Platform::Log::Error("Broken");
    dialog->Close();
    // The hook refers to the local counter, so it is cleared before the test ends.
    SceneBaseCommon::OnFadeOutAsync = nullptr;
    EXPECT_EQ(fades, 1);
    ASSERT_EQ(TitleLoads(), 1);
    const TitleSceneData& record = *titleRecords[0];
    // The record carries no player, user or list of players: the title gets nothing from the
    // failed session and has to work from an empty record.
    EXPECT_EQ(record.CurrentPlayerData, nullptr);
    EXPECT_EQ(record.UserData, nullptr);
    EXPECT_FALSE(record.IsDirect) << "a return after an error must not run the start-up again";
    EXPECT_FALSE(record.IsPlayBackgroundEffect);
    EXPECT_FALSE(record.PlayerDatas.has_value());
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), "TitleScene");
    EXPECT_FALSE(ErrorHandlingManager::IsError());
}

// A fade-out before a load that can't succeed would leave the screen covered with nothing to
// uncover it. The loader must find out that the scene is missing first, so no fade runs and the
// active scene stays.
TEST_F(ErrorHandlingManagerWithoutTitleTest, WithoutATitleSceneTheScreenIsNotCovered) {
    int fades = 0;
    SceneBaseCommon::OnFadeOutAsync = [&]() -> Platform::Task<void> {
        ++fades;
        co_return;
    };
    std::vector<std::string> logs;
    // Collects the messages from here on, to count the loader's error; the subscription ends
    // before the list goes out of scope.
    const uint64_t logId = Platform::Log::Subscribe([&](const std::string& m, const std::string&, LogType) { logs.push_back(m); });
    Platform::Scene* before = engine.Scenes().GetActiveScene();
    Platform::Log::Error("Broken");
    dialog->Close();
    Platform::Log::Unsubscribe(logId);
    SceneBaseCommon::OnFadeOutAsync = nullptr;
    EXPECT_EQ(fades, 0);
    EXPECT_EQ(engine.Scenes().GetActiveScene(), before);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Scene 'TitleScene' is not registered."), 1);
    // The loader's error is logged while the flow is still running, so the manager drops it like
    // any second failure instead of starting over.
    EXPECT_EQ(dialog->messages.size(), 1u) << "the loader's own error does not open a second dialog";
    EXPECT_FALSE(ErrorHandlingManager::IsError());
}

TEST_F(ErrorHandlingManagerTest, TheAppsOwnLoggingNeverReachesTheManagerOnceSwitchedOff) {
    // Switches off only the app's own log channel. The text would otherwise classify as a network
    // error and open a dialog. The channel is turned on again before the check, so it isn't left
    // off for what runs next.
    Platform::Log::SetManagedLogEnabled(false);
    Platform::Log::Managed(LogType::Error, "NetworkErrorHasOccurredException");
    Platform::Log::SetManagedLogEnabled(true);
    EXPECT_TRUE(dialog->messages.empty());
}

}  // namespace
}  // namespace MyProject
