#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectSceneData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkSceneData.h"
#include "Base/Scripts/Scene/Common/Common/ComprehensionTestBadgeIcon/ComprehensionTestBadgeIcon.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Base/Scenes/ComprehensionTest/ComprehensionTestSceneTestSupport.h"
#include "Tests/Support/WaitFrames.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;

// An answer result whose type the test chooses. The status names fixture_level_1 even when a fake
// question makes it for fixture_level_2, so tests on the second level compare the task number and
// type, not the level id.
class FixedResult final : public IComprehensionTestWorkPatternResultData {
public:
    FixedResult(int taskNumber, R type) : m_status("fixture_level_1", WorkType::MOJI, taskNumber, false), m_type(type) {}
    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    R AnswerResultType() const override { return m_type; }

private:
    ComprehensionTestWorkPatternStatus m_status;
    R m_type;
};

// A family's cell: keeps what it shows.
class FakeCell final : public Platform::Component, public IComprehensionTestResultCell {
public:
    Platform::Task<> SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) override {
        // The children are filled before the pointer is moved into shown, since data is empty
        // after the move. A null result skips the filling and leaves shown null, which a test can
        // then detect.
        if (data) UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
        shown = std::move(data);
        dialogParent = resultDialogParent;
        // Nothing is awaited here; the co_return is what makes the body a coroutine that can hand
        // back a Task.
        co_return;
    }
    ComprehensionTestResultPtr shown;
    Platform::Node* dialogParent = nullptr;
};
// The second name is the "type" string used in kCell, so the two must change together or the
// template no longer finds this component.
PLATFORM_REGISTER_COMPONENT(FakeCell, ComprehensionTestResultSceneTestFakeCell);

// A question that only makes its forced results, counting how often it was built.
class FakeQuestion final : public Platform::Component, public IComprehensionTestWorkPatternController {
public:
    // Returned by reference so that the fixture can set it back to 0. The scene creates the
    // questions itself, and a static is how the test reaches a count shared by all of them.
    static int& Built() {
        static int built = 0;
        return built;
    }
    // Questions of one choice, which have no wrong result.
    static bool& WithoutWrong() {
        static bool without = false;
        return without;
    }
    // Makes both possible outcomes for one task and returns them, the right one first and the
    // wrong one second. Task 3, for example, gives a CORRECT and an INCORRECT result that both
    // carry task number 3.
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override {
        ++Built();
        EXPECT_TRUE(setupData.WorkScene()->IsPreview()) << "a stand-in run only makes results";
        // Answering is expected to throw in a preview run: the results come back through the
        // return value, not through the work scene.
        EXPECT_THROW(setupData.WorkScene()->Answer(true, nullptr, nullptr), Platform::NotImplementedException);
        const int task = setupData.TaskNumber();
        // With WithoutWrong set the second slot is null, which is the case where the scene has to
        // fall back on the right result. The third slot is null in both cases.
        co_return ComprehensionTestWorkPatternSetupReturnData(
            std::make_shared<FixedResult>(task, R::CORRECT), WithoutWrong() ? nullptr : std::make_shared<FixedResult>(task, R::INCORRECT), nullptr);
    }
};
PLATFORM_REGISTER_COMPONENT(FakeQuestion, ComprehensionTestResultSceneTestFakeQuestion);

class ComprehensionTestWorkScene final : public TitleTest::StandIn<ComprehensionTestWorkSceneData> {};
class ComprehensionTestLevelSelectScene final : public TitleTest::StandIn<ComprehensionTestLevelSelectSceneData> {};
class WorkSearchResultScene final : public TitleTest::StandIn<WorkSearchResultSceneData> {};

// A family's cell: its number plate and mark fill themselves from the result.
constexpr const char* kCell = R"({"name": "Cell", "components": [{"type": "RectTransform", "m_sizeDelta": [180, 220]},
    {"type": "Image", "m_sprite": "UI/Common/rounded_panel", "m_type": 1}, {"type": "ComprehensionTestResultSceneTestFakeCell"}],
  "children": [
   {"name": "Plate", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, 60], "m_sizeDelta": [90, 90]},
      {"type": "Image", "m_sprite": "UI/Common/circle"}, {"type": "TaskNumberText", "m_base": {"node": "Plate", "component": "Image"}, "m_text": {"node": "Plate/Number"}}],
    "children": [{"name": "Number", "components": [{"type": "RectTransform", "m_sizeDelta": [90, 90]},
      {"type": "Text", "m_fontSize": 52, "m_color": [1, 1, 1, 1], "m_horizontalAlignment": 1, "m_verticalAlignment": 1, "m_font": "NotoSansCJK-Bold"}]}]},
   {"name": "Mark", "components": [{"type": "RectTransform", "m_anchoredPosition": [0, -45], "m_sizeDelta": [110, 110]}, {"type": "Image", "m_preserveAspect": true},
      {"type": "ComprehensionTestAnswerResultIcon", "m_setting": {"m_correctSprite": "ComprehensionTest/AnswerResult/correct",
       "m_partiallyCorrectSprite": "ComprehensionTest/AnswerResult/partially_correct", "m_incorrectSprite": "ComprehensionTest/AnswerResult/incorrect"}}]}]})";

// The base fixture is constructed first, so the template folder, the catalogue with the fixture
// levels, the signed-in child and the engine all exist before this constructor writes templates
// and registers scenes.
class ComprehensionTestResultSceneTest : public ComprehensionTestSceneTest::ChildFixture {
public:
    ComprehensionTestResultSceneTest() {
        // The paths are those in the fixture levels' catalogue rows plus the template extension.
        // Both levels name the same cell and question, so these two files serve the five-question
        // and the ten-question level.
        Write("ComprehensionTest/ResultCell/HiraganaResultCell.template.json", kCell);
        Write("ComprehensionTest/Controller/HiraganaTest1.template.json", R"({"name": "Question", "components": [{"type": "ComprehensionTestResultSceneTestFakeQuestion"}]})");
        // Statics outlive a test, so a count or switch left by the previous one would leak into
        // this one without the reset.
        FakeQuestion::Built() = 0;
        FakeQuestion::WithoutWrong() = false;
        UseSceneFile("ComprehensionTestResultScene");
        UseStandIn<ComprehensionTestWorkScene>("ComprehensionTestWorkScene", &work);
        UseStandIn<ComprehensionTestLevelSelectScene>("ComprehensionTestLevelSelectScene", &levels);
        UseStandIn<WorkSearchResultScene>("WorkSearchResultScene", &search);
    }

    // Looks the scene up afresh on each call, because leaving and coming back replaces it. A node
    // already queued for destruction counts as absent, so a wait does not mistake the departing
    // screen for the one being opened.
    ComprehensionTestResultScene* Scene() const {
        Platform::Node* node = Platform::UITestInput::Find("ComprehensionTestResultScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<ComprehensionTestResultScene>() : nullptr;
    }
    // Opens the screen and steps until it has started.
    ComprehensionTestResultScene* Open(std::string id, bool isReview, std::vector<ComprehensionTestResultPtr> results) {
        // The results arrive by value and are moved on into the scene data. A test that passes its
        // own list keeps its copy and can later compare the same shared pointers.
        SceneBaseLoader::Load(std::make_shared<ComprehensionTestResultSceneData>(std::move(id), isReview, std::move(results)));
        // The wait tests for the node before asking whether it is initialized, as the scene may
        // not exist yet in the first frames. If none appears, the return value is null and the
        // callers' ASSERT_NE stops the test.
        engine.RunUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames);
        return Scene();
    }
    // The found node is dereferenced at once, so call this after Open has succeeded.
    std::vector<FakeCell*> Cells() const {
        return Platform::UITestInput::Find("Canvas/ResultCells")->GetComponentsInChildren<FakeCell>();
    }
    // The explicit vector selects the other overload; passing types on as it is would call this
    // one again without end.
    static std::vector<ComprehensionTestResultPtr> Results(std::initializer_list<R> types) { return Results(std::vector<R>(types)); }
    static std::vector<ComprehensionTestResultPtr> Results(const std::vector<R>& types) {
        std::vector<ComprehensionTestResultPtr> results;
        int task = 0;
        // Task numbers start at 1, so the result at index i belongs to task i + 1: {CORRECT,
        // INCORRECT} becomes tasks 1 and 2.
        for (R type : types) results.push_back(std::make_shared<FixedResult>(++task, type));
        return results;
    }
    // The path is relative to Canvas. A missing node and one that is inactive, itself or through a
    // parent, both give false.
    bool Shown(const char* path) const {
        Platform::Node* node = Platform::UITestInput::Find("Canvas")->Find(path);
        return node && node->ActiveInHierarchy();
    }

    TitleTest::Catcher<ComprehensionTestWorkSceneData> work;
    TitleTest::Catcher<ComprehensionTestLevelSelectSceneData> levels;
    TitleTest::Catcher<WorkSearchResultSceneData> search;
};

TEST_F(ComprehensionTestResultSceneTest, ScoreCellsAndAReviewOfTheQuestionsNotAnsweredRight) {
    // Two of five are right, so the score is 2 / 5 * 100 = 40. The partly right answer and the
    // missing one add nothing; half a point for the former would give 50.
    const auto results = Results({R::CORRECT, R::INCORRECT, R::PARTIALLY_CORRECT, R::CORRECT, R::NONE});
    ComprehensionTestResultScene* scene = Open("fixture_level_1", false, results);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Score(), 40);
    EXPECT_TRUE(Shown("Score"));
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Score/Value")->GetComponent<Platform::Text>()->text(), "40");
    EXPECT_TRUE(Shown("Buttons/ReviewButton"));
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Header/Title")->GetComponent<Platform::Text>()->text(), "レベル 1");
    const std::vector<FakeCell*> cells = Cells();
    ASSERT_EQ(cells.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // This compares shared pointers, so the cell must hold the very object passed in, not an
        // equal one.
        EXPECT_EQ(cells[i]->shown, results[i]) << "cell " << i << " shows result " << i;
        EXPECT_EQ(cells[i]->dialogParent, Platform::UITestInput::Find("Canvas/ResultDialogParent"));
    }
    auto* grid = Platform::UITestInput::Find("Canvas/ResultCells")->GetComponent<Platform::GridLayoutGroup>();
    // 180 by 220 is the m_sizeDelta of the root node in kCell; change both together.
    EXPECT_EQ(grid->cellSize(), glm::vec2(180, 220)) << "the cell template's own size";
    EXPECT_EQ(grid->constraintCount(), 5) << "the level's columns";
    EXPECT_EQ(FakeQuestion::Built(), 0) << "results given: no question is built";

    engine.Step(30);
    Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas/Buttons/ReviewButton"));
    // An ASSERT, because the lines after it dereference the caught record.
    ASSERT_TRUE(engine.RunUntil([&] { return work.Last() != nullptr; }, 600));
    const auto review = work.Last();
    // Whatever is not CORRECT goes to the review: indexes 1, 2 and 4 of the results, which are
    // tasks 2, 3 and 5.
    EXPECT_EQ(review->TaskNumbers(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(review->ResultDatas, (std::vector<ComprehensionTestResultPtr>{results[1], results[2], results[4]}));

    // Leaving the review comes back to the same results.
    review->OnClickBackButton(nullptr);
    // The pointer taken before the review belongs to the screen that was left, so from here on the
    // scene is looked up again.
    ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames));
    // All five results are back, not the three that were reviewed, and so the score is 40 as
    // before.
    EXPECT_EQ(Scene()->ResultDatas(), results);
    EXPECT_EQ(Scene()->Score(), 40);
}

TEST_F(ComprehensionTestResultSceneTest, AllRightHidesTheReviewAndAReviewsResultHidesTheScore) {
    ASSERT_NE(Open("fixture_level_1", false, Results({R::CORRECT, R::CORRECT, R::CORRECT, R::CORRECT, R::CORRECT})), nullptr);
    EXPECT_EQ(Scene()->Score(), 100);
    EXPECT_FALSE(Shown("Buttons/ReviewButton"));
    EXPECT_TRUE(Shown("Score"));

    // Opens a second result screen within the same test, this time flagged as a review. One wrong
    // answer is enough to keep the review button.
    ASSERT_NE(Open("fixture_level_1", true, Results({R::CORRECT, R::INCORRECT})), nullptr);
    EXPECT_FALSE(Shown("Score")) << "a review has no score";
    EXPECT_TRUE(Shown("Buttons/ReviewButton"));
    // The cells follow the results given, two here, not the five questions of the level.
    EXPECT_EQ(Cells().size(), 2u);
}

TEST_F(ComprehensionTestResultSceneTest, WithoutResultsEveryQuestionOfTheLevelIsMadeRightOrWrong) {
    // An empty list makes the scene build the level's questions itself. fixture_level_2 has tasks
    // 1 to 10, so ten fake questions are set up and each contributes one result.
    ASSERT_NE(Open("fixture_level_2", false, {}), nullptr);
    EXPECT_EQ(FakeQuestion::Built(), 10);
    const auto& results = Scene()->ResultDatas();
    ASSERT_EQ(results.size(), 10u);
    for (size_t i = 0; i < results.size(); ++i) {
        ASSERT_NE(results[i], nullptr);
        EXPECT_EQ(results[i]->Status().TaskNumber(), static_cast<int>(i + 1));
        // Either outcome is accepted, as the test does not fix which of the two results the scene
        // picks for a question.
        EXPECT_TRUE(results[i]->AnswerResultType() == R::CORRECT || results[i]->AnswerResultType() == R::INCORRECT);
    }
    // "Question" is the root node's name in the question template written by the fixture.
    EXPECT_EQ(Platform::UITestInput::Find("Question"), nullptr) << "the questions are gone once they made their results";

    // Questions without a wrong result show their right one, never an empty cell.
    FakeQuestion::WithoutWrong() = true;
    // The switch is set before opening because the questions read it during their setup. Built()
    // keeps counting across both openings, so it is not compared again here.
    ASSERT_NE(Open("fixture_level_2", false, {}), nullptr);
    ASSERT_EQ(Scene()->ResultDatas().size(), 10u);
    for (const ComprehensionTestResultPtr& result : Scene()->ResultDatas()) {
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->AnswerResultType(), R::CORRECT);
    }
}

TEST_F(ComprehensionTestResultSceneTest, QuitAndBackOpenTheLevelSelectAndRecommendTheCategorysWorks) {
    const auto results = Results({R::CORRECT, R::INCORRECT, R::CORRECT, R::CORRECT, R::CORRECT});
    ASSERT_NE(Open("fixture_level_1", false, results), nullptr);
    engine.Step(30);
    Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas/Buttons/RecommendButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return search.Last() != nullptr; }, 600));
    // "hiragana" is the value the fixture level's own catalogue row carries, so the search is tied
    // to the level shown.
    EXPECT_EQ(search.Last()->WorkCategoryId, "hiragana");
    EXPECT_TRUE(search.Last()->IsReset);
    EXPECT_TRUE(search.Last()->IsPlayVoice);
    search.Last()->OnBack();
    ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames));
    EXPECT_EQ(Scene()->ResultDatas(), results) << "back from the works: the same cells";

    engine.Step(30);
    // The virtual press is set first and then handled by a direct Update, so no real key event is
    // needed.
    AndroidBackKey::IsPressedVirtual() = true;
    AndroidBackKey::Update();
    ASSERT_TRUE(engine.RunUntil([&] { return levels.Last() != nullptr; }, 600)) << "Back is the quit button";
    const auto record = levels.Last();
    EXPECT_FALSE(record->IsReset);
    // The screen was opened with a level id alone; fixture_levels is the folder that lists that
    // level in the fixture catalogue.
    EXPECT_EQ(record->ComprehensionTestFolderId, "fixture_levels");
    EXPECT_EQ(record->ComprehensionTestId, "fixture_level_1");
    EXPECT_TRUE(record->IsSkipVoice);
}

// The score's badge stands beside it: the badge of that score, none below the bronze score, and none
// after a review, whose score is not shown.
TEST_F(ComprehensionTestResultSceneTest, TheScoreShowsTheBadgeItEarns) {
    using B = ComprehensionTestBadgeType;
    struct Case { std::vector<R> results; bool review; B shown; };
    // The scores are 100, 80, 60 and 20, a partly right answer again counting as nothing. The rows
    // show that 60 earns bronze and 20 does not, but not where the border lies. The last row has a
    // full score and still expects no badge, since it is a review.
    const Case cases[] = {
        {{R::CORRECT, R::CORRECT, R::CORRECT, R::CORRECT, R::CORRECT}, false, B::GOLD},
        {{R::CORRECT, R::CORRECT, R::CORRECT, R::CORRECT, R::INCORRECT}, false, B::SILVER},
        {{R::CORRECT, R::CORRECT, R::CORRECT, R::INCORRECT, R::INCORRECT}, false, B::BRONZE},
        {{R::CORRECT, R::INCORRECT, R::PARTIALLY_CORRECT, R::INCORRECT, R::NONE}, false, B::NONE},
        {{R::CORRECT, R::CORRECT, R::CORRECT, R::CORRECT, R::CORRECT}, true, B::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "review " << c.review << ", badge " << static_cast<int>(c.shown));
        ASSERT_NE(Open("fixture_level_1", c.review, Results(c.results)), nullptr);
        engine.Step(60);
        // A review ends here, as the score's whole group is hidden and there is no badge type to
        // compare.
        if (c.review) {
            EXPECT_FALSE(Shown("Score/Badge")) << "hidden with the score";
            continue;
        }
        Platform::Node* node = Platform::UITestInput::Find("Canvas/Score/Badge");
        ASSERT_NE(node, nullptr);
        auto* icon = node->GetComponent<ComprehensionTestBadgeIcon>();
        ASSERT_NE(icon, nullptr);
        auto* image = node->GetComponent<Platform::UI::Image>();
        // A badge counts as drawn when its node is active and an enabled image holds a sprite. For
        // NONE it is enough that one of these fails, so the test does not prescribe how the badge
        // is hidden.
        const bool drawn = node->ActiveInHierarchy() && image && image->Enabled() && image->sprite();
        EXPECT_EQ(drawn, c.shown != B::NONE);
        if (c.shown != B::NONE) {
            EXPECT_EQ(icon->BadgeType(), c.shown);
        }
    }
}

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST(ComprehensionTestResultSceneScreenshot, ScoreCellsAndButtons) {
    // Created before the fixture, so that the engine is built while the window exists and is
    // destroyed before it, locals going in reverse order.
    auto window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // A plain TEST has no fixture of ours, so one is made by hand. The empty TestBody makes the
    // class concrete, and since the setup is done in constructors, no SetUp call is needed.
    struct Run : ComprehensionTestResultSceneTest {
        void TestBody() override {}
    } run;
    const auto results = Run::Results({R::CORRECT, R::INCORRECT, R::PARTIALLY_CORRECT, R::CORRECT, R::CORRECT});
    ASSERT_NE(run.Open("fixture_level_1", false, results), nullptr);
    run.engine.Step(60);
    const Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "ComprehensionTestResultScene.png").string());
    int green = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto c = image.GetPixel(x, y);
            // The comparison adds 1 or 0 per pixel. A pixel of (100, 200, 100) counts, while white
            // does not, because its red and blue are too high.
            green += c.g > 150 && c.r < 140 && c.b < 140;
        }
    EXPECT_GT(green, 500) << "the right answers' marks";
}

// The child's icon and the play time stand in the header's right end, whatever the window's shape:
// a 4:3 window is narrower and a 21:9 one wider than the layout's 16:9.
class ComprehensionTestResultShape : public Testing::ShapedWindow,
                                     public ComprehensionTestResultSceneTest,
                                     public ::testing::WithParamInterface<Testing::ScreenShape> {
protected:
    // ShapedWindow is the first base, so its part is constructed before the fixture's engine and
    // destroyed after it. The size is applied in the body, when both are ready.
    ComprehensionTestResultShape() { UseWindowSize(); }
};

TEST_P(ComprehensionTestResultShape, TheChildsIconAndPlayTimeStandAtTheHeadersRightEnd) {
    ASSERT_TRUE(window);
    ASSERT_NE(Open("fixture_level_1", false, Results({R::CORRECT, R::INCORRECT, R::CORRECT})), nullptr);
    engine.Step(60);
    Shot("MYPROJECT_SCREENSHOT_DIR", "ComprehensionTestResultScene");
    const Testing::ScreenShape& shape = GetParam();
    const TestSupport::ScreenBox header = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/Header"));
    const TestSupport::ScreenBox icon = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/PlayerIcon"));
    const TestSupport::ScreenBox playTime = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/PlayTimePanel"));
    // The title is measured by its glyphs, unlike the others, so empty space in its rectangle does
    // not count as an overlap.
    const TestSupport::ScreenBox title = TestSupport::GlyphBox(Platform::UITestInput::Find("Canvas/Header/Title"));
    // The header is grown by half a pixel so that rounding at its edges does not fail the test.
    EXPECT_TRUE(header.Grown(0.5f).Holds(icon)) << "icon " << icon << " header " << header;
    EXPECT_TRUE(header.Grown(0.5f).Holds(playTime)) << "play time " << playTime << " header " << header;
    // The icon closes the row at the right edge, a margin of its own width at most.
    EXPECT_GT(icon.min.x, playTime.max.x - 0.5f);
    // The gap to the window's right edge must be smaller than the icon's width: an icon from x =
    // 1780 to 1880 in a 1920 window leaves 40 against a width of 100 and passes.
    EXPECT_LT(shape.width - icon.max.x, icon.max.x - icon.min.x) << icon;
    EXPECT_FALSE(title.Overlaps(playTime)) << "title " << title << " play time " << playTime;
}

// A full score is three digits: it stays on one line inside its panel (100 broke into "10" over "0"),
// and beside its てん inside the inner panel with room between them, the larger of the two (100 filled
// the inner panel and ran into てん). MYPROJECT_SCREENSHOT_DIR=<folder> keeps the full score.
TEST_P(ComprehensionTestResultShape, EveryScoreStaysOnOneLineInsideItsPanel) {
    ASSERT_TRUE(window);
    ASSERT_NE(Open("fixture_level_1", false, Results({R::CORRECT, R::CORRECT, R::CORRECT})), nullptr);
    engine.Step(60);
    const TestSupport::ScreenBox panel = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/Score"));
    // Its width on screen gives the scale for the margin: drawn 720 pixels wide, the panel has 2
    // pixels per unit, and the 12 units of room become 24 pixels. The same layout margin is thus
    // asked of each window shape.
    const TestSupport::ScreenBox inner = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/Score/Inner"));
    // Screen pixels per layout unit: the inner panel is 360 units wide.
    const float room = 12.0f * (inner.max.x - inner.min.x) / 360.0f;
    Platform::Node* node = Platform::UITestInput::Find("Canvas/Score/Value");
    ASSERT_NE(node, nullptr);
    const TestSupport::ScreenBox unit = TestSupport::GlyphBox(Platform::UITestInput::Find("Canvas/Score/Unit"));
    // An empty box would leave the comparisons below with nothing to measure.
    ASSERT_FALSE(unit.IsEmpty());
    EXPECT_TRUE(inner.Holds(unit, room)) << "てん " << unit << " inner panel " << inner;
    auto* text = node->GetComponent<Platform::TextBase>();
    // One, two and three digits, written straight into the text component so that the scene need
    // not be reopened for each. "100" stays last because the picture after the loop is meant to
    // show it.
    for (const char* shown : {"0", "40", "100"}) {
        SCOPED_TRACE(shown);
        text->SetText(shown);
        // No frame is stepped between setting the text and measuring it, so the mesh is rebuilt
        // here; otherwise the glyph box and line count could still be those of the previous
        // number.
        text->ForceMeshUpdate();
        const TestSupport::ScreenBox box = TestSupport::GlyphBox(node);
        ASSERT_FALSE(box.IsEmpty());
        EXPECT_EQ(text->textInfo().lineCount, 1) << "breaks onto " << text->textInfo().lineCount << " lines";
        EXPECT_TRUE(panel.Holds(box, 2)) << box << " leaves its panel " << panel;
        EXPECT_TRUE(inner.Holds(box, room)) << box << " not " << room << " px inside the inner panel " << inner;
        // The score stands left of its unit, so the gap runs from the score's right edge to the
        // unit's left edge. With a room of 12, a score ending at 500 needs the unit to begin at
        // 512 or later.
        EXPECT_GE(unit.min.x - box.max.x, room) << "the score " << box << " runs into てん " << unit;
        // Keeps the digits clearly larger than the unit, so shrinking them until they fit does not
        // pass: beside a unit 40 pixels high they must be more than 52.
        EXPECT_GT(box.max.y - box.min.y, 1.3f * (unit.max.y - unit.min.y)) << box << " beside " << unit;
    }
    // Lets the engine draw the new text before the picture is taken.
    engine.Step(2);
    Shot("MYPROJECT_SCREENSHOT_DIR", "ComprehensionTestResultScene_score_100");
}

// Runs both parameterized tests once for each screen shape, with SizeName supplying the suffix of
// each test's name.
INSTANTIATE_TEST_SUITE_P(Shapes, ComprehensionTestResultShape, Testing::ScreenShapes(), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
