/*
 * Checks the several-colour painting level from its data up to its result cell. The content tests
 * read the shipped templates as JSON and run the level check on them, then on small tables written
 * to a temp folder. The controller tests put the question template on an engine, set up a question
 * from the tables or from a hand-made review, paint with simulated strokes and compare the
 * reported answer with the painted list. Throughout, a square's number is its place in the stage
 * read row by row, and the digit there is an index into the palette, with 0 for white.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/Controller/DrawSquareMultipleController1.h"
#include "ComprehensionTest/Common/DrawSquare/DrawSquareResultCell.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/ResultData/DrawSquareMultipleResultData.h"
#include "Platform/Core/Engine.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Physics2DRaycaster.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using C = CommonSpriteColorType;

constexpr const char* kLevel = "draw_square_multiple_1";
constexpr const char* kController = "ComprehensionTest/Controller/DrawSquareMultipleController1.template.json";
constexpr const char* kCell = "ComprehensionTest/ResultCell/DrawSquareMultipleResultCell1.template.json";

// Gives the first component of that type, copied because the parsed file is gone on return. With
// no such component it gives an empty object, which a caller can assert on, while a template
// without a "components" list throws from at().
nlohmann::json Component(const char* path, const char* type) {
    const nlohmann::json root = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / path);
    for (const auto& c : root.at("components"))
        if (c.at("type") == type) return c;
    return nlohmann::json::object();
}

// at() throws on an absent field, so a field renamed in the template fails the test instead of
// counting as 0 entries.
size_t Count(const nlohmann::json& component, const char* field) { return component.at(field).size(); }

// The shipped level through the load check with the scales of the question and of the cell, enough patterns
// for a level without a repeat, the title spoken, and the level in the painting folder.
TEST(DrawSquareMultipleContent, TheShippedLevelPassesTheLoadCheckOfBothTemplatesAndIsSpoken) {
    // The checks below name their tables by resource path, so the root comes before them.
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    const nlohmann::json controller = Component(kController, "DrawSquareMultipleController1");
    const nlohmann::json creator = Component(kController, "DrawSquareMultipleSetupDataCreator1");
    const nlohmann::json cell = Component(kCell, "DrawSquareResultCell");
    ASSERT_FALSE(controller.empty());
    ASSERT_FALSE(cell.empty());
    const int offsets = static_cast<int>(Count(controller, "m_offsets"));
    // The question scales the model and the paint grid from separate lists, and a grid needs an
    // entry in both, so the shorter list sets the limit: lists of 3 and 4 entries would count as
    // 3.
    const int questionScales = static_cast<int>(std::min(Count(controller, "m_sampleScales"), Count(controller, "m_drawScales")));
    // The level must fit two templates: the first pass uses the question's scale count, the second
    // the cell's. The offsets are the question's in both passes.
    for (int scales : {questionScales, static_cast<int>(Count(cell, "m_scales"))})
        EXPECT_NO_THROW(DrawSquareMultipleSetupDataCreator1::CheckLevel(creator.at("m_masterTable"), creator.at("m_patternMasterTable"),
                                                                        creator.at("m_colorMasterTable"), kLevel,
                                                                        {scales, PaintStageCheck::ScaleBy::LONGER_SIDE}, offsets));
    const ComprehensionTestMaster* level = nullptr;
    for (const ComprehensionTestMaster& row : ComprehensionTestMasterTable::All())
        if (row.ComprehensionTestId() == kLevel) level = &row;
    ASSERT_NE(level, nullptr);
    // The found row below points into this table, so the table object must be held for as long as
    // the row is read.
    const auto rows = ComprehensionTestLevelMaster::LoadTableObject(creator.at("m_masterTable"));
    const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(rows->All()), kLevel);
    ASSERT_NE(row, nullptr);
    // With fewer patterns than questions some pattern would have to come twice: 5 questions over 4
    // patterns repeat at least one.
    EXPECT_GE(static_cast<int>(row->PatternIds().size()), level->QuestionCount());
    // Looks for the key alone, so even an empty title in the template fails here.
    EXPECT_FALSE(controller.contains("m_titleText")) << "the title is the row's";
    const WorkRow* levelRow = WorkRows::Shipped(WorkRows::Set::Levels).Find(kLevel);
    ASSERT_NE(levelRow, nullptr) << "the level is a row";
    const auto& voices = levelRow->Title().voices;
    // Fatal on a mismatch, because the first voice is read right after.
    ASSERT_EQ(voices, std::vector<std::string>{"work_header_2/055_work_header_2.ogg"});
    EXPECT_EQ(TestSupport::HeardVoice(voices[0]), TestSupport::ShownAsHeard(levelRow->Title().text));
    // Counts the folders that list the level, so a level in no folder (0) and a level in two
    // folders (2) both fail at the end.
    int folders = 0;
    for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMasterTable::All()) {
        const auto& ids = folder.ComprehensionTestIds();
        if (std::find(ids.begin(), ids.end(), kLevel) == ids.end()) continue;
        ++folders;
        EXPECT_EQ(folder.ComprehensionTestFolderId(), "draw_square");
    }
    EXPECT_EQ(folders, 1);
}

// Beyond the painting grid check, a grid of this level needs a square to paint, an offset for its height and
// a shipped colour row for its colours; each refusal names the pattern table and row.
TEST(DrawSquareMultipleContent, AGridWithoutASquareAnOffsetOrAColourRowIsRefused) {
    // Table names such as "Master/paint_fixture_level_0" resolve under this folder once it is a
    // search root. The colour table named in the check is not written here; the cases count on its
    // shipped rows.
    TestSupport::TempFolder folder{"myproject-paint-rows"};
    std::filesystem::create_directories(folder.Path() / "Master");
    Platform::Resources::AddSearchRoot(folder.Path().string());
    struct Case {
        const char* what;
        const char* stage;
        std::string fault;  // "" when the grid passes
    };
    // A case breaks one rule and keeps the others. The four-row grid, for example, is too tall for
    // the 3 offsets passed below, yet its longer side of 4 still has a scale: 4 scales counted
    // from side 2 reach side 5.
    const Case cases[] = {
        {"two colours and white", "120\n021\n000", ""},
        {"three colours and white", "123\n000\n310", ""},
        {"nothing to paint", "000\n000\n000", "no square to paint"},
        {"taller than the offsets", "12\n21\n00\n00", "4 rows have no offset"},
        {"one colour, which no colour row offers", "110\n010\n000", "has no row of 1 colours"},
        {"a cell past 3", "140\n021\n000", "cell '4' in row 1 is not 0 to 3"},
    };
    // Raised after both names of a case are built, so the level and pattern tables of one case
    // share their number.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tables load once per name: each case its own.
        const std::string levels = "paint_fixture_level_" + std::to_string(n), patterns = "paint_fixture_pattern_" + std::to_string(n++);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the check opens it. The single level row is "x" with pattern 1.
        std::ofstream(folder.Path() / "Master" / (levels + ".json")) << R"({"m_all": [{"a": "x", "b": ["1"]}]})";
        // Built through the JSON library rather than as text, because the stage holds line breaks,
        // which must be escaped inside a JSON string.
        std::ofstream(folder.Path() / "Master" / (patterns + ".json")) << nlohmann::json{{"m_all", {{{"a", 1}, {"b", c.stage}, {"c", false}}}}}.dump();
        // Stays empty when the check passes. An exception of another type is not caught below and
        // fails the test by itself.
        std::string message;
        try {
            DrawSquareMultipleSetupDataCreator1::CheckLevel("Master/" + levels, "Master/" + patterns, "Master/work_wisdom_draw_square_2_color_pattern", "x",
                                                            {4, PaintStageCheck::ScaleBy::LONGER_SIDE}, 3);
        } catch (const MasterDataException& e) {
            message = e.what();
        }
        if (c.fault.empty()) {
            EXPECT_EQ(message, "");
        } else {
            // Place and fault are looked for separately, so the wording between them is free. The
            // third case, number 2, must name "Master/paint_fixture_pattern_2: pattern 1: ".
            EXPECT_NE(message.find("Master/" + patterns + ": pattern 1: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

using Host = ComprehensionTestSupport::RecordingHost<DrawSquareMultipleResultData>;

// The order is the meaning of the stage digits: a 2 in a stage is kColors[2], the green. The
// colour types in Question run in the same order and must stay in step with this list.
const std::vector<Platform::Color> kColors{Platform::Color::White(), {0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.8f, 0.2f, 1}, {0.1f, 0.3f, 0.9f, 1}};

// Builds setup data by hand, so a test knows the grid it is asked. In "120\n031\n000" colour 1
// belongs to squares 0 and 5, colour 2 to square 1 and colour 3 to square 4. With isRotate the
// controller may turn the grid.
DrawSquareMultipleSetupData1 Question(const char* stage, bool isRotate = false) {
    return {WisdomDrawSquare2::Stage(stage, isRotate), {C::NONE, C::RED, C::GREEN, C::BLUE}, kColors};
}

// Holds one question screen at a time. SetUpQuestion replaces the screen and the controller
// pointer with it, so pointers to squares or palettes taken earlier must not be used after it. The
// host and the tables are members because they have to outlive the call that hands them to the
// controller.
class DrawSquareMultipleController1Test : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on an engine without
    // its bundles.
    void SetUp() override {
        ASSERT_TRUE(ComprehensionTestSupport::StartQuestionBundles(engine, owner));
        ComprehensionTestSupport::AddTouchCamera();
    }
    // The block is reached through static calls, not through the fixture, so one left by a failed
    // test could reach into the next.
    void TearDown() override { TapBlocker::Clear(); }
    // With a null review the controller draws a question from the shipped tables; with a review it
    // asks the question stored in it.
    ComprehensionTestWorkPatternSetupReturnData SetUpQuestion(ComprehensionTestResultPtr review) {
        // Destroyed at once rather than at the end of a frame, so the old screen and the new one
        // never stand together.
        if (root) Platform::DestroyImmediate(root);
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/DrawSquareMultipleController1");
        root = asset ? Platform::Instantiate(asset->Get()) : nullptr;
        controller = root ? root->GetComponent<DrawSquareMultipleController1>() : nullptr;
        EXPECT_NE(controller, nullptr);
        // Gives the new screen a frame to start before its setup begins.
        engine.Step();
        ComprehensionTestWorkPatternSetupData setupData(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 1, false), &host, std::move(review));
        ComprehensionTestSupport::HandShippedRow(setupData, tables);  // as the level host hands it over
        auto setup = controller->SetupAsync(std::move(setupData));
        // Setup is asynchronous and moves on as the engine runs, so the engine is driven until it
        // completes. The limit turns a setup that hangs into a failure.
        EXPECT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000));
        engine.Step(2);
        return setup.GetResult();
    }
    // The route to a chosen grid: a review carries its setup data into the new question. The
    // result type is just a filler here, and the null stands in the place of the painting.
    ComprehensionTestWorkPatternSetupReturnData SetUpReviewed(const DrawSquareMultipleSetupData1& data) {
        return SetUpQuestion(std::make_shared<const DrawSquareMultipleResultData>(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 1, false),
                                                                                  R::INCORRECT, data, nullptr));
    }
    // One stroke over the squares with the palette entry's colour.
    void Paint(int colorIndex, const std::vector<int>& squares) {
        // The colour is chosen by a click as a child would choose it, and two steps pass before
        // the stroke begins.
        controller->Palettes().at(static_cast<size_t>(colorIndex))->Button()->Click();
        engine.Step(2);
        std::vector<Platform::Node*> nodes;
        for (int i : squares) nodes.push_back(controller->Squares().at(static_cast<size_t>(i))->GetNode());
        WisdomDrawSquareFinders::Stroke(engine, nodes);
    }
    R Decide() {
        // Answers from before are dropped, so the wait below can end on a new one only. NONE means
        // that no answer came in time, and it matches no expected result.
        host.answers.clear();
        controller->DecideButton()->Click();
        engine.RunUntil([&] { return !host.answers.empty(); }, 200'000);
        return host.answers.empty() ? R::NONE : host.answers[0].first;
    }
    // Reads what is drawn, not what the controller has stored, so a list that changes without its
    // square being redrawn is noticed.
    Platform::Color FillOf(int square) const {
        return controller->Squares().at(static_cast<size_t>(square))->GetNode()->Find("Fill")->GetComponent<Platform::SpriteRenderer>()->color();
    }

    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
    std::unique_ptr<WorkRowTables> tables;
    Platform::Node* root = nullptr;
    DrawSquareMultipleController1* controller = nullptr;
};

TEST_F(DrawSquareMultipleController1Test, ThePaletteStartsOnTheFirstColourAndASquareTakesTheChosenColourAtOnce) {
    const auto forced = SetUpReviewed(Question("120\n031\n000"));
    ASSERT_EQ(controller->Palettes().size(), 4u) << "white and the three colours of the grid";
    EXPECT_EQ(controller->SelectedColorIndex(), 1);
    for (size_t k = 0; k < controller->Palettes().size(); ++k) EXPECT_EQ(controller->Palettes()[k]->IsSelected(), k == 1) << k;
    EXPECT_EQ(controller->SelectedList(), std::vector<int>(9, 0));
    EXPECT_EQ(host.titleVoices, std::vector<std::string>{"work_header_2/055_work_header_2.ogg"});
    // Each model square shows the colour of its index.
    const auto samples = root->GetComponentsInChildren<WisdomDrawSquare2::SampleColorSquare>(false);
    // Squares that are not active in the scene are left out, so the nine found are the ones on
    // show.
    std::vector<Platform::Color> shown;
    for (auto* s : samples)
        if (s->GetNode()->ActiveInHierarchy()) shown.push_back(s->GetNode()->Find("Fill")->GetComponent<Platform::SpriteRenderer>()->color());
    ASSERT_EQ(shown.size(), 9u);
    // Square 1 holds a 2 and square 4, the middle of "031", holds a 3.
    EXPECT_EQ(shown[1], kColors[2]);
    EXPECT_EQ(shown[4], kColors[3]);

    // The painted list through the three strokes starts as 2 2 0 / 0 0 0 / 0 0 0, becomes 2 3 0 /
    // 0 3 0 / 0 0 0 with colour 3 on squares 1 and 4, and ends as 2 3 0 / 0 0 0 / 0 0 0 when white
    // goes over square 4.
    Paint(2, {0, 1});
    EXPECT_EQ(controller->SelectedColorIndex(), 2);
    EXPECT_EQ(controller->SelectedList()[0], 2);
    EXPECT_EQ(controller->SelectedList()[1], 2);
    EXPECT_EQ(FillOf(1), kColors[2]);
    // Another colour leaves the squares painted before as they are; a stroke over a painted square repaints it.
    Paint(3, {1, 4});
    EXPECT_EQ(controller->SelectedList()[0], 2);
    EXPECT_EQ(controller->SelectedList()[1], 3);
    EXPECT_EQ(controller->SelectedList()[4], 3);
    // White clears.
    Paint(0, {4});
    EXPECT_EQ(controller->SelectedList()[4], 0);
    EXPECT_EQ(FillOf(4), kColors[0]);

    // The forced results are asked for after the strokes although the setup gave them out before,
    // so the incorrect one must carry the painting of this moment.
    const auto correct = std::dynamic_pointer_cast<const DrawSquareMultipleResultData>(forced.Get(R::CORRECT));
    const auto incorrect = std::dynamic_pointer_cast<const DrawSquareMultipleResultData>(forced.Get(R::INCORRECT));
    ASSERT_NE(correct, nullptr);
    ASSERT_NE(incorrect, nullptr);
    EXPECT_EQ(correct->Datas(), (std::vector<int>{1, 2, 0, 0, 3, 1, 0, 0, 0}));
    EXPECT_EQ(incorrect->Datas(), controller->SelectedList()) << "the forced-incorrect result keeps the painting as it stands";
    EXPECT_TRUE(host.answers.empty()) << "painting alone never answers";
}

TEST_F(DrawSquareMultipleController1Test, EverySquareInTheModelsColourIsRightAndWhiteSquaresMustStayWhite) {
    struct Stroke {
        int color;
        std::vector<int> squares;
    };
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        R expected;
    };
    // The last two cases differ by one white stroke over square 8: the state at the decision is
    // judged, not the strokes that led to it.
    const Case cases[] = {
        {"every colour in place", {{1, {0, 5}}, {2, {1}}, {3, {4}}}, R::CORRECT},
        {"nothing painted", {}, R::INCORRECT},
        {"one square in another colour", {{1, {0, 5}}, {2, {1}}, {2, {4}}}, R::INCORRECT},
        {"a white square painted", {{1, {0, 5, 8}}, {2, {1}}, {3, {4}}}, R::INCORRECT},
        {"a white square painted and whitened again", {{1, {0, 5, 8}}, {2, {1}}, {3, {4}}, {0, {8}}}, R::CORRECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpReviewed(Question("120\n031\n000"));
        for (const Stroke& s : c.strokes) Paint(s.color, s.squares);
        EXPECT_EQ(Decide(), c.expected);
        ASSERT_EQ(host.answers.size(), 1u);
        EXPECT_EQ(host.answers[0].second->Datas(), controller->SelectedList());
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

TEST_F(DrawSquareMultipleController1Test, ATurnedGridIsJudgedInStageOrderWhateverItsAngle) {
    std::set<int> angles;
    // The angle is drawn at random, so questions are set up until the four angles have been seen.
    // If they are equally likely, missing one in 60 tries has a chance of about one in eight
    // million.
    for (int tries = 0; tries < 60 && angles.size() < 4; ++tries) {
        SetUpReviewed(Question("120\n031\n000", true));
        const int angle = static_cast<int>(controller->Angle());
        angles.insert(angle);
        for (const char* base : {"Sample/Grid", "Paint/Grid"}) {
            // Adding 720 keeps the difference positive for fmod, and the smaller way round the
            // circle is compared below: 359.995 against an angle of 0 counts as 0.005 off.
            const float off = std::fmod(root->Find(base)->LocalEulerAngles().z - static_cast<float>(angle) + 720.0f, 360.0f);
            EXPECT_NEAR(std::min(off, 360.0f - off), 0.0f, 1e-2f) << base << " turns by the angle";
        }
        // One quarter turn is enough for the judging. The strokes name the same squares as in the
        // unturned grid, because the numbers follow the stage and not the place on the screen.
        if (angle != 90) continue;
        Paint(1, {0, 5});
        Paint(2, {1});
        Paint(3, {4});
        EXPECT_EQ(Decide(), R::CORRECT);
    }
    EXPECT_EQ(angles, (std::set<int>{0, 90, 180, 270}));
    SetUpReviewed(Question("120\n031\n000", false));
    EXPECT_EQ(controller->Angle(), 0.0f) << "an unturned pattern never turns";
}

// The cell: model and painting in their colours, white included, unturned, at the scale of the longer side, swapped for a
// left-handed child.
// Each question is a new copy of the template that reads the tables again; the run must still know the
// colour rows it drew: of each colour count, every row comes once before any comes again, and a new
// round never starts with the row that ended the last.
TEST_F(DrawSquareMultipleController1Test, NoColourRowComesAgainBeforeEveryRowOfItsCountHasCome) {
    const std::string colorTable = Component(kController, "DrawSquareMultipleSetupDataCreator1").at("m_colorMasterTable").get<std::string>();
    const auto rows = WorkWisdomDrawSquare2ColorPatternMaster::LoadTableObject(colorTable);
    ASSERT_NE(rows, nullptr);
    // Draws are kept apart by the number of colours, white included, since rows of different
    // counts form separate pools. A multiset compares the colours of a row whatever their order in
    // the palette.
    std::map<size_t, std::vector<std::multiset<C>>> drawnByCount;
    // Read between questions as a played scene reads its own: the rows of the next read come elsewhere.
    std::vector<std::shared_ptr<const MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>>> readBetween;
    for (int question = 0; question < 16; ++question) {
        // The forced correct result serves here as a way to read the setup data that was drawn;
        // nothing is painted.
        const auto result = std::dynamic_pointer_cast<const DrawSquareMultipleResultData>(SetUpQuestion(nullptr).Get(R::CORRECT));
        ASSERT_NE(result, nullptr);
        // Holding on to the table keeps its memory in use, so the next read cannot land on the
        // same address and a record kept by address would be found out.
        readBetween.push_back(WorkWisdomDrawSquare2ColorPatternMaster::LoadTableObject(colorTable));
        const std::vector<C>& types = result->SetupData().m_colorTypes;  // white first
        drawnByCount[types.size()].push_back(std::multiset<C>(types.begin(), types.end()));
    }
    for (const auto& [count, drawn] : drawnByCount) {
        SCOPED_TRACE(count);
        // The pool is the number of rows that offer this many colours, white counted in. An empty
        // pool would make the comparison below meaningless, hence the fatal check after it.
        const size_t pool = DrawSquareColorManager::PaletteColorRows(std::span<const WorkWisdomDrawSquare2ColorPatternMaster>(rows->All()),
                                                                     static_cast<int>(count), true).size();
        ASSERT_GT(pool, 0u);
        // Within the first round a draw is compared with all before it, later with the one just
        // before. With a pool of 3, draws 0 to 2 must differ from one another, draw 3 may equal 0
        // or 1 but not 2, and draw 4 is compared with draw 3.
        for (size_t k = 1; k < drawn.size(); ++k)
            for (size_t before = k < pool ? 0 : k - 1; before < k; ++before) EXPECT_NE(drawn[before], drawn[k]) << "draws " << before << " and " << k;
    }
}

TEST(DrawSquareMultipleResultCell1, ShowsTheModelAndThePaintingInTheirColoursSwappedForALeftHandedChild) {
    ComprehensionTestSupport::CellScreen screen;
    const auto question = Question("1200\n0310\n0000");
    // Differs from the model in square 6 alone, which is 3 here and 1 in the stage, so the two
    // panels cannot be mistaken for each other.
    const std::vector<int> painted{1, 2, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0};
    for (bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        const auto result = std::make_shared<const DrawSquareMultipleResultData>(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 1, isLeftHanded),
                                                                                 R::INCORRECT, question, std::make_shared<const std::vector<int>>(painted));
        Platform::Node* node = screen.Cell("DrawSquareMultipleResultCell1", result);
        ASSERT_NE(node, nullptr);
        auto* cell = node->GetComponent<DrawSquareResultCell>();
        // Two panels must exist before the left or right one is picked by index below.
        ASSERT_EQ(cell->Panels().size(), 2u);
        EXPECT_EQ(cell->ModelPanel(), cell->Panels()[isLeftHanded ? 1 : 0]);
        auto colours = [](DrawSquareResultPanel* panel) {
            std::vector<Platform::Color> out;
            for (auto* square : panel->Squares()) out.push_back(square->Color());
            return out;
        };
        std::vector<Platform::Color> model, answer;
        for (int v : question.m_stageData.List()) model.push_back(kColors[static_cast<size_t>(v)]);
        for (int v : painted) answer.push_back(kColors[static_cast<size_t>(v)]);
        EXPECT_EQ(colours(cell->ModelPanel()), model);
        EXPECT_EQ(colours(cell->AnswerPanel()), answer);
        // White is a colour here: its squares show filled white, not empty as the one-colour tests' are.
        for (auto* panel : cell->Panels())
            for (auto* square : panel->Squares()) EXPECT_TRUE(square->IsFilled());
        // Four columns: the scale of longer side 4.
        EXPECT_FLOAT_EQ(cell->Panels()[0]->GetNode()->LocalScale().x, cell->Scales().at(2));
    }
    // A result of another family: it fulfils the interface but is not the type this cell shows, so
    // the cell must refuse it with a cast error.
    struct Other final : IComprehensionTestWorkPatternResultData {
        ComprehensionTestWorkPatternStatus status{kLevel, WorkType::CHIE, 1, false};
        const ComprehensionTestWorkPatternStatus& Status() const override { return status; }
        ComprehensionTestAnswerResultType AnswerResultType() const override { return R::CORRECT; }
    };
    EXPECT_THROW(screen.Cell("DrawSquareMultipleResultCell1", std::make_shared<const Other>()), Platform::InvalidCastException);
}

}  // namespace
}  // namespace MyProject
