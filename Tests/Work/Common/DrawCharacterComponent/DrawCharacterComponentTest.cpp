// The answer flow of the shipped handwriting canvas on a fake host: the warning, the retry over the
// model, the stroke-order tracing and the one right-answer call every path ends in.
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkHeaderTitleText.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterUtils.h"
#include "Work/Scripts/Common/DrawCharacterComponent/IDrawCharacterOrderController.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"
#include "Work/Scripts/Common/DrawCharacterComponent/Sender.h"
#include "Support/DebugToolsBuild.h"
#include "Support/ScreenBoxes.h"
#include "Tests/Base/Scripts/MyProject.MojiDevTool/HandwritingBundleFixture.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"

namespace MyProject {
namespace {

// The tracing screen: ready at once, traced when the test says so.
class FakeOrderController final : public Platform::Component, public IDrawCharacterOrderController {
public:
    // Nothing is awaited here, so the tracing never holds the canvas back at setup; the two
    // arguments are kept for the retry test to compare.
    Platform::Task<> SetupAsync(IWorkMixScene&, const std::string& character, bool isKanji) override {
        setupCharacter = character;
        setupIsKanji = isKanji;
        co_return;
    }
    // The returned task stays pending until a test calls `traced.TrySetResult()`, which lets the
    // retry test look at the canvas while the child is still tracing.
    Platform::Task<> Task() override { return traced.GetTask(); }
    std::string setupCharacter;
    // Starts as true so that the retry test's check for false passes only if SetupAsync really
    // handed over false for "ん".
    bool setupIsKanji = true;
    Platform::TaskCompletionSource<void> traced;
};
PLATFORM_REGISTER_COMPONENT(FakeOrderController, FakeOrderController);

class Title final : public IWorkHeaderTitleText {
public:
    bool IsPlayingHeaderVoice() const override { return false; }
    void SetTitleText(const std::string&, const std::string&) override {}
    void SetTitleText(const std::string&, const std::vector<std::string>&) override {}
    void SpeechTitleText() override { ++speeches; }
    void StopSpeechTitleText() override { ++stops; }
    void StopSpeechTitleText(bool) override { ++stops; }
    int speeches = 0, stops = 0;
};

class Host final : public IWorkMixScene {
public:
    explicit Host(Platform::Camera* camera) : m_area(camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; }) {}
    MyProject::WorkArea& WorkArea() override { return m_area; }
    // With no input module on offer, the tests' strokes reach the canvas through the engine's
    // InputEventQueue instead.
    MyProject::WorkInputModule* WorkInputModule() override { return nullptr; }
    IWorkHeaderTitleText& WorkHeaderTitleText() override { return title; }
    // A miss lands in the same list as an answer, as {false, false}, so a test that expects
    // exactly {{true, true}} also fails on a stray miss.
    void Miss() override {
        answers.push_back({false, false});
        tapsBlockedAtAnswer = TapBlocker::IsBlock();
    }
    // The first value of the pair marks a right answer, the second keeps isOnlyFadeOut. The
    // function passed in is never run here, so a feedback that a test counts cannot have come
    // through this call.
    Platform::Task<> Answer(bool isOnlyFadeOut, std::function<Platform::Task<>()>) override {
        answers.push_back({true, isOnlyFadeOut});
        // Read at the moment of the call, because the block is lifted again a few frames later and
        // a check after the wait could come too late.
        tapsBlockedAtAnswer = TapBlocker::IsBlock();
        co_return;
    }
    Platform::Task<> OpenChildCloseDialog(const std::string& message) override {
        dialogs.push_back(message);
        co_return;
    }
    Platform::Task<> PlayTweenLightBulbAsync() override {
        ++lightBulbs;
        co_return;
    }
    void Stop() override {}

    Title title;
    // Calls in the order they came. Comparing the whole list proves both the values and that there
    // was just one call.
    std::vector<std::pair<bool, bool>> answers;
    std::vector<std::string> dialogs;
    int lightBulbs = 0;
    bool tapsBlockedAtAnswer = false;

private:
    MyProject::WorkArea m_area;
};

// Done from the start with a time of 1 ms, so the online check has no real network to wait for.
struct Echo final : PingUtils::IEcho {
    bool IsDone() const override { return true; }
    int32_t TimeMilliseconds() const override { return 1; }
};

// The shipped reference patterns come from their packed bundle, as in the app.
class DrawCharacterComponentTest : public HandwritingTest::BundleFixture {
protected:
    // The order counts: Host takes the camera, and NewCanvas reads its template from `library`, so
    // both must be there before the canvas is built.
    DrawCharacterComponentTest() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Node* eye = Platform::Node::Create("WorkCamera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Platform::Camera>();
        host = std::make_unique<Host>(camera);
        // Five steps up from this source file lead past DrawCharacterComponent, Common, Work and
        // Tests to the folder that holds Resources. Moving the file to another depth changes the
        // count.
        const auto resources = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() / "Resources";
        library = Platform::TemplateLibrary::FromFolder(resources.string());
        NewCanvas();
        // Uploads go to a fake server, a parent allowed them and the device counts as online.
        if (!UserDataTest::Done(layer.SignIn()->SaveIsSendStrokeData(true))) throw std::runtime_error("the upload switch was not stored");
        AppSettings::Load(R"({"strokeData": {"host": "strokes.test", "path": "/send_stroke_data"}})");
        PingUtils::OnIsReachable = [] { return true; };
        PingUtils::OnStartEcho = [](const std::string&, int) -> std::unique_ptr<PingUtils::IEcho> { return std::make_unique<Echo>(); };
        // Takes the place of the real request: the body is parsed as JSON and kept, and an empty
        // response comes back at once. A body that is not valid JSON throws in the parse.
        Sender::OnSendRequestAsync = [this](Platform::Net::HttpRequest request) -> Platform::Task<Platform::Net::HttpResponse> {
            uploads.push_back(nlohmann::json::parse(request.body));
            co_return Platform::Net::HttpResponse{};
        };
        engine.Step();
    }
    // The settings loaded in the constructor are static, so they are dropped here and do not reach
    // the next test.
    ~DrawCharacterComponentTest() override { AppSettings::Reset(); }
    void SetUp() override {
        Pack({{"handwriting_recognition", AssetLoaderTest::RepoDir() / "Resources" / "Bundles" / "handwriting_recognition" / "TextAsset", "TextAsset"}});
    }
    // The canvas holds its patterns until it goes.
    void TearDown() override {
        // Destroyed at once, since no engine step follows here that could carry out a later
        // removal before the base fixture tears down.
        Platform::DestroyImmediate(canvas->GetNode());
        BundleFixture::TearDown();
    }

    // A canvas of its own for each task, as a work builds it.
    void NewCanvas(Platform::Node* parent = nullptr) {
        // On the first call, from the constructor, there is no canvas yet. Later calls remove the
        // old one first, so pointers into it must not be kept across this call.
        if (canvas) Platform::DestroyImmediate(canvas->GetNode());
        canvas = Platform::Instantiate(*library->GetTemplate("Work/Common/DrawCharacter/DrawCharacter"), parent)->GetComponent<DrawCharacterComponent>();
        // The fake sits under the canvas's own node, where Tracing() looks for it, and is handed
        // over inactive, so the tracing is not on screen from the start.
        Platform::Node* order = Platform::Node::Create("Order", canvas->GetNode());
        order->AddComponent<FakeOrderController>();
        order->SetActive(false);
        canvas->SetOrderController(order);
    }
    // The character itself always goes to the front of the candidates: Setup("ん", false, {"一"})
    // passes {"ん", "一"}, and Setup("あ") passes only {"あ"}. A failed ASSERT in here leaves this
    // helper only, and the test body goes on.
    void Setup(const std::string& character, bool isForceSuccess = false, std::vector<std::string> rivals = {}) {
        // The 3 is what the uploads carry as their task: "3" for the first try and "3_b" for the
        // second.
        setupData = std::make_unique<WorkMixPatternSetupData>(host.get(), WorkId("W_DRAW_TEST"), MissionNumber(1), 1, 3, false, true);
        rivals.insert(rivals.begin(), character);
        auto setup = canvas->SetupAsync(*setupData, character, rivals, [this]() -> Platform::Task<> {
            ++feedbacks;
            co_return;
        }, false, isForceSuccess);
        // The patterns load on the bundle's worker: steps until they are in, however long that takes.
        ASSERT_TRUE(Finish(setup));
        setup.GetResult();
    }
    // The counterpart of Setup for the overload that takes a number. It passes no rivals; the
    // candidates follow from the number and isMultipleMatching inside the canvas.
    void SetupNumber(int number, bool isMultipleMatching) {
        setupData = std::make_unique<WorkMixPatternSetupData>(host.get(), WorkId("W_DRAW_TEST"), MissionNumber(1), 1, 3, false, true);
        auto setup = canvas->SetupAsync(*setupData, number, isMultipleMatching, [this]() -> Platform::Task<> {
            ++feedbacks;
            co_return;
        }, false);
        ASSERT_TRUE(Finish(setup));
        setup.GetResult();
    }
    // The reference strokes of the text's characters side by side on the sheet, through the event system.
    void Write(const std::string& text) {
        // Text without reference strokes fails here by name, instead of later as a puzzling
        // verdict on an empty sheet.
        const auto strokes = DrawCharacterWorks::StrokesOnSheet(canvas->GetNode(), text);
        ASSERT_FALSE(strokes.empty()) << text;
        WorkPlayerSupport::DrawStrokes(engine, strokes);
    }
    // The condition is checked before each step, so one that already holds costs no frame. Running
    // into the limit is not reported, so callers must assert the outcome themselves. A condition
    // that is always false simply steps `limit` frames.
    void Run(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) engine.Step();
    }
    // Each event gets a frame of its own, so a press, a move and a release are never handled
    // together. The shared pointer id 0 makes them one touch.
    void Push(Platform::InputEvent::Type type, glm::vec2 at) {
        Platform::InputEvent e;
        e.type = type;
        e.pointerId = 0;
        e.position = at;
        engine.GetSystem<Platform::InputEventQueue>().Push(e);
        engine.Step();
    }
    // A stroke across the sheet's middle, `length` screen pixels long.
    void Stroke(float length) {
        // Three events leave three records. Stroke(100) runs from x 760 to 860, and the release
        // repeats the position of the move.
        Push(Platform::InputEvent::Type::PointerDown, {760, 540});
        Push(Platform::InputEvent::Type::PointerMove, {760 + length, 540});
        Push(Platform::InputEvent::Type::PointerUp, {760 + length, 540});
    }
    // Returns what Click() reports, so a test can assert that the press was accepted or, as with
    // the second press while judging, ignore the result.
    bool Complete() {
        return canvas->GetNode()->Find("Root/CompleteButton")->GetComponent<ButtonEvent>()->Click();
    }
    PaintManager& Manager() { return *canvas->GetPaintCharacterComponent()->GetPaintManager(); }
    Platform::Node* Model() { return canvas->GetNode()->Find("Root/OriginalText"); }
    // Looked up afresh on each call and null while none is found, which the retry test uses as
    // part of its wait.
    FakeOrderController* Tracing() { return canvas->GetNode()->GetComponentInChildren<FakeOrderController>(); }

    FacadeTest::AccountLayer layer;
    Platform::Camera* camera = nullptr;
    std::unique_ptr<Host> host;
    std::shared_ptr<Platform::TemplateLibrary> library;
    DrawCharacterComponent* canvas = nullptr;
    std::unique_ptr<WorkMixPatternSetupData> setupData;
    std::vector<nlohmann::json> uploads;
    int feedbacks = 0;
};

TEST_F(DrawCharacterComponentTest, AShortDrawingIsWarnedEveryTimeAndNeitherJudgedNorSent) {
    Setup("あ");
    Stroke(100);
    // The second round shows that the warning is not used up by the first and that it does not
    // count as a try.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Complete());
        // A fixed 30 frames, because the checks below are about things that must not happen and so
        // offer no condition to wait for.
        Run([] { return false; }, 30);
    }
    EXPECT_EQ(host->dialogs, (std::vector<std::string>(2, "がんばって  ひらがなを\nかいてみよう！ ")));
    EXPECT_TRUE(uploads.empty());
    EXPECT_FALSE(canvas->IsRetry());
    EXPECT_TRUE(host->answers.empty());
    EXPECT_EQ(Manager().Records().size(), 3u) << "the drawing stays";
}

TEST_F(DrawCharacterComponentTest, AWrongCharacterRetriesOverTheModelThenTracesAndAnswers) {
    Setup("ん", false, {"一"});  // a straight bar is 一, not ん
    // Without loaded patterns a wrong verdict would say nothing about the matching.
    ASSERT_GT(canvas->PatternCount(), 0u);
    EXPECT_FALSE(Model()->ActiveSelf());
    // At 200 pixels the bar is long enough to be judged, where the 100 of the test above only
    // brings the warning.
    Stroke(200);
    ASSERT_TRUE(Complete());
    ASSERT_TRUE(TapBlocker::IsBlock()) << "judging blocks taps";
    Complete();  // ignored: a second judging would upload and retry again
    // Both conditions are needed: a press made while taps are still blocked would be ignored, and
    // the second try below would never be judged.
    Run([&] { return canvas->IsRetry() && !TapBlocker::IsBlock(); });
    ASSERT_TRUE(canvas->IsRetry());
    EXPECT_TRUE(Manager().Records().empty()) << "the drawing is cleared for the second try";
    EXPECT_FLOAT_EQ(Manager().Core()->Alpha(), 1.0f);
    EXPECT_TRUE(Model()->ActiveSelf()) << "the model is shown";
    // Exactly one upload also proves that the extra press during judging did nothing.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["task"], "3");
    EXPECT_EQ(uploads[0]["character"], "ん");
    EXPECT_TRUE(host->answers.empty());

    Stroke(200);
    ASSERT_TRUE(Complete());
    Run([&] { return Tracing() && !TapBlocker::IsBlock(); });
    ASSERT_NE(Tracing(), nullptr);
    EXPECT_EQ(Tracing()->setupCharacter, "ん");
    EXPECT_FALSE(Tracing()->setupIsKanji);
    EXPECT_FALSE(canvas->GetNode()->Find("Root")->ActiveSelf()) << "the canvas hides behind the tracing";
    EXPECT_FALSE(canvas->GetNode()->Find("Cover")->ActiveSelf()) << "the cover has faded out";
    EXPECT_EQ(host->title.speeches, 1);
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[1]["task"], "3_b") << "the second try was made with the model shown";
    EXPECT_TRUE(host->answers.empty()) << "not before the child has traced";

    // Finishing the tracing is what releases the answer; up to here the list was empty however
    // many frames had passed.
    Tracing()->traced.TrySetResult();
    Run([&] { return !host->answers.empty(); });
    // Even after two wrong tries the host gets a right answer and no miss; only the missing
    // feedback tells the two endings apart.
    EXPECT_EQ(host->answers, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_TRUE(host->tapsBlockedAtAnswer);
    EXPECT_EQ(feedbacks, 0) << "a wrong character gets no right-answer feedback";
}

TEST_F(DrawCharacterComponentTest, ForcedSuccessShowsTheButtonRightPlaysTheFeedbackAndAnswersOnce) {
    Setup("ん", true);
    // The same straight bar that the test above has judged wrong for "ん", so only the forced
    // success can let it through.
    Stroke(200);
    ASSERT_TRUE(Complete());
    Run([&] { return !host->answers.empty(); });
    EXPECT_EQ(feedbacks, 1);
    EXPECT_EQ(host->answers, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(host->lightBulbs, 0);
    // A forced success skips neither the judging step's upload nor adds a second one.
    EXPECT_EQ(uploads.size(), 1u);
    EXPECT_TRUE(canvas->IsAnswered());
    // The block is still on when the answer is given, so a few frames pass before it is checked to
    // be gone.
    Run([] { return false; }, 5);
    EXPECT_FALSE(TapBlocker::IsBlock());
    const size_t before = Manager().Records().size();
    Stroke(200);
    EXPECT_EQ(Manager().Records().size(), before) << "an answered canvas no longer paints";
}

TEST_F(DrawCharacterComponentTest, AnUploadThatNeverAnswersDoesNotHoldTheAnswerBack) {
    Platform::TaskCompletionSource<Platform::Net::HttpResponse> silent;
    int posts = 0;
    // Replaces the fixture's hook for this test, so `uploads` stays empty and `posts` counts
    // instead. Each request then waits on `silent`.
    Sender::OnSendRequestAsync = [&](Platform::Net::HttpRequest) -> Platform::Task<Platform::Net::HttpResponse> {
        ++posts;
        co_return co_await silent.GetTask();
    };
    Setup("あ");
    Write("あ");
    ASSERT_TRUE(Complete());
    // If the canvas awaited its upload, this would run through all 600 frames and the list would
    // still be empty.
    Run([&] { return !host->answers.empty(); });
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(host->answers, (std::vector<std::pair<bool, bool>>{{true, true}}));
    Run([] { return false; }, 5);
    EXPECT_FALSE(TapBlocker::IsBlock());
    // Ends the pending request while `silent` and `posts` are still alive, since the hook refers
    // to both; the two steps let the waiting coroutine run out.
    silent.TrySetResult(Platform::Net::HttpResponse{});
    Run([] { return false; }, 2);
}

TEST_F(DrawCharacterComponentTest, ANumberOfTwoDigitsIsSplitIntoItsDigitsAndJudgedWhole) {
    struct Case {
        int number;
        bool isMultipleMatching;
        const char* written;
        bool right;
    };
    // Right cases cover both values of isMultipleMatching and a zero as second digit. Wrong ones
    // change one digit (12 written as 13) or leave one out (12 written as 2), so one matching
    // digit must not be enough.
    const Case cases[] = {
        {12, true, "12", true},
        {17, false, "17", true},
        {20, true, "20", true},
        {12, true, "13", false},  // the 3 is a rival of the 2 and wins
        {20, true, "21", false},
        {12, true, "2", false},   // one digit for two
        {17, true, "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " written as " + c.written);
        // Each case needs a new canvas, because an answered one no longer paints and a retried one
        // stays in its second try. The host and the feedback count are shared, so they are cleared
        // too.
        NewCanvas();
        host->answers.clear();
        feedbacks = 0;
        SetupNumber(c.number, c.isMultipleMatching);
        ASSERT_GT(canvas->PatternCount(), 0u);
        Write(c.written);
        ASSERT_TRUE(Complete());
        // Waits for either ending, so a wrong verdict shows up at once in the checks below instead
        // of after the full limit.
        Run([&] { return !host->answers.empty() || (canvas->IsRetry() && !TapBlocker::IsBlock()); });
        if (c.right) {
            EXPECT_EQ(host->answers, (std::vector<std::pair<bool, bool>>{{true, true}}));
            EXPECT_EQ(feedbacks, 1);
            EXPECT_FALSE(canvas->IsRetry());
        } else {
            EXPECT_TRUE(canvas->IsRetry()) << "a wrong number is one more try over the model";
            EXPECT_TRUE(host->answers.empty());
            EXPECT_EQ(feedbacks, 0);
        }
    }
}

// The canvas's developer panel (with the debug tools): the two saves of the drawing of the character set
// up, written under the app's data folder on the developer's machine.
TEST_F(DrawCharacterComponentTest, ItsDebugPanelSavesTheDrawingOfTheCharacterSetUp) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    DrawCharacterUtils::IsDevelopmentMachine = true;
    // Zeroed fields matter here: month 0 is January and the year counts from 1900, so this gives
    // the file name 2027-01-03_140000.
    std::tm now{};
    now.tm_year = 2027 - 1900;
    now.tm_mday = 3;
    now.tm_hour = 14;
    // The hook refers to the local `now`, so it is emptied again at the end of the test, before
    // `now` goes.
    DrawCharacterUtils::OnGetLocalTime = [&now] { return now; };
    const std::filesystem::path saves = Platform::AppPaths::PersistentDataPath() / PaintDebugPanel::DIRECTORY_NAME;
    // Files left by an earlier run would carry the same fixed name and end the wait for the JSON
    // file too early.
    std::filesystem::remove_all(saves);
    Platform::Log::SetEcho(false);
    // Binary mode keeps line ends as written, so the text can be compared with GetCSV() byte for
    // byte.
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Under a scaled work area, as in a work: the panel's tab still stands at the screen's top edge.
    Platform::Node* area = Platform::Node::Create("WorkArea");
    area->SetLocalScale({0.8f, 0.8f, 1.0f});
    NewCanvas(area);
    Sorvel::DebugPanel* panel = canvas->GetNode()->GetComponentInChildren<PaintDebugPanel>()->Panel();
    ASSERT_NE(panel, nullptr);
    engine.Step(2);
    const TestSupport::ScreenBox tab = TestSupport::BoxOf(panel->GetNode()->Find("SafeArea/Root/Closed/OpenButton"));
    // The parent's 0.8 scale must not show in these numbers: a tab that followed it would be
    // narrower than 114 pixels.
    EXPECT_NEAR(tab.min.x, 392.0f, 1.0f) << tab;
    EXPECT_NEAR(tab.max.x - tab.min.x, 114.0f, 1.0f) << tab << ": at the reference scale";
    Platform::Node* column = panel->GetNode()->Find("SafeArea/Root/Opened/Column");
    EXPECT_EQ(column->ChildCount(), 0) << "nothing before a character";
    Setup("い");
    ASSERT_EQ(column->ChildCount(), 2);
    Stroke(300);
    const std::vector<std::string> labels = {"JSON\n出力", "CSV\n出力"};
    for (int i = 0; i < 2; ++i) {
        auto* entry = column->GetChild(i)->GetComponent<Sorvel::Internal::DebugPanelButton>();
        EXPECT_EQ(entry->Label()->text(), labels[static_cast<size_t>(i)]);
        // Invokes the click handler directly, without a pointer event, so this part does not
        // depend on where the panel lies.
        entry->Button()->onClick().Invoke();
    }
    // Only the JSON file is waited for; it is parsed right after, and parsing a missing file's
    // empty text would throw.
    Run([&] { return std::filesystem::exists(saves / "2027-01-03_140000.json"); });
    const auto json = nlohmann::json::parse(read(saves / "2027-01-03_140000.json"));
    EXPECT_EQ(json["character"], "い");
    EXPECT_EQ(json["stroke_data"], Manager().GetCSV());
    EXPECT_EQ(json["work"], "W_DRAW_TEST");
    EXPECT_FALSE(Manager().GetCSV().empty());
    EXPECT_EQ(read(saves / "2027-01-03_140000.csv"), Manager().GetCSV());
    Platform::Log::SetEcho(true);
    DrawCharacterUtils::OnGetLocalTime = std::function<std::tm()>();
    std::filesystem::remove_all(saves);
}

}  // namespace
}  // namespace MyProject
