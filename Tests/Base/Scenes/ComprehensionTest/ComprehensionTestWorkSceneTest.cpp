#include <optional>
#include <gtest/gtest.h>
#include "Tests/Base/Scenes/ComprehensionTest/ComprehensionTestSceneTestSupport.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/MoveToComprehensionTestWorkSceneAction.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectSceneData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultSceneData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkScene.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Screen.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

// Serves both as the answer handed to the scene and as the earlier result a review starts from.
// Status and verdict are fixed at construction, so a result can be matched to its question later
// by task number.
class FixedResult final : public IComprehensionTestWorkPatternResultData {
public:
    FixedResult(ComprehensionTestWorkPatternStatus status, R type) : m_status(std::move(status)), m_type(type) {}
    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    R AnswerResultType() const override { return m_type; }

private:
    ComprehensionTestWorkPatternStatus m_status;
    R m_type;
};

// A question that only records what it was set up with; the test answers for the child.
class FakeQuestion final : public Platform::Component, public IComprehensionTestWorkPatternController {
public:
    // The scene builds the question from a template and the test holds no pointer to it, so the
    // set-ups are kept in one static list. It outlives the components and also the single test,
    // which is why SetUp clears it.
    static std::vector<ComprehensionTestWorkPatternSetupData>& Asked() {
        static std::vector<ComprehensionTestWorkPatternSetupData> asked;
        return asked;
    }
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override {
        // Copied out first, because setupData is moved into the list on the next line and both
        // results below still need the status.
        const ComprehensionTestWorkPatternStatus status = setupData.Status();
        Asked().push_back(std::move(setupData));
        co_return ComprehensionTestWorkPatternSetupReturnData(std::make_shared<FixedResult>(status, R::CORRECT),
                                                              std::make_shared<FixedResult>(status, R::INCORRECT), nullptr);
    }
};
// The second name is the component type written in the template in SetUp. The two must stay the
// same, or the template no longer builds this question.
PLATFORM_REGISTER_COMPONENT(FakeQuestion, ComprehensionTestWorkSceneTestFakeQuestion);

// The gate is taken by value so that the coroutine keeps the source alive for as long as it waits.
// The wait's bool result is dropped, which turns a Task<bool> into the plain Task the store
// callback has to return.
Platform::Task<> WaitFor(std::shared_ptr<Platform::TaskCompletionSource<bool>> gate) {
    Platform::Task<bool> wait = gate->GetTask();
    co_await std::move(wait);
}

// The catchers belong to the fixture and not to the scene nodes, so a test can still read a record
// whatever becomes of the node that received it. Last() is null until the scene in question has
// been opened.
class WorkSceneStandIns {
public:
    TitleTest::Catcher<ComprehensionTestResultSceneData> result;
    TitleTest::Catcher<ComprehensionTestLevelSelectSceneData> levelSelect;
};
class ComprehensionTestResultScene final : public TitleTest::StandIn<ComprehensionTestResultSceneData> {};
class ComprehensionTestLevelSelectScene final : public TitleTest::StandIn<ComprehensionTestLevelSelectSceneData> {};

// The shipped test scene over a child's records; the level's question template is a fake, the result
// screen and the level select stand-ins.
class ComprehensionTestWorkSceneTest : public CollectionsTest::StoreFixture {
protected:
    void SetUp() override {
        CollectionsTest::StoreFixture::SetUp();
        // Read before the roots are changed below, as the destructor adds these back.
        m_oldSearchRoots = Platform::Resources::SearchRoots();
        Platform::Resources::SetRoot((TitleTest::RepoRoot() / "Resources").string());
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        levels.emplace();
        // With the temporary folder as a search root, a template file written under it is found by
        // its path like a shipped resource.
        Platform::Resources::AddSearchRoot(questions.Path().string());
        const auto path = questions.Path() / "ComprehensionTest/Controller/HiraganaTest1.template.json";
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before a scene can load it. The Choice child gives the question a button, so
        // a test can see it switched off at the end.
        std::ofstream(path) << R"({"name": "Question", "components": [{"type": "ComprehensionTestWorkSceneTestFakeQuestion"}],
            "children": [{"name": "Choice", "components": [{"type": "ButtonEvent"}]}]})";
        Platform::Screen::SetSize(1920, 1080);
        TextTable::Install(TextTable::LoadFromResources());
        // Without this, UntilAsked(1) could be met by a question of an earlier test, and
        // AnswerCurrent would report to that test's scene.
        FakeQuestion::Asked().clear();
        engine.Scenes().Register("ComprehensionTestWorkScene", Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/ComprehensionTestWorkScene"));
        // The lambda holds the fixture and hands out the address of its catcher, so the scene may
        // only be opened while the fixture lives.
        engine.Scenes().Register("ComprehensionTestResultScene", [this](Platform::Scene&) {
            Platform::Node::Create("ComprehensionTestResultScene")->AddComponent<ComprehensionTestResultScene>()->catcher = &standIns.result;
        });
        engine.Scenes().Register("ComprehensionTestLevelSelectScene", [this](Platform::Scene&) {
            Platform::Node::Create("ComprehensionTestLevelSelectScene")->AddComponent<ComprehensionTestLevelSelectScene>()->catcher = &standIns.levelSelect;
        });
        level = ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(child->ComprehensionTestDatas(), "fixture_level_1");
        // A fatal failure in SetUp keeps the test body from running, so the bodies use the level
        // without checking it again.
        ASSERT_NE(level, nullptr);
    }
    void TearDown() override {
        Platform::Screen::ResetSize();
        CollectionsTest::StoreFixture::TearDown();
    }
    ~ComprehensionTestWorkSceneTest() override {
        // The root goes back with the fixture's scope; the search roots the next test expects with it.
        for (const std::string& root : m_oldSearchRoots) Platform::Resources::AddSearchRoot(root);
    }

    // Gives null while the scene is missing and also when its node is found but already queued for
    // destruction. The pointer is good only as long as that scene stays, so the tests ask again
    // after steps that may change scenes.
    ComprehensionTestWorkScene* Scene() const {
        Platform::Node* node = Platform::UITestInput::Find("ComprehensionTestWorkScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<ComprehensionTestWorkScene>() : nullptr;
    }
    // Steps until question `count` has been set up and the scene takes taps.
    bool UntilAsked(size_t count) {
        // The count alone is not enough, since the question records its set-up before the scene
        // has finished with it, so the tap block must be gone too. Returns false when the limit of
        // 2000 runs out, hence the ASSERT_TRUE around the calls.
        return engine.RunUntil([&] { return FakeQuestion::Asked().size() >= count && Scene() && !TapBlocker::IsBlock(); }, 2000);
    }
    // The child's answer to the current question, reported as its controller would.
    void AnswerCurrent(R type) {
        // Refers into the list, which the next set-up may reallocate. It is therefore read only to
        // make the call and its arguments, and not after Answer has started.
        const ComprehensionTestWorkPatternSetupData& asked = FakeQuestion::Asked().back();
        asked.WorkScene()->Answer(type, std::make_shared<FixedResult>(asked.Status(), type), nullptr).Forget();
    }
    void Start(const std::vector<int>& taskNumbers, bool isReview, std::vector<ComprehensionTestResultPtr> earlier) {
        // The action's node is kept across scene loads before Run is called, because Run leaves
        // the current scene while its callbacks are still to be used. The last callback counts how
        // often the test was left.
        auto* action = Platform::Node::Create("Action")->AddComponent<MoveToComprehensionTestWorkSceneAction>();
        Platform::DontDestroyOnLoad(action->GetNode());
        action->Run(*child, *level, taskNumbers, isReview, std::move(earlier), [this] { ++backs; });
    }

    TestSupport::TempFolder questions{"myproject-ctest"};
    // Optional so that the levels are made in SetUp, after the base fixture's own set-up, and not
    // when the fixture is constructed.
    std::optional<ComprehensionTestSceneTest::FixtureLevels> levels;
    WorkSceneStandIns standIns;
    // Borrowed from the child's data, which owns it. It shows stored results without being looked
    // up again.
    const ComprehensionTestData* level = nullptr;
    int backs = 0;

private:
    std::vector<std::string> m_oldSearchRoots;
};

TEST_F(ComprehensionTestWorkSceneTest, ALevelAsksItsQuestionsInOrderMarksEachAnswerAndStoresTheResultsInOrder) {
    // The opener's storing waits on the test, so the scene can be seen while the run is stored.
    auto storing = std::make_shared<Platform::TaskCompletionSource<bool>>();
    std::vector<ComprehensionTestResultPtr> stored;
    int cleared = 0;
    // Loaded straight from a record so that the test supplies the clear and store callbacks
    // itself. The empty list of task numbers asks for the whole level.
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestWorkSceneData>(
        "fixture_level_1", std::vector<int>{}, false, std::vector<ComprehensionTestResultPtr>{}, nullptr, [&](const Platform::Component*) { ++cleared; },
        [&, storing](const Platform::Component*, std::vector<ComprehensionTestResultPtr> results) -> Platform::Task<> {
            // The results are taken before the gate is waited on, so `stored` fills while the
            // storing still counts as running. The lambda is no coroutine: it runs through at once
            // and returns the task of WaitFor.
            stored = std::move(results);
            return WaitFor(storing);
        },
        nullptr));
    const R answers[] = {R::CORRECT, R::INCORRECT, R::PARTIALLY_CORRECT, R::CORRECT, R::NONE};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(UntilAsked(i + 1));
        ComprehensionTestWorkScene* scene = Scene();
        const ComprehensionTestWorkPatternSetupData& asked = FakeQuestion::Asked().back();
        EXPECT_EQ(asked.TaskNumber(), static_cast<int>(i + 1)) << "no task numbers: the level's, in order";
        EXPECT_EQ(asked.Status().WorkType(), WorkType::MOJI);
        EXPECT_EQ(asked.ReviewData(), nullptr);
        EXPECT_EQ(asked.WorkScene(), scene);
        EXPECT_FALSE(scene->IsPreview());
        ASSERT_EQ(scene->AnswerResultBases().size(), 5u);
        // With i = 2, questions 0 and 1 are answered: their icons show and their not-answered
        // marks are gone, while marks 2, 3 and 4 are still visible and have no icon.
        for (size_t k = 0; k < 5; ++k) {
            // The not-answered mark shows exactly on the questions still to come.
            EXPECT_EQ(scene->AnswerResultBases()[k]->alpha() > 0.5f, k >= i) << k;
            EXPECT_EQ(scene->AnswerResultIcons()[k]->GetNode()->GetComponent<Platform::UI::Image>()->Enabled(), k < i && answers[k] != R::NONE) << k;
        }
        EXPECT_EQ(scene->ControllerNode()->LocalPosition(), glm::vec3(0.0f)) << "the question is moved on screen once set up";
        AnswerCurrent(answers[i]);
    }
    // The fifth answer leads to the store callback instead of a sixth question.
    ASSERT_TRUE(engine.RunUntil([&] { return stored.size() == 5; }, 600));
    // Steps on with the gate still shut, so that a clear that did not wait for the storing would
    // show up in `cleared`.
    engine.Step(5);
    ComprehensionTestWorkScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsCleared());
    EXPECT_FALSE(scene->ControllerNode()->Find("Choice")->GetComponent<ButtonEvent>()->Enabled()) << "the last question takes no more taps";
    EXPECT_EQ(AndroidBackKey::Count(), 0) << "nor the Back key";
    EXPECT_EQ(cleared, 0) << "the end waits for the run to be stored";
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(stored[i]->AnswerResultType(), answers[i]);
        EXPECT_EQ(stored[i]->Status().TaskNumber(), static_cast<int>(i + 1));
    }
    // Opens the gate. The count must then be exactly 1, so a clear reported twice fails as well.
    storing->TrySetResult(true);
    engine.Step(2);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(FakeQuestion::Asked().size(), 5u);
}

TEST_F(ComprehensionTestWorkSceneTest, TheStartActionStoresARunAndOpensTheResultScreen) {
    Start(level->TaskNumbers(), false, {});
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(UntilAsked(i + 1));
        // Only the second of five answers is wrong, which gives the 4 right answers expected in
        // the level's data below.
        AnswerCurrent(i == 1 ? R::INCORRECT : R::CORRECT);
    }
    ASSERT_TRUE(engine.RunUntil([&] { return standIns.result.Last() != nullptr; }, 2000));
    const auto record = standIns.result.Last();
    EXPECT_EQ(record->ComprehensionTestId, "fixture_level_1");
    EXPECT_FALSE(record->IsReview);
    ASSERT_EQ(record->ResultDatas.size(), 5u);
    EXPECT_EQ(record->ResultDatas[1]->AnswerResultType(), R::INCORRECT);
    EXPECT_EQ(level->CorrectAnswerCount(), 4) << "the run is stored as its right answers";
}

TEST_F(ComprehensionTestWorkSceneTest, AReviewAsksOnlyItsQuestionsWithTheirEarlierResultsAndCountsOnlyThose) {
    // A run with 1 right answer is stored first, so that the review's 2 has a lower count to
    // replace.
    Finish(level->AddComprehensionTestPlayLogAsync(owner, 1));
    const ComprehensionTestWorkPatternStatus two("fixture_level_1", WorkType::MOJI, 2, false), four("fixture_level_1", WorkType::MOJI, 4, false);
    // The earlier results pair with the task numbers by position: the first belongs to task 2, the
    // second to task 4.
    std::vector<ComprehensionTestResultPtr> earlier{std::make_shared<FixedResult>(two, R::INCORRECT), std::make_shared<FixedResult>(four, R::NONE)};
    Start({2, 4}, true, earlier);
    ASSERT_TRUE(UntilAsked(1));
    EXPECT_EQ(Scene()->QuestionCount(), 2);
    EXPECT_EQ(FakeQuestion::Asked()[0].TaskNumber(), 2);
    // Compares pointers, so the question must receive the same result object and not an equal one.
    EXPECT_EQ(FakeQuestion::Asked()[0].ReviewData(), earlier[0]) << "the very question is rebuilt";
    AnswerCurrent(R::CORRECT);
    ASSERT_TRUE(UntilAsked(2));
    EXPECT_EQ(FakeQuestion::Asked()[1].TaskNumber(), 4);
    EXPECT_EQ(FakeQuestion::Asked()[1].ReviewData(), earlier[1]);
    AnswerCurrent(R::CORRECT);
    ASSERT_TRUE(engine.RunUntil([&] { return standIns.result.Last() != nullptr; }, 2000));
    EXPECT_TRUE(standIns.result.Last()->IsReview);
    EXPECT_EQ(standIns.result.Last()->ResultDatas.size(), 2u);
    EXPECT_EQ(level->CorrectAnswerCount(), 2) << "counted over the replayed questions, and it beats the stored one";
}

TEST_F(ComprehensionTestWorkSceneTest, LeavingAsksFirstStayingKeepsTheTestAndTheBackKey) {
    Start(level->TaskNumbers(), false, {});
    ASSERT_TRUE(UntilAsked(1));
    ComprehensionTestWorkScene* scene = Scene();
    Platform::Node* dialog = Platform::UITestInput::Find("Canvas")->Find("BackCheckDialog");
    ASSERT_NE(dialog, nullptr);
    // The virtual flag stands for the key press, Update picks it up, and the step lets the scene
    // act on it.
    auto pressBack = [&] {
        AndroidBackKey::IsPressedVirtual() = true;
        AndroidBackKey::Update();
        engine.Step();
    };
    pressBack();
    EXPECT_TRUE(scene->IsOpenDialog());
    // Gives the dialog time to open before its button is tapped.
    engine.Step(30);
    Platform::UITestInput::Tap(dialog->Find("Window/StayButton"));
    engine.Step(30);
    EXPECT_FALSE(scene->IsOpenDialog());
    EXPECT_EQ(backs, 0) << "the test goes on";

    pressBack();
    EXPECT_TRUE(scene->IsOpenDialog()) << "the Back key still leads to the question";
    engine.Step(30);
    Platform::UITestInput::Tap(dialog->Find("Window/LeaveButton"));
    engine.Step(10);
    EXPECT_EQ(backs, 1) << "the opener decides where leaving goes";
    // Leaving with question 1 unanswered must not bring up another question.
    EXPECT_EQ(FakeQuestion::Asked().size(), 1u);
}

TEST_F(ComprehensionTestWorkSceneTest, WithoutCallbacksTheLevelSelectOpensOnTheTestsFolderWithItsVoiceSkipped) {
    // All four callbacks are null, so the scene has to find its own way out when the player
    // leaves.
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestWorkSceneData>("fixture_level_2", std::vector<int>{}, false,
                                                                           std::vector<ComprehensionTestResultPtr>{}, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(UntilAsked(1));
    EXPECT_EQ(Scene()->QuestionCount(), 10) << "no task numbers: the whole level";
    Scene()->Back().Forget();
    engine.Step(30);
    Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas")->Find("BackCheckDialog/Window/LeaveButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return standIns.levelSelect.Last() != nullptr; }, 600));
    const auto record = standIns.levelSelect.Last();
    EXPECT_EQ(record->ComprehensionTestFolderId, "fixture_levels");
    EXPECT_EQ(record->ComprehensionTestId, "fixture_level_2");
    EXPECT_TRUE(record->IsSkipVoice);
    EXPECT_FALSE(record->IsReset);
}

TEST_F(ComprehensionTestWorkSceneTest, AQuestionThatCannotBeBuiltIsLoggedNamingTheLevelAndTaskAndTheTestStops) {
    // SetUp has already made this folder for the other template, so the file can be opened at
    // once. Its node has a button but no question controller, and that is what makes the set-up
    // fail.
    const auto path = questions.Path() / "ComprehensionTest/Controller/UnbuiltTest1.template.json";
    std::ofstream(path) << R"({"name": "NotAQuestion", "components": [{"type": "ButtonEvent"}]})";
    std::vector<std::string> errors;
    const auto subscription = Platform::Log::Subscribe([&](const std::string& message, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Error) errors.push_back(message);
    });
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestWorkSceneData>(ComprehensionTestSceneTest::FixtureLevels::UNBUILT, std::vector<int>{}, false,
                                                                           std::vector<ComprehensionTestResultPtr>{}, nullptr, nullptr, nullptr, nullptr));
    // A fixed number of steps, because no question is ever recorded here that UntilAsked could
    // wait for.
    engine.Step(60);
    // The handler writes into the local `errors`, so it is removed before that goes out of scope,
    // and ahead of the ASSERT, which may return early.
    Platform::Log::Unsubscribe(subscription);
    ASSERT_FALSE(errors.empty());
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix and leaves the text after it open.
    EXPECT_EQ(errors.front().rfind("例外が発生しました。\ncomprehension_test_id: fixture_level_unbuilt\ntask_number: 1\n\n", 0), 0u) << errors.front();
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the set-up's tap block is given back";
    EXPECT_EQ(standIns.result.Last(), nullptr);
}

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture: two questions answered, right and wrong.
TEST_F(ComprehensionTestWorkSceneTest, Screenshot) {
    auto window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Start(level->TaskNumbers(), false, {});
    ASSERT_TRUE(UntilAsked(1));
    // The fake question sets no title, so the picture gets one here.
    Scene()->SetTitleText("おなじ もじを えらぼう", {});
    AnswerCurrent(R::CORRECT);
    ASSERT_TRUE(UntilAsked(2));
    AnswerCurrent(R::INCORRECT);
    ASSERT_TRUE(UntilAsked(3));
    engine.Step(30);
    const Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "ComprehensionTestWorkScene.png").string());
    // The mark column at the right edge: a green mark above an orange one.
    int green = 0, orange = 0;
    // Only the rightmost 200 columns are counted, for a 1920 wide picture x from 1720 to 1919, so
    // that colours elsewhere in the scene do not matter.
    for (int y = 0; y < image.height; ++y)
        for (int x = image.width - 200; x < image.width; ++x) {
            const auto c = image.GetPixel(x, y);
            // Each comparison adds 0 or 1. A pixel of (100, 180, 100) counts as green and one of
            // (240, 140, 60) as orange. None can count as both, as green needs red below 140 and
            // orange needs it above 220.
            green += c.g > 150 && c.r < 140 && c.b < 140;
            orange += c.r > 220 && c.g > 100 && c.g < 180 && c.b < 90;
        }
    EXPECT_GT(green, 300) << "the right answer's mark";
    EXPECT_GT(orange, 300) << "the wrong answer's mark";
}

}  // namespace
}  // namespace MyProject
