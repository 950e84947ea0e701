/*
 * Checks the one-colour painting levels: copying a shape, drawing its mirror image and uniting two
 * overlapping shapes. The first tests feed the load check with grids and table rows made in the
 * code, then the shipped levels go through the same check with the rules read from their
 * templates. After that a fixture puts a question template on an engine, paints squares with
 * simulated strokes and reads the answers from a recording host. The mirror and overlap fixtures
 * reuse it with another level and template, since the same controller type serves the three. The
 * result cells are built from hand-made results.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/Controller/DrawSquareSingleController1.h"
#include "ComprehensionTest/Common/DrawSquare/DrawSquareResultCell.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/ResultData/DrawSquareSingleResultData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using PaintStageCheck::Rule;
using PaintStageCheck::ScaleBy;

// The copy level, used where a test names no other. The table after it holds the rows of the
// mirror and overlap levels too, while the pattern table belongs to the copy level.
constexpr const char* kLevel = "draw_square_single_1";
constexpr const char* kLevels = "Master/comprehension_test_draw_square_single_level";
constexpr const char* kPatterns = "Master/comprehension_test_draw_square_single_1_pattern";

// The refusal's message, or "" when the check passed.
template <class Check>
std::string Refusal(Check check) {
    // The text is copied into the returned string before the exception goes away. Other exception
    // types pass through and fail the test, so a crash in the check is not taken for a refusal.
    try {
        check();
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return "";
}

// The caller's prefix, "T: " here, must stand unchanged before the fault. Rows are counted from 1
// in the messages and sizes are given as width x height.
TEST(PaintStageCheck, AGridNoQuestionCanBeDrawnOnIsRefusedNamingWhereAndFault) {
    struct Case {
        const char* what;
        std::string stage;
        Rule rule;
        std::string message;
    };
    // By height the scales start at 3 rows, so 3 scales serve heights 3, 4 and 5 as entries 0, 1
    // and 2. A sixth row would need entry 3, which is not there.
    const Rule height{3, ScaleBy::HEIGHT};
    // Messages are compared whole, so a case also pins which fault is named. The first row sets
    // the width the others must have, and a blank line is no row: "010\r\n111\n\n000\n" counts as
    // three.
    const Case cases[] = {
        {"three rows, a blank line and CRLF", "010\r\n111\n\n000\n", height, ""},
        {"five rows, the last scale", "01\n11\n10\n10\n11", height, ""},
        {"every value up to 3", "0123\n3210\n1111", height, ""},
        {"a ragged line", "010\n11\n000", height, "T: row 2 is 2 wide, not 3"},
        {"two rows", "010\n111", height, "T: 2 rows, under 3"},
        {"no rows", "", height, "T: 0 rows, under 3"},
        {"a 4", "010\n141\n000", height, "T: cell '4' in row 2 is not 0 to 3"},
        {"not a digit", "010\n1x1\n000", height, "T: cell 'x' in row 2 is not 0 to 3"},
        {"taller than the scales", "0\n1\n1\n1\n1\n1", height, "T: a 1 x 6 grid has no scale (3 scales)"},
        {"no scales at all", "010\n111\n000", {0, ScaleBy::HEIGHT}, "T: a 3 x 3 grid has no scale (0 scales)"},
        // By the longer side from 2: a 3 x 4 grid takes entry 2.
        {"longer side within", "000\n010\n010\n000", {3, ScaleBy::LONGER_SIDE}, ""},
        {"longer side past", "00000\n01000\n01000", {3, ScaleBy::LONGER_SIDE}, "T: a 5 x 3 grid has no scale (3 scales)"},
        // By width from 2, but a grid that turns makes its height the width: both sides need a scale.
        {"width and height within", "0000\n0100\n0100", {3, ScaleBy::WIDTH}, ""},
        {"height past though width within", "000\n010\n010\n000\n000", {3, ScaleBy::WIDTH}, "T: a 3 x 5 grid has no scale (3 scales)"},
        // Unscaled grids still need their rows and cells.
        {"unscaled, any size", "0000000\n0100000\n0100000", {0, ScaleBy::NONE}, ""},
        {"unscaled, two rows", "010\n111", {0, ScaleBy::NONE}, "T: 2 rows, under 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Refusal([&] { PaintStageCheck::Check(c.stage, c.rule, "T: "); }), c.message);
    }
    // Both grids are sound alone; what is refused is the pair, 3 wide against 4 wide. A single
    // grid has nothing to differ from and passes.
    const std::vector<WisdomFallShape1::ShapeData> pair{WisdomFallShape1::ShapeData("010\n111\n000"), WisdomFallShape1::ShapeData("0100\n1110\n0000")};
    EXPECT_EQ(Refusal([&] { PaintStageCheck::CheckSameSize(pair, "T: "); }), "T: grids of 3 x 3 and 4 x 3");
    EXPECT_EQ(Refusal([&] { PaintStageCheck::CheckSameSize(std::span(pair).first(1), "T: "); }), "");
}

TEST(PaintStageCheck, AnOverlapPairIsRefusedWhenItsShapesDifferInSizeOrEitherBreaksTheGrid) {
    using Level = ComprehensionTestLevelMaster;
    using Pair = WorkOverlapGrid1PatternMaster;
    // Pair 1 is sound, pair 2 joins a 3 x 3 with a 4 x 3 grid, and pair 3 has its bad cell in the
    // second shape, so a check that stopped after the first shape would let it through.
    const std::vector<Pair> pairs{Pair(1, "110\n010\n000", "000\n011\n010"), Pair(2, "110\n010\n000", "1100\n0100\n0000"),
                                  Pair(3, "110\n010\n000", "000\n014\n010")};
    struct Case {
        const char* what;
        const char* id;
        std::string message;
    };
    const Case cases[] = {
        {"one size", "1", ""},
        {"two sizes", "2", "P: pattern 2: grids of 3 x 3 and 4 x 3"},
        {"a 4 in the second", "3", "P: pattern 3: cell '4' in row 2 is not 0 to 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level names its pattern as text while the pattern rows carry numbers, so the check
        // also has to bring the two together.
        const std::vector<Level> levels{Level("x", {c.id})};
        EXPECT_EQ(Refusal([&] {
                      // "L" and "P" are the table names the messages must show. The function at
                      // the end turns a pattern row into its grids, two for a pair, so one check
                      // can serve tables with different row types.
                      PaintStageCheck::CheckLevel(std::span<const Level>(levels), "L", std::span<const Pair>(pairs), "P", "x", Rule{3, ScaleBy::WIDTH},
                                                  [](const Pair& p) { return std::vector<std::string>{p.Left(), p.Right()}; });
                  }),
                  c.message);
    }
}

TEST(PaintStageCheck, ALevelRowIsCheckedWithEveryPatternItNames) {
    using Level = ComprehensionTestLevelMaster;
    using Pattern = WorkDrawSquare1PatternMaster;
    // Pattern 2 has two rows and cannot pass. The sound case names it from the level "other" and
    // must still pass, because patterns are checked for the level asked about and not for the
    // whole table.
    const std::vector<Pattern> patterns{Pattern(1, "010\n111\n000"), Pattern(2, "01\n11")};
    struct Case {
        const char* what;
        std::vector<Level> levels;
        std::string message;
    };
    // A fault in the level row is reported under the level table "L", a fault in a grid under the
    // pattern table "P". In the last two cases pattern 1 is sound and the second id is at fault,
    // so the check has to go on past the first.
    const Case cases[] = {
        {"a sound row", {Level("other", {"2"}), Level("x", {"1"})}, ""},
        {"no row", {Level("other", {"1"})}, "L: level x: no row"},
        {"no pattern ids", {Level("x", {})}, "L: level x: no pattern ids"},
        {"a missing pattern", {Level("x", {"1", "7"})}, "L: level x: pattern 7 is not in P"},
        {"a pattern too short", {Level("x", {"1", "2"})}, "P: pattern 2: 2 rows, under 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Refusal([&] {
                      PaintStageCheck::CheckLevel(std::span<const Level>(c.levels), "L", std::span<const Pattern>(patterns), "P", "x", Rule{3, ScaleBy::HEIGHT},
                                                  [](const Pattern& p) { return std::vector<std::string>{p.Stage()}; });
                  }),
                  c.message);
    }
}

// An absent component gives an empty list, on which the callers' at() throws, so a wrong component
// name cannot pass for a scale.
std::vector<float> TemplateScales(const char* path, const char* component) {
    const nlohmann::json root = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / path);
    for (const auto& c : root.at("components"))
        if (c.at("type") == component) return c.at("m_scales").get<std::vector<float>>();
    return {};
}

// Every shipped level of the painting frame: each level row run through the load check with the scales of its
// controller and of its result cell, enough shapes for a level without a repeat, something to paint in every
// pattern, the title spoken by its pinned voice, and the levels' one folder spoken with its thumbnail.
struct ShippedLevel {
    // Controller and cell are template names. The templates differ between the levels, but the
    // components looked up in them have the same types for the three.
    const char* level;
    const char* controller;
    const char* cell;
    const char* patterns;
    // Decides which row type the pattern table is read as, so it has to fit the table named above
    // it.
    DrawSquareSinglePatternKind kind;
    const char* voice;
};
const ShippedLevel kShipped[] = {
    {kLevel, "DrawSquareSingleController1", "DrawSquareSingleResultCell1", kPatterns, DrawSquareSinglePatternKind::COPY, "work_header_2/031_work_header_2.ogg"},
    {"draw_square_flip_1", "DrawSquareFlipController1", "DrawSquareFlipResultCell1", "Master/comprehension_test_draw_square_flip_1_pattern",
     DrawSquareSinglePatternKind::MIRROR, "work_header_2/348_work_header_2.ogg"},
    {"draw_square_overlap_1", "DrawSquareOverlapController1", "DrawSquareOverlapResultCell1", "Master/comprehension_test_draw_square_overlap_1_pattern",
     DrawSquareSinglePatternKind::OVERLAP, "work_header_2/353_work_header_2.ogg"},
};

// Gives the whole component, for fields beyond the scales. When the type is not found the result
// is an empty object, which the shipped test asserts against.
nlohmann::json TemplateComponent(const std::string& path, const char* component) {
    const nlohmann::json root = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / path);
    for (const auto& c : root.at("components"))
        if (c.at("type") == component) return c;
    return nlohmann::json::object();
}

// Rebuilds the rule of the load check from template fields. Without scales the count is 0, and
// without a scale choice, or with a name not listed here, the choice is by height. Three scales
// with "WIDTH" become the rule for widths 2 to 4.
Rule RuleOf(const nlohmann::json& component) {
    const auto scales = component.value("m_scales", std::vector<float>{});
    const std::string by = component.value("m_scaleBy", std::string("HEIGHT"));
    const ScaleBy scaleBy = by == "NONE" ? ScaleBy::NONE : by == "WIDTH" ? ScaleBy::WIDTH : by == "LONGER_SIDE" ? ScaleBy::LONGER_SIDE : ScaleBy::HEIGHT;
    return {static_cast<int>(scales.size()), scaleBy};
}

// Gives the grids of one pattern as text: one for a copy or a mirror, two for an overlap. The id
// has to be in the table, as the found row is used directly.
std::vector<std::string> StagesOf(DrawSquareSinglePatternKind kind, const std::string& table, int id) {
    if (kind == DrawSquareSinglePatternKind::COPY)
        return {IHasPatternIdMasterExtensionMethods::FindByPatternId(WorkDrawSquare1PatternMaster::LoadTableObject(table)->All(), id)->Stage()};
    if (kind == DrawSquareSinglePatternKind::MIRROR)
        return {IHasPatternIdMasterExtensionMethods::FindByPatternId(WorkDrawSquare3PatternMaster::LoadTableObject(table)->All(), id)->Stage()};
    // Held by name because the found pair points into it and is read in a later statement. Above,
    // the table lives to the end of the one statement that copies the stage out.
    const auto pairs = WorkOverlapGrid1PatternMaster::LoadTableObject(table);
    const auto* pair = IHasPatternIdMasterExtensionMethods::FindByPatternId(pairs->All(), id);
    return {pair->Left(), pair->Right()};
}

TEST(DrawSquareSingleContent, EveryShippedLevelPassesTheLoadCheckOfBothTemplatesAndIsSpoken) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    // Collects folder ids over the three levels. A set keeps one entry per id, so its size is 1 at
    // the end when the levels stand in the same folder.
    std::set<std::string> folderIds;
    for (const ShippedLevel& shipped : kShipped) {
        SCOPED_TRACE(shipped.level);
        const nlohmann::json controller =
            TemplateComponent(std::string("ComprehensionTest/Controller/") + shipped.controller + ".template.json", "DrawSquareSingleController1");
        const nlohmann::json cell = TemplateComponent(std::string("ComprehensionTest/ResultCell/") + shipped.cell + ".template.json", "DrawSquareResultCell");
        ASSERT_FALSE(controller.empty());
        ASSERT_FALSE(cell.empty());
        // If the two differed, a grid would get one scale entry in the question and another in the
        // cell: a 4 x 3 grid is entry 1 by height but entry 2 by width.
        EXPECT_EQ(RuleOf(controller).scaleBy, RuleOf(cell).scaleBy) << "the cell scales its panels as the question its grids";
        const ComprehensionTestMaster* level = nullptr;
        for (const ComprehensionTestMaster& row : ComprehensionTestMasterTable::All())
            if (row.ComprehensionTestId() == shipped.level) level = &row;
        ASSERT_NE(level, nullptr);
        // The master row names the template the level opens, so it has to be the one whose scales
        // are checked here.
        EXPECT_EQ(level->TemplateName(), shipped.controller);
        // Runs the check twice, since the question and its cell may hold scale lists of different
        // length and a grid must fit both.
        for (const Rule& rule : {RuleOf(controller), RuleOf(cell)})
            EXPECT_NO_THROW(DrawSquareSingleSetupDataCreator1::CheckLevel(kLevels, shipped.patterns, shipped.kind, shipped.level, rule));
        const auto rows = ComprehensionTestLevelMaster::LoadTableObject(kLevels);
        const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(rows->All()),
                                                                                             shipped.level);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(static_cast<int>(row->PatternIds().size()), level->QuestionCount());
        for (int id : row->PatternIds())
            for (const std::string& stage : StagesOf(shipped.kind, shipped.patterns, id)) {
                // The check for cells lets 2 and 3 through, but the controller takes a 1 as a
                // square to paint, so a grid without a 1 would ask for nothing.
                EXPECT_NE(stage.find('1'), std::string::npos) << "pattern " << id << " has nothing to paint: " << stage;
                // A mirror that is its own mirror image would take a copy as right.
                if (shipped.kind == DrawSquareSinglePatternKind::MIRROR) {
                    // A shape such as "010\n111\n010" equals its mirror image, and painting a
                    // plain copy of it would be judged right.
                    const WisdomFallShape1::ShapeData shape(stage);
                    EXPECT_NE(shape.CreateLineSymmetry(), shape.List()) << "pattern " << id << " is its own mirror image";
                }
            }
        EXPECT_FALSE(controller.contains("m_titleText")) << "the title is the row's";
        const WorkRow* levelRow = WorkRows::Shipped(WorkRows::Set::Levels).Find(shipped.level);
        ASSERT_NE(levelRow, nullptr) << "the level is a row";
        const auto& voices = levelRow->Title().voices;
        ASSERT_EQ(voices, std::vector<std::string>{shipped.voice});
        EXPECT_EQ(TestSupport::HeardVoice(voices[0]), TestSupport::ShownAsHeard(levelRow->Title().text));
        // Goes on after a match, so a second folder that lists the level is recorded as well.
        for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMasterTable::All()) {
            const auto& ids = folder.ComprehensionTestIds();
            if (std::find(ids.begin(), ids.end(), shipped.level) == ids.end()) continue;
            folderIds.insert(folder.ComprehensionTestFolderId());
            EXPECT_EQ(TestSupport::HeardVoice(folder.VoiceFileName()), TestSupport::ShownAsHeard(folder.FolderName()));
            EXPECT_NE(Platform::Resources::Load<Platform::Sprite>(WorkThumbnailImage::ResourcePathOf(folder.ThumbnailSpriteResourcesPath())), nullptr);
        }
    }
    EXPECT_EQ(folderIds.size(), 1u) << "the painting levels share one folder";
}

using Host = ComprehensionTestSupport::RecordingHost<DrawSquareSingleResultData>;

// The shipped question template on the engine, its squares touched through a main camera.
class DrawSquareSingleController1Test : public ::testing::Test {
protected:
    // The defaults let the copy tests use the fixture as it is, while the derived fixtures pass
    // their own level and template. Both must belong together, because the level id goes into the
    // status and the template is what gets built.
    explicit DrawSquareSingleController1Test(const char* level = kLevel, const char* templateName = "DrawSquareSingleController1")
        : levelId(level), templatePath(std::string("ComprehensionTest/Controller/") + templateName) {}
    // The bundles and the touch camera come before the first screen. The last check is fatal, so
    // no test body runs on a null controller.
    void SetUp() override {
        ASSERT_TRUE(ComprehensionTestSupport::StartQuestionBundles(engine, owner));
        ComprehensionTestSupport::AddTouchCamera();
        Renew();
        ASSERT_NE(controller, nullptr);
    }
    // A fresh question screen, as the test scene makes one per question.
    void Renew() {
        // The old screen goes at once, then the controller pointer is taken from the new one.
        // Squares collected before this call are gone, and the new screen has no question until
        // SetUpQuestion runs.
        if (root) Platform::DestroyImmediate(root);
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>(templatePath);
        root = asset ? Platform::Instantiate(asset->Get()) : nullptr;
        controller = root ? root->GetComponent<DrawSquareSingleController1>() : nullptr;
        engine.Step();
    }
    // A block on taps is held statically and would outlast a test that stopped halfway.
    void TearDown() override { TapBlocker::Clear(); }

    // Works on the screen that stands and does not make a new one, so a test with several
    // questions calls Renew between them. A null review lets the level choose the pattern for the
    // task.
    ComprehensionTestWorkPatternSetupReturnData SetUpQuestion(int task, ComprehensionTestResultPtr review = nullptr, bool isLeftHanded = false) {
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::CHIE, task, isLeftHanded), &host,
                                                        std::move(review));
        ComprehensionTestSupport::HandShippedRow(setupData, tables);  // as the level host hands it over
        auto setup = controller->SetupAsync(std::move(setupData));
        // Setup goes on while the engine runs, so it is driven to completion before the result is
        // read. The steps after it give the screen frames to settle before it is touched.
        EXPECT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000));
        engine.Step(2);
        return setup.GetResult();
    }
    // at() guards the indexes: the -1 that OutsideModel gives for a full grid becomes a huge
    // number here and throws instead of touching a wrong square.
    std::vector<Platform::Node*> Squares(std::initializer_list<int> indexes) {
        std::vector<Platform::Node*> out;
        for (int i : indexes) out.push_back(controller->Squares().at(static_cast<size_t>(i)));
        return out;
    }
    // One stroke through the squares in the given order. The state of the first one decides
    // whether the stroke paints or erases, so the order matters.
    void Paint(std::initializer_list<int> indexes) { WisdomDrawSquareFinders::Stroke(engine, Squares(indexes)); }
    // A stroke of its own for each index, so each square is switched by its own state: an empty
    // one is painted, a painted one erased, and an index given twice ends as it began.
    void PaintEach(const std::vector<int>& indexes) {
        for (int i : indexes) WisdomDrawSquareFinders::Stroke(engine, {controller->Squares().at(static_cast<size_t>(i))});
    }
    // Taken from the controller, because the shape of a drawn question is not known beforehand.
    std::vector<int> Model() const {
        std::vector<int> out;
        for (size_t i = 0; i < controller->CorrectList().size(); ++i)
            if (controller->CorrectList()[i]) out.push_back(static_cast<int>(i));
        return out;
    }
    // The first square that has to stay empty, or -1 when the model fills the grid.
    int OutsideModel() const {
        for (size_t i = 0; i < controller->CorrectList().size(); ++i)
            if (!controller->CorrectList()[i]) return static_cast<int>(i);
        return -1;
    }
    // Waits for the count to grow, so answers already in the host do no harm. The clicks follow
    // one another without a step between them, as close as two taps can be, and the 30 steps
    // afterwards let the work that follows an answer run.
    void Decide(int clicks = 1) {
        const size_t before = host.answers.size();
        for (int i = 0; i < clicks; ++i) controller->DecideButton()->Click();
        engine.RunUntil([&] { return host.answers.size() > before; }, 200'000);
        engine.Step(30);
    }

    // A question of the given grid and model shapes, as a review sets it up.
    void SetUpReviewed(const DrawSquareSingleSetupData1& data) {
        // Lets a test choose the grid: the review's data is asked again. No painting is given, so
        // null stands in its place.
        SetUpQuestion(1, std::make_shared<const DrawSquareSingleResultData>(ComprehensionTestWorkPatternStatus(levelId, WorkType::CHIE, 1, false),
                                                                            R::INCORRECT, data, nullptr));
    }
    // Painting comes first and the host is emptied after it, so the result is the one this
    // decision gave. NONE tells that no answer came, which no case expects.
    R PaintAndDecide(const std::vector<int>& indexes) {
        PaintEach(indexes);
        host.answers.clear();
        Decide();
        return host.answers.empty() ? R::NONE : host.answers[0].first;
    }

    std::string levelId;
    std::string templatePath;
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    // The setup data keeps a pointer to the host, so it is a member and lives as long as the
    // screen that reports to it.
    Host host;
    std::unique_ptr<WorkRowTables> tables;
    Platform::Node* root = nullptr;
    DrawSquareSingleController1* controller = nullptr;
};

TEST_F(DrawSquareSingleController1Test, TheModelShowsItsShapeAndTheForcedResultsAreTheModelAndThePaintingAsItStands) {
    const auto forced = SetUpQuestion(1);
    ASSERT_TRUE(controller->SetupData().has_value());
    // The level picks the shape, so the expectations are worked out from the question's own data
    // instead of being written down.
    const auto& stage = controller->SetupData()->m_stageData;
    std::vector<bool> model;
    for (int v : stage.List()) model.push_back(v == 1);
    EXPECT_EQ(controller->CorrectList(), model);
    // The model grid shows exactly the shape's squares, the paint grid starts empty.
    EXPECT_EQ(WisdomDrawSquareFinders::SampleShape(root), model);
    // Both grids are read from the screen, so the model must be visible in its shape and not just
    // stored.
    for (const auto& square : WisdomDrawSquareFinders::PaintSquares(root)) EXPECT_FALSE(square.isOn);
    EXPECT_EQ(static_cast<int>(controller->Squares().size()), stage.Count());
    // The scale entry is the height less 3: a grid of 4 rows must stand at entry 1 of the
    // template's list.
    const float scale = root->Find("Paint/Grid")->LocalScale().x;
    EXPECT_FLOAT_EQ(scale, TemplateScales("ComprehensionTest/Controller/DrawSquareSingleController1.template.json", "DrawSquareSingleController1")
                               .at(static_cast<size_t>(stage.Height() - 3)));
    EXPECT_EQ(host.titleText, "マスを  <style=em>なぞって</style>\nみほんと  <style=em>おなじ  かたち</style>を  つくってね");
    EXPECT_EQ(host.titleVoices, std::vector<std::string>{"work_header_2/031_work_header_2.ogg"});

    const auto correct = std::dynamic_pointer_cast<const DrawSquareSingleResultData>(forced.Get(R::CORRECT));
    const auto incorrect = std::dynamic_pointer_cast<const DrawSquareSingleResultData>(forced.Get(R::INCORRECT));
    ASSERT_NE(correct, nullptr);
    ASSERT_NE(incorrect, nullptr);
    // A painting of this level is right or wrong, so there is no forced result in between.
    EXPECT_EQ(forced.ForcePartiallyCorrectData(), nullptr);
    EXPECT_EQ(correct->Datas(), model);
    // Nothing has been painted, so the forced-incorrect result is blank. After the stroke below
    // the very same object shows the square, so it must not freeze the painting at setup.
    EXPECT_EQ(incorrect->Datas(), std::vector<bool>(model.size(), false));
    Paint({OutsideModel()});
    EXPECT_TRUE(incorrect->Datas()[static_cast<size_t>(OutsideModel())]) << "the forced-incorrect result keeps the painting as it stands";
    EXPECT_TRUE(host.answers.empty()) << "painting alone never answers";
}

TEST_F(DrawSquareSingleController1Test, OnlyExactlyTheModelsSquaresPaintedIsRight) {
    // This name hides the fixture's Paint method inside the test, so the strokes here go through
    // PaintEach.
    enum class Paint { NOTHING, MODEL, MODEL_AND_ONE_MORE, MODEL_BUT_ONE, ONE_MORE_ERASED };
    struct Case {
        const char* what;
        Paint paint;
        R expected;
    };
    const Case cases[] = {
        {"nothing painted", Paint::NOTHING, R::INCORRECT},
        {"the model", Paint::MODEL, R::CORRECT},
        {"the model and one more", Paint::MODEL_AND_ONE_MORE, R::INCORRECT},
        {"the model but one", Paint::MODEL_BUT_ONE, R::INCORRECT},
        {"one more painted and erased again", Paint::ONE_MORE_ERASED, R::CORRECT},
    };
    // Each case takes the next task number, 1 to 5, on a screen of its own, so nothing painted in
    // one case is left for the next.
    int task = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        SetUpQuestion(task++);
        // Starts from the right painting, and the case then clears it, adds a square outside the
        // model or drops the last one.
        std::vector<int> painted = Model();
        if (c.paint == Paint::NOTHING) painted.clear();
        if (c.paint == Paint::MODEL_AND_ONE_MORE || c.paint == Paint::ONE_MORE_ERASED) painted.push_back(OutsideModel());
        if (c.paint == Paint::MODEL_BUT_ONE) painted.pop_back();
        PaintEach(painted);
        // A second stroke that begins on the painted square erases it, so the grid is back to the
        // model and has to be judged right.
        if (c.paint == Paint::ONE_MORE_ERASED) PaintEach({OutsideModel()});
        host.answers.clear();
        Decide();
        ASSERT_EQ(host.answers.size(), 1u);
        EXPECT_EQ(host.answers[0].first, c.expected);
        ASSERT_NE(host.answers[0].second, nullptr);
        EXPECT_EQ(host.answers[0].second->AnswerResultType(), c.expected);
        EXPECT_EQ(host.answers[0].second->Datas(), controller->SelectedList());
        // The host noted the state of the block at the moment the answer reached it, since by now
        // it has been released.
        EXPECT_TRUE(host.blockedWhileAnswered) << "taps stay blocked until the scene took the answer";
        EXPECT_FALSE(TapBlocker::IsBlock()) << "released once answered";
    }
}

// The rows ask at most 4 x 5 today, but only the height is bounded (by the scales); a wider grid of the
// tallest height must still stand clear of the model and the decide button and play.
TEST_F(DrawSquareSingleController1Test, AGridWiderThanTheShippedOnesLaysOutClearOfTheModelAndPlays) {
    const char* stages[] = {"11100\n00100\n00110\n00010\n00011", "1110000\n0010000\n0011100\n0000100\n0000111"};
    // Heights begin at 3, so n scales reach up to n + 2 rows. The fixtures have 5 rows, which fits
    // a list of 3 scales; with a longer list the check below asks for taller fixtures.
    const size_t tallest = TemplateScales("ComprehensionTest/Controller/DrawSquareSingleController1.template.json", "DrawSquareSingleController1").size() + 2;
    for (const char* stage : stages) {
        SCOPED_TRACE(stage);
        const WisdomFallShape1::ShapeData shape(stage);
        ASSERT_EQ(static_cast<size_t>(shape.Height()), tallest) << "the fixture is of the tallest grid the scales allow";
        Renew();
        SetUpReviewed({shape, Platform::Color{0.3f, 0.7f, 0.4f, 1.0f}, {}});
        ASSERT_EQ(static_cast<int>(controller->Squares().size()), shape.Count());
        EXPECT_EQ(WisdomDrawSquareFinders::SampleShape(root).size(), static_cast<size_t>(shape.Count()));

        // Square centres in world x (the sources stand inactive; the fixtures fill the first and last column).
        auto spanOf = [](Platform::Node* grid) {
            // Starts turned inside out, so the first active square sets both ends.
            std::pair<float, float> span{1e9f, -1e9f};
            for (int i = 0; i < grid->ChildCount(); ++i) {
                Platform::Node* square = grid->GetChild(i);
                if (!square->ActiveSelf()) continue;
                span = {std::min(span.first, square->Position().x), std::max(span.second, square->Position().x)};
            }
            return span;
        };
        Platform::Node* sampleGrid = root->Find("Sample/Grid");
        Platform::Node* paintGrid = root->Find("Paint/Grid");
        const auto sample = spanOf(sampleGrid);
        const auto paint = spanOf(paintGrid);
        // The outer centres lie width - 1 squares apart, so this is half a square: with 5 columns
        // and centres from 0 to 4 it gives 4 / 8 = 0.5. The width must be above 1, which holds for
        // the fixtures of 5 and 7.
        const float sampleHalf = (sample.second - sample.first) / static_cast<float>(2 * (shape.Width() - 1));
        const float paintHalf = (paint.second - paint.first) / static_cast<float>(2 * (shape.Width() - 1));
        // Compares edges, not centres: half a square is added to the model's last column and taken
        // from the first column of the paint grid.
        EXPECT_GT(paint.first - paintHalf, sample.second + sampleHalf) << "the paint grid runs into the model";
        EXPECT_LT(paint.second + paintHalf, root->Find("Decide")->Position().x) << "the paint grid runs under the decide button";

        EXPECT_EQ(PaintAndDecide(Model()), R::CORRECT);
        // The first screen has been answered, so the wrong painting is tried on a fresh one.
        Renew();
        SetUpReviewed({shape, Platform::Color{0.3f, 0.7f, 0.4f, 1.0f}, {}});
        EXPECT_EQ(PaintAndDecide({OutsideModel()}), R::INCORRECT);
    }
}

TEST_F(DrawSquareSingleController1Test, AStrokeTakesTheModeOfItsFirstSquare) {
    SetUpQuestion(1);
    // The level chooses the shape, and the strokes below need squares up to 5, which a grid of
    // three by three holds.
    ASSERT_GE(controller->Squares().size(), 9u);
    // Squares 0, 1 and 2 are painted, then 4. The stroke from 1 erases 1 and 4 and leaves 5 empty,
    // so 0 and 2 remain; the stroke from the now empty 1 paints 1 and 3 and keeps 0.
    Paint({0, 1, 2});
    EXPECT_EQ(std::vector<bool>(controller->SelectedList().begin(), controller->SelectedList().begin() + 3), (std::vector<bool>{true, true, true}));
    // From a painted square every square passed is erased, painted or not.
    Paint({4});
    Paint({1, 4, 5});
    EXPECT_FALSE(controller->SelectedList()[1]);
    EXPECT_FALSE(controller->SelectedList()[4]);
    EXPECT_FALSE(controller->SelectedList()[5]);
    EXPECT_TRUE(controller->SelectedList()[0]);
    // From an empty square every square passed is painted, painted or not.
    Paint({1, 0, 3});
    EXPECT_TRUE(controller->SelectedList()[0]);
    EXPECT_TRUE(controller->SelectedList()[1]);
    EXPECT_TRUE(controller->SelectedList()[3]);
}

TEST_F(DrawSquareSingleController1Test, TwoQuickDecidesGiveOneAnswer) {
    SetUpQuestion(1);
    PaintEach(Model());
    // The second click comes before the engine has taken a step, so the first must shut the button
    // or the judging at once.
    Decide(2);
    // Long enough after the answer for a late second one to turn up in the host.
    engine.Step(200);
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.answers[0].first, R::CORRECT);
}

TEST_F(DrawSquareSingleController1Test, AReviewAsksTheSameShapeInTheSameColourAndAnotherFamilysReviewFails) {
    // Four by four, so the painting in the review and the model on the screen both have 16
    // squares.
    const WisdomFallShape1::ShapeData shape("0110\n0100\n0100\n0000");
    const Platform::Color color{0.2f, 0.4f, 0.6f, 1.0f};
    const auto review = std::make_shared<const DrawSquareSingleResultData>(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 1, false), R::INCORRECT,
                                                                           DrawSquareSingleSetupData1{shape, color, {}},
                                                                           std::make_shared<const std::vector<bool>>(16, false));
    SetUpQuestion(1, review);
    // Shape and colour have to match the review exactly; a question drawn anew from the tables
    // would be very unlikely to have this colour.
    EXPECT_EQ(controller->SetupData()->m_stageData.List(), shape.List());
    EXPECT_EQ(controller->SetupData()->m_color, color);
    EXPECT_EQ(WisdomDrawSquareFinders::SampleShape(root).size(), 16u);

    struct Other final : IComprehensionTestWorkPatternResultData {
        ComprehensionTestWorkPatternStatus status{kLevel, WorkType::CHIE, 1, false};
        const ComprehensionTestWorkPatternStatus& Status() const override { return status; }
        ComprehensionTestAnswerResultType AnswerResultType() const override { return R::CORRECT; }
    };
    // Calls the controller directly, because the fixture's helper would read the result and let
    // the exception out before it could be expected.
    auto setup = controller->SetupAsync(ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 2, false), &host,
                                                                              std::make_shared<const Other>()));
    engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000);
    // The wrong type does not throw from SetupAsync: the setup completes and hands the exception
    // over when its result is read.
    EXPECT_THROW(setup.GetResult(), Platform::InvalidCastException);
}

TEST_F(DrawSquareSingleController1Test, FiveQuestionsOfTheLevelAskFiveDifferentShapes) {
    std::vector<std::vector<int>> seen;
    for (int task = 1; task <= 5; ++task) {
        SetUpQuestion(task);
        // The cells are copied, since the controller that holds them is destroyed by the Renew
        // that follows.
        seen.push_back(controller->SetupData()->m_stageData.List());
        Renew();
    }
    // Compares each pair once, ten pairs for five questions, so a repeat is found even when other
    // questions lie between.
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << " and " << j;
}

// The cell: model and painting side by side at the cell's scale for the height, swapped for a left-handed child.
TEST(DrawSquareSingleResultCell1, ShowsTheModelAndThePaintingSideBySideSwappedForALeftHandedChild) {
    ComprehensionTestSupport::CellScreen screen;
    const WisdomFallShape1::ShapeData shape("110\n010\n000\n011");
    const Platform::Color color{0.9f, 0.5f, 0.1f, 1.0f};
    // The model fills squares 0, 1, 4, 10 and 11. The painting lacks square 1 and has square 5
    // instead, so the two panels differ and a swap shows.
    const std::vector<bool> model{true, true, false, false, true, false, false, false, false, false, true, true};
    const std::vector<bool> painted{true, false, false, false, true, true, false, false, false, false, true, true};
    for (bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        const auto result = std::make_shared<const DrawSquareSingleResultData>(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 2, isLeftHanded),
                                                                               R::INCORRECT, DrawSquareSingleSetupData1{shape, color, {}},
                                                                               std::make_shared<const std::vector<bool>>(painted));
        Platform::Node* node = screen.Cell("DrawSquareSingleResultCell1", result);
        ASSERT_NE(node, nullptr);
        auto* cell = node->GetComponent<DrawSquareResultCell>();
        ASSERT_EQ(cell->Panels().size(), 2u);
        Platform::Node* left = cell->Panels()[0]->GetNode();
        Platform::Node* right = cell->Panels()[1]->GetNode();
        // Ties the index to the side: panel 0 stands left. The checks after it can then speak of
        // left and right through the index.
        EXPECT_LT(left->LocalPosition().x, right->LocalPosition().x);
        EXPECT_EQ(cell->ModelPanel(), cell->Panels()[isLeftHanded ? 1 : 0]);
        EXPECT_EQ(cell->AnswerPanel(), cell->Panels()[isLeftHanded ? 0 : 1]);
        // An unpainted square is known by its hidden Fill, so visibility is read here and not
        // colour.
        auto shown = [](DrawSquareResultPanel* panel) {
            std::vector<bool> out;
            for (auto* square : panel->Squares()) out.push_back(square->GetNode()->Find("Fill")->ActiveSelf());
            return out;
        };
        EXPECT_EQ(shown(cell->ModelPanel()), model);
        EXPECT_EQ(shown(cell->AnswerPanel()), painted);
        // Four rows: the second scale.
        EXPECT_FLOAT_EQ(left->LocalScale().x, cell->Scales().at(1));
        // Three columns: square 1 right of square 0, square 3 below it.
        const auto& squares = cell->ModelPanel()->Squares();
        // Follows from the width of 3: square 3 opens the second row, so it stands straight below
        // square 0.
        EXPECT_GT(squares[1]->GetNode()->LocalPosition().x, squares[0]->GetNode()->LocalPosition().x);
        EXPECT_LT(squares[3]->GetNode()->LocalPosition().y, squares[0]->GetNode()->LocalPosition().y);
        EXPECT_FLOAT_EQ(squares[3]->GetNode()->LocalPosition().x, squares[0]->GetNode()->LocalPosition().x);
    }
    // Implements the result interface without being the painting result, so the cell has to fail
    // with a cast error instead of showing an empty grid.
    struct Other final : IComprehensionTestWorkPatternResultData {
        ComprehensionTestWorkPatternStatus status{kLevel, WorkType::CHIE, 1, false};
        const ComprehensionTestWorkPatternStatus& Status() const override { return status; }
        ComprehensionTestAnswerResultType AnswerResultType() const override { return R::CORRECT; }
    };
    EXPECT_THROW(screen.Cell("DrawSquareSingleResultCell1", std::make_shared<const Other>()), Platform::InvalidCastException);
}


// Brings cell numbers into the form of the controller's lists, where a 1 is a square to paint and
// other digits are not.
std::vector<bool> Ones(const std::vector<int>& cells) {
    std::vector<bool> out;
    for (int v : cells) out.push_back(v == 1);
    return out;
}

constexpr const char* kFlipLevel = "draw_square_flip_1";
constexpr const char* kOverlapLevel = "draw_square_overlap_1";

// The mirror level: the same controller on the mirrored layout.
class DrawSquareFlipTest : public DrawSquareSingleController1Test {
protected:
    // The controller type is the same as for the copy level; the mirroring comes from the layout
    // of this template.
    DrawSquareFlipTest() : DrawSquareSingleController1Test(kFlipLevel, "DrawSquareFlipController1") {}
    // The model squares on show in the order the search finds them, which the test compares with
    // the paint squares index by index.
    std::vector<Platform::Node*> Samples() const {
        std::vector<Platform::Node*> out;
        for (auto* sample : root->GetComponentsInChildren<WisdomDrawSquare1::SampleColorSquare>(false))
            if (sample->GetNode()->ActiveInHierarchy()) out.push_back(sample->GetNode());
        return out;
    }
};

TEST_F(DrawSquareFlipTest, ThePaintGridStandsMirroredRightOfTheLineSoTheModelsOwnCellsDrawItsMirrorImage) {
    const WisdomFallShape1::ShapeData shape("110\n010\n010");
    SetUpReviewed({shape, Platform::Color{0.9f, 0.5f, 0.1f, 1.0f}, {}});
    const auto samples = Samples();
    ASSERT_EQ(samples.size(), 9u);
    ASSERT_EQ(controller->Squares().size(), 9u);
    // The line drawn on the board is the axis for the distances below, so moving it without the
    // grids fails the test.
    const float line = root->Find("Board/CentreLine")->Position().x;
    for (size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(i);
        const glm::vec3 model = samples[i]->Position(), paint = controller->Squares()[i]->Position();
        EXPECT_LT(model.x, line);
        EXPECT_GT(paint.x, line);
        // Equal distances on opposite sides: a model square 2 left of the line needs its partner 2
        // right of it, at the same height.
        EXPECT_NEAR(model.x - line, line - paint.x, 1e-4f) << "cell i of both stands mirrored about the line";
        EXPECT_NEAR(model.y, paint.y, 1e-4f);
    }
    // The model reads naturally, column 0 farthest left; the paint grid's column 0 stands farthest right.
    EXPECT_LT(samples[0]->Position().x, samples[1]->Position().x);
    EXPECT_GT(controller->Squares()[0]->Position().x, controller->Squares()[1]->Position().x);
    EXPECT_EQ(WisdomDrawSquareFinders::SampleShape(root), Ones(shape.List()));
    // The list to match is the model's own and is not turned over. The paint grid already runs
    // from right to left, so filling the same numbers draws the mirror image.
    EXPECT_EQ(controller->CorrectList(), Ones(shape.List()));
    EXPECT_EQ(host.titleVoices, std::vector<std::string>{"work_header_2/348_work_header_2.ogg"});
}

TEST_F(DrawSquareFlipTest, OnlyTheMirrorImageIsRightAndACopyOnlyForASymmetricShape) {
    struct Case {
        const char* what;
        const char* stage;
        bool asCopy;  // paint the squares that look like the model, not its mirror image
        R expected;
    };
    // A copy of "110\n010\n010" means squares 2, 1, 4 and 7 instead of 0, 1, 4 and 7, which is
    // wrong. For "010\n111\n010" the exchange gives the same five squares, so copy and mirror
    // image agree.
    const Case cases[] = {
        {"the mirror image", "110\n010\n010", false, R::CORRECT},
        {"a copy of a lopsided shape", "110\n010\n010", true, R::INCORRECT},
        {"a copy of a symmetric shape", "010\n111\n010", true, R::CORRECT},
        {"a model along the line", "001\n001\n000", false, R::CORRECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        const WisdomFallShape1::ShapeData shape(c.stage);
        SetUpReviewed({shape, Platform::Color{0.2f, 0.6f, 0.9f, 1.0f}, {}});
        std::vector<int> painted;
        for (int i = 0; i < shape.Count(); ++i) {
            // Square i lies at row i / width and column i % width. A copy to the eye needs the
            // column counted from the other end: column 0 of 3 becomes 2, while the middle column
            // stays.
            const int row = i / shape.Width(), column = i % shape.Width();
            if (shape.List()[static_cast<size_t>(i)] == 1) painted.push_back(c.asCopy ? row * shape.Width() + (shape.Width() - 1 - column) : i);
        }
        if (std::string(c.stage) == "001\n001\n000") {
            // The model's column next to the line asks for the paint grid's column next to it.
            const float line = root->Find("Board/CentreLine")->Position().x;
            // Finds how close the nearest paint column comes to the line. The model's squares 2
            // and 5, in its last column beside the line, must ask for squares at that same
            // distance.
            float nearest = 1e9f;
            for (Platform::Node* square : controller->Squares()) nearest = std::min(nearest, square->Position().x - line);
            for (int i : painted) EXPECT_NEAR(controller->Squares()[static_cast<size_t>(i)]->Position().x - line, nearest, 1e-4f);
        }
        EXPECT_EQ(PaintAndDecide(painted), c.expected);
    }
}

// The mirror's cell: the model on the left for every child, the painting turned over as it stood right of the line.
TEST(DrawSquareFlipResultCell1, KeepsTheModelLeftAndTurnsThePaintingOverForEveryChild) {
    ComprehensionTestSupport::CellScreen screen;
    const nlohmann::json fields = TemplateComponent("ComprehensionTest/ResultCell/DrawSquareFlipResultCell1.template.json", "DrawSquareResultCell");
    // Read from the template, so the distance expected below follows when the spacing is changed.
    const float squareSpacing = fields.at("m_squareLayoutSpacing").get<float>();
    const WisdomFallShape1::ShapeData shape("110\n010\n010");
    // The model without its lowest square, number 7, so the painting can be told from the model.
    const std::vector<bool> painted{true, true, false, false, true, false, false, false, false};
    for (bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        const auto result = std::make_shared<const DrawSquareSingleResultData>(ComprehensionTestWorkPatternStatus(kFlipLevel, WorkType::CHIE, 1, isLeftHanded),
                                                                               R::INCORRECT, DrawSquareSingleSetupData1{shape, Platform::Color{1, 0, 0, 1}, {}},
                                                                               std::make_shared<const std::vector<bool>>(painted));
        Platform::Node* node = screen.Cell("DrawSquareFlipResultCell1", result);
        ASSERT_NE(node, nullptr);
        auto* cell = node->GetComponent<DrawSquareResultCell>();
        ASSERT_EQ(cell->Panels().size(), 2u);
        // The panels keep their places for both hands, unlike in the copy cell, because a swap
        // would put the mirror image on the wrong side of the line.
        EXPECT_EQ(cell->ModelPanel(), cell->Panels()[0]);
        EXPECT_EQ(cell->AnswerPanel(), cell->Panels()[1]);
        Platform::Node* left = cell->Panels()[0]->GetNode();
        Platform::Node* right = cell->Panels()[1]->GetNode();
        // With 3 columns a panel is three spacings wide, so the two grids meet without a gap
        // between them.
        EXPECT_NEAR(right->LocalPosition().x - left->LocalPosition().x, squareSpacing * 3, 1e-3f);
        // Half a turn about the upright axis does the mirroring. The absolute value accepts -180
        // as well as 180, which are the same pose.
        EXPECT_NEAR(std::abs(right->LocalEulerAngles().y), 180.0f, 1e-2f);
        EXPECT_NEAR(left->LocalEulerAngles().y, 0.0f, 1e-2f);
        EXPECT_FLOAT_EQ(left->LocalScale().x, 1.0f);
        std::vector<bool> shown;
        for (auto* square : cell->AnswerPanel()->Squares()) shown.push_back(square->GetNode()->Find("Fill")->ActiveSelf());
        // The squares keep their own numbers under the turn, so the painted list is compared
        // without turning it over.
        EXPECT_EQ(shown, painted);
    }
}

TEST(DrawSquareOverlap, APairIsTurnedAlikeAndItsUnionPaintsASquareOfBothOnce) {
    const std::string left = "110\n010\n010\n000", right = "000\n011\n010\n010";
    struct Case {
        int turns;
        int width, height;
        const char* both;
    };
    // Square (1, 1) is in both shapes.
    const Case cases[] = {
        {0, 3, 4, "110\n011\n010\n010"},
        {1, 4, 3, "0001\n1111\n0010"},
        {2, 3, 4, "010\n010\n110\n011"},
        {3, 4, 3, "0100\n1111\n1000"},
    };
    const Platform::Color color{0.1f, 0.2f, 0.3f, 1.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        const DrawSquareSingleSetupData1 data = DrawSquareSingleSetupDataCreator1::Overlap(left, right, c.turns, color);
        EXPECT_EQ(data.m_stageData.Width(), c.width);
        EXPECT_EQ(data.m_stageData.Height(), c.height);
        // The square that lies in both shapes must still hold a 1 in the union. Adding the shapes
        // would leave a 2 there, and a 2 is no square to paint.
        EXPECT_EQ(data.m_stageData.List(), WisdomFallShape1::ShapeData(c.both).List());
        ASSERT_EQ(data.m_cellsArray.size(), 2u);
        // Ties the union to the turned shapes cell by cell, which fails if one shape were turned
        // differently from the other.
        for (size_t i = 0; i < data.m_stageData.List().size(); ++i)
            EXPECT_EQ(data.m_stageData.List()[i], data.m_cellsArray[0][i] == 1 || data.m_cellsArray[1][i] == 1 ? 1 : 0);
        EXPECT_EQ(data.m_color, color);
    }
}

class DrawSquareOverlapTest : public DrawSquareSingleController1Test {
protected:
    // As with the mirror, the level and the template change and the controller type stays.
    DrawSquareOverlapTest() : DrawSquareSingleController1Test(kOverlapLevel, "DrawSquareOverlapController1") {}
};

TEST_F(DrawSquareOverlapTest, BothShapesShowOnTheirPlatesTheGridIsTheirUnionAndScalesByTheTurnedWidth) {
    // One quarter turn makes the 3 x 4 shapes 4 wide and 3 tall, so a scale picked by height or by
    // the unturned width would be a different entry and would show below.
    const auto data = DrawSquareSingleSetupDataCreator1::Overlap("110\n010\n010\n000", "000\n011\n010\n010", 1, Platform::Color{0.9f, 0.5f, 0.1f, 1.0f});
    SetUpReviewed(data);
    EXPECT_EQ(controller->SetupData()->m_cellsArray, data.m_cellsArray) << "a review shows the same shapes, turn and order";
    // Asks for the shape under one plate at a time, since the screen holds two models and the
    // order of the shapes must be kept.
    EXPECT_EQ(WisdomDrawSquareFinders::SampleShape(root->Find("Samples/Left")), Ones(data.m_cellsArray[0]));
    EXPECT_EQ(WisdomDrawSquareFinders::SampleShape(root->Find("Samples/Right")), Ones(data.m_cellsArray[1]));
    EXPECT_EQ(controller->CorrectList(), Ones(data.m_stageData.List()));
    ASSERT_EQ(controller->Squares().size(), 12u);
    // Four columns after the turn: the scale of width 4.
    const float scale = TemplateScales("ComprehensionTest/Controller/DrawSquareOverlapController1.template.json", "DrawSquareSingleController1").at(2);
    for (const char* base : {"Samples/Left", "Samples/Right", "Paint/Grid"}) EXPECT_FLOAT_EQ(root->Find(base)->LocalScale().x, scale) << base;
    EXPECT_EQ(host.titleVoices, std::vector<std::string>{"work_header_2/353_work_header_2.ogg"});
}

TEST_F(DrawSquareOverlapTest, OnlyTheUnionIsRightAndTheAnswerHopsBothShapes) {
    // Unturned, the first shape is squares 0, 1, 4 and 7, the second 4, 5, 7 and 10, and the union
    // 0, 1, 4, 5, 7 and 10.
    const auto data = DrawSquareSingleSetupDataCreator1::Overlap("110\n010\n010\n000", "000\n011\n010\n010", 0, Platform::Color{0.9f, 0.5f, 0.1f, 1.0f});
    auto cellsOf = [](const std::vector<int>& cells) {
        std::vector<int> out;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i] == 1) out.push_back(static_cast<int>(i));
        return out;
    };
    struct Case {
        const char* what;
        std::vector<int> painted;
        R expected;
    };
    const Case cases[] = {
        {"the union", cellsOf(data.m_stageData.List()), R::CORRECT},
        {"the first shape only", cellsOf(data.m_cellsArray[0]), R::INCORRECT},
        {"the second shape only", cellsOf(data.m_cellsArray[1]), R::INCORRECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        SetUpReviewed(data);
        PaintEach(c.painted);
        // A hop moves a shape, a shake turns it.
        auto pose = [&](const char* path) {
            Platform::Node* n = root->Find(path);
            return std::pair(n->LocalPosition(), n->LocalEulerAngles());
        };
        // Taken before the click, as the pose at rest to compare with.
        const auto leftAt = pose("Samples/Left"), rightAt = pose("Samples/Right");
        host.answers.clear();
        controller->DecideButton()->Click();
        // Looks a few steps into the animation. Once it is over the shapes might stand at rest
        // again and the movement would be missed, so the answer is waited for afterwards.
        engine.Step(6);
        EXPECT_NE(pose("Samples/Left"), leftAt) << "the first shape hops or shakes";
        EXPECT_NE(pose("Samples/Right"), rightAt) << "the second shape hops or shakes";
        engine.RunUntil([&] { return !host.answers.empty(); }, 200'000);
        ASSERT_EQ(host.answers.size(), 1u);
        EXPECT_EQ(host.answers[0].first, c.expected);
    }
}

// The overlap's cell: the union as the model, at the scale of the grid's width, swapped for a left-handed child.
TEST(DrawSquareOverlapResultCell1, ShowsTheUnionBesideThePaintingAtTheScaleOfItsWidth) {
    ComprehensionTestSupport::CellScreen screen;
    // Turned once, so the grid is 4 wide and 3 tall and the scale by width differs from the one by
    // height.
    const auto data = DrawSquareSingleSetupDataCreator1::Overlap("110\n010\n010\n000", "000\n011\n010\n010", 1, Platform::Color{0.9f, 0.5f, 0.1f, 1.0f});
    // Nothing painted, so the filled squares found in the model panel cannot come from the answer.
    const std::vector<bool> painted(12, false);
    for (bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        const auto result = std::make_shared<const DrawSquareSingleResultData>(
            ComprehensionTestWorkPatternStatus(kOverlapLevel, WorkType::CHIE, 1, isLeftHanded), R::INCORRECT, data, std::make_shared<const std::vector<bool>>(painted));
        Platform::Node* node = screen.Cell("DrawSquareOverlapResultCell1", result);
        ASSERT_NE(node, nullptr);
        auto* cell = node->GetComponent<DrawSquareResultCell>();
        EXPECT_EQ(cell->ModelPanel(), cell->Panels()[isLeftHanded ? 1 : 0]);
        std::vector<bool> shown;
        for (auto* square : cell->ModelPanel()->Squares()) shown.push_back(square->GetNode()->Find("Fill")->ActiveSelf());
        // The cell shows the union as its model, not the two shapes the question showed.
        EXPECT_EQ(shown, Ones(data.m_stageData.List()));
        EXPECT_FLOAT_EQ(cell->Panels()[0]->GetNode()->LocalScale().x, cell->Scales().at(2));
    }
}

}  // namespace
}  // namespace MyProject
