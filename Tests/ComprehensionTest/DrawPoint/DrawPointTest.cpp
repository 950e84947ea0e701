// The dot tests (copy, mirror, overlap) on their shipped templates and rows: the load checks, the touch
// rule (a line stays only on a model line), the decision and its forced results, review, handedness and
// the result cells.
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointResultCell.h"
#include "ComprehensionTest/Common/DrawPoint/DrawPointController.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointFinders.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointAnswer.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointDot.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointLine.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointTask.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"
#include <map>
#include <optional>

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using DrawPoint::DrawPointStageData;
using DrawPoint::DrawPointStageLineData;
using Lines = std::vector<DrawPointStageLineData>;

// Runs the shipped dot levels from their table rows through to their result cells. A small table
// of families ties a level id to its controller template, result cell template and load check, and
// several tests loop over it. The screen tests share a fixture that keeps one engine, one
// recording host and one open template at a time. On that fixture a question is opened, then
// asked, then drawn on, then decided, and the verdict and its record are read back from the host.
// Opening the next question destroys the one before, while the host's answers keep adding up
// through a test.
constexpr const char* kLevels = "Master/comprehension_test_draw_point_level";
constexpr const char* kOverlapPatterns = "Master/comprehension_test_draw_point_overlap_1_pattern";

// The level's shipped row's width limit, as its creator reads it.
int MaxWidthOf(const std::string& levelId) {
    const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(levelId);
    // An unknown id throws instead of giving 0, because 0 is what a level without a width limit
    // holds, and a misspelt id would then pass as a level that takes any grid.
    if (!row) throw Platform::InvalidOperationException(levelId + " is no level row");
    return row->Int("max_width");
}

// Turns a check into plain text so accepted and refused cases can sit in one list: an empty string
// means the check returned normally, and anything else is the message of the exception it threw.
// Something thrown that is not a std::exception is not caught here and fails the test by itself.
std::string Refusal(const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// One dot level and the templates that belong to it. The level id finds the row, the other two
// names find templates, so a test can go from any family to its question and its cell without
// spelling names again.
struct Family {
    const char* level;
    const char* controller;
    const char* cell;
    // The level check the family's creator runs before it draws.
    std::function<void(const std::string& levelTable, const std::string& levelId)> check;
};

// Built on the first call and kept for the rest of the run, so the returned reference stays good.
// Copy and mirror share the stage check and differ through the width limit of their own row;
// overlap goes through the pattern table instead, as its ids name pairs of stages and not stages.
const std::vector<Family>& Families() {
    static const std::vector<Family> families{
        {"draw_point_copy_1", "DrawPointController1", "DrawPointResultCell1",
         [](const std::string& t, const std::string& id) { DrawPointLevelCheck::CheckStages(t, id, MaxWidthOf(id)); }},
        {"draw_point_mirror_1", "DrawPointFlipController1", "DrawPointFlipResultCell1",
         [](const std::string& t, const std::string& id) { DrawPointLevelCheck::CheckStages(t, id, MaxWidthOf(id)); }},
        {"draw_point_overlap_test_1", "DrawPointOverlapController1", "DrawPointOverlapResultCell1",
         [](const std::string& t, const std::string& id) { DrawPointLevelCheck::CheckOverlapPatterns(t, kOverlapPatterns, id); }},
    };
    return families;
}

// Each shipped level on its own catalogue row and template, its row through its load check with a stage
// of its own for every question, its title spoken by its pinned voice; one folder holds the three.
TEST(DrawPointContent, EveryLevelPassesItsLoadCheckAndIsSpoken) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    // Keyed by controller template name and read with at(), so a family added to the list without
    // a voice here throws in the loop below instead of being passed over.
    const std::map<std::string, std::string> pinned{{"DrawPointController1", "work_header_2/010_work_header_2.ogg"},
                                                    {"DrawPointFlipController1", "work_header_2/398_work_header_2.ogg"},
                                                    {"DrawPointOverlapController1", "work_header_2/409_work_header_2.ogg"}};
    const auto levels = ComprehensionTestLevelMaster::LoadTableObject(kLevels);
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.level);
        const ComprehensionTestMaster* level = ComprehensionTestSupport::LevelWithTemplate(family.controller);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->ComprehensionTestId(), family.level);
        EXPECT_EQ(level->ResultCellTemplateName(), family.cell);
        EXPECT_NO_THROW(family.check(kLevels, family.level));
        const ComprehensionTestLevelMaster row = DrawPointLevelCheck::LevelRow(kLevels, family.level);
        // The ids go through a set so that a repeated stage counts once. With ids 501, 501, 502
        // and three questions the set holds 2, which is less than 3, and the check fails although
        // the row lists three ids.
        EXPECT_GE(static_cast<int>(std::set<int>(row.PatternIds().begin(), row.PatternIds().end()).size()), level->QuestionCount());

        const nlohmann::json controller =
            ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / ("ComprehensionTest/Controller/" + std::string(family.controller) + ".template.json"));
        EXPECT_FALSE(controller.at("components").at(0).contains("m_titleText")) << "the title is the row's";
        const WorkRow* levelRow = WorkRows::Shipped(WorkRows::Set::Levels).Find(family.level);
        ASSERT_NE(levelRow, nullptr) << "the level is a row";
        const auto& voices = levelRow->Title().voices;
        // Asserted and not just expected, since the next line reads voices[0] and the list must
        // hold exactly the one pinned entry by then.
        ASSERT_EQ(voices, std::vector<std::string>{pinned.at(family.controller)});
        EXPECT_EQ(TestSupport::HeardVoice(voices[0]), TestSupport::ShownAsHeard(levelRow->Title().text));
    }
    // The copy level takes any width, the mirror level its row's limit (every stage checked by it above; its
    // cell's spacing table reaches as far, see the cell test); the overlap pairs each add lines to either model.
    EXPECT_EQ(MaxWidthOf("draw_point_copy_1"), 0);
    EXPECT_GT(MaxWidthOf("draw_point_mirror_1"), 0);
    const ComprehensionTestLevelMaster overlapRow = DrawPointLevelCheck::LevelRow(kLevels, "draw_point_overlap_test_1");
    for (int id : overlapRow.PatternIds()) {
        const auto patterns = WorkDrawPointOverlap1PatternMaster::LoadTableObject(kOverlapPatterns);
        const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), id);
        ASSERT_NE(pattern, nullptr);
        const DrawPointStageData first = DrawPoint::DrawPointTask::CheckedStage(pattern->PatternId1(), "");
        const DrawPointStageData second = DrawPoint::DrawPointTask::CheckedStage(pattern->PatternId2(), "");
        // The union counts a shared line once, so being larger than both shapes means neither
        // shape lies inside the other. Shapes of 4 and 3 lines sharing 2 give 5, which passes; if
        // the 3 were all among the 4, the union would be 4 and the first comparison would fail.
        const size_t both = DrawPoint::DrawPointAnswer::Union(first.LineDatas(), second.LineDatas()).LineDatas().size();
        EXPECT_GT(both, first.LineDatas().size()) << "pattern " << id;
        EXPECT_GT(both, second.LineDatas().size()) << "pattern " << id;
    }
    // Counts the folders that hold the copy level. The checks inside the loop run just for such a
    // folder, so without the final count a table with none of them would pass with nothing
    // checked, and a second folder would go unnoticed.
    int folders = 0;
    for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMasterTable::All()) {
        const auto& ids = folder.ComprehensionTestIds();
        if (std::find(ids.begin(), ids.end(), "draw_point_copy_1") == ids.end()) continue;
        ++folders;
        // Compares the whole list, so the order of the three levels inside the folder is fixed
        // too, as is the absence of a fourth.
        EXPECT_EQ(ids, (std::vector<std::string>{"draw_point_copy_1", "draw_point_mirror_1", "draw_point_overlap_test_1"}));
        EXPECT_EQ(TestSupport::HeardVoice(folder.VoiceFileName()), TestSupport::ShownAsHeard(folder.FolderName()));
        EXPECT_NE(Platform::Resources::Load<Platform::Sprite>(WorkThumbnailImage::ResourcePathOf(folder.ThumbnailSpriteResourcesPath())), nullptr);
    }
    EXPECT_EQ(folders, 1);
}

// Level and pattern tables of a scratch resource root over the shipped stage files: 501 is a 3 x 3 stage,
// 507 a 4 x 4 one, 521 a 2 x 2 one.
struct ScratchTables {
    // In the level table "a" is the level id and "b" its pattern ids; in the pair table "a" is the
    // pattern id and "b" and "c" its two stages. The "missing" row puts a good stage before the
    // absent one, so the check has to go past its first id to refuse it. The folder member is
    // initialised before this body runs, so its path is ready here.
    ScratchTables() {
        std::filesystem::create_directories(root / "Master");
        Write("dots_levels", R"({"m_all": [{"a": "x", "b": ["501", "507"]}, {"a": "empty", "b": []}, {"a": "missing", "b": ["501", "999"]},
                                           {"a": "narrow", "b": ["501", "511"]}]})");
        Write("dots_pairs", R"({"m_all": [{"a": 1, "b": 501, "c": 507}]})");
        Platform::Resources::AddSearchRoot(root.string());
    }
    // Takes the files away with the object, so it has to stay in scope until the last check that
    // loads one of its tables.
    ~ScratchTables() { std::filesystem::remove_all(root); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line can load it. The Master folder must exist by then, which is why the
    // constructor creates it first.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(root / "Master" / (name + ".json")) << text; }
    // The process id in the name keeps test processes running at the same time from writing over
    // or deleting each other's tables.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("dots-tables-" + std::to_string(::getpid()));
};

TEST(DrawPointLevelCheck, RefusesARowAQuestionCouldNotBeDrawnFromNamingTableRowAndFault) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    ScratchTables tables;
    const std::string levels = "Master/dots_levels";
    struct Case {
        const char* what;
        std::function<void()> check;
        std::string message;
    };
    // An empty message marks a row that must be accepted. Row x holds a stage 3 wide and one 4
    // wide: under limit 0 both pass, under limit 3 the second is refused, and the narrow row shows
    // that a grid exactly as wide as the limit is still allowed.
    const Case cases[] = {
        {"copy: any width", [&] { DrawPointLevelCheck::CheckStages(levels, "x", 0); }, ""},
        {"mirror: a stage four columns wide",
         [&] { DrawPointLevelCheck::CheckStages(levels, "x", 3); }, "Master/dots_levels: level x: pattern 507: a grid 4 wide, over 3 columns"},
        {"mirror: three columns", [&] { DrawPointLevelCheck::CheckStages(levels, "narrow", 3); }, ""},
        {"no row", [&] { DrawPointLevelCheck::CheckStages(levels, "nothing", 0); }, "Master/dots_levels: level nothing: no row"},
        {"no ids", [&] { DrawPointLevelCheck::CheckStages(levels, "empty", 0); }, "Master/dots_levels: level empty: no pattern ids"},
        {"a missing stage file", [&] { DrawPointLevelCheck::CheckStages(levels, "missing", 0); },
         "Master/dots_levels: level missing: pattern 999: no stage file DrawPoint/999"},
        {"overlap: a pattern without a row", [&] { DrawPointLevelCheck::CheckOverlapPatterns(levels, "Master/dots_pairs", "x"); },
         "Master/dots_levels: level x: pattern 501 is not in Master/dots_pairs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares the full message, so the table, the level and the fault must each be named in
        // it, and a refusal for a different reason does not count.
        EXPECT_EQ(Refusal(c.check), c.message);
    }
    // Two grids of different sizes in one pattern.
    tables.Write("dots_levels2", R"({"m_all": [{"a": "x", "b": ["1"]}]})");
    // Pattern 1 does have a row in the pair table, so the check gets past the lookup that stopped
    // the overlap case above and reaches the comparison of stages 501 and 507. The message names
    // the pair table here, since the fault lies in that row and not in the level's.
    EXPECT_EQ(Refusal([&] { DrawPointLevelCheck::CheckOverlapPatterns("Master/dots_levels2", "Master/dots_pairs", "x"); }),
              "Master/dots_pairs: pattern 1: stages on a 3x3 and a 4x4 grid");
}

using Host = ComprehensionTestSupport::RecordingHost<IComprehensionTestWorkPatternResultData>;

// A shipped question template on the engine, its dots touched through a main camera.
class DotScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to open a template when the bundles did not start.
        ASSERT_TRUE(ComprehensionTestSupport::StartQuestionBundles(engine, owner));
        ComprehensionTestSupport::AddTouchCamera();
    }
    // The tap block is shared state outside the fixture, so a block left by the last decide would
    // otherwise still be there when the next test touches the screen.
    void TearDown() override { TapBlocker::Clear(); }

    // Puts a fresh copy of a question template on screen and gives back the controller on its root
    // node, or null when the template does not load or has no such component. The old root goes at
    // once and not at the end of a frame, so searches see one question. Pointers and references
    // into the earlier controller are dead after this call; copy whatever must outlast it.
    template <class Controller>
    Controller* Open(const char* name) {
        if (root) Platform::DestroyImmediate(root);
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>(std::string("ComprehensionTest/Controller/") + name);
        root = asset ? Platform::Instantiate(asset->Get()) : nullptr;
        engine.Step();
        return root ? root->GetComponent<Controller>() : nullptr;
    }
    // Asks one question and waits until its setup has ended. A null review asks a fresh question;
    // otherwise the question comes from the record passed in. A setup that failed throws from
    // GetResult, so the failure shows up in the test that asked. The fixture owns the host and the
    // row tables handed over here, so they last beyond the call.
    template <class Controller>
    ComprehensionTestWorkPatternSetupReturnData Ask(Controller* controller, const char* level, int task, ComprehensionTestResultPtr review = nullptr,
                                                    bool isLeftHanded = false) {
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus(level, WorkType::CHIE, task, isLeftHanded), &host, std::move(review));
        // Has to come before the next statement, which moves the setup data away into the
        // controller.
        ComprehensionTestSupport::HandShippedRow(setupData, tables);  // as the level host hands it over
        auto setup = controller->SetupAsync(std::move(setupData));
        EXPECT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000));
        engine.Step(2);
        return setup.GetResult();
    }
    Platform::Node* Dot(glm::ivec2 p) { return DrawPointWorks::DotAt(root, p); }
    // Finger down on the first dot, through the others in even steps, up on the last.
    void Stroke(const std::vector<glm::ivec2>& points) {
        std::vector<glm::vec2> at;
        for (glm::ivec2 p : points) at.push_back(Platform::UITestInput::ScreenPosition(Dot(p)));
        // The press, each move and the release are followed by at least one engine step, so the
        // gesture meets them in separate frames as it would a real finger. The list needs at least
        // one point; a single one makes a plain tap.
        Platform::UITestInput::Press(at.front());
        engine.Step();
        for (size_t k = 1; k < at.size(); ++k)
            for (int s = 1; s <= 8; ++s) {
                // Walks one eighth of the way per frame. Between dots at x 100 and 180 the finger
                // stops at 110, 120 and so on, and the eighth step lands exactly on 180, so the
                // target dot is touched before the next leg or the release.
                Platform::UITestInput::MoveTo(at[k - 1] + (at[k] - at[k - 1]) * (static_cast<float>(s) / 8.0f));
                engine.Step();
            }
        Platform::UITestInput::Release(at.back());
        engine.Step(3);
    }
    void Draw(const Lines& lines, bool reversed = false) {
        // Each line is a stroke of its own with the finger lifted in between. The flag swaps just
        // the two ends of a line; a caller that also wants the last line first has to reverse the
        // list itself. An empty list touches nothing.
        for (const auto& line : lines) reversed ? Stroke({line.Point2(), line.Point1()}) : Stroke({line.Point1(), line.Point2()});
    }
    // A step between neighbouring dots that is not a model line.
    std::optional<DrawPointStageLineData> OffModel(const DrawPointStageData& grid, const Lines& model) {
        // Four steps are enough for eight neighbours, because the other four are the same pairs
        // seen from the other dot: the step left from (1,0) is found as the step right from (0,0).
        for (int y = 0; y < grid.Height(); ++y)
            for (int x = 0; x < grid.Width(); ++x)
                for (glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1), glm::ivec2(1, -1)}) {
                    const glm::ivec2 to = glm::ivec2(x, y) + step;
                    // No step goes left, so x needs just the upper bound. The last diagonal lowers
                    // y, so from row 0 it would reach -1 and needs the lower bound as well.
                    if (to.x >= grid.Width() || to.y < 0 || to.y >= grid.Height()) continue;
                    const DrawPointStageLineData line({x, y}, to);
                    if (std::find(model.begin(), model.end(), line) == model.end()) return line;
                }
        // Reached when the model already joins each pair of neighbouring dots, so a caller must
        // test the result before using it.
        return std::nullopt;
    }
    // The drawn lines still on screen: every active line copy under the grid's gesture.
    int LinesOnScreen() {
        // Counts line objects and not grid lines, so the same model line drawn once each way gives
        // 2 here while the question's list of drawn lines holds it once.
        int count = 0;
        for (auto* line : root->GetComponentsInChildren<DrawPoint::DrawPointLine>(false)) count += line->GetNode()->ActiveInHierarchy() ? 1 : 0;
        return count;
    }
    void Decide(ButtonEvent* button, int clicks = 1) {
        // The host keeps the answers of earlier questions in the same test, so waiting for a list
        // that is not empty would return at once from the second question on. Waiting for growth
        // finds the new answer. The clicks come with no frame between them, as a quick double tap
        // would.
        const size_t before = host.answers.size();
        for (int i = 0; i < clicks; ++i) button->Click();
        engine.RunUntil([&] { return host.answers.size() > before; }, 200'000);
        // These frames run after the answer has arrived, so that a second answer from a repeated
        // click has time to show up in the count and the fades that follow a right answer have
        // time to finish before a test reads them.
        engine.Step(30);
    }
    template <class Result>
    std::shared_ptr<const Result> Last() {
        // Null both when nothing has been answered and when the last record is of another type, so
        // callers assert it before reading. The empty case is tested first because back() on an
        // empty list is undefined.
        return host.answers.empty() ? nullptr : std::dynamic_pointer_cast<const Result>(host.answers.back().second);
    }

    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    // Not cleared when a new template is opened: after the third decided question in a test it
    // holds three answers, and the tests count on that.
    Host host;
    std::unique_ptr<WorkRowTables> tables;
    Platform::Node* root = nullptr;
};

TEST_F(DotScreen, TheCopyQuestionShowsItsModelOnTheGridsDotsAndForcesAllOrAllButTheFirstLine) {
    auto* controller = Open<DrawPointController>("DrawPointController1");
    ASSERT_NE(controller, nullptr);
    const auto forced = Ask(controller, "draw_point_copy_1", 1);
    ASSERT_TRUE(controller->SetupData().has_value());
    const DrawPointStageData& stage = controller->SetupData()->Grid();
    // One dot object per grid point, so a stage's points can be turned into dots and back without
    // gaps.
    EXPECT_EQ(static_cast<int>(controller->Dots().size()), stage.DotCount());
    // The model drawn on the drawing grid's own dot positions, so grid points mean the same on both.
    Lines shown = DrawPointWorks::ShownFigure(root);
    EXPECT_EQ(shown, stage.LineDatas());
    EXPECT_EQ(host.titleText, WorkRows::Shipped(WorkRows::Set::Levels).Find("draw_point_copy_1")->Title().text);
    EXPECT_EQ(host.titleVoices, std::vector<std::string>{"work_header_2/010_work_header_2.ogg"});

    const auto correct = std::dynamic_pointer_cast<const DrawPointResultData>(forced.Get(R::CORRECT));
    const auto incorrect = std::dynamic_pointer_cast<const DrawPointResultData>(forced.Get(R::INCORRECT));
    ASSERT_NE(correct, nullptr);
    ASSERT_NE(incorrect, nullptr);
    EXPECT_EQ(forced.ForcePartiallyCorrectData(), nullptr);
    EXPECT_EQ(correct->DrawLineDatas(), stage.LineDatas());
    // The forced wrong record is the model without its first line: lines a, b, c become b, c. The
    // tests that draw a wrong answer by hand leave out the same line.
    EXPECT_EQ(incorrect->DrawLineDatas(), Lines(stage.LineDatas().begin() + 1, stage.LineDatas().end()));
    EXPECT_TRUE(host.answers.empty()) << "drawing alone never answers";
}

TEST_F(DotScreen, AStageTurnsOnlyWhenItSaysSoAndTheModelAndTheGridTurnAlike) {
    std::set<float> turnedAngles;
    int unturned = 0;
    // Every stage of the level once: the picker asks each before any twice.
    for (int task = 1; task <= 10; ++task) {
        auto* controller = Open<DrawPointController>("DrawPointController1");
        ASSERT_NE(controller, nullptr);
        Ask(controller, "draw_point_copy_1", task);
        const DrawPointSetupData& question = *controller->SetupData();
        const float angle = question.m_angle;
        // Exact comparison of floats is fine here, as multiples of 90 are held exactly. A stage
        // that does not allow turning must give 0 and nothing else.
        if (question.Grid().IsRandomRotate()) {
            EXPECT_TRUE(angle == 0.0f || angle == 90.0f || angle == 180.0f || angle == 270.0f) << angle;
            turnedAngles.insert(angle);
        } else {
            EXPECT_EQ(angle, 0.0f);
            ++unturned;
        }
        // Both nodes are read, because a grid turned without its model would still accept the
        // right grid points while the child saw a different picture.
        EXPECT_FLOAT_EQ(root->Find("Grid/Dots")->LocalEulerAngles().z, angle);
        EXPECT_FLOAT_EQ(root->Find("Sample/Model")->LocalEulerAngles().z, angle);
    }
    // Makes sure the loop met both kinds of stage; with just one kind, half of the branch above
    // would never have been tested.
    EXPECT_GT(unturned, 0);
    EXPECT_FALSE(turnedAngles.empty()) << "the level has stages that turn";
}

TEST_F(DotScreen, ALineStaysOnlyOnAModelLineAndAWrongOneIsNeverRecorded) {
    auto* controller = Open<DrawPointController>("DrawPointController1");
    ASSERT_NE(controller, nullptr);
    Ask(controller, "draw_point_copy_1", 1);
    const DrawPointStageData& stage = controller->SetupData()->Grid();
    const auto wrong = OffModel(stage, stage.LineDatas());
    ASSERT_TRUE(wrong.has_value());
    Stroke({wrong->Point1(), wrong->Point2()});
    EXPECT_EQ(LinesOnScreen(), 0) << "a refused line goes when the finger lifts";
    // Two views of the drawing are checked: the line objects the question holds and the grid lines
    // it would record. A refused stroke must leave neither.
    EXPECT_TRUE(controller->Question().Lines().empty());
    EXPECT_TRUE(controller->Question().DrawnLines().empty());

    const DrawPointStageLineData first = stage.LineDatas().front();
    // Drawn from the second point to the first on purpose, so that the line is accepted against
    // the direction in which the stage lists it.
    Stroke({first.Point2(), first.Point1()});
    EXPECT_EQ(LinesOnScreen(), 1) << "a model line stays, whichever way it is drawn";
    // Drawn again the same way: one line object; the other way: a second one on the same place.
    Stroke({first.Point2(), first.Point1()});
    EXPECT_EQ(LinesOnScreen(), 1);
    Stroke({first.Point1(), first.Point2()});
    EXPECT_EQ(LinesOnScreen(), 2);
    // Two objects now lie on the same place, yet the record has the line once and in the stage's
    // own form, so drawing over a line cannot change the verdict.
    EXPECT_EQ(controller->Question().DrawnLines(), Lines{first});
}

TEST_F(DotScreen, EveryModelLineDrawnInAnyOrderAndDirectionIsRightAndAnythingLessIsWrong) {
    struct Case {
        const char* what;
        bool reversed;
        bool allButOne;
        bool nothing;
        R expected;
    };
    // At most one flag is set per case. Reversed turns round both the order of the lines and the
    // direction of each; the last case draws nothing at all and still has to be answered, as
    // wrong.
    const Case cases[] = {
        {"in the model's order", false, false, false, R::CORRECT},
        {"backwards, last line first", true, false, false, R::CORRECT},
        {"all but one line", false, true, false, R::INCORRECT},
        {"nothing drawn", false, false, true, R::INCORRECT},
    };
    int task = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* controller = Open<DrawPointController>("DrawPointController1");
        ASSERT_NE(controller, nullptr);
        Ask(controller, "draw_point_copy_1", ++task);
        // A copy and not a reference, since parts of it are cut and reversed below while the
        // controller keeps its own list for judging.
        const Lines model = controller->SetupData()->Grid().LineDatas();
        Lines draw = c.nothing ? Lines{} : c.allButOne ? Lines(model.begin() + 1, model.end()) : model;
        if (c.reversed) std::reverse(draw.begin(), draw.end());
        Draw(draw, c.reversed);
        Decide(controller->DecideButton(), 2);
        // The question number doubles as the expected count: after the second case there must be 2
        // answers, and a double tap that answered twice would make it 3.
        ASSERT_EQ(host.answers.size(), static_cast<size_t>(task)) << "two quick decides answer once";
        EXPECT_TRUE(host.blockedWhileAnswered);
        EXPECT_EQ(host.answers.back().first, c.expected);
        const auto result = Last<DrawPointResultData>();
        ASSERT_NE(result, nullptr);
        // The drawn lines in the model's order, however they were drawn.
        Lines expected = c.nothing ? Lines{} : c.allButOne ? Lines(model.begin() + 1, model.end()) : model;
        EXPECT_EQ(result->DrawLineDatas(), expected);
    }
}

TEST_F(DotScreen, AReviewAsksTheSameQuestionAndAnotherFamilysReviewFails) {
    auto* controller = Open<DrawPointController>("DrawPointController1");
    ASSERT_NE(controller, nullptr);
    const auto forced = Ask(controller, "draw_point_copy_1", 1);
    // Copied by value, because the next Open destroys the controller that owns the original and
    // the comparisons below come after it.
    const DrawPointSetupData asked = *controller->SetupData();
    auto* again = Open<DrawPointController>("DrawPointController1");
    // The record handed back is the wrong one, which lacks the first line. The question built from
    // it must still have its full model, so the model is taken from the stored question and not
    // from the stored drawing.
    Ask(again, "draw_point_copy_1", 1, forced.Get(R::INCORRECT));
    EXPECT_EQ(again->SetupData()->m_stageLineDatas, asked.m_stageLineDatas);
    EXPECT_EQ(again->SetupData()->m_color, asked.m_color);
    EXPECT_EQ(again->SetupData()->m_angle, asked.m_angle);
    EXPECT_TRUE(again->Question().Lines().empty()) << "a review starts on an empty grid";

    // The copy and mirror tests share their record; the overlap test's is another.
    const auto overlap = std::make_shared<const DrawPointResultData>(
        forced.Get(R::CORRECT)->Status(), R::CORRECT, DrawPointSetupData{{asked.Grid(), asked.Grid()}, asked.m_stageLineDatas, asked.m_color, 0.0f},
        Lines{});
    auto* other = Open<DrawPointController>("DrawPointController1");
    auto setup = other->SetupAsync(ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus("draw_point_copy_1", WorkType::CHIE, 1, false),
                                                                         &host, overlap));
    engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000);
    // Setup keeps the exception until its result is asked for, so the wait above ends normally and
    // the cast failure comes out here. This is why the question is set up directly and not through
    // the helper, which asks for the result itself.
    EXPECT_THROW(setup.GetResult(), Platform::InvalidCastException);
}

TEST_F(DotScreen, TheMirrorGridStandsOnTheRightTurnedAndTheModelsOwnLinesAreRight) {
    for (const bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        auto* controller = Open<DrawPointController>("DrawPointFlipController1");
        ASSERT_NE(controller, nullptr);
        Ask(controller, "draw_point_mirror_1", isLeftHanded ? 2 : 1, nullptr, isLeftHanded);
        const DrawPointStageData& stage = controller->SetupData()->Grid();
        Platform::Node* sample = root->Find("Sample");
        Platform::Node* draw = root->Find("Draw");
        // Taken as a distance without sign, so the next two checks fix which side each half stands
        // on: at a distance of 130, the sample would be at -130 and the grid at 130 for the right
        // hand, and the other way round for the left.
        const float d = std::abs(sample->LocalPosition().x);
        EXPECT_GT(d, 0.0f);
        EXPECT_FLOAT_EQ(draw->LocalPosition().x, isLeftHanded ? -d : d);
        EXPECT_FLOAT_EQ(sample->LocalPosition().x, isLeftHanded ? d : -d);
        // The right-hand side is the mirrored one.
        EXPECT_FLOAT_EQ(root->Find("Sample/Rotate")->LocalEulerAngles().y, isLeftHanded ? 180.0f : 0.0f);
        EXPECT_FLOAT_EQ(root->Find("Draw/Rotate")->LocalEulerAngles().y, isLeftHanded ? 0.0f : 180.0f);
        const Lines model = stage.LineDatas();
        // The model's shape copied as it looks (not reflected) is refused unless it is symmetric.
        Lines looksSame;
        // Flips x within the grid and keeps y. On a grid 3 wide, x 0 becomes 2 and 1 stays 1, so
        // the line (0,0) to (1,1) turns into (2,0) to (1,1). On the turned grid that is the line a
        // child would draw by copying the model without mirroring it.
        for (const auto& line : model)
            looksSame.emplace_back(glm::ivec2(stage.Width() - 1 - line.Point1().x, line.Point1().y), glm::ivec2(stage.Width() - 1 - line.Point2().x, line.Point2().y));
        // Looks for a flipped line that the model does not also contain, since a symmetric part
        // would be accepted rightly. The assertion after it must come before the iterator is read.
        const auto stray = std::find_if(looksSame.begin(), looksSame.end(), [&](const auto& l) { return std::find(model.begin(), model.end(), l) == model.end(); });
        ASSERT_NE(stray, looksSame.end()) << "the shipped mirror stages are never their own mirror image";
        Stroke({stray->Point1(), stray->Point2()});
        EXPECT_EQ(LinesOnScreen(), 0);
        Draw(model);
        Decide(controller->DecideButton());
        EXPECT_EQ(host.answers.back().first, R::CORRECT);
        const auto result = Last<DrawPointResultData>();
        ASSERT_NE(result, nullptr);
        // Equal to the model in spite of the refused stroke before it, so a wrong try leaves no
        // mark on the record. The record is in the model's own points, not in mirrored ones.
        EXPECT_EQ(result->DrawLineDatas(), model);
        EXPECT_EQ(result->Status().IsLeftHanded(), isLeftHanded);
    }
}

TEST_F(DotScreen, TheOverlapQuestionAsksTheUnionOfTwoShapesEachLineOnce) {
    auto* controller = Open<DrawPointController>("DrawPointOverlapController1");
    ASSERT_NE(controller, nullptr);
    const auto forced = Ask(controller, "draw_point_overlap_test_1", 1);
    const DrawPointSetupData& question = *controller->SetupData();
    // Stops the test before the two stages are indexed below. The copy and mirror questions are
    // read through their one grid, while this one holds a stage per shape.
    ASSERT_EQ(question.m_stageDatas.size(), 2u);
    const Lines& first = question.m_stageDatas[0].LineDatas();
    const Lines& second = question.m_stageDatas[1].LineDatas();
    const Lines& both = question.m_stageLineDatas;
    // A line that both shapes have must stand in the asked list once, or a child would have to
    // draw it twice to match the list.
    for (const auto& line : both) EXPECT_EQ(std::count(both.begin(), both.end(), line), 1);
    for (const Lines* shape : {&first, &second})
        for (const auto& line : *shape) EXPECT_NE(std::find(both.begin(), both.end(), line), both.end());
    EXPECT_EQ(std::dynamic_pointer_cast<const DrawPointResultData>(forced.Get(R::INCORRECT))->DrawLineDatas(), Lines(both.begin() + 1, both.end()));
    // Each model shows its own stage on the grid's positions.
    Lines shown = DrawPointWorks::ShownFigure(root);
    Lines expectedShown = first;
    // The models are shown separately, so a shared line appears in each and is expected twice
    // here. Shapes of 4 and 3 lines sharing 1 show 7 lines, while the question asks for 6.
    expectedShown.insert(expectedShown.end(), second.begin(), second.end());
    EXPECT_EQ(shown, expectedShown);

    Draw(first);
    Decide(controller->DecideButton());
    EXPECT_EQ(host.answers.back().first, R::INCORRECT) << "one shape alone is not the overlap";
    const auto result = Last<DrawPointResultData>();
    ASSERT_NE(result, nullptr);
    // The record follows the order of the union and not of the strokes, so the expected list is
    // picked out of the union instead of using the first shape as it stands.
    Lines drawnInUnionOrder;
    for (const auto& line : both)
        if (std::find(first.begin(), first.end(), line) != first.end()) drawnInUnionOrder.push_back(line);
    EXPECT_EQ(result->DrawLineDatas(), drawnInUnionOrder);

    // From here on the earlier question and the references taken from it are gone with its
    // template, so the second half reads its lines from the new controller.
    auto* again = Open<DrawPointController>("DrawPointOverlapController1");
    Ask(again, "draw_point_overlap_test_1", 2);
    Draw(again->SetupData()->m_stageLineDatas);
    Decide(again->DecideButton());
    EXPECT_EQ(host.answers.back().first, R::CORRECT);
}

TEST_F(DotScreen, TheOverlapGridTakesItsSpacingBySizeAndNoOtherSize) {
    auto* controller = Open<DrawPointController>("DrawPointOverlapController1");
    ASSERT_NE(controller, nullptr);
    struct Case {
        int width, height;
        float spacing;
    };
    // The expected spacings are read from the shipped template itself, so changing the layout
    // there needs no change here; what is tested is that a size picks its own field.
    const auto fields = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller/DrawPointOverlapController1.template.json")
                            .at("components")
                            .at(0);
    for (const Case& c : {Case{2, 2, 0}, Case{2, 3, 0}, Case{3, 3, 0}, Case{3, 4, 0}, Case{4, 4, 0}}) {
        // Width comes first in the field name, so a grid 3 wide and 4 high reads m_scale_3_4.
        const std::string field = "m_scale_" + std::to_string(c.width) + "_" + std::to_string(c.height);
        EXPECT_FLOAT_EQ(controller->LayoutSpacing(c.width, c.height), fields.at(field).get<float>()) << field;
    }
    // Width and height may not be swapped: 3 by 4 has a spacing but 4 by 3 throws, as 2 by 3 does
    // against 3 by 2. A size without an entry fails instead of taking a neighbour's spacing.
    for (const auto& [w, h] : {std::pair{4, 3}, std::pair{5, 5}, std::pair{3, 2}})
        EXPECT_THROW(controller->LayoutSpacing(w, h), Platform::ArgumentOutOfRangeException) << w << "x" << h;
}

// What a right answer fades is its row's: the copy and mirror rows fade the grid's dots and the model, the
// overlap row leaves both; a wrong answer fades nothing on any level.
TEST_F(DotScreen, ARightAnswerFadesTheDotsAndTheModelsWhereTheRowSaysSo) {
    // Gives -1 when the fade or its sprite is not found. That equals neither of the two values
    // compared later, so a dot that has lost one of them fails the test instead of passing as
    // faded or unfaded.
    const auto alpha = [](const Platform::Component* under) {
        const auto* fade = under->GetNode()->GetComponentInChildren<TweenFadeOutOneShot>(true);
        const auto* sprite = fade ? fade->GetNode()->GetComponent<Platform::SpriteRenderer>() : nullptr;
        return sprite ? sprite->color().a : -1.0f;
    };
    std::set<bool> seen;
    int task = 0;
    for (const Family& family : Families())
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(family.level) + (right ? " right" : " wrong"));
            // The row's flag counts for a right answer alone, so a wrong answer expects full alpha
            // even on a level that fades.
            const bool fades = right && WorkRows::Shipped(WorkRows::Set::Levels).Find(family.level)->Bool("fade_on_right");
            // Collected from right answers, because a wrong one gives false on any level and would
            // put false into the set without the rows having said so.
            if (right) seen.insert(fades);
            auto* controller = Open<DrawPointController>(family.controller);
            ASSERT_NE(controller, nullptr);
            Ask(controller, family.level, ++task);
            const Lines& lines = controller->SetupData()->m_stageLineDatas;
            Draw(right ? lines : Lines(lines.begin() + 1, lines.end()));
            Decide(controller->DecideButton());
            ASSERT_EQ(host.answers.back().first, right ? R::CORRECT : R::INCORRECT);
            // Reads the end state, so it relies on the frames that the decide helper runs after
            // the answer; during the fade the alpha would lie between 0 and 1.
            for (const auto* dot : controller->Dots()) ASSERT_FLOAT_EQ(alpha(dot), fades ? 0.0f : 1.0f);
            for (auto* area : root->GetComponentsInChildren<DrawPoint::SampleArea>(true)) {
                for (auto* fade : area->GetNode()->GetComponentsInChildren<TweenFadeOutOneShot>(false)) {
                    if (const auto* sprite = fade->GetNode()->GetComponent<Platform::SpriteRenderer>()) {
                        EXPECT_FLOAT_EQ(sprite->color().a, fades ? 0.0f : 1.0f);
                    }
                }
            }
        }
    EXPECT_EQ(seen, (std::set<bool>{false, true})) << "the levels' rows differ in it";
}

// A result of each level on a 3 x 3 stage (the shipped 501) with one line drawn, in its cell template.
struct CellCase {
    // Holds the name of a result cell template here, not a level id as in the family list above.
    const char* family;
    bool isLeftHanded;
    bool mirrored;
};

TEST(DrawPointResultCells, ShowModelAndDrawingSideBySideSwappedForALeftHandedChildAndMirroredAsAsked) {
    ComprehensionTestSupport::CellScreen screen;
    const DrawPointStageData stage = DrawPoint::DrawPointTask::CheckedStage(501, "");
    // A single line of the stage, so that the two halves of a cell hold different numbers of lines
    // and a swap of model and drawing shows in the counts.
    const Lines drawn{stage.LineDatas().front()};
    const Platform::Color color{0.9f, 0.2f, 0.2f, 1};
    for (const CellCase& c : {CellCase{"DrawPointResultCell1", false, false}, CellCase{"DrawPointResultCell1", true, false},
                              CellCase{"DrawPointFlipResultCell1", false, true}, CellCase{"DrawPointFlipResultCell1", true, true},
                              CellCase{"DrawPointOverlapResultCell1", false, false}, CellCase{"DrawPointOverlapResultCell1", true, false}}) {
        SCOPED_TRACE(std::string(c.family) + (c.isLeftHanded ? " left-handed" : " right-handed"));
        const ComprehensionTestWorkPatternStatus status("x", WorkType::CHIE, 1, c.isLeftHanded);
        ComprehensionTestResultPtr result;
        Lines model = stage.LineDatas();
        // Compared as a std::string, since == on two character pointers would compare addresses.
        // The branch picks the record each cell needs: a turned single stage for copy, an unturned
        // one for mirror and two stages with their union for overlap.
        if (std::string(c.family) == "DrawPointResultCell1")
            result = std::make_shared<const DrawPointResultData>(status, R::INCORRECT, DrawPointSetupData{{stage}, stage.LineDatas(), color, 90.0f}, drawn);
        else if (c.mirrored)
            result = std::make_shared<const DrawPointResultData>(status, R::INCORRECT, DrawPointSetupData{{stage}, stage.LineDatas(), color, 0.0f}, drawn);
        else {
            const DrawPointStageData other = DrawPoint::DrawPointTask::CheckedStage(502, "");
            model = DrawPoint::DrawPointAnswer::Union(stage.LineDatas(), other.LineDatas()).LineDatas();
            result = std::make_shared<const DrawPointResultData>(status, R::INCORRECT, DrawPointSetupData{{stage, other}, model, color, 0.0f}, drawn);
        }
        Platform::Node* node = screen.Cell(c.family, result);
        ASSERT_NE(node, nullptr);
        const DrawPointResultPair* pair = nullptr;
        if (auto* cell = node->GetComponent<DrawPointResultCell>()) pair = &cell->Pair();
        ASSERT_NE(pair, nullptr);
        ASSERT_EQ(pair->areas.size(), 2u);
        // The areas are listed from left to right, and the checks after this one use that order to
        // tell which side is which.
        EXPECT_LT(pair->areas[0]->GetNode()->LocalPosition().x, pair->areas[1]->GetNode()->LocalPosition().x);
        // For a right-handed child the model is area 0 on the left and the drawing area 1; for a
        // left-handed one they change places, which keeps the drawing on the side of the hand.
        EXPECT_EQ(pair->model, pair->areas[c.isLeftHanded ? 1 : 0]);
        EXPECT_EQ(pair->answer, pair->areas[c.isLeftHanded ? 0 : 1]);
        EXPECT_EQ(pair->model->Lines().size(), model.size()) << "the overlap cell's model is the overlapped shape";
        EXPECT_EQ(pair->answer->Lines().size(), drawn.size());
        for (const DrawPointResultArea* area : pair->areas) EXPECT_EQ(static_cast<int>(area->Dots().size()), stage.DotCount());
        // The turn belongs to the side and not to the role: the right-hand area is the mirrored
        // one, whether it holds the drawing or, for a left-handed child, the model.
        EXPECT_FLOAT_EQ(pair->areas[1]->GetNode()->LocalEulerAngles().y, c.mirrored ? 180.0f : 0.0f);
        EXPECT_FLOAT_EQ(pair->areas[0]->GetNode()->LocalEulerAngles().y, 0.0f);
        if (c.mirrored) {
            EXPECT_FLOAT_EQ(pair->areas[1]->GetNode()->LocalPosition().x - pair->areas[0]->GetNode()->LocalPosition().x, 260.0f);
        }
        // A line joins the two dots of its grid points.
        const auto* line = pair->model->Lines().front()->LineRenderer();
        const auto& dots = pair->model->Dots();
        // Dots are stored row by row, so a point's place is x plus the width times y: on the 3
        // wide stage, point (2,1) is dot 5.
        const auto at = [&](glm::ivec2 p) { return glm::vec2(dots[static_cast<size_t>(p.x + stage.Width() * p.y)]->GetNode()->LocalPosition()); };
        // Both ends are read by index next, so the line must have exactly two points first.
        ASSERT_EQ(line->points().size(), 2u);
        EXPECT_EQ(line->points()[0], at(model.front().Point1()));
        EXPECT_EQ(line->points()[1], at(model.front().Point2()));
    }
    // The mirror cell's spacing table reaches as wide as its level's row lets a grid be, and a wider grid fails;
    // a result of another test fails the cast.
    const ComprehensionTestWorkPatternStatus status("x", WorkType::CHIE, 1, false);
    Platform::Node* mirror = screen.Cell("DrawPointFlipResultCell1", std::make_shared<const DrawPointResultData>(status, R::CORRECT, DrawPointSetupData{{stage}, stage.LineDatas(), color, 0.0f}, Lines{}));
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->GetComponent<DrawPointResultCell>()->MaxWidth(), MaxWidthOf("draw_point_mirror_1"));
    const DrawPointStageData wide = DrawPoint::DrawPointTask::CheckedStage(507, "");
    // Guards the meaning of the next check: should the row's limit ever rise to the width of this
    // stage, the test stops here instead of expecting a refusal that no longer applies.
    ASSERT_GT(wide.Width(), MaxWidthOf("draw_point_mirror_1"));
    EXPECT_THROW(screen.Cell("DrawPointFlipResultCell1", std::make_shared<const DrawPointResultData>(status, R::CORRECT, DrawPointSetupData{{wide}, wide.LineDatas(), color, 0.0f}, Lines{})),
                 Platform::ArgumentOutOfRangeException);
    EXPECT_NE(screen.Cell("DrawPointResultCell1", std::make_shared<const DrawPointResultData>(status, R::CORRECT, DrawPointSetupData{{wide}, wide.LineDatas(), color, 0.0f}, Lines{})),
              nullptr) << "the copy cell takes any width";
    // A valid result by its interface but not a dot record, so it gets as far as the cell and has
    // to be refused there by the cast.
    struct OtherResult final : IComprehensionTestWorkPatternResultData {
        ComprehensionTestWorkPatternStatus status{"x", WorkType::CHIE, 1, false};
        const ComprehensionTestWorkPatternStatus& Status() const override { return status; }
        ComprehensionTestAnswerResultType AnswerResultType() const override { return R::CORRECT; }
    };
    EXPECT_THROW(screen.Cell("DrawPointResultCell1", std::make_shared<const OtherResult>()), Platform::InvalidCastException);
}

}  // namespace
}  // namespace MyProject
