// The addition screens answered by a handwritten number, on their shipped templates with the built
// picture and pattern bundles: what each shows before the answer, that a neighbouring digit only
// clears the sheet for one more try, and the correct show and the one right answer the canvas
// reports after the asked number is written.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit25/NumberAddition1Digit25Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit30/NumberAddition1Digit30Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit40/NumberAddition1Digit40Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore40/NumberAdditionCore40Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore10/NumberAdditionCore10Controller.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore15/NumberAdditionCore15Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore5/NumberAdditionCore5Controller.h"

namespace {

using namespace AdditionCoreTest;
using AdditionCoreTest::HandwritingBoard;
using MyProject::DrawCharacterComponent;
using MyProject::SpriteButtonWithNumberSimple;
using MyProject::WorkNumberAddition1PatternMaster;

std::string LabelAt(Platform::Node* root, const char* path) {
    Platform::Node* node = root->Find(path);
    return node ? TextOf(node->GetComponent<Platform::TextBase>()) : "<none>";
}

glm::vec2 At(SpriteButtonWithNumberSimple* picture) { return glm::vec2(picture->GetNode()->LocalPosition()); }

void ExpectAt(const std::vector<SpriteButtonWithNumberSimple*>& pictures, const std::vector<glm::vec2>& places, const char* what) {
    ASSERT_EQ(pictures.size(), places.size()) << what;
    for (size_t k = 0; k < places.size(); ++k) {
        EXPECT_NEAR(At(pictures[k]).x, places[k].x, 1e-3) << what << " " << k;
        EXPECT_NEAR(At(pictures[k]).y, places[k].y, 1e-3) << what << " " << k;
    }
}

// The first `take` places of the centred grid of count places (all of them by default).
std::vector<glm::vec2> Places(int count, int columns, float spacing, int take = -1) {
    std::vector<glm::vec2> all = MyProject::LayoutPositionCalculator::GetPositions(count, columns, glm::vec2(spacing));
    if (take >= 0) all.resize(static_cast<size_t>(take));
    return all;
}

bool IsHidden(SpriteButtonWithNumberSimple* picture) { return picture->GetNode()->LocalScale().x < 1e-3f; }

template <class Core>
Core* Build(HandwritingBoard& board, const char* templatePath, int left, int right) {
    Core* core = board.Make<Core>(templatePath);
    const WorkNumberAddition1PatternMaster row(left, right);
    auto setup = core->SetupAsync(board.Setup(), row);
    board.Await(setup);
    return core;
}

using Core5 = MyProject::NumberAdditionCore::NumberAdditionCore5::NumberAdditionCore5Controller;
constexpr const char* kCore5 = "Work/Common/NumberAddition/NumberAdditionCore5";

TEST(NumberAdditionCore5, ShowsBothGroupsTheirCountsTheTitleAndAsksForTheTotal) {
    HandwritingBoard board;
    Build<Core5>(board, kCore5, 4, 2);
    Platform::Node* root = board.root;
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(root->Find("LeftGroup")).size(), 4u);
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(root->Find("RightGroup")).size(), 2u);
    EXPECT_EQ(LabelAt(root, "LeftNumber"), "4");
    EXPECT_EQ(LabelAt(root, "RightNumber"), "2");
    EXPECT_EQ(board.Model(), "6") << "the canvas asks for the total";
    EXPECT_EQ(board.Canvas()->PatternCount() > 0, true) << "the digits' patterns are loaded";
    const std::string& title = board.host.title.text;
    const MyProject::WorkTitle rowTitle = board.kindRow->Title({{"picture", "", "picture.ogg"}});
    ASSERT_GE(title.size(), rowTitle.text.size());
    EXPECT_EQ(title.substr(title.size() - rowTitle.text.size()), rowTitle.text) << "the row's title after the picture's name";
    ASSERT_EQ(board.host.title.voiceFileNames.size(), 3u);
    EXPECT_EQ(board.host.title.voiceFileNames[1], rowTitle.voices[1]);
    EXPECT_EQ(board.host.title.voiceFileNames[2], rowTitle.voices[2]);
    EXPECT_TRUE(board.host.answers.empty()) << "nothing is reported before the child writes";
}

// A neighbouring number is another number: the sheet is cleared for one more try, nothing is counted
// and nothing gathered; the total written then gathers, counts and reports one right answer. A total
// of two digits is written and read digit by digit.
TEST(NumberAdditionCore5, AWrongNumberGivesOneMoreTryAndTheTotalGathersCountsAndReports) {
    struct Case { int left, right; };
    for (const Case c : {Case{3, 4}, Case{0, 5}, Case{6, 7}, Case{9, 1}}) {
        HandwritingBoard board;
        Build<Core5>(board, kCore5, c.left, c.right);
        const int total = c.left + c.right;
        board.Write(total + 1, false);
        EXPECT_TRUE(board.host.answers.empty()) << "a wrong number is never a miss";
        EXPECT_TRUE(board.Canvas()->IsRetry());
        EXPECT_EQ(CountShown(board.root), std::vector<int>(static_cast<size_t>(total), 0)) << "nothing counted";
        EXPECT_TRUE(Shown<SpriteButtonWithNumberSimple>(board.root->Find("GatherFrame")).empty()) << "nothing gathered";

        board.Write(total);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true})) << c.left << "+" << c.right;
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        Platform::Node* frame = board.root->Find("GatherFrame");
        const auto gathered = Shown<SpriteButtonWithNumberSimple>(frame);
        ASSERT_EQ(gathered.size(), static_cast<size_t>(total));
        EXPECT_EQ(CountShown(frame), OneTo(total)) << "counted 1 to the total, left group first";
        const std::vector<glm::vec2> targets = MyProject::LayoutPositionCalculator::GetPositions(total, 5, glm::vec2(1.5f));
        for (size_t k = 0; k < gathered.size(); ++k) EXPECT_NEAR(gathered[k]->GetNode()->LocalPosition().x, targets[k].x, 1e-3) << k;
    }
}

using Core10 = MyProject::NumberAdditionCore::NumberAdditionCore10::NumberAdditionCore10Controller;

// How many more: the grid of the total with the right part hidden and the left count beside it; the
// right answer pops the hidden part in, counts every picture and shows the total on the label.
TEST(NumberAdditionCore10, TheHiddenPartPopsInOnTheRightAnswerAndTheLabelShowsTheTotal) {
    struct Case { int left, right; };
    for (const Case c : {Case{3, 4}, Case{0, 5}}) {
        HandwritingBoard board;
        const TestSupport::ShippedWorkRow work("number_addition_lack_5_1");
        Core10* core = board.Make<Core10>(work.Row().Kind().templatePath);
        const WorkNumberAddition1PatternMaster row(c.left, c.right);
        auto setup = core->SetupAsync(work.Attach(board.Setup()), row, MyProject::NumberEffectSpeedType::DEFAULT);
        board.Await(setup);
        const int total = c.left + c.right;
        const auto pictures = Shown<SpriteButtonWithNumberSimple>(board.root->Find("Pictures"));
        ASSERT_EQ(pictures.size(), static_cast<size_t>(total)) << c.left;
        for (int k = 0; k < total; ++k) EXPECT_EQ(IsHidden(pictures[static_cast<size_t>(k)]), k >= c.left) << c.left << ": picture " << k;
        EXPECT_EQ(LabelAt(board.root, "LeftNumber"), std::to_string(c.left));
        EXPECT_EQ(board.Model(), std::to_string(c.right)) << "the canvas asks for the right number";
        const std::string title = board.host.title.text;
        EXPECT_EQ(title.substr(title.find("は  ")), work.Title({{"picture", "", ""}, {"total", std::to_string(total), ""}}).text) << "the row's title";

        board.Write(c.right);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        for (SpriteButtonWithNumberSimple* p : pictures) EXPECT_FALSE(IsHidden(p));
        EXPECT_EQ(CountShown(board.root->Find("Pictures")), OneTo(total));
        EXPECT_EQ(LabelAt(board.root, "LeftNumber"), std::to_string(total));
    }
}

// The rows of layout 10 draw their problem as their picker says: the task's total (a how-many-more
// total, or a pattern id that is a total), with the left number above ten where the row asks it.
TEST(NumberAdditionCore10, EachRowDrawsItsTasksProblemByItsPicker) {
    // The rows are read under the root the boards set, so they stay the ones the boards read.
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    for (const char* id : {"number_addition_lack_5_1", "number_addition_carry_up_10_1", "number_addition_up_to_twenty_10_1"}) {
        const TestSupport::ShippedWorkRow work(id);
        for (int taskId : {1, 26, 50}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            HandwritingBoard board;
            auto* core = board.Make<MyProject::IWorkMixPatternBase>(work.Row().Kind().templatePath);
            ASSERT_NE(core, nullptr);
            auto setup = core->SetupAsync(work.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId("w"), MyProject::MissionNumber(1),
                                                                                         taskId, 2, false, false)));
            board.Await(setup);
            const int left = std::stoi(LabelAt(board.root, "LeftNumber"));
            const int right = std::stoi(board.Model());
            const auto pictures = Shown<SpriteButtonWithNumberSimple>(board.root->Find("Pictures"));
            EXPECT_EQ(pictures.size(), static_cast<size_t>(left + right));
            if (work.Row().Is("picker", "pattern_total_left_above_ten")) {
                EXPECT_GT(left, 10);
            }
            EXPECT_NE(board.host.title.text.find("<style=em>" + std::to_string(left + right) + "</style>"), std::string::npos) << board.host.title.text;
        }
    }
}

// Without a left label the screen shows no count and still ends its show with the right answer.
TEST(NumberAdditionCore10, ATemplateWithoutTheLeftLabelShowsNoCountAndStillAnswers) {
    HandwritingBoard board;
    const TestSupport::ShippedWorkRow work("number_addition_lack_5_1");
    std::ifstream in(MasterTest::RepoDir() / "Resources" / "Work" / "Common" / "NumberAddition" / "NumberAdditionCore10.template.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json layout = nlohmann::json::parse(text.str(), nullptr, true, true);
    layout["components"][0].erase("m_leftNumberText");
    auto task = Platform::Template::Parse(layout.dump(), "NumberAdditionCore10", Platform::Resources::Templates().get());
    board.root = Platform::Instantiate(*task);
    const WorkNumberAddition1PatternMaster row(2, 3);
    auto setup = board.root->GetComponent<Core10>()->SetupAsync(work.Attach(board.Setup()), row, MyProject::NumberEffectSpeedType::DEFAULT);
    board.Await(setup);
    EXPECT_EQ(LabelAt(board.root, "LeftNumber"), "");
    board.Write(3);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(LabelAt(board.root, "LeftNumber"), "") << "the label not in the template stays untouched";
    EXPECT_EQ(CountShown(board.root->Find("Pictures")), OneTo(5));
}

// A task of a shipped row on its kind's template, set up as the host sets it up.
void SetUpRowTask(HandwritingBoard& board, const TestSupport::ShippedWorkRow& work, int taskId) {
    auto* core = board.Make<MyProject::IWorkMixPatternBase>(work.Row().Kind().templatePath);
    ASSERT_NE(core, nullptr);
    auto setup = core->SetupAsync(work.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId("w"), MyProject::MissionNumber(1), taskId, 2,
                                                                                 false, false)));
    board.Await(setup);
}

// The rows of layout 5 draw their task's total within ten and the canvas asks for it.
TEST(NumberAdditionCore5, EachRowAsksTheTotalOfItsTask) {
    // The rows are read under the root the boards set, so they stay the ones the boards read.
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    for (const char* id : {"number_addition_and_5_1", "number_addition_draw_2_1"}) {
        const TestSupport::ShippedWorkRow work(id);
        for (int taskId : {1, 26, 50}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            HandwritingBoard board;
            SetUpRowTask(board, work, taskId);
            const int total = std::stoi(LabelAt(board.root, "LeftNumber")) + std::stoi(LabelAt(board.root, "RightNumber"));
            EXPECT_LE(total, 10);
            EXPECT_EQ(board.Model(), std::to_string(total));
        }
    }
}

using Core15 = MyProject::NumberAdditionCore::NumberAdditionCore15::NumberAdditionCore15Controller;

// The missing part in the formula: the formula stands half the left grid's height up, the right group
// is hidden on the left grid's rows; the right answer writes the number into the formula, raises it and
// gathers both groups into the grid of the total, counted left group first.
TEST(NumberAdditionCore15, TheFormulaStandsOverTheGridAndTheRightAnswerGathersBothGroups) {
    HandwritingBoard board;
    const TestSupport::ShippedWorkRow work("number_addition_make_total_5_1");
    auto* screen = board.Make<Core15>(work.Row().Kind().templatePath);
    ASSERT_EQ(work.Row().Int("grid_columns"), 2);
    ASSERT_EQ(work.Row().Int("grid_places"), 0) << "the total's places";
    const WorkNumberAddition1PatternMaster row(4, 3);
    const MyProject::WorkMixPatternSetupData data = work.Attach(board.Setup());
    auto setup = screen->SetupAsync(data, row, 7, 7, MyProject::NumberEffectSpeedType::DEFAULT, 2);
    board.Await(setup);
    Platform::Node* core = board.root;
    // Seven places in two columns: four rows of 2.4.
    EXPECT_NEAR(core->Find("Board/FormulaBase")->LocalPosition().y, 2.4f * 4 * 0.5f, 1e-4);
    const auto left = Shown<SpriteButtonWithNumberSimple>(core->Find("Board/LeftPictures"));
    const auto right = Shown<SpriteButtonWithNumberSimple>(core->Find("Board/RightPictures"));
    ExpectAt(left, Places(7, 2, 2.4f, 4), "left group");
    ASSERT_EQ(right.size(), 3u);
    const auto leftRows = Places(7, 2, 2.4f);
    for (size_t k = 0; k < right.size(); ++k) {
        EXPECT_TRUE(IsHidden(right[k])) << k;
        EXPECT_NEAR(At(right[k]).y, leftRows[k].y, 1e-3) << "the right group takes the left grid's rows";
        EXPECT_NEAR(At(right[k]).x, Places(3, 2, 2.4f)[k].x, 1e-3);
    }
    EXPECT_EQ(LabelAt(core, "Board/FormulaBase/Formula/Left"), "4");
    EXPECT_EQ(LabelAt(core, "Board/FormulaBase/Formula/Total"), "7");
    EXPECT_EQ(board.Model(), "3");
    EXPECT_EQ(board.host.title.text, work.Title({{"total", "7", ""}}).text) << "the row's title";

    board.Write(3);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(LabelAt(core, "Board/FormulaBase/Formula/Question"), "3");
    EXPECT_NEAR(core->Find("Board/FormulaBase")->LocalPosition().y, 2.4f * 4 * 0.5f + 1.0f, 1e-3) << "raised on the right answer";
    Platform::Node* gathered = core->Find("Board/TotalPictures");
    const auto all = Shown<SpriteButtonWithNumberSimple>(gathered);
    ExpectAt(all, Places(7, 5, 2.2f), "gathered grid");
    EXPECT_EQ(CountShown(gathered), OneTo(7));
}

// Each row of layout 15 lays the left grid out as its parameters say: "grid_places" places (the total's
// when 0) in "grid_columns" columns, the formula half the grid's height up; the canvas asks the part.
TEST(NumberAdditionCore15, EachRowPlacesTheFormulaByItsGrid) {
    // The rows are read under the root the boards set, so they stay the ones the boards read.
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    for (const char* id : {"number_addition_make_total_5_1", "number_addition_draw_3_1", "number_addition_carry_up_15_1", "number_addition_of_ten_15_1",
                           "number_addition_up_to_twenty_15_1"}) {
        const TestSupport::ShippedWorkRow work(id);
        for (int taskId : {1, 50}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            HandwritingBoard board;
            SetUpRowTask(board, work, taskId);
            const int left = std::stoi(LabelAt(board.root, "Board/FormulaBase/Formula/Left"));
            const int total = std::stoi(LabelAt(board.root, "Board/FormulaBase/Formula/Total"));
            const int places = work.Row().Int("grid_places") > 0 ? work.Row().Int("grid_places") : total;
            const int columns = work.Row().Int("grid_columns");
            const int gridRows = (places + columns - 1) / columns;
            EXPECT_NEAR(board.root->Find("Board/FormulaBase")->LocalPosition().y, 2.4f * static_cast<float>(gridRows) * 0.5f, 1e-4);
            ExpectAt(Shown<SpriteButtonWithNumberSimple>(board.root->Find("Board/LeftPictures")), Places(places, columns, 2.4f, left), "left group");
            EXPECT_EQ(board.Model(), std::to_string(total - left));
        }
    }
}

using One40 = MyProject::NumberAddition1Digit::NumberAddition1Digit40::NumberAddition1Digit40Controller;
using Core40 = MyProject::NumberAdditionCore::NumberAdditionCore40::NumberAdditionCore40Controller;

// The split: one grid of the total; the right answer moves each part onto the grid of its own side
// (a part of one picture centred), counts the left part and then the right part.
// The middle of a group of pictures across, and where a word of the formula stands across.
float CentreX(const std::vector<SpriteButtonWithNumberSimple*>& pictures) {
    float lo = 1e9f, hi = -1e9f;
    for (SpriteButtonWithNumberSimple* p : pictures) {
        lo = std::min(lo, p->GetNode()->Position().x);
        hi = std::max(hi, p->GetNode()->Position().x);
    }
    return (lo + hi) / 2;
}
float FormulaX(Platform::Node* screen, const char* word) { return screen->Find(std::string("Board/FormulaBase/Formula/") + word)->Position().x; }

TEST(NumberAdditionCore40, TheRightAnswerSplitsTheGridIntoItsTwoParts) {
    struct Case { int left, right; };
    for (const Case c : {Case{3, 4}, Case{5, 1}}) {
        HandwritingBoard board;
        auto* adapter = MakeTask<One40>(board, "NumberAddition1Digit40Controller", "NumberAdditionCore40");
        const int total = c.left + c.right;
        auto setup = adapter->SetupAsync(board.Setup(), c.left, c.right, total);
        board.Await(setup);
        Platform::Node* core = board.root->Find("Core");
        EXPECT_EQ(LabelAt(core, "Board/FormulaBase/Formula/Total"), std::to_string(total));
        EXPECT_EQ(LabelAt(core, "Board/FormulaBase/Formula/Left"), std::to_string(c.left));
        EXPECT_EQ(board.Model(), std::to_string(c.right));
        EXPECT_EQ(board.host.title.voiceFileNames.size(), 5u);
        // The whole grid stands under the total, its parts after the split under the left number and the "?".
        auto whole = Shown<SpriteButtonWithNumberSimple>(core->Find("Board/LeftPictures"));
        for (auto* p : Shown<SpriteButtonWithNumberSimple>(core->Find("Board/RightPictures"))) whole.push_back(p);
        EXPECT_NEAR(CentreX(whole), FormulaX(core, "Total"), 0.05f) << "the grid under the total";

        board.Write(c.right);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true})) << c.left << "+" << c.right;
        const auto left = Shown<SpriteButtonWithNumberSimple>(core->Find("Board/LeftPictures"));
        const auto right = Shown<SpriteButtonWithNumberSimple>(core->Find("Board/RightPictures"));
        EXPECT_NEAR(CentreX(left), FormulaX(core, "Left"), 0.05f) << "the left part under the left number";
        EXPECT_NEAR(CentreX(right), FormulaX(core, "Question"), 0.05f) << "the right part under the answer's place";
        auto targets = [&](int count) {
            auto places = Places(total, 2, 2.4f, count);
            if (count == 1) places[0].x = 0;
            return places;
        };
        ExpectAt(left, targets(c.left), "left part");
        ExpectAt(right, targets(c.right), "right part");
        EXPECT_EQ(CountShown(core->Find("Board/LeftPictures")), OneTo(c.left));
        EXPECT_EQ(CountShown(core->Find("Board/RightPictures")), OneTo(c.right));
        EXPECT_EQ(LabelAt(core, "Board/FormulaBase/Formula/Question"), std::to_string(c.right));
    }
}

// A subtraction a - b = c is the total a split into b and the number to write, c.
TEST(NumberAdditionCore40, TheSubtractionRowSplitsItsFirstNumber) {
    HandwritingBoard board;
    auto* adapter = MakeTask<One40>(board, "NumberAddition1Digit40Controller", "NumberAdditionCore40");
    const MyProject::WorkNumberSubtract1PatternMaster row(7, 3, 4);
    auto setup = adapter->SetupAsync(board.Setup(), row);
    board.Await(setup);
    EXPECT_EQ(LabelAt(board.root, "Core/Board/FormulaBase/Formula/Total"), "7");
    EXPECT_EQ(LabelAt(board.root, "Core/Board/FormulaBase/Formula/Left"), "3");
    EXPECT_EQ(board.Model(), "4");
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(board.root->Find("Core/Board/LeftPictures")).size(), 3u);
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(board.root->Find("Core/Board/RightPictures")).size(), 4u);
}

using Screen25 = MyProject::NumberAddition1Digit::NumberAddition1Digit25::NumberAddition1Digit25Controller;

// The write-the-sum screen: both groups start at the top of the total's two-column grid (one picture
// centred); the right answer closes them up into that grid, the left group first, and counts them.
TEST(NumberAdditionScreen25, TheGroupsStartAtTheTopAndCloseUpIntoTheTotalsGrid) {
    struct Case { int left, right; };
    for (const Case c : {Case{3, 4}, Case{1, 3}, Case{0, 4}}) {
        HandwritingBoard board;
        Screen25* screen = board.Make<Screen25>("Work/Common/NumberAddition/NumberAddition1Digit25");
        const WorkNumberAddition1PatternMaster row(c.left, c.right);
        auto setup = screen->SetupAsync(board.Setup(), row);
        board.Await(setup);
        const int total = c.left + c.right;
        SCOPED_TRACE(std::to_string(c.left) + "+" + std::to_string(c.right));
        EXPECT_NEAR(board.root->Find("Board/FormulaBase")->LocalPosition().y, 2.4f * static_cast<float>((total + 1) / 2) * 0.5f, 1e-4);
        EXPECT_EQ(board.host.title.text, "<style=em>たしざん</style>を  してね");
        EXPECT_EQ(board.Model(), std::to_string(total));
        Platform::Node* block = board.root->Find("Board/TotalPictures");
        const auto pictures = Shown<SpriteButtonWithNumberSimple>(block);
        ASSERT_EQ(pictures.size(), static_cast<size_t>(total)) << "both groups stand on the block";
        // Before the answer each group's top row is the grid's first row.
        const auto places = Places(total, 2, 2.4f);
        if (c.left > 0) {
            EXPECT_NEAR(pictures[0]->GetNode()->Position().y, pictures[static_cast<size_t>(c.left)]->GetNode()->Position().y, 1e-3);
        }
        if (c.left == 1) {
            EXPECT_NEAR(pictures[0]->GetNode()->Position().x, board.root->Find("Board/LeftPictures")->Position().x, 1e-3) << "one picture centred";
        }
        // Each group stands under its number of the formula, the closed-up block under the "?".
        const std::vector<SpriteButtonWithNumberSimple*> leftGroup(pictures.begin(), pictures.begin() + c.left), rightGroup(pictures.begin() + c.left, pictures.end());
        if (c.left > 0) {
            EXPECT_NEAR(CentreX(leftGroup), FormulaX(board.root, "Left"), 0.05f) << "the left group under its number";
        }
        EXPECT_NEAR(CentreX(rightGroup), FormulaX(board.root, "Right"), 0.05f) << "the right group under its number";

        board.Write(total);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        ExpectAt(pictures, places, "closed up");
        EXPECT_NEAR(CentreX(pictures), FormulaX(board.root, "Question"), 0.05f) << "the block under the answer's place";
        EXPECT_EQ(CountShown(block), OneTo(total));
        EXPECT_EQ(LabelAt(board.root, "Board/FormulaBase/Formula/Question"), std::to_string(total));
        EXPECT_EQ(LabelAt(board.root, "Board/FormulaBase/Formula/Left"), std::to_string(c.left));
    }
}

using Screen30 = MyProject::NumberAddition1Digit::NumberAddition1Digit30::NumberAddition1Digit30Controller;

// The larger-number screen: the line from the start number, the left number black; the right answer
// marks the total and hops to it, one arrow per step.
TEST(NumberAdditionScreen30, TheRightAnswerHopsFromTheLeftNumberToTheTotal) {
    HandwritingBoard board;
    Screen30* screen = board.Make<Screen30>("Work/Common/NumberAddition/NumberAddition1Digit30");
    const WorkNumberAddition1PatternMaster row(3, 4);
    auto setup = screen->SetupAsync(board.Setup(), row, 1);
    board.Await(setup);
    auto* line = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineAddition1>();
    const auto labels = line->NumberTexts();
    ASSERT_GE(labels.size(), 7u);
    EXPECT_EQ(TextOf(labels[0]), "1");
    EXPECT_EQ(TextOf(labels[6]), "7");
    EXPECT_EQ(board.Model(), "7");
    const MyProject::WorkTitle rowTitle = board.kindRow->Title({{"left", "3", "three.ogg"}, {"right", "4", "four.ogg"}});
    EXPECT_EQ(board.host.title.text, rowTitle.text) << "the row's title with the problem's numbers";
    ASSERT_EQ(board.host.title.voiceFileNames.size(), 4u);
    EXPECT_EQ(board.host.title.voiceFileNames[1], rowTitle.voices[1]);
    EXPECT_EQ(board.host.title.voiceFileNames[3], rowTitle.voices[3]);
    // The step numbers the played hops show, in line order.
    const auto hops = [&] {
        std::vector<std::string> out;
        for (MyProject::NumberArrow* arrow : board.root->Find("NumberLine")->GetComponentsInChildren<MyProject::NumberArrow>())
            if (std::string t = TextOf(arrow->NumberText()); !t.empty()) out.push_back(t);
        return out;
    };
    EXPECT_TRUE(hops().empty());

    board.Write(7);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(LabelAt(board.root, "Formula/Question"), "7");
    EXPECT_EQ(hops(), (std::vector<std::string>{"1", "2", "3", "4"})) << "one hop per step from 3 to 7";
}

TEST(NumberAdditionScreen30, ALineThatCannotReachTheNumbersFailsTheSetup) {
    HandwritingBoard board;
    Screen30* screen = board.Make<Screen30>("Work/Common/NumberAddition/NumberAddition1Digit30");
    const WorkNumberAddition1PatternMaster row(3, 4);
    auto setup = screen->SetupAsync(board.Setup(), row, 4);
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 1'000));
    EXPECT_THROW(setup.GetResult(), Platform::InvalidOperationException) << "a start above the left number";
}

// The number-line work on its shipped row: the line starts at the row's start and every problem's left
// number stands on it, though the problem table also holds additions to 0 (a line from 1 cannot show them).
TEST(NumberAdditionDraw4, EveryTaskStartsItsLineAtTheRowsStartWithTheLeftNumberOnIt) {
    const TestSupport::ShippedWorkRow shipped("number_addition_draw_4_1");
    const int start = shipped.Row().Int("start_number");
    ASSERT_GE(start, 1) << "the shipped problems hold additions to 0, which the line must leave out";
    for (int taskId : {1, 6, 26, 41, 46}) {
        for (int draw = 0; draw < 4; ++draw) {
            HandwritingBoard board;
            auto* work = board.Make<MyProject::IWorkMixPatternBase>("Work/Common/NumberAddition/NumberAdditionDraw4");
            ASSERT_NE(work, nullptr);
            const MyProject::WorkMixPatternSetupData data = shipped.Attach(MyProject::WorkMixPatternSetupData(
                &board.host, MyProject::WorkId("number_addition_draw_4"), MyProject::MissionNumber(1), taskId, 1, false, false));
            auto setup = work->SetupAsync(data);
            board.Await(setup);
            Platform::Node* core = board.root->Find("Core");
            const auto labels = core->Find("NumberLine")->GetComponent<MyProject::NumberLineAddition1>()->NumberTexts();
            EXPECT_EQ(TextOf(labels[0]), std::to_string(start)) << taskId;
            const int left = std::stoi(LabelAt(core, "Formula/Left"));
            const int right = std::stoi(LabelAt(core, "Formula/Right"));
            EXPECT_GE(left, start) << taskId;
            EXPECT_EQ(board.Model(), std::to_string(left + right)) << "the canvas asks for the total";
        }
    }
}

// Sums up to twenty: the canvas asks for the layout's number (the total or the part), a number of two
// digits is read digit by digit, and the screen counts every picture (layout 5 as its rows set it up,
// layout 40 as the layout of its rows).
TEST(NumberAdditionTwoDigitAdapters, AskTheirLayoutsNumberAndCountUpToTwenty) {
    struct Case { const char* what; int left, right, asked; const char* counted; int countedTo; };
    for (const Case& c : {Case{"NumberAdditionCore5", 8, 9, 17, "GatherFrame", 17}, Case{"NumberAdditionCore40", 7, 11, 11, "Board/RightPictures", 11}}) {
        SCOPED_TRACE(c.what);
        HandwritingBoard board;
        const WorkNumberAddition1PatternMaster row(c.left, c.right);
        const MyProject::WorkMixPatternSetupData data = board.Setup();
        auto setup = std::string(c.what) == "NumberAdditionCore5"
                         ? board.Make<Core5>(kCore5)->SetupAsync(board.Setup(), row)
                         : board.Make<Core40>("Work/Common/NumberAddition/NumberAdditionCore40")->SetupAsync(data, row);
        board.Await(setup);
        EXPECT_EQ(board.Model(), std::to_string(c.asked));
        board.Write(c.asked + 1, false);
        EXPECT_TRUE(board.host.answers.empty()) << "the last digit one off is another number";
        board.Write(c.asked);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_EQ(CountShown(board.root->Find(c.counted)), OneTo(c.countedTo));
    }
}

}  // namespace
