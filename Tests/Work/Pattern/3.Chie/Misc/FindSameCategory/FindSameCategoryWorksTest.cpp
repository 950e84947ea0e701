// The same-category screens: the task rows a screen refuses when its table is read, the shipped rows,
// and work 1 on its shipped template (the drawn screen, misses and the closing name through the event
// system). The shot test renders work 1 headless at 960 x 540 over the full 19.2 x 10.8 view; the
// frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/ThinkingGroupMaster/Master/Generated/Scripts/Runtime/WorkWisdomFindSameCategory1Master.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategoryFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategory1/FindSameCategory1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategory2/FindSameCategory2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategory3/FindSameCategory3Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryTable.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace {

using namespace MyProject;
namespace Finders = FindSameCategoryFinders;

// Where the fixture folders put the groups, as the shipped rows name them.
const std::string GROUPS = "Master/common_sprite_sub_category";

// The shipped row of same-category work `work`, a fresh one each call, held to the end of the test
// program so its tables outlive every board that set a screen up with it.
const TestSupport::ShippedWorkRow& WorkRowOf(int work) {
    static std::deque<TestSupport::ShippedWorkRow> held;
    return held.emplace_back("find_same_category_" + std::to_string(work) + "_1");
}
std::string TasksOf(int work) { return WorkRowOf(work).Row().TablePath("tasks"); }
std::string ShippedGroups() { return WorkRowOf(1).Row().TablePath("groups"); }

// --- the rows a screen refuses ------------------------------------------------------------------------------

// Each bad row after a good one, in a table of its own beside the shipped groups; the catalogue is the
// shipped one.
TEST(FindSameCategoryRows, ATableWithARowNoTaskCouldSolveIsRefusedNamingTheRow) {
    Platform::Engine engine;
    std::filesystem::path shipped;
    {
        MasterTest::RootScope masters{MasterTest::ShippedRoot()};
        ASSERT_FALSE(CommonSpriteMasterTable::All().empty());
        shipped = std::filesystem::path(MasterTest::ShippedRoot()) / "Master/common_sprite_sub_category.json";
    }
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Master");
    std::filesystem::copy_file(shipped, folder.Path() / "Master/common_sprite_sub_category.json");
    MasterTest::RootScope masters{folder.Path().string()};

    // Group 2 (birds) has eight pictures: five samples and three same-group choices at most.
    struct Case {
        const char* label;
        const char* row;
    };
    const Case bad[] = {
        {"no answer to find", R"({"a": 7, "b": [3], "c": [0], "d": true, "e": [1]})"},
        {"more answers than choices", R"({"a": 7, "b": [3, 4], "c": [4], "d": true, "e": [1]})"},
        {"no choice count", R"({"a": 7, "b": [], "c": [1], "d": true, "e": [1]})"},
        {"nothing but the draw's empty value", R"({"a": 7, "b": [3], "c": [1], "d": true, "e": [-1]})"},
        {"a group without a row", R"({"a": 7, "b": [3], "c": [1], "d": true, "e": [1, 99]})"},
        {"more same-group choices than the group holds besides the samples", R"({"a": 7, "b": [5], "c": [1], "d": false, "e": [2]})"},
        {"more choices than one row of buttons", R"({"a": 7, "b": [6], "c": [1], "d": true, "e": [1]})"},
    };
    int file = 0;
    for (const Case& c : bad) {
        // A file of its own per case: nothing read before can stand in for it.
        const std::string table = "Master/bad" + std::to_string(++file);
        std::ofstream(folder.Path() / (table + ".json")) << R"({"m_all": [{"a": 6, "b": [3], "c": [1], "d": true, "e": [1]}, )" << c.row << "]}";
        try {
            FindSameCategory::LoadTables(FindSameCategory::Work::PickSame, table, GROUPS, FindSameCategory1Controller::MAX_CHOICES);
            ADD_FAILURE() << c.label << ": not refused";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()).rfind(table + " task 7: ", 0), 0u) << c.label << ": " << e.what();
        }
    }
    std::ofstream(folder.Path() / "Master/good.json") << R"({"m_all": [{"a": 7, "b": [5], "c": [2], "d": false, "e": [2]}]})";
    EXPECT_NO_THROW(FindSameCategory::LoadTables(FindSameCategory::Work::PickSame, "Master/good", GROUPS, FindSameCategory1Controller::MAX_CHOICES))
        << "three birds besides the five samples are enough";
}

// --- the shipped rows ---------------------------------------------------------------------------------------

TEST(FindSameCategoryContent, EveryTaskOfEachWorkHasARowItsScreenCanPlay) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    struct Work {
        FindSameCategory::Work work;
        std::string table;
        int maxChoices;
    };
    // Work 2 cuts any count to its four cards; work 3 lays out at most its grid of three by two.
    const Work works[] = {{FindSameCategory::Work::PickSame, TasksOf(1), FindSameCategory1Controller::MAX_CHOICES},
                          {FindSameCategory::Work::DragCard, TasksOf(2), 99},
                          {FindSameCategory::Work::OddOne, TasksOf(3), 6}};
    for (const Work& w : works) {
        FindSameCategory::Tables tables;
        ASSERT_NO_THROW(tables = FindSameCategory::LoadTables(w.work, w.table, ShippedGroups(), w.maxChoices)) << w.table;
        for (int task = 1; task <= 50; ++task) EXPECT_NO_THROW(FindSameCategory::FindRow(tables, w.table, task)) << w.table << " " << task;
        if (w.work != FindSameCategory::Work::PickSame) continue;
        bool hasOtherForm = false;
        for (const WorkWisdomFindSameCategory1Master& row : *tables.rows) hasOtherForm = hasOtherForm || !row.IsSame();
        EXPECT_TRUE(hasOtherForm) << "the not-same form is asked somewhere";
        EXPECT_TRUE(FindSameCategory::FindRow(tables, w.table, 1).IsSame()) << "the first mission asks the same form";
    }
}

// --- work 1 on its template ---------------------------------------------------------------------------------

WorkMixPatternSetupData Setup(AdditionCoreTest::Board& b, int taskId) {
    return WorkMixPatternSetupData(&b.host, WorkId("find_same_category_1"), MissionNumber((taskId - 1) / 5 + 1), taskId, 2, false, false);
}

FindSameCategory1Controller* SetUpWork1(AdditionCoreTest::Board& b, int taskId) {
    const TestSupport::ShippedWorkRow& row = WorkRowOf(1);
    auto* screen = b.Make<FindSameCategory1Controller>(row.Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no same-category screen");
    auto setup = screen->SetupAsync(row.Attach(Setup(b, taskId)));
    b.Await(setup);
    return screen;
}

// The groups work 1's five samples share.
std::set<int> SampleGroups(Platform::Node* root) {
    std::vector<Platform::Node*> pictures;
    for (Platform::Node* sample : Finders::Shown(root, "Samples")) pictures.push_back(sample->Find("ScaleBase/Picture"));
    return Finders::SharedGroups(pictures);
}

// Tasks of the same form and of the other one: five samples of one group, none of them among the
// choices, the row's number of choices and of answers, and the form's title.
TEST(FindSameCategoryScreens, WorkOneShowsFiveSamplesOfOneGroupAndTheRowsCountOfAnswers) {
    for (int taskId : {1, 16, 46}) {
        AdditionCoreTest::Board b;
        SetUpWork1(b, taskId);
        const auto tables = FindSameCategory::LoadTables(FindSameCategory::Work::PickSame, TasksOf(1), ShippedGroups(), 5);
        const WorkWisdomFindSameCategory1Master& row = FindSameCategory::FindRow(tables, TasksOf(1), taskId);

        const std::set<int> groups = SampleGroups(b.root);
        ASSERT_FALSE(groups.empty()) << "task " << taskId << ": the samples share no group";
        const auto& asked = row.CorrectSubCategoryIds();
        EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [&](int g) { return std::count(asked.begin(), asked.end(), g) > 0; }))
            << "task " << taskId << ": the samples' group is none the row asks";
        std::set<const CommonSpriteMaster*> samples;
        for (Platform::Node* sample : Finders::Shown(b.root, "Samples")) samples.insert(Finders::ShownRow(sample->Find("ScaleBase/Picture")));
        EXPECT_EQ(samples.size(), 5u) << "task " << taskId;
        const auto choices = Finders::Shown(b.root, "Choices");
        const auto& counts = row.ChoiceCounts();
        EXPECT_TRUE(std::count(counts.begin(), counts.end(), static_cast<int>(choices.size()))) << "task " << taskId << ": " << choices.size();
        for (Platform::Node* choice : choices)
            EXPECT_EQ(samples.count(Finders::ShownRow(choice->Find("ScaleBase/Picture"))), 0u) << "task " << taskId << ": a sample among the choices";

        const auto right = Finders::PickSameTaps(b.root, row.IsSame(), true);
        const auto& answers = row.CorrectCounts();
        EXPECT_TRUE(std::count(answers.begin(), answers.end(), static_cast<int>(right.size()))) << "task " << taskId << ": " << right.size();
        const WorkTitle title = WorkRowOf(1).Title({}, row.IsSame() ? "same" : "other");
        EXPECT_EQ(b.host.title.text, title.text) << "task " << taskId;
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices) << "task " << taskId;
    }
}

// A wrong tap is one miss and keeps the checkmarks found; a right one found again closes nothing; the
// last right one names the samples' group in red, also when the child picked the pictures not of it.
TEST(FindSameCategoryScreens, WorkOneClosesOnlyOnTheLastRightChoiceAndNamesTheSamplesGroup) {
    for (int taskId : {11, 46}) {
        AdditionCoreTest::Board b;
        SetUpWork1(b, taskId);
        const auto tables = FindSameCategory::LoadTables(FindSameCategory::Work::PickSame, TasksOf(1), ShippedGroups(), 5);
        const bool isSame = FindSameCategory::FindRow(tables, TasksOf(1), taskId).IsSame();
        const auto right = Finders::PickSameTaps(b.root, isSame, true);
        const auto wrong = Finders::PickSameTaps(b.root, isSame, false);
        ASSERT_GE(right.size(), 2u) << "task " << taskId << " asks for two or more";
        ASSERT_EQ(wrong.size(), 1u) << "task " << taskId;

        b.Tap(right[0]);
        b.Tap(right[0]);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{})) << "task " << taskId << ": a right choice found twice closes nothing";
        b.Tap(wrong[0]);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "task " << taskId;
        EXPECT_TRUE(right[0]->Find("Checkmark")->ActiveInHierarchy()) << "task " << taskId << ": a found choice keeps its checkmark";
        EXPECT_FALSE(wrong[0]->Find("Checkmark")->ActiveInHierarchy());
        EXPECT_EQ(AdditionCoreTest::TextOf(b.root->Find("Message")->GetComponent<Platform::TextBase>()), "") << "task " << taskId;

        for (size_t i = 1; i + 1 < right.size(); ++i) b.Tap(right[i]);
        Platform::UITestInput::Tap(right.back());
        b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 60 * 20);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true})) << "task " << taskId;
        EXPECT_TRUE(b.host.blockedAtRightAnswer);

        const std::set<int> groups = SampleGroups(b.root);
        std::set<std::string> names;
        for (const CommonSpriteSubCategoryMaster& g : *tables.groups)
            if (groups.count(g.PatternId())) names.insert(FindSameCategory::ClosingText(WorkRowOf(1).Row(), g.Name()));
        const std::string message = AdditionCoreTest::TextOf(b.root->Find("Message")->GetComponent<Platform::TextBase>());
        EXPECT_EQ(names.count(message), 1u) << "task " << taskId << ": " << message;
        const Platform::Color color = b.root->Find("Message")->GetComponent<Platform::TextBase>()->color();
        EXPECT_GT(color.r, 0.8f) << "task " << taskId << ": the name is red";
        EXPECT_LT(color.g, 0.5f) << "task " << taskId;
    }
}

// --- work 2 on its template ---------------------------------------------------------------------------------

template <class Controller>
Controller* SetUpTask(AdditionCoreTest::Board& b, int work, int taskId, bool isLeftHanded = false) {
    const TestSupport::ShippedWorkRow& row = WorkRowOf(work);
    auto* screen = b.Make<Controller>(row.Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no same-category screen");
    auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&b.host, WorkId("find_same_category_" + std::to_string(work)),
                                                                       MissionNumber((taskId - 1) / 5 + 1), taskId, 2, isLeftHanded, false)));
    b.Await(setup);
    return screen;
}

// The host's miss count: its wrong answers and the widgets' misses.
struct Misses {
    explicit Misses(AdditionCoreTest::Board& board) : b(board) {}
    int Count() const { return widgets.count + b.host.Misses(); }
    AdditionCoreTest::Board& b;
    TestSupport::MissRecorder widgets;
};

void Drag(AdditionCoreTest::Board& b, Platform::Node* card, Platform::Node* place) {
    Platform::UITestInput::DragTo(card, place, 10);
    b.engine.Step(14);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    b.Seconds(0.6f);
}

// A draw of five is cut to the four cards; exactly one card is of the samples' group and it is none of
// them; a wrong drop is one miss (the card's own) and goes back, a drop beside every target is none.
TEST(FindSameCategoryScreens, WorkTwoTakesOnlyTheCardOfTheSamplesGroupAndCountsAWrongDropOnce) {
    AdditionCoreTest::Board b;
    Misses misses(b);
    SetUpTask<FindSameCategory2Controller>(b, 2, 31);
    const auto cards = Finders::Shown(b.root, "CardSide/Cards");
    EXPECT_EQ(cards.size(), 4u) << "mission 7 draws four or five: four cards";
    std::vector<Platform::Node*> samplePictures = Finders::Shown(b.root, "SampleSide/Samples");
    ASSERT_EQ(samplePictures.size(), 3u);
    const std::set<int> groups = Finders::SharedGroups(samplePictures);
    ASSERT_FALSE(groups.empty());
    std::set<const CommonSpriteMaster*> samples;
    for (Platform::Node* s : samplePictures) samples.insert(Finders::ShownRow(s));
    int ofGroup = 0;
    for (Platform::Node* card : cards) {
        const CommonSpriteMaster* row = Finders::ShownRow(card->Find("Sprite"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(samples.count(row), 0u) << "a sample among the cards";
        const auto& ids = row->SpriteSubCategoryIds();
        if (std::any_of(ids.begin(), ids.end(), [&](int id) { return groups.count(id) > 0; })) ++ofGroup;
    }
    EXPECT_EQ(ofGroup, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, WorkRowOf(2).Title({}, "samples_left").voices);

    const auto wrong = Finders::DragCardMoves(b.root, false);
    const auto right = Finders::DragCardMoves(b.root, true);
    ASSERT_EQ(wrong.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    const glm::vec3 home = wrong[0].first->Position();
    Drag(b, wrong[0].first, wrong[0].second);
    EXPECT_EQ(misses.Count(), 1) << "the card's own miss is the only one";
    EXPECT_LT(glm::distance(wrong[0].first->Position(), home), 0.05f) << "a wrong card goes back";
    Drag(b, right[0].first, b.root->Find("Message"));
    EXPECT_EQ(misses.Count(), 1) << "a drop beside the samples is no miss";
    EXPECT_EQ(b.host.answers, (std::vector<bool>{}));

    Platform::UITestInput::DragTo(right[0].first, right[0].second, 10);
    b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 60 * 20);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(misses.Count(), 1);
    // Held by name: a range over a member of a temporary would outlive the table.
    const FindSameCategory::Tables tables = FindSameCategory::LoadTables(FindSameCategory::Work::DragCard, TasksOf(2), ShippedGroups(), 99);
    std::set<std::string> names;
    for (const CommonSpriteSubCategoryMaster& g : *tables.groups)
        if (groups.count(g.PatternId())) names.insert(FindSameCategory::ClosingText(WorkRowOf(2).Row(), g.NameWithNewLine()));
    const std::string message = AdditionCoreTest::TextOf(b.root->Find("Message")->GetComponent<Platform::TextBase>());
    EXPECT_EQ(names.count(message), 1u) << message;
}

// The card of the group is not always in one place: over many draws it takes every card place, on the
// two-card tasks of the first missions as on the four-card ones.
TEST(FindSameCategoryScreens, WorkTwosRightCardTakesEveryCardPlace) {
    AdditionCoreTest::Board b;
    for (int taskId : {1, 31}) {
        std::map<std::pair<int, int>, int> rightAt;
        size_t places = 0;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Sorvel::EnumerableExtensionMethods::Random().SetSeed(seed);
            if (b.root) {
                Platform::Destroy(b.root);
                b.engine.Step(1);
            }
            SetUpTask<FindSameCategory2Controller>(b, 2, taskId);
            const auto cards = Finders::Shown(b.root, "CardSide/Cards");
            places = std::max(places, cards.size());
            for (Platform::Node* card : cards) rightAt.emplace(std::pair{std::lround(card->Position().x * 10), std::lround(card->Position().y * 10)}, 0);
            const auto right = Finders::DragCardMoves(b.root, true);
            ASSERT_EQ(right.size(), 1u);
            const glm::vec3 at = right[0].first->Position();
            ++rightAt[{std::lround(at.x * 10), std::lround(at.y * 10)}];
        }
        ASSERT_GE(places, 2u) << "task " << taskId;
        EXPECT_EQ(rightAt.size(), places) << "task " << taskId << ": the right card stood where no card stands";
        for (const auto& [place, count] : rightAt) EXPECT_GE(count, 3) << "task " << taskId << ": place " << place.first << "," << place.second;
    }
    // The tests after this one draw unseeded again.
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(Sorvel::SequenceRandom::FreshSeed());
}

// The right card hops where it settles and fades out whole: its picture goes, and its shadow with it,
// so no dark copy of the picture is left among the samples.
TEST(FindSameCategoryScreens, WorkTwosDroppedCardHopsAndFadesOutWhole) {
    AdditionCoreTest::Board b;
    SetUpTask<FindSameCategory2Controller>(b, 2, 1);
    const auto right = Finders::DragCardMoves(b.root, true);
    ASSERT_EQ(right.size(), 1u);
    Platform::Node* card = right[0].first;
    auto* picture = card->Find("Sprite")->GetComponent<Platform::SpriteRenderer>();
    auto* shadow = card->Find("Shadow")->GetComponent<Platform::SpriteRenderer>();
    const auto sprite = picture->sprite();
    const float restY = picture->GetNode()->LocalPosition().y;

    Platform::UITestInput::DragTo(card, right[0].second, 10);
    float highest = restY;
    for (int frame = 0; frame < 12; ++frame) {
        b.engine.Step(1);
        highest = std::max(highest, picture->GetNode()->LocalPosition().y);
    }
    EXPECT_GT(highest, restY + 0.01f) << "the dropped card hops";
    b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 60 * 20);
    ASSERT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(picture->sprite(), sprite) << "it fades as the picture it is";
    EXPECT_LT(picture->color().a, 0.01f) << "the picture has faded out";
    EXPECT_TRUE(!shadow->GetNode()->ActiveInHierarchy() || shadow->color().a < 0.01f) << "no shadow is left behind it";
}

// The samples stand on the side away from the child's hand and the title names that side.
TEST(FindSameCategoryScreens, WorkTwoMirrorsForALeftHandedChildAndSaysRight) {
    for (bool isLeft : {false, true}) {
        AdditionCoreTest::Board b;
        LeftHandedComponent::SetIsLeft(isLeft);
        SetUpTask<FindSameCategory2Controller>(b, 2, 1, isLeft);
        const float samplesX = b.root->Find("SampleSide")->Position().x;
        const float cardsX = b.root->Find("CardSide")->Position().x;
        EXPECT_EQ(samplesX < 0, !isLeft) << "left-handed " << isLeft;
        EXPECT_EQ(cardsX > 0, !isLeft) << "left-handed " << isLeft;
        const WorkTitle title = WorkRowOf(2).Title({}, isLeft ? "samples_right" : "samples_left");
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices) << "left-handed " << isLeft;
        EXPECT_EQ(b.host.title.text, title.text) << "left-handed " << isLeft;
        EXPECT_EQ(b.host.title.text.rfind(isLeft ? "みぎの" : "ひだりの", 0), 0u) << b.host.title.text;
        LeftHandedComponent::SetIsLeft(false);
    }
}

// --- work 3 on its template ---------------------------------------------------------------------------------

// The odd one is never independent and always of a wrong group; a wrong tap is one miss; after the
// right one the others stand on a centred grid of three columns, the last row from the left.
TEST(FindSameCategoryScreens, WorkThreeGathersTheGroupIntoRowsOfThreeOnceTheOddOneIsTapped) {
    for (int taskId : {1, 46}) {
        AdditionCoreTest::Board b;
        auto* screen = SetUpTask<FindSameCategory3Controller>(b, 3, taskId);
        Platform::Node* odd = Finders::OddOneButton(b.root, true);
        Platform::Node* other = Finders::OddOneButton(b.root, false);
        ASSERT_NE(odd, nullptr) << "task " << taskId;
        ASSERT_NE(other, nullptr);
        const CommonSpriteMaster* oddRow = Finders::ShownRow(odd->Find("ScaleBase/Picture"));
        EXPECT_FALSE(oddRow->IsIndependent());
        std::vector<Platform::Node*> groupPictures;
        for (Platform::Node* button : Finders::Shown(b.root, "Choices"))
            if (button != odd) groupPictures.push_back(button->Find("ScaleBase/Picture"));
        const std::set<int> groups = Finders::SharedGroups(groupPictures);
        const auto tables = FindSameCategory::LoadTables(FindSameCategory::Work::OddOne, TasksOf(3), ShippedGroups(), 6);
        bool inWrongGroup = false;
        std::string closing;
        for (const CommonSpriteSubCategoryMaster& g : *tables.groups)
            if (groups.count(g.PatternId())) {
                closing = FindSameCategory::ClosingText(WorkRowOf(3).Row(), g.NameWithNewLine());
                for (int wrong : g.IncorrectPatternIds())
                    inWrongGroup = inWrongGroup || std::count(oddRow->SpriteSubCategoryIds().begin(), oddRow->SpriteSubCategoryIds().end(), wrong) > 0;
            }
        EXPECT_TRUE(inWrongGroup) << "task " << taskId;
        EXPECT_EQ(b.host.title.voiceFileNames, WorkRowOf(3).Title({}).voices);

        b.Tap(other);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "task " << taskId;
        Platform::UITestInput::Tap(odd);
        b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 60 * 20);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true})) << "task " << taskId;
        EXPECT_EQ(AdditionCoreTest::TextOf(b.root->Find("Message")->GetComponent<Platform::TextBase>()), closing);

        std::vector<Platform::Node*> gathered;
        for (Platform::Node* button : Finders::Shown(b.root, "Choices"))
            if (button != odd) gathered.push_back(button);
        const int c = static_cast<int>(gathered.size());
        const float s = screen->m_tweenCorrectLayoutSpacing;
        for (int j = 0; j < c; ++j) {
            const glm::vec3 at = gathered[static_cast<size_t>(j)]->LocalPosition();
            const float x = (static_cast<float>(j % 3) - static_cast<float>(std::min(c, 3) - 1) / 2.0f) * s;
            const float y = (static_cast<float>((c - 1) / 3) / 2.0f - static_cast<float>(j / 3)) * s + screen->m_tweenCorrectLayoutPositionY;
            EXPECT_NEAR(at.x, x, 0.01f) << "task " << taskId << " picture " << j;
            EXPECT_NEAR(at.y, y, 0.01f) << "task " << taskId << " picture " << j;
        }
        EXPECT_LT(odd->LocalScale().x, 0.01f) << "the odd one has shrunk away";
    }
}

class FindSameCategoryShot : public AdditionCoreTest::CoreShot {
protected:
    // A card has no plate, and a picture of thin lines (a scooter) leaves most points see-through: any
    // drawn point on a fine grid over the picture counts.
    bool DrawnAround(glm::vec3 centre) {
        for (int i = -8; i <= 8; ++i)
            for (int j = -8; j <= 8; ++j)
                if (!AdditionCoreTest::IsBackground(At(centre + glm::vec3(0.1f * static_cast<float>(i), 0.1f * static_cast<float>(j), 0.0f)))) return true;
        return false;
    }
    // The task's voice player stops the board's host when it goes: the task goes first.
    void TearDown() override {
        if (board && board->root) Platform::DestroyImmediate(board->root);
        CoreShot::TearDown();
    }
};

TEST_F(FindSameCategoryShot, WorkOnesSamplesAndFiveChoicesStandInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpWork1(b, 46);
    b.Seconds(1.0f);
    Write("FindSameCategory1.png");
    const auto choices = Finders::Shown(b.root, "Choices");
    EXPECT_EQ(choices.size(), 5u) << "mission 10 shows five choices";
    for (const char* row : {"Samples", "Choices"})
        for (Platform::Node* button : Finders::Shown(b.root, row)) {
            const glm::vec3 at = button->Position();
            EXPECT_LT(std::abs(at.x) + 1.6f, 9.6f) << row << ": a picture reaches past the side";
            EXPECT_LT(at.y + 1.5f, 3.8f) << row << ": a picture reaches under the header";
            EXPECT_GT(at.y - 1.6f, -5.4f) << row << ": a picture falls off the bottom";
            EXPECT_TRUE(DrawnAround(button->Find("ScaleBase/Picture")->Position())) << row << ": the picture is drawn";
        }
}

// Work 2 with four cards and work 3 with six pictures, each picture drawn and inside the view.
TEST_F(FindSameCategoryShot, WorkTwosCardsAndWorkThreesPicturesStandInsideTheView) {
    struct Case {
        int work;
        const char* row;
        const char* picture;
    };
    for (const Case& c : {Case{2, "CardSide/Cards", "Sprite"}, Case{3, "Choices", "ScaleBase/Picture"}}) {
        AdditionCoreTest::Board& b = MakeBoard();
        if (c.work == 2) SetUpTask<FindSameCategory2Controller>(b, 2, 46);
        else SetUpTask<FindSameCategory3Controller>(b, 3, 46);
        b.Seconds(1.0f);
        Write("FindSameCategory" + std::to_string(c.work) + ".png");
        const auto shown = Finders::Shown(b.root, c.row);
        EXPECT_EQ(shown.size(), c.work == 2 ? 4u : 6u) << "work " << c.work;
        for (Platform::Node* node : shown) {
            const glm::vec3 at = node->Position();
            EXPECT_LT(std::abs(at.x) + 1.6f, 9.6f) << "work " << c.work << ": a picture reaches past the side";
            EXPECT_LT(at.y + 1.5f, 3.8f) << "work " << c.work << ": a picture reaches under the header";
            EXPECT_GT(at.y - 1.6f, -5.4f) << "work " << c.work << ": a picture falls off the bottom";
            const CommonSpriteMaster* row = Finders::ShownRow(node->Find(c.picture));
            EXPECT_TRUE(DrawnAround(node->Find(c.picture)->Position()))
                << "work " << c.work << ": the picture " << (row ? row->CommonSpriteId() : std::string("(none)")) << " is drawn";
        }
        Platform::DestroyImmediate(board->root);
        board.reset();
    }
}

}  // namespace
