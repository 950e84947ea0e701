#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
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
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "ComprehensionTest/Common/DrawSquare/PaintStageCheck.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/Controller/DrawSquareSingleController1.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/ResultCell/DrawSquareSingleResultCell1.h"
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
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"

namespace MyProject {
namespace {

using R = ComprehensionTestAnswerResultType;
using PaintStageCheck::Rule;
using PaintStageCheck::ScaleBy;

constexpr const char* kLevel = "draw_square_single_1";
constexpr const char* kLevels = "Master/comprehension_test_draw_square_single_level";
constexpr const char* kPatterns = "Master/comprehension_test_draw_square_single_1_pattern";

// The refusal's message, or "" when the check passed.
template <class Check>
std::string Refusal(Check check) {
    try {
        check();
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return "";
}

TEST(PaintStageCheck, AGridNoQuestionCanBeDrawnOnIsRefusedNamingWhereAndFault) {
    struct Case {
        const char* what;
        std::string stage;
        Rule rule;
        std::string message;
    };
    const Rule height{3, ScaleBy::HEIGHT};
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Refusal([&] { PaintStageCheck::Check(c.stage, c.rule, "T: "); }), c.message);
    }
    const std::vector<WisdomFallShape1::ShapeData> pair{WisdomFallShape1::ShapeData("010\n111\n000"), WisdomFallShape1::ShapeData("0100\n1110\n0000")};
    EXPECT_EQ(Refusal([&] { PaintStageCheck::CheckSameSize(pair, "T: "); }), "T: grids of 3 x 3 and 4 x 3");
    EXPECT_EQ(Refusal([&] { PaintStageCheck::CheckSameSize(std::span(pair).first(1), "T: "); }), "");
}

TEST(PaintStageCheck, ALevelRowIsCheckedWithEveryPatternItNames) {
    using Level = ComprehensionTestLevelMaster;
    using Pattern = WorkDrawSquare1PatternMaster;
    const std::vector<Pattern> patterns{Pattern(1, "010\n111\n000"), Pattern(2, "01\n11")};
    struct Case {
        const char* what;
        std::vector<Level> levels;
        std::string message;
    };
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

std::vector<float> TemplateScales(const char* path, const char* component) {
    const nlohmann::json root = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / path);
    for (const auto& c : root.at("components"))
        if (c.at("type") == component) return c.at("m_scales").get<std::vector<float>>();
    return {};
}

// The shipped level on its own and the result cell's scale tables, each level row run through the load check,
// enough shapes for a level without a repeat, the title and the folder spoken.
TEST(DrawSquareSingleContent, TheShippedLevelPassesTheLoadCheckOfBothTemplatesAndIsSpoken) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    const auto controllerScales = TemplateScales("ComprehensionTest/Controller/DrawSquareSingleController1.template.json", "DrawSquareSingleController1");
    const auto cellScales = TemplateScales("ComprehensionTest/ResultCell/DrawSquareSingleResultCell1.template.json", "DrawSquareSingleResultCell1");
    ASSERT_FALSE(controllerScales.empty());
    ASSERT_FALSE(cellScales.empty());
    int levels = 0;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All()) {
        if (level.TemplateName() != "DrawSquareSingleController1") continue;
        ++levels;
        SCOPED_TRACE(level.ComprehensionTestId());
        for (size_t scales : {controllerScales.size(), cellScales.size()})
            EXPECT_NO_THROW(DrawSquareSingleSetupDataCreator1::CheckLevel(kLevels, kPatterns, level.ComprehensionTestId(),
                                                                          Rule{static_cast<int>(scales), ScaleBy::HEIGHT}));
        const auto rows = ComprehensionTestLevelMaster::LoadTableObject(kLevels);
        const auto* row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(rows->All()),
                                                                                             level.ComprehensionTestId());
        ASSERT_NE(row, nullptr);
        EXPECT_GE(static_cast<int>(row->PatternIds().size()), level.QuestionCount());
        const auto patterns = WorkDrawSquare1PatternMaster::LoadTableObject(kPatterns);
        for (int id : row->PatternIds()) {
            const std::string stage = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), id)->Stage();
            EXPECT_NE(stage.find('1'), std::string::npos) << "pattern " << id << " has nothing to paint";
        }
    }
    EXPECT_EQ(levels, 1);
    const nlohmann::json controller = ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller/DrawSquareSingleController1.template.json");
    const auto& component = controller.at("components").at(0);
    const auto voices = component.at("m_titleVoices").get<std::vector<std::string>>();
    ASSERT_EQ(voices, std::vector<std::string>{"work_header_2/031_work_header_2.ogg"});
    EXPECT_EQ(TestSupport::HeardVoice(voices[0]), TestSupport::ShownAsHeard(component.at("m_titleText").get<std::string>()));
    int folders = 0;
    for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMasterTable::All()) {
        const auto& ids = folder.ComprehensionTestIds();
        if (std::find(ids.begin(), ids.end(), kLevel) == ids.end()) continue;
        ++folders;
        EXPECT_EQ(TestSupport::HeardVoice(folder.VoiceFileName()), TestSupport::ShownAsHeard(folder.FolderName()));
        EXPECT_NE(Platform::Resources::Load<Platform::Sprite>(WorkThumbnailImage::ResourcePathOf(folder.ThumbnailSpriteResourcesPath())), nullptr);
    }
    EXPECT_EQ(folders, 1);
}

using Host = ComprehensionTestSupport::RecordingHost<DrawSquareSingleResultData>;

// The shipped question template on the engine, its squares touched through a main camera.
class DrawSquareSingleController1Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ComprehensionTestSupport::StartQuestionBundles(engine, owner));
        ComprehensionTestSupport::AddTouchCamera();
        Renew();
        ASSERT_NE(controller, nullptr);
    }
    // A fresh question screen, as the test scene makes one per question.
    void Renew() {
        if (root) Platform::DestroyImmediate(root);
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>("ComprehensionTest/Controller/DrawSquareSingleController1");
        root = asset ? Platform::Instantiate(asset->Get()) : nullptr;
        controller = root ? root->GetComponent<DrawSquareSingleController1>() : nullptr;
        engine.Step();
    }
    void TearDown() override { TapBlocker::Clear(); }

    ComprehensionTestWorkPatternSetupReturnData SetUpQuestion(int task, ComprehensionTestResultPtr review = nullptr, bool isLeftHanded = false) {
        auto setup = controller->SetupAsync(
            ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, task, isLeftHanded), &host, std::move(review)));
        EXPECT_TRUE(engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000));
        engine.Step(2);
        return setup.GetResult();
    }
    std::vector<Platform::Node*> Squares(std::initializer_list<int> indexes) {
        std::vector<Platform::Node*> out;
        for (int i : indexes) out.push_back(controller->Squares().at(static_cast<size_t>(i))->GetNode());
        return out;
    }
    void Paint(std::initializer_list<int> indexes) { WisdomDrawSquareFinders::Stroke(engine, Squares(indexes)); }
    void PaintEach(const std::vector<int>& indexes) {
        for (int i : indexes) WisdomDrawSquareFinders::Stroke(engine, {controller->Squares().at(static_cast<size_t>(i))->GetNode()});
    }
    std::vector<int> Model() const {
        std::vector<int> out;
        for (size_t i = 0; i < controller->CorrectList().size(); ++i)
            if (controller->CorrectList()[i]) out.push_back(static_cast<int>(i));
        return out;
    }
    int OutsideModel() const {
        for (size_t i = 0; i < controller->CorrectList().size(); ++i)
            if (!controller->CorrectList()[i]) return static_cast<int>(i);
        return -1;
    }
    void Decide(int clicks = 1) {
        const size_t before = host.answers.size();
        for (int i = 0; i < clicks; ++i) controller->DecideButton()->Click();
        engine.RunUntil([&] { return host.answers.size() > before; }, 200'000);
        engine.Step(30);
    }

    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    Host host;
    Platform::Node* root = nullptr;
    DrawSquareSingleController1* controller = nullptr;
};

TEST_F(DrawSquareSingleController1Test, TheModelShowsItsShapeAndTheForcedResultsAreTheModelAndThePaintingAsItStands) {
    const auto forced = SetUpQuestion(1);
    ASSERT_TRUE(controller->SetupData().has_value());
    const auto& stage = controller->SetupData()->m_stageData;
    std::vector<bool> model;
    for (int v : stage.List()) model.push_back(v == 1);
    EXPECT_EQ(controller->CorrectList(), model);
    // The model grid shows exactly the shape's squares, the paint grid starts empty.
    EXPECT_EQ(WisdomDrawSquareFinders::SampleShape(root), model);
    for (const auto& square : WisdomDrawSquareFinders::PaintSquares(root)) EXPECT_FALSE(square.isOn);
    EXPECT_EQ(static_cast<int>(controller->Squares().size()), stage.Count());
    const float scale = root->Find("Paint/Grid")->LocalScale().x;
    EXPECT_FLOAT_EQ(scale, TemplateScales("ComprehensionTest/Controller/DrawSquareSingleController1.template.json", "DrawSquareSingleController1")
                               .at(static_cast<size_t>(stage.Height() - 3)));
    EXPECT_EQ(host.titleText, "マスを  <style=em>なぞって</style>\nみほんと  <style=em>おなじ  かたち</style>を  つくってね");
    EXPECT_EQ(host.titleVoices, std::vector<std::string>{"work_header_2/031_work_header_2.ogg"});

    const auto correct = std::dynamic_pointer_cast<const DrawSquareSingleResultData>(forced.Get(R::CORRECT));
    const auto incorrect = std::dynamic_pointer_cast<const DrawSquareSingleResultData>(forced.Get(R::INCORRECT));
    ASSERT_NE(correct, nullptr);
    ASSERT_NE(incorrect, nullptr);
    EXPECT_EQ(forced.ForcePartiallyCorrectData(), nullptr);
    EXPECT_EQ(correct->Datas(), model);
    EXPECT_EQ(incorrect->Datas(), std::vector<bool>(model.size(), false));
    Paint({OutsideModel()});
    EXPECT_TRUE(incorrect->Datas()[static_cast<size_t>(OutsideModel())]) << "the forced-incorrect result keeps the painting as it stands";
    EXPECT_TRUE(host.answers.empty()) << "painting alone never answers";
}

TEST_F(DrawSquareSingleController1Test, OnlyExactlyTheModelsSquaresPaintedIsRight) {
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
    int task = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        SetUpQuestion(task++);
        std::vector<int> painted = Model();
        if (c.paint == Paint::NOTHING) painted.clear();
        if (c.paint == Paint::MODEL_AND_ONE_MORE || c.paint == Paint::ONE_MORE_ERASED) painted.push_back(OutsideModel());
        if (c.paint == Paint::MODEL_BUT_ONE) painted.pop_back();
        PaintEach(painted);
        if (c.paint == Paint::ONE_MORE_ERASED) PaintEach({OutsideModel()});
        host.answers.clear();
        Decide();
        ASSERT_EQ(host.answers.size(), 1u);
        EXPECT_EQ(host.answers[0].first, c.expected);
        ASSERT_NE(host.answers[0].second, nullptr);
        EXPECT_EQ(host.answers[0].second->AnswerResultType(), c.expected);
        EXPECT_EQ(host.answers[0].second->Datas(), controller->SelectedList());
        EXPECT_TRUE(host.blockedWhileAnswered) << "taps stay blocked until the scene took the answer";
        EXPECT_FALSE(TapBlocker::IsBlock()) << "released once answered";
    }
}

TEST_F(DrawSquareSingleController1Test, AStrokeTakesTheModeOfItsFirstSquare) {
    SetUpQuestion(1);
    ASSERT_GE(controller->Squares().size(), 9u);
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
    Decide(2);
    engine.Step(200);
    ASSERT_EQ(host.answers.size(), 1u);
    EXPECT_EQ(host.answers[0].first, R::CORRECT);
}

TEST_F(DrawSquareSingleController1Test, AReviewAsksTheSameShapeInTheSameColourAndAnotherFamilysReviewFails) {
    const WisdomFallShape1::ShapeData shape("0110\n0100\n0100\n0000");
    const Platform::Color color{0.2f, 0.4f, 0.6f, 1.0f};
    const auto review = std::make_shared<const DrawSquareSingleResultData>(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 1, false), R::INCORRECT,
                                                                           DrawSquareSingleSetupData1{shape, color},
                                                                           std::make_shared<const std::vector<bool>>(16, false));
    SetUpQuestion(1, review);
    EXPECT_EQ(controller->SetupData()->m_stageData.List(), shape.List());
    EXPECT_EQ(controller->SetupData()->m_color, color);
    EXPECT_EQ(WisdomDrawSquareFinders::SampleShape(root).size(), 16u);

    struct Other final : IComprehensionTestWorkPatternResultData {
        ComprehensionTestWorkPatternStatus status{kLevel, WorkType::CHIE, 1, false};
        const ComprehensionTestWorkPatternStatus& Status() const override { return status; }
        ComprehensionTestAnswerResultType AnswerResultType() const override { return R::CORRECT; }
    };
    auto setup = controller->SetupAsync(ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 2, false), &host,
                                                                              std::make_shared<const Other>()));
    engine.RunUntil([&] { return setup.IsCompleted(); }, 200'000);
    EXPECT_THROW(setup.GetResult(), Platform::InvalidCastException);
}

TEST_F(DrawSquareSingleController1Test, FiveQuestionsOfTheLevelAskFiveDifferentShapes) {
    std::vector<std::vector<int>> seen;
    for (int task = 1; task <= 5; ++task) {
        SetUpQuestion(task);
        seen.push_back(controller->SetupData()->m_stageData.List());
        Renew();
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << " and " << j;
}

// The cell: model and painting side by side at the cell's scale for the height, swapped for a left-handed child.
TEST(DrawSquareSingleResultCell1, ShowsTheModelAndThePaintingSideBySideSwappedForALeftHandedChild) {
    ComprehensionTestSupport::CellScreen screen;
    const WisdomFallShape1::ShapeData shape("110\n010\n000\n011");
    const Platform::Color color{0.9f, 0.5f, 0.1f, 1.0f};
    const std::vector<bool> model{true, true, false, false, true, false, false, false, false, false, true, true};
    const std::vector<bool> painted{true, false, false, false, true, true, false, false, false, false, true, true};
    for (bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        const auto result = std::make_shared<const DrawSquareSingleResultData>(ComprehensionTestWorkPatternStatus(kLevel, WorkType::CHIE, 2, isLeftHanded),
                                                                               R::INCORRECT, DrawSquareSingleSetupData1{shape, color},
                                                                               std::make_shared<const std::vector<bool>>(painted));
        Platform::Node* node = screen.Cell("DrawSquareSingleResultCell1", result);
        ASSERT_NE(node, nullptr);
        auto* cell = node->GetComponent<DrawSquareSingleResultCell1>();
        ASSERT_EQ(cell->Panels().size(), 2u);
        Platform::Node* left = cell->Panels()[0]->GetNode();
        Platform::Node* right = cell->Panels()[1]->GetNode();
        EXPECT_LT(left->LocalPosition().x, right->LocalPosition().x);
        EXPECT_EQ(cell->ModelPanel(), cell->Panels()[isLeftHanded ? 1 : 0]);
        EXPECT_EQ(cell->AnswerPanel(), cell->Panels()[isLeftHanded ? 0 : 1]);
        auto shown = [](DrawSquareSingleResultPanel* panel) {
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
        EXPECT_GT(squares[1]->GetNode()->LocalPosition().x, squares[0]->GetNode()->LocalPosition().x);
        EXPECT_LT(squares[3]->GetNode()->LocalPosition().y, squares[0]->GetNode()->LocalPosition().y);
        EXPECT_FLOAT_EQ(squares[3]->GetNode()->LocalPosition().x, squares[0]->GetNode()->LocalPosition().x);
    }
    struct Other final : IComprehensionTestWorkPatternResultData {
        ComprehensionTestWorkPatternStatus status{kLevel, WorkType::CHIE, 1, false};
        const ComprehensionTestWorkPatternStatus& Status() const override { return status; }
        ComprehensionTestAnswerResultType AnswerResultType() const override { return R::CORRECT; }
    };
    EXPECT_THROW(screen.Cell("DrawSquareSingleResultCell1", std::make_shared<const Other>()), Platform::InvalidCastException);
}

}  // namespace
}  // namespace MyProject
