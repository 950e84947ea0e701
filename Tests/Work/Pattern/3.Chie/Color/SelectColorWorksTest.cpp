// The colour selection works: the run-wide picture picker, the task rows a work refuses, the shipped
// rows and pictures, and the screens on their shipped templates (a wrong and a right answer through the
// event system). The shot tests render the works headless at 960 x 540 over the full 19.2 x 10.8 view; the
// frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor1/SelectColor1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor2/SelectColor2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor3/SelectColor3Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/FindColorPictures.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor4/SelectColor4Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/SelectColor5Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor6/SelectColor6Controller.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColorFind/SelectColorFindController.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace {

using namespace MyProject;
using Color = CommonSpriteColorType;
using SelectColor::UsedColorSpriteMasters;

// An engine of its own over the shipped tables.
struct Shipped {
    // Members are built in this order and destroyed in reverse, so the engine exists before the
    // table scope is opened and is still there when the scope closes. Swapping the two lines would
    // swap both ends.
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
};

// The twelve colours the tests go through, with NONE left out. The list is kept by hand: a colour
// added to the enum but not here is passed over by the picture count below without any test
// failing.
const std::vector<Color> ALL_COLORS{Color::RED,  Color::GREEN, Color::BLUE,  Color::YELLOW, Color::ORANGE, Color::YELLOW_GREEN,
                                    Color::AQUA, Color::PURPLE, Color::BLACK, Color::PINK,   Color::BROWN,  Color::GRAY};

// --- the picture picker -------------------------------------------------------------------------------------

TEST(UsedColorSpriteMasters, EveryColourHasSixPicturesOfItsOwn) {
    Shipped shipped;
    std::set<std::string> files;
    // insert reports false for a name already in the set, so a file listed twice fails whether the
    // two rows have the same colour or different ones. The set spans the whole table, not one
    // colour at a time.
    for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All()) EXPECT_TRUE(files.insert(row.SpriteFileName()).second) << row.SpriteFileName();
    // Six is a lower limit. The refusal cases further down lean on the other side of it: they
    // expect a demand for seven pictures of one colour to be turned away, so a larger table can
    // make those rows playable and change their outcome.
    for (Color color : ALL_COLORS) EXPECT_GE(UsedColorSpriteMasters::Count(color), 6) << static_cast<int>(color);
}

// Draws one picture per call, four times as many as BLUE has. With six pictures that is 24 draws,
// and the passes meet between draws 5 and 6, 11 and 12, 17 and 18. Rows are compared by address,
// which works because the picker hands out pointers to table rows.
TEST(UsedColorSpriteMasters, AColourRunsThroughAllItsPicturesBeforeAnyRepeatAndANewPassNeverStartsWithTheLast) {
    Shipped shipped;
    const int count = UsedColorSpriteMasters::Count(Color::BLUE);
    std::vector<const ColorSpriteMaster*> picks;
    for (int i = 0; i < 4 * count; ++i) {
        picks.push_back(UsedColorSpriteMasters::Get(std::vector<Color>{Color::BLUE}).at(0));
        EXPECT_EQ(picks.back()->ColorType(), Color::BLUE);
    }
    // The first count draws are taken as one whole pass. That holds only if the picker starts this
    // test at the beginning of a pass for BLUE; starting in the middle, these draws would span two
    // passes and could hold a picture twice.
    EXPECT_EQ(static_cast<int>(std::set<const ColorSpriteMaster*>(picks.begin(), picks.begin() + count).size()), count)
        << "the first pass shows every picture once";
    // Looks at neighbouring draws over the whole run, so it covers the seam between two passes as
    // well as the inside of each. Starting at 1 keeps the look back inside the vector.
    for (size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << "draw " << i << " repeats the one before";
}

TEST(UsedColorSpriteMasters, OneCallGivesEachPlaceItsColourAndNoPictureTwice) {
    Shipped shipped;
    // Four RED and two GREEN places, mixed so that the result must follow the order asked and not
    // be grouped by colour. Were there six RED pictures, the second call would get the last two of
    // one pass and two of the next, and those two must not be ones this same call has already
    // handed out.
    const std::vector<Color> asked{Color::RED, Color::GREEN, Color::RED, Color::RED, Color::GREEN, Color::RED};
    for (int call = 0; call < 10; ++call) {
        const auto pictures = UsedColorSpriteMasters::Get(asked);
        ASSERT_EQ(pictures.size(), asked.size());
        for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(pictures[i]->ColorType(), asked[i]) << i;
        // The set is built anew for each call, so it forbids a repeat inside a call and allows one
        // between calls. Ten calls take 40 RED pictures, so repeats between calls are bound to
        // come up in a table with fewer than that.
        EXPECT_EQ(std::set<const ColorSpriteMaster*>(pictures.begin(), pictures.end()).size(), asked.size()) << "call " << call;
    }
}

// A call the table cannot satisfy ends with an error at once, and leaves the picker working.
TEST(UsedColorSpriteMasters, ACallAskingForMorePicturesThanAColourHasIsRefusedNotLooped) {
    Shipped shipped;
    // One more than the table holds, worked out from the table itself so that the case stays
    // impossible when pictures are added.
    const std::vector<Color> tooMany(static_cast<size_t>(UsedColorSpriteMasters::Count(Color::PINK)) + 1, Color::PINK);
    // Both lists end with the colour that cannot be served, PINK in the first and NONE in the
    // second. The check on the message relies on this, as it takes the colour to look for from
    // asked.back().
    for (const std::vector<Color>& asked : {tooMany, std::vector<Color>{Color::RED, Color::NONE}}) {
        try {
            UsedColorSpriteMasters::Get(asked);
            // Reached only when the call returned normally. ADD_FAILURE does not leave the test,
            // so the second list is still tried and the draw after the loop still runs.
            ADD_FAILURE() << "no error for " << asked.size() << " pictures";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("colour " + std::to_string(static_cast<int>(asked.back()))), std::string::npos) << e.what();
        }
    }
    // PINK is the colour that was asked for too often, so this draw shows that the refused call
    // has not left that colour used up or blocked.
    EXPECT_EQ(UsedColorSpriteMasters::Get(std::vector<Color>{Color::PINK}).at(0)->ColorType(), Color::PINK);
}

// --- the task rows ------------------------------------------------------------------------------------------

WorkSelectColor6Master Row(std::vector<int> correct, std::vector<int> total, std::vector<Color> asked, std::vector<Color> wrong) {
    // The task id is fixed at 7, which is where the "task 7" in the expected messages comes from.
    // The arguments are the counts of right choices, the total counts, the colours that may be
    // asked and the colours that may be wrong.
    return WorkSelectColor6Master(7, std::move(correct), std::move(total), std::move(asked), std::move(wrong));
}

TEST(SelectColorRows, RowsAWorkCannotPlayAreRefusedNamingTheTableAndTask) {
    Shipped shipped;
    // Each of the needs below differs from another in a few fields, so a refused row can be put
    // down to one demand. This first one stands for work 1 with six buttons, and the rows are
    // tried against it with totals of 6 and 7 to catch both sides of the limit.
    SelectColor::RowNeeds choices = SelectColor1Controller::Needs(6);
    SelectColor::RowNeeds withWrong;  // a work that always shows a wrong colour
    withWrong.wrongColour = true;
    withWrong.askedPictures = 1;
    withWrong.wrongPictures = 1;
    SelectColor::RowNeeds cards;  // k cards of the asked colour among n
    cards.totalCounts = cards.correctCounts = cards.wrongColour = true;
    cards.askedPictures = 3;
    cards.wrongPictures = 3;
    // A copy of the work 1 needs with the demand for asked pictures raised to seven. Its row is
    // otherwise a good one, so the number of pictures in the table is what decides.
    SelectColor::RowNeeds greedy = choices;
    greedy.askedPictures = 7;
    SelectColor::RowNeeds twoWrong = withWrong;  // a second wrong colour unlike the first
    twoWrong.twoWrongColours = true;
    SelectColor::RowNeeds ownColours = cards;  // every wrong choice in a colour of its own
    ownColours.distinctWrongPerChoice = true;
    // A four by two grid of pictures; the sample takes one more of the asked colour.
    const SelectColor::RowNeeds grid = SelectColor::FindColorNeeds(4, 2, {}, 1);
    const std::vector<Color> basic{Color::RED, Color::BLUE, Color::YELLOW};
    // One row with the demands it must fail. The needs are held by reference, so several cases
    // share one of the objects above and a change to that object reaches all of them.
    struct Case {
        const char* label;
        WorkSelectColor6Master row;
        const SelectColor::RowNeeds& needs;
    };
    // The counts are judged by their worst pairing. Correct {1, 2} with total 8 can leave 8 - 1 =
    // 7 wrong pictures, more than one colour has. Correct 6 on the grid takes a seventh picture
    // for the sample. Correct {1, 2} with total 5 can need four wrong colours where three are
    // listed. With BLUE asked and RED drawn as the first wrong colour, only RED's look-alike
    // ORANGE is left for the second.
    const Case bad[] = {
        {"no choice count", Row({}, {}, basic, basic), choices},
        {"no choice", Row({}, {0}, basic, basic), choices},
        {"more choices than buttons", Row({}, {3, 7}, basic, basic), choices},
        {"no colour to ask", Row({}, {2}, {}, basic), choices},
        {"an asked colour the colour table lacks", Row({}, {2}, {Color::RED, Color::NONE}, basic), choices},
        {"a wrong colour the colour table lacks", Row({}, {2}, basic, {Color::BLUE, static_cast<Color>(99)}), choices},
        {"only the asked colour and its look-alike as wrong colours", Row({}, {}, {Color::RED}, {Color::RED, Color::ORANGE}), withWrong},
        {"more pictures of a colour than the table holds", Row({}, {2}, basic, basic), greedy},
        {"more cards of the asked colour than cards", Row({3}, {2, 4}, basic, basic), cards},
        {"no count of cards of the asked colour", Row({}, {4}, basic, basic), cards},
        {"a first wrong colour that leaves only its look-alike", Row({}, {}, {Color::BLUE}, {Color::RED, Color::ORANGE}), twoWrong},
        {"fewer wrong colours than wrong choices", Row({1, 2}, {5}, {Color::RED}, {Color::BLUE, Color::GREEN, Color::YELLOW}), ownColours},
        {"more pictures than the grid holds", Row({2}, {9}, basic, basic), grid},
        {"a count no layout of the grid takes", Row({1}, {3, 8, 9}, basic, basic), grid},
        {"the sample and six of its colour", Row({6}, {7}, basic, basic), grid},
        {"seven wrong pictures that may all draw one colour", Row({1, 2}, {8}, basic, basic), grid},
        {"wrong pictures without a wrong colour", Row({2}, {3}, {Color::RED}, {Color::ORANGE}), grid},
    };
    for (const Case& c : bad) {
        try {
            SelectColor::CheckRow("Master/t", c.row, c.needs);
            ADD_FAILURE() << c.label << ": not refused";
        } catch (const Platform::InvalidOperationException& e) {
            // rfind with position 0 can match only at the start, so this is a test for a prefix:
            // the table name and task id must open the message. The wording of the reason after it
            // is left free.
            EXPECT_EQ(std::string(e.what()).rfind("Master/t task 7: ", 0), 0u) << c.label << ": " << e.what();
        }
    }
    // The totals 1 and 6 are the two ends of what six buttons can show, so both limits count as
    // allowed. The list of wrong colours is empty, which passes here because these needs do not
    // set wrongColour.
    EXPECT_NO_THROW(SelectColor::CheckRow("Master/t", Row({}, {1, 6}, basic, {}), choices)) << "work 1 may show the right colour alone";
    // The largest count of right cards, 2, equals the smallest total, 2. Equality is allowed; it
    // is the refused row with 3 right among 2 that goes over.
    EXPECT_NO_THROW(SelectColor::CheckRow("Master/t", Row({1, 2}, {2, 4}, basic, ALL_COLORS), cards));
    EXPECT_NO_THROW(SelectColor::CheckRow("Master/t", Row({}, {}, {Color::BLUE}, {Color::RED, Color::GREEN}), twoWrong));
    EXPECT_NO_THROW(SelectColor::CheckRow("Master/t", Row({1}, {5}, {Color::RED}, {Color::BLUE, Color::GREEN, Color::YELLOW, Color::BLACK}), ownColours))
        << "four wrong colours for the four wrong choices of five";
    EXPECT_NO_THROW(SelectColor::CheckRow("Master/t", Row({2}, {2}, {Color::RED}, {}), grid)) << "a grid of the asked colour alone needs no wrong one";
    // Sits exactly on both limits: 5 right pictures and the sample make 6 of the asked colour, and
    // 8 - 2 leaves 6 wrong ones. One more on either side gives the rows refused above.
    EXPECT_NO_THROW(SelectColor::CheckRow("Master/t", Row({2, 5}, {8}, basic, basic), grid)) << "five and the sample, six wrong pictures";
}

// The row lists BLUE twice and RED itself, so the results also show that repeats are dropped and
// that the order of the row is kept. Being a look-alike goes one way: RED loses ORANGE but keeps
// PINK, while PINK loses RED.
TEST(SelectColorRows, WrongColoursLeaveOutTheAskedOneAndItsLookAlike) {
    Shipped shipped;
    const auto row = Row({}, {}, {Color::RED}, {Color::BLUE, Color::RED, Color::ORANGE, Color::PINK, Color::BLUE});
    EXPECT_EQ(SelectColor::WrongColors(row, Color::RED), (std::vector<Color>{Color::BLUE, Color::PINK}));
    EXPECT_EQ(SelectColor::WrongColors(row, Color::PINK), (std::vector<Color>{Color::BLUE, Color::ORANGE})) << "pink's look-alike is red";
    // The third argument is a colour already taken. BLUE goes as the asked colour, PINK as the
    // taken one and RED as PINK's look-alike, which leaves ORANGE out of the five entries.
    EXPECT_EQ(SelectColor::WrongColors(row, Color::BLUE, Color::PINK), (std::vector<Color>{Color::ORANGE}))
        << "without pink and red, its look-alike, too";
}

// --- the shipped rows and the screens -----------------------------------------------------------------------

WorkMixPatternSetupData Setup(AdditionCoreTest::Board& b, const char* work, int taskId) {
    // Five tasks make a mission, so the mission follows from the id: task 1 is in mission 1, 16 in
    // mission 4, 36 in mission 8, and 46 to 50 in mission 10. The task number inside the mission
    // is fixed at 2 here, whatever the id; work 5 depends on that number and has its own set-up
    // further down.
    return WorkMixPatternSetupData(&b.host, WorkId(work), MissionNumber((taskId - 1) / 5 + 1), taskId, 2, false, false);
}

// The shipped row of colour work `work`, a fresh one each call, held to the end of the test program so
// its tables outlive every board that set a screen up with it.
const TestSupport::ShippedWorkRow& ColorRow(int work) {
    // A deque because emplace_back on it leaves references to the older elements valid. A vector
    // would move its rows when it grows, and the references handed out by earlier calls would
    // dangle. Nothing is removed, so each call adds one row for the rest of the run.
    static std::deque<TestSupport::ShippedWorkRow> held;
    return held.emplace_back("select_color_" + std::to_string(work) + "_1");
}
std::string TasksOf(int work) { return ColorRow(work).Row().TablePath("tasks"); }

// Brings a work to the state a player would meet: the template named by the shipped row is made on
// the board, the row is attached to the set-up data, and the call returns once the set-up has been
// awaited. After that the finders can read the screen.
template <class Controller>
Controller* SetUpTask(AdditionCoreTest::Board& b, int work, int taskId) {
    const TestSupport::ShippedWorkRow& row = ColorRow(work);
    auto* screen = b.Make<Controller>(row.Row().Kind().templatePath);
    // Throws where a test would assert, because the fatal gtest assertions can be used only in
    // functions that return void. gtest reports the exception as a failure of the running test.
    if (!screen) throw std::runtime_error("no colour selection screen");
    // The running set-up is kept in a local so that it can be handed to Await on the next line.
    // The tests must not read the screen before that wait is over.
    auto setup = screen->SetupAsync(row.Attach(Setup(b, ("select_color_" + std::to_string(work)).c_str(), taskId)));
    b.Await(setup);
    return screen;
}
// Works 8 and 9 are rows of the finding kind: the screen set up as the host sets up the work's row.
using FindController = SelectColorFind::SelectColorFindController;
// The number and the shipped row of one finding work. The row belongs to this object and goes with
// it, unlike the rows of ColorRow, which stay until the program ends.
struct FindWork {
    explicit FindWork(int work) : number(work), row("select_color_" + std::to_string(work) + "_1") {}
    int number;
    TestSupport::ShippedWorkRow row;
};
FindController* SetUpFind(AdditionCoreTest::Board& b, const FindWork& work, int taskId) {
    auto* screen = b.Make<FindController>(work.row.Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no colour finding screen");
    auto setup = screen->SetupAsync(work.row.Attach(Setup(b, ("select_color_" + std::to_string(work.number)).c_str(), taskId)));
    b.Await(setup);
    return screen;
}
// Columns give x and rows give y. The layout places are compared with positions on the screen, so
// exchanging the two would make the layout tests measure the wrong distances.
glm::vec2 RowSpacing(const WorkRow& row) { return glm::vec2(row.Float("column_spacing"), row.Float("row_spacing")); }

SelectColor1Controller* SetUpWork1(AdditionCoreTest::Board& b, int taskId) { return SetUpTask<SelectColor1Controller>(b, 1, taskId); }

// Collects the nodes that carry a checkmark button below "Choices", in the order the search
// returns them. That order matters to the spacing test, which compares the i-th button with the
// i-th place of a layout. The root must have a "Choices" node, as the result of Find is used
// unchecked.
std::vector<Platform::Node*> ChoiceButtons(Platform::Node* root) {
    std::vector<Platform::Node*> out;
    for (auto* button : root->Find("Choices")->GetComponentsInChildren<SpriteButtonWithCheckmark>(false)) out.push_back(button->GetNode());
    return out;
}

// The host's miss count: its wrong answers and the widgets' misses.
struct Misses {
    // Keeps a reference to the board, so it has to be declared after the board and thus be
    // destroyed before it. The tests also create it before the work is set up, so that the
    // recorder is there from the first gesture on.
    explicit Misses(AdditionCoreTest::Board& board) : b(board) {}
    // A wrong drop can be reported by the card itself or as a wrong answer to the host. Adding
    // both means a mistake reported on both ways would show as 2, and the tests that expect 1
    // would fail.
    int Count() const { return widgets.count + b.host.Misses(); }
    AdditionCoreTest::Board& b;
    TestSupport::MissRecorder widgets;
};

// Performs one whole drag and returns when the screen is ready for the next. It steps a few frames
// more than the 10 given to DragTo, waits for the tap blocker to let go, and then lets 0.6 s pass.
// A drag begun while taps are blocked could be lost.
void Drag(AdditionCoreTest::Board& b, const std::pair<Platform::Node*, Platform::Node*>& move) {
    Platform::UITestInput::DragTo(move.first, move.second, 10);
    b.engine.Step(14);
    // Gives up after 3000 frames without a failure of its own. A block that never lifts then shows
    // in the expectations that follow the drag.
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
    b.Seconds(0.6f);
}

// Looks at the direct children of "Buttons" and keeps those that are active through all their
// parents, in child order. A work with fewer choices than buttons hides the rest, and those must
// not be counted as choices.
std::vector<Platform::Node*> ShownButtons(Platform::Node* root) {
    std::vector<Platform::Node*> out;
    Platform::Node* buttons = root->Find("Buttons");
    for (int i = 0; i < buttons->ChildCount(); ++i)
        if (buttons->GetChild(i)->ActiveInHierarchy()) out.push_back(buttons->GetChild(i));
    return out;
}

// Every task a mission can play finds its row, and every row fits the shipped screen.
TEST(SelectColorContent, EveryShippedRowFitsItsWorksScreen) {
    AdditionCoreTest::Board b;
    // The limits are read from the templates and not written down here, so a template that loses a
    // button or a card slot is checked at once against the rows that need it.
    const size_t buttons = b.Make<SelectColor1Controller>("Work/SelectColor1")->m_answerButtons.size();
    const int cards = b.Make<SelectColor3Controller>("Work/SelectColor3")->m_maxCardCount;
    const SelectColor::RowNeeds shapes = b.Make<SelectColor6::SelectColor6Controller>("Work/SelectColor6")->Needs();
    const FindWork eight(8), nine(9);
    const SelectColor::RowNeeds named = b.Make<FindController>(eight.row.Row().Kind().templatePath)->Needs(eight.row.Row());
    const SelectColor::RowNeeds sampled = b.Make<FindController>(nine.row.Row().Kind().templatePath)->Needs(nine.row.Row());
    // Pairs the task table of each work with the demands of its screen. Works 1 to 6 take theirs
    // from their controllers, while works 8 and 9 share one controller and get different demands
    // because each passes its own row.
    const std::pair<std::string, SelectColor::RowNeeds> works[] = {
        {TasksOf(1), SelectColor1Controller::Needs(buttons)},
        {TasksOf(2), SelectColor2Controller::Needs()},
        {TasksOf(3), SelectColor3Controller::Needs(cards)},
        {TasksOf(4), SelectColor4::SelectColor4Controller::Needs()},
        {TasksOf(5), SelectColor5::SelectColor5Controller::Needs()},
        {TasksOf(6), shapes},
        {eight.row.Row().TablePath("tasks"), named},
        {nine.row.Row().TablePath("tasks"), sampled},
    };
    for (const auto& [name, needs] : works) {
        std::shared_ptr<const WorkSelectColor6MasterTableObject> table;
        // Fatal, because the table would stay null after an exception and the next line reads
        // through it.
        ASSERT_NO_THROW(table = SelectColor::LoadTable(name, needs)) << name;
        // Ten missions of five tasks. Looking up each id apart from loading the table catches a
        // gap in the ids, which rows that are all valid would not reveal.
        for (int task = 1; task <= 50; ++task) EXPECT_NO_THROW(SelectColor::FindRow(*table, name, task)) << name << " " << task;
    }
}

// Every layout a grid work may draw, at its template's spacing, keeps the plates apart (the zigzag
// layouts put neighbours half a column and less than a row apart).
TEST(SelectColorContent, GridWorksPlatesNeverOverlapOnAnyLayoutTheyDraw) {
    AdditionCoreTest::Board b;
    auto* shapes = b.Make<SelectColor6::SelectColor6Controller>("Work/SelectColor6");
    const FindWork eight(8), nine(9);
    auto* named = b.Make<FindController>(eight.row.Row().Kind().templatePath);
    auto* sampled = b.Make<FindController>(nine.row.Row().Kind().templatePath);
    // What the overlap check needs to know of a grid work: the node whose size counts as one
    // choice, the distance between places, and the demands that tell which layouts may be drawn.
    struct Work {
        const char* label;
        Platform::Node* plate;
        glm::vec2 spacing;
        SelectColor::RowNeeds needs;
    };
    // Work 6 keeps its spacing in its controller, works 8 and 9 in their shipped rows. Each source
    // is the one that belongs to the work, so the check follows a change of spacing in either
    // place.
    const Work works[] = {
        {"work 6", shapes->m_answerButtonSource->GetNode()->Find("Base"), shapes->m_layoutSpacing, shapes->Needs()},
        {"work 8", named->m_spriteButtonSource->GetNode()->Find("Plate"), RowSpacing(eight.row.Row()), named->Needs(eight.row.Row())},
        {"work 9", sampled->m_spriteButtonSource->GetNode()->Find("Plate"), RowSpacing(nine.row.Row()), sampled->Needs(nine.row.Row())}};
    for (const Work& w : works) {
        ASSERT_NE(w.plate, nullptr) << w.label;
        const glm::vec2 plate = w.plate->GetComponent<Platform::SpriteRenderer>()->size();
        int layouts = 0;
        // Goes through each count from 1 up to the largest total, and for each through the layouts
        // that match the same column, row and exclusion limits. This covers layouts that no single
        // run of a work would be sure to draw.
        for (int n = 1; n <= w.needs.maxTotal; ++n)
            for (const CommonLayoutMaster* layout : CommonLayoutMasterTable::FindAllBy(
                     CommonLayoutMasterTable::All(), CommonLayoutMasterArgs(n, w.needs.layoutMaxColumn, w.needs.layoutMaxRow, w.needs.layoutExcludes),
                     nullptr)) {
                ++layouts;
                const std::vector<glm::vec2> at = layout->GetLocalPositions(w.spacing);
                // Compares each pair of places once. Two plates of equal size are apart when their
                // centres differ by a full width in x or a full height in y; one of the two is
                // enough. For plates of 3 by 3, places (0, 0) and (2, 3) pass on y, while (0, 0)
                // and (2, 2) overlap. The 1e-4 lets plates that just touch pass despite rounding.
                for (size_t i = 0; i < at.size(); ++i)
                    for (size_t j = i + 1; j < at.size(); ++j)
                        EXPECT_TRUE(std::abs(at[i].x - at[j].x) >= plate.x - 1e-4f || std::abs(at[i].y - at[j].y) >= plate.y - 1e-4f)
                            << w.label << " " << layout->FileName() << ": places " << i << " and " << j << " overlap";
            }
        // Guards against an empty search: with no layouts found, the loops above would check
        // nothing and the test would pass.
        EXPECT_GT(layouts, 8) << w.label;
    }
}

TEST(SelectColorScreens, WorkOneShowsTheDrawnChoicesOneOfThemThePicturesColour) {
    // Tasks from missions 1, 8 and 10, each on a new board so that nothing of the previous screen
    // is left to be found.
    for (int taskId : {1, 36, 50}) {
        AdditionCoreTest::Board b;
        SetUpWork1(b, taskId);
        const std::string color = SelectColorFinders::ColorNameOfPicture(b.root->Find("Picture/Sprite"));
        // Fatal for this test, since an empty colour name would turn the comparison with the
        // button names into a misleading failure.
        ASSERT_FALSE(color.empty()) << "task " << taskId << ": the picture is no colour picture";
        const auto shown = ShownButtons(b.root);
        std::set<std::string> names;
        for (Platform::Node* button : shown) names.insert(AdditionCoreTest::TextOf(button->Find("Name")->GetComponent<Platform::TextBase>()));
        // A set drops repeats, so equal sizes mean that no two buttons carry the same name.
        // Together with the count of 1 that follows, this leaves exactly one right button.
        EXPECT_EQ(names.size(), shown.size()) << "task " << taskId << ": a colour offered twice";
        EXPECT_EQ(names.count(color), 1u) << "task " << taskId;
        if (taskId == 1) {
            EXPECT_EQ(shown.size(), 2u) << "mission 1 offers two colours";
        }
        const WorkTitle title = ColorRow(1).Title({});
        EXPECT_EQ(b.host.title.text, title.text);
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices);
    }
}

TEST(SelectColorScreens, WorkOneCountsAWrongColourAsOneMissAndClosesOnTheRightOne) {
    AdditionCoreTest::Board b;
    SetUpWork1(b, 46);
    const auto finder = SelectColorFinders::NameOfPictureColor();
    // Both nodes are looked up before the first tap, so the later steps do not depend on how the
    // screen changes after a wrong answer.
    Platform::Node* right = finder.right(b.root);
    Platform::Node* wrong = finder.wrong(b.root);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(wrong, nullptr);
    // The same wrong button is tapped twice on purpose: a miss is counted per tap and not per
    // button, and the button must still react after the first one.
    b.Tap(wrong);
    b.Tap(wrong);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false})) << "each wrong tap is one miss and the task stays open";
    Platform::UITestInput::Tap(right);
    // Waits for the third entry, as two wrong answers are already in the list. The limit of 600
    // frames is 10 s at 60 frames a second; running into it raises no error here, but the
    // comparison below then fails.
    b.engine.RunUntil([&] { return b.host.answers.size() == 3; }, 60 * 10);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    EXPECT_TRUE(right->Find("Checkmark")->ActiveInHierarchy());
}

TEST(SelectColorScreens, WorkTwoCountsAWrongDropAsOneMissAndClosesOnlyWithTheSecondRightDrop) {
    AdditionCoreTest::Board b;
    Misses misses(b);
    SetUpTask<SelectColor2Controller>(b, 2, 46);
    // Both lists of moves are read from the untouched screen. The right moves are still good after
    // the wrong drop because a refused card can be dragged again.
    const auto wrong = SelectColorFinders::NameCardMoves(b.root, false);
    const auto right = SelectColorFinders::NameCardMoves(b.root, true);
    ASSERT_EQ(wrong.size(), 1u);
    ASSERT_EQ(right.size(), 2u) << "each card has the picture of its colour";
    EXPECT_EQ(b.host.title.voiceFileNames, ColorRow(2).Title({}).voices);
    Drag(b, wrong.front());
    EXPECT_EQ(misses.Count(), 1) << "the card's own miss is the only one";
    Drag(b, right[0]);
    // Besides showing that one card is not enough, the empty list shows that the wrong drop did
    // not reach the host as a wrong answer. The miss counted above came from the card.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{})) << "one card placed closes nothing";
    // The last drop goes without the Drag helper, which would run on for a while after the drop.
    // Here the frames stop as soon as the host has its answer.
    Platform::UITestInput::DragTo(right[1].first, right[1].second, 10);
    b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 60 * 10);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(misses.Count(), 1);
}

// The title says "すべて" and takes the other voice only when more than one card is of the asked colour.
TEST(SelectColorScreens, WorkThreeAsksForEveryCardOfTheColourAndTakesOneMissPerWrongCard) {
    struct Case {
        int taskId;
        size_t asked;
    };
    // Task 1 asks for one card and task 16, in mission 4, for two. The pair covers both wordings
    // of the title and both ways of finishing: with the first right card and with the last of
    // several.
    for (const Case& c : {Case{1, 1}, Case{16, 2}}) {
        AdditionCoreTest::Board b;
        Misses misses(b);
        SetUpTask<SelectColor3Controller>(b, 3, c.taskId);
        const auto right = SelectColorFinders::AskedColorCardMoves(b.root, true);
        const auto wrong = SelectColorFinders::AskedColorCardMoves(b.root, false);
        ASSERT_EQ(right.size(), c.asked) << "task " << c.taskId << ": one slot for each card of the asked colour";
        ASSERT_EQ(wrong.size(), 1u) << "task " << c.taskId;
        const bool many = c.asked > 1;
        // The row's title of the case, the colour's name left out: it starts the title in its own colour.
        const WorkTitle expected = ColorRow(3).Title({{"color", "", ""}}, many ? "many" : "one");
        EXPECT_EQ(b.host.title.text.find("すべて") != std::string::npos, many) << b.host.title.text;
        // The title must open with the colour tag. The next check counts on it: it searches for
        // the closing tag and skips its 8 characters, so that what is left is the fixed part of
        // the title without the name that was drawn.
        EXPECT_EQ(b.host.title.text.rfind("<color=#", 0), 0u) << b.host.title.text;
        EXPECT_EQ(b.host.title.text.substr(b.host.title.text.find("</color>") + 8), expected.text) << b.host.title.text;
        // Fatal, because the lines below read both entries by index.
        ASSERT_EQ(b.host.title.voiceFileNames.size(), 2u);
        EXPECT_NE(b.host.title.voiceFileNames[0], expected.voices.back()) << "the colour's own voice first";
        EXPECT_EQ(b.host.title.voiceFileNames[1], expected.voices.back());
        Drag(b, wrong.front());
        EXPECT_EQ(misses.Count(), 1) << "task " << c.taskId;
        // Places each right card but the last. With one card the loop does not run, and the check
        // after it then tests the state right after the wrong drop. Writing k + 1 on the left
        // avoids subtracting from an unsigned size, which would wrap round for an empty list.
        for (size_t k = 0; k + 1 < right.size(); ++k) Drag(b, right[k]);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{})) << "task " << c.taskId << ": a card of the colour still out closes nothing";
        Platform::UITestInput::DragTo(right.back().first, right.back().second, 10);
        b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 60 * 10);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{true})) << "task " << c.taskId;
        EXPECT_EQ(misses.Count(), 1) << "task " << c.taskId;
    }
}

// One finger from the start dot to the end dot, resting there a frame before it lifts.
void Line(AdditionCoreTest::Board& b, const std::pair<Platform::Node*, Platform::Node*>& line) {
    // Both ends are measured before the finger goes down, so the path stays the same even if
    // something on the screen moves during the gesture.
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(line.first);
    const glm::vec2 to = Platform::UITestInput::ScreenPosition(line.second);
    Platform::UITestInput::Press(from);
    // Moves on by an eighth of the way per frame, so frame 4 is at the middle and frame 8 exactly
    // on the end dot. The release comes at frame 10, and the 12 frames stepped afterwards run past
    // it.
    for (int f = 1; f <= 8; ++f) Platform::UITestInput::MoveTo(from + (to - from) * (static_cast<float>(f) / 8.0f), 0, f);
    Platform::UITestInput::Release(to, 0, 10);
    b.engine.Step(12);
}

// Work 4 with one picture (the asked colour's) and with two (the second has no name to go to): a line to
// the other name is one miss and leaves the task open, the line to its own name ends it.
TEST(SelectColorScreens, WorkFourJoinsThePictureToItsNameOnlyAndCountsAWrongLineOnce) {
    struct Case {
        int taskId;
        size_t pictures;
    };
    for (const Case& c : {Case{1, 1}, Case{46, 2}}) {
        AdditionCoreTest::Board b;
        SetUpTask<SelectColor4::SelectColor4Controller>(b, 4, c.taskId);
        const std::string label = "task " + std::to_string(c.taskId);
        std::vector<std::string> pictures, names;
        // The same kind of panel serves both sides. One whose picture is active counts as a
        // picture, any other as a name, so the two lists follow what is shown and not where a
        // panel stands.
        for (auto* panel : AdditionCoreTest::Shown<SelectColor4::ColorPanel>(b.root)) {
            if (panel->m_spriteRenderer->GetNode()->ActiveInHierarchy()) pictures.push_back(SelectColorFinders::ColorNameOfPicture(panel->m_spriteRenderer->GetNode()));
            else names.push_back(panel->m_nameText->text());
        }
        ASSERT_EQ(pictures.size(), c.pictures) << label;
        ASSERT_EQ(names.size(), 2u) << label;
        EXPECT_NE(names[0], names[1]) << label;
        size_t named = 0;
        // Adds up how often each picture's colour occurs among the names. With two pictures the
        // sum is still 1: the asked picture gives 1 and the other gives 0. A sum of 2 would mean
        // two right lines.
        for (const std::string& picture : pictures) named += std::count(names.begin(), names.end(), picture);
        EXPECT_EQ(named, 1u) << label << ": exactly one picture has its name on the right";
        EXPECT_EQ(b.host.title.voiceFileNames, ColorRow(4).Title({}).voices) << label;
        const auto right = SelectColorFinders::PictureNameLines(b.root, true);
        const auto wrong = SelectColorFinders::PictureNameLines(b.root, false);
        ASSERT_EQ(right.size(), 1u) << label;
        ASSERT_EQ(wrong.size(), 1u) << label;
        Line(b, wrong.front());
        // Lets the reaction to the wrong line finish before the next one is drawn. A press during
        // the block, or while the line is still being taken back, might not start a new line.
        b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
        b.Seconds(1.5f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << label;
        Line(b, right.front());
        // Waits for a right answer and not for a list that is no longer empty, since the wrong
        // line has already put one entry there.
        b.engine.RunUntil([&] { return b.host.Rights() == 1; }, 60 * 10);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true})) << label;
    }
}

// Work 6 on a task with one and one with more buttons of the colour: no shape and no wrong colour twice,
// the title follows the count, a wrong tap is one miss, a found button tapped again closes nothing.
TEST(SelectColorScreens, WorkSixShowsEachShapeOnceAndClosesOnTheLastButtonOfTheColour) {
    struct Case {
        int taskId;
        size_t asked;
        const char* titleCase;
    };
    const Case cases[] = {{1, 1, "one"}, {36, 2, "many"}};
    for (const Case& c : cases) {
        AdditionCoreTest::Board b;
        SetUpTask<SelectColor6::SelectColor6Controller>(b, 6, c.taskId);
        const std::string label = "task " + std::to_string(c.taskId);
        const WorkTitle expected = ColorRow(6).Title({{"color", "", ""}}, c.titleCase);
        ASSERT_EQ(b.host.title.voiceFileNames.size(), 2u) << label;
        EXPECT_EQ(b.host.title.voiceFileNames[1], expected.voices.back()) << label;
        EXPECT_EQ(b.host.title.text.substr(b.host.title.text.find("</color>") + 8), expected.text) << label << ": " << b.host.title.text;
        // The asked colour is taken from the first voice of the header, the way a child hears it,
        // and turned back into a name. An empty result would match no button, so the test stops
        // there.
        const std::string asked = SelectColorFinders::ColorNameOfVoice(b.host.title.voiceFileNames[0]);
        ASSERT_FALSE(asked.empty()) << label;
        const auto buttons = b.root->GetComponentsInChildren<SelectColor6::AnswerButton>(false);
        // Shapes are told apart by the address of their sprite, so the check depends on two
        // buttons with the same shape sharing one sprite object. Missing sprites would all fall
        // together as null, which is counted separately below.
        std::set<const Platform::Sprite*> shapes;
        std::set<std::string> wrongNames;
        for (auto* button : buttons) shapes.insert(button->m_shapeSpriteRenderer->sprite().get());
        EXPECT_EQ(shapes.size(), buttons.size()) << label << ": a shape shown twice";
        EXPECT_EQ(shapes.count(nullptr), 0u) << label << ": a shape without its picture";
        const auto right = SelectColorFinders::ShapeButtonTaps(b.root, asked, true);
        ASSERT_EQ(right.size(), c.asked) << label;
        for (auto* button : buttons)
            if (std::find(right.begin(), right.end(), button->GetNode()) == right.end()) wrongNames.insert(button->m_nameText->text());
        // Names of wrong buttons are collected in a set, so a repeated colour makes the sum fall
        // short. Of five buttons with two right ones, the set must hold three names.
        EXPECT_EQ(wrongNames.size() + right.size(), buttons.size()) << label << ": a wrong colour shown twice";
        const auto wrong = SelectColorFinders::ShapeButtonTaps(b.root, asked, false);
        ASSERT_EQ(wrong.size(), 1u) << label;
        b.Tap(wrong.front());
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << label;
        // Each right button except the last is tapped twice. If a second tap counted as a new
        // find, a task with two right buttons would end here with one of them still unfound, and
        // the check for no right answers would catch it.
        for (size_t k = 0; k + 1 < right.size(); ++k) {
            b.Tap(right[k]);
            b.Tap(right[k]);
        }
        EXPECT_EQ(b.host.Rights(), 0) << label;
        Platform::UITestInput::Tap(right.back());
        b.engine.RunUntil([&] { return b.host.Rights() == 1; }, 60 * 10);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true})) << label;
        EXPECT_TRUE(right.back()->Find("Checkmark")->ActiveInHierarchy()) << label;
    }
}

// Works 8 and 9 on tasks with one and with more pictures of the colour: the title follows the count, each
// wrong tap is one miss, a found picture keeps its checkmark and tapped again closes nothing, and only the
// last one found ends the task.
TEST(SelectColorScreens, FindingWorksCloseOnTheLastPictureOfTheColourAndCountEachWrongTap) {
    struct Case {
        int work;
        int taskId;
        size_t asked;
        const char* titleCase;
    };
    // Each work is played once with a single picture and once with two. Tasks 1 and 16 lie in
    // missions 1 and 4, and the last field names the title that must go with the count.
    const Case cases[] = {{8, 1, 1, "one"}, {8, 16, 2, "many"}, {9, 1, 1, "one"}, {9, 16, 2, "many"}};
    for (const Case& c : cases) {
        AdditionCoreTest::Board b;
        const FindWork work(c.work);
        SetUpFind(b, work, c.taskId);
        // The row's title of the case, the colour's name left out: work 8 starts with it, work 9 shows none.
        const WorkTitle expected = work.row.Title({{"color", "", ""}}, c.titleCase);
        const std::string label = "work " + std::to_string(c.work) + " task " + std::to_string(c.taskId);
        // The two works show the asked colour in different places, so each is read where the child
        // sees it. Everything after this line works with the plain name and is the same for both,
        // apart from the title.
        const std::string asked = c.work == 8 ? SelectColorFinders::CaptionColorName(b.root)
                                              : SelectColorFinders::ColorNameOfPicture(b.root->Find("Sample/Picture"));
        ASSERT_FALSE(asked.empty()) << label;
        const auto right = SelectColorFinders::ColorPictureTaps(b.root, asked, true);
        const auto wrong = SelectColorFinders::ColorPictureTaps(b.root, asked, false);
        ASSERT_EQ(right.size(), c.asked) << label;
        ASSERT_EQ(wrong.size(), 1u) << label;
        if (c.work == 8) {
            EXPECT_EQ(b.host.title.text.rfind("<color=#", 0), 0u) << label << ": the name in its own colour";
            EXPECT_EQ(b.host.title.text.substr(b.host.title.text.find("</color>") + 8), expected.text) << label << ": " << b.host.title.text;
            ASSERT_EQ(b.host.title.voiceFileNames.size(), 2u) << label;
            EXPECT_NE(b.host.title.voiceFileNames[0], expected.voices.back()) << label << ": the colour's own voice first";
            EXPECT_EQ(b.host.title.voiceFileNames[1], expected.voices.back()) << label;
        } else {
            EXPECT_EQ(b.host.title.text, expected.text) << label;
            EXPECT_EQ(b.host.title.voiceFileNames, expected.voices) << label;
        }
        b.Tap(wrong.front());
        b.Tap(wrong.front());
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false})) << label << ": each wrong tap is one miss";
        // Tapped twice for the same reason as in work 6: the second tap on a found picture must
        // neither take the checkmark away nor count as another find. With one picture to find the
        // loop is skipped.
        for (size_t k = 0; k + 1 < right.size(); ++k) {
            b.Tap(right[k]);
            b.Tap(right[k]);
            EXPECT_TRUE(right[k]->Find("Checkmark")->ActiveInHierarchy()) << label;
        }
        EXPECT_EQ(b.host.Rights(), 0) << label << ": a picture of the colour still unfound closes nothing";
        // Asks for the checkmark node first, so a renamed node fails the check and is not taken
        // for a hidden checkmark.
        EXPECT_TRUE(wrong.front()->Find("Checkmark") && !wrong.front()->Find("Checkmark")->ActiveInHierarchy()) << label;
        Platform::UITestInput::Tap(right.back());
        b.engine.RunUntil([&] { return b.host.Rights() == 1; }, 60 * 10);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false, true})) << label;
        EXPECT_TRUE(b.host.blockedAtRightAnswer) << label;
    }
}

// The sample is a picture of its own: never one of the choices, and a tap on it only says its colour.
TEST(SelectColorScreens, WorkNinesSampleIsNoChoiceAndATapOnItJudgesNothing) {
    for (int taskId : {1, 46, 50}) {
        AdditionCoreTest::Board b;
        SetUpFind(b, FindWork(9), taskId);
        const std::string sample = WorkPlayerSupport::ShownPicturePath(b.root->Find("Sample/Picture"));
        ASSERT_FALSE(sample.empty()) << "task " << taskId;
        std::set<std::string> shown;
        // Pictures are compared by path and not by colour, since the sample has the same colour as
        // the right choices by design. Two files of one colour are fine; the same file twice is
        // not.
        for (Platform::Node* choice : ChoiceButtons(b.root)) shown.insert(WorkPlayerSupport::ShownPicturePath(choice->Find("ScaleBase/Picture")));
        EXPECT_EQ(shown.size(), ChoiceButtons(b.root).size()) << "task " << taskId << ": a picture shown twice";
        EXPECT_EQ(shown.count(sample), 0u) << "task " << taskId << ": the sample is among the choices";
        b.Tap(b.root->Find("Sample"));
        // Gives a delayed answer a second in which to arrive. Without this wait the empty list
        // would prove little.
        b.Seconds(1.0f);
        EXPECT_TRUE(b.host.answers.empty()) << "task " << taskId;
    }
}

// Each finding row sets its task up as its parameters say: the sample or the swatch with the row's
// caption, never both, the choices at the row's spacing, as many as its task row allows.
TEST(SelectColorScreens, EachFindingRowShowsTheLeftColumnAndSpacingItsParametersName) {
    // The rows are read from the shipped resources, also when this test runs first.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    for (int number : {8, 9}) {
        const FindWork work(number);
        const WorkRow& row = work.row.Row();
        for (int taskId : {1, 26, 50}) {
            SCOPED_TRACE(row.Id() + " task " + std::to_string(taskId));
            AdditionCoreTest::Board b;
            FindController* screen = SetUpFind(b, work, taskId);
            // One parameter decides which of the two left columns is shown, and the next two
            // checks take opposite sides of it. A screen with both columns, or with neither, fails
            // one of them.
            const bool sample = row.Bool("sample");
            EXPECT_EQ(b.root->Find("Sample")->ActiveInHierarchy(), sample);
            EXPECT_EQ(b.root->Find("Color")->ActiveInHierarchy(), !sample);
            if (!sample) {
                const std::string caption = b.root->Find("Color/Caption")->GetComponent<Platform::TextMesh>()->text();
                const std::string name = SelectColorFinders::CaptionColorName(b.root);
                ASSERT_FALSE(name.empty());
                // Builds the expected caption from the row's own format with the name read off the
                // screen put in for the colour. The check therefore covers the text around the
                // name without fixing a colour that changes from draw to draw.
                EXPECT_EQ(caption, WorkRowTitleFormat::Format({row.String("caption"), {}}, {{"color", name, ""}}).text);
            }
            const auto choices = ChoiceButtons(b.root);
            const auto tasks = WorkSelectColor6Master::LoadTableObject(row.TablePath("tasks"));
            // A row may list several totals and the screen draws one of them, so the number of
            // choices has to be among these and need not be a particular one.
            const std::vector<int> totals = SelectColor::FindRow(*tasks, row.Id(), taskId).TotalCounts();
            EXPECT_NE(std::find(totals.begin(), totals.end(), static_cast<int>(choices.size())), totals.end()) << choices.size() << " choices";
            // The choices stand on one of the layouts the row's screen may draw, at the row's spacing.
            const SelectColor::RowNeeds needs = screen->Needs(row);
            // The layout that was drawn is not known here, so each layout for this number of
            // choices is tried and one match is enough.
            bool onALayout = false;
            for (const CommonLayoutMaster* layout : CommonLayoutMasterTable::FindAllBy(
                     CommonLayoutMasterTable::All(),
                     CommonLayoutMasterArgs(static_cast<int>(choices.size()), needs.layoutMaxColumn, needs.layoutMaxRow, needs.layoutExcludes), nullptr)) {
                const std::vector<glm::vec2> at = layout->GetLocalPositions(RowSpacing(row));
                // The size is compared first and the loop runs only while the places still agree,
                // so no index goes past the choices. Place i must belong to choice i: the same
                // places in another order do not count as a match.
                bool same = at.size() == choices.size();
                for (size_t i = 0; same && i < at.size(); ++i)
                    same = std::abs(at[i].x - choices[i]->LocalPosition().x) < 1e-3f && std::abs(at[i].y - choices[i]->LocalPosition().y) < 1e-3f;
                onALayout = onALayout || same;
            }
            EXPECT_TRUE(onALayout) << "the choices stand on no layout of " << choices.size() << " at the row's spacing";
        }
    }
}

// The wrong pictures never show the asked colour's look-alike, even where the row lists it.
TEST(SelectColorScreens, FindingWorksLeaveOutTheLookAlikeOfTheAskedColour) {
    // The wrong colours are drawn anew at each set-up, so one look could miss a look-alike that
    // turns up now and then. Twelve set-ups of a task from the last mission make that less likely.
    for (int task = 0; task < 12; ++task) {
        AdditionCoreTest::Board b;
        SetUpFind(b, FindWork(8), 46);
        const std::string asked = SelectColorFinders::CaptionColorName(b.root);
        const ColorSpriteMaster* askedPicture = nullptr;
        // Finds a table row for the colour by its name. Several rows have that name and the last
        // one wins, which makes no difference because just the colour of the row is used.
        for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All())
            if (row.Text() == asked) askedPicture = &row;
        ASSERT_NE(askedPicture, nullptr) << asked;
        const CommonSpriteColorType similar = askedPicture->GetCommonSpriteColorMaster()->SimilarColorType();
        for (Platform::Node* choice : ChoiceButtons(b.root)) {
            const std::string name = SelectColorFinders::ColorNameOfPicture(choice->Find("ScaleBase/Picture"));
            // Turns the name of each shown picture back into its colour through the table. The
            // second half of the condition lets a colour that is listed as its own look-alike
            // pass, as the right pictures would fail otherwise.
            for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All()) {
                if (row.Text() == name) {
                    EXPECT_TRUE(row.ColorType() != similar || similar == askedPicture->ColorType()) << asked << " beside " << name;
                }
            }
        }
    }
}

// --- work 5: the rockets -------------------------------------------------------------------------------------

// The task number follows the task id, as in a mission (tasks 2 and 4 are mirrored).
SelectColor5::SelectColor5Controller* SetUpWork5(AdditionCoreTest::Board& b, int taskId) {
    // Like SetUpTask, but with the task number worked out as (taskId - 1) % 5 + 1: task 2 gives 2,
    // task 46 gives 1 and task 47 gives 2. The side the rockets start from depends on this number,
    // so the fixed one of the general set-up would not do.
    const TestSupport::ShippedWorkRow& row = ColorRow(5);
    auto* screen = b.Make<SelectColor5::SelectColor5Controller>(row.Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no rocket screen");
    auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&b.host, WorkId("select_color_5"), MissionNumber((taskId - 1) / 5 + 1),
                                                                       taskId, (taskId - 1) % 5 + 1, false, false)));
    b.Await(setup);
    return screen;
}

// The rockets and stars as they stand when it is built. The lists are not refreshed, so a star
// that has jumped away later is still in them and can be asked whether it is active.
struct RocketsOnScreen {
    explicit RocketsOnScreen(Platform::Node* root) {
        for (auto* rocket : AdditionCoreTest::Shown<SelectColor5::ColorRocket>(root)) rockets.push_back(rocket->GetNode());
        for (auto* star : AdditionCoreTest::Shown<SelectColor5::ColorStar>(root)) stars.push_back(star->GetNode());
    }
    // Returns the first star of the colour, or with same set to false the first one of another
    // colour. It gives null when there is none, which the tests check before using the node.
    Platform::Node* StarOf(Color color, bool same = true) const {
        for (Platform::Node* star : stars)
            if ((SelectColorFinders::StarColorOf(star) == color) == same) return star;
        return nullptr;
    }
    std::vector<Platform::Node*> rockets, stars;
};

// Counts the sound effects the work plays, by kind.
struct Sounds {
    Sounds() {
        // Hooks into the lookup made when an effect is to be played, adds one to its kind and
        // answers that there is no such row. The function holds this object's address, so the
        // object must stay where it is while the hook is in place.
        AudioSeam::FindBySeType = [this](SeType type) -> std::optional<AudioSeam::SeRow> {
            ++played[type];
            return std::nullopt;
        };
    }
    // Puts the normal lookups back. Without it the next sound looked up would call into a
    // destroyed object, possibly in another test.
    ~Sounds() { AudioSeam::ResetLookups(); }
    // Reading a kind that was not played adds it with a count of 0, so the tests can compare with
    // 0 without looking for the entry first.
    std::map<SeType, int> played;
};

// A rocket flown by a finger from where it is onto the node; frames pass while it glides there.
void Fly(AdditionCoreTest::Board& b, Platform::Node* rocket, Platform::Node* to, int frames = 50) {
    Platform::UITestInput::DragTo(rocket, to, 10);
    b.engine.Step(frames);
}

// The rockets are the asked colour and another unlike it, the stars the same two in either order, the
// title and its voice; tasks 2 and 4 put the rockets on the right, turned to fly left.
TEST(SelectColorScreens, WorkFiveSetsTwoRocketsAgainstStarsOfTheirColoursMirroredOnEvenTasks) {
    // Gathers both outcomes of one question: does the first star have the colour of the first
    // rocket? Once true and false have each been seen, the set has two entries and the order is
    // known to vary.
    std::set<bool> firstStarOfFirstRocket;
    for (int taskId : {1, 2, 3, 4, 5, 46, 47, 48}) {
        AdditionCoreTest::Board b;
        SetUpWork5(b, taskId);
        const std::string label = "task " + std::to_string(taskId);
        const RocketsOnScreen screen(b.root);
        ASSERT_EQ(screen.rockets.size(), 2u) << label;
        ASSERT_EQ(screen.stars.size(), 2u) << label;
        const Color first = SelectColorFinders::RocketColorOf(screen.rockets[0]);
        const Color second = SelectColorFinders::RocketColorOf(screen.rockets[1]);
        const auto table = SelectColor::LoadTable(TasksOf(5), SelectColor5::SelectColor5Controller::Needs());
        const WorkSelectColor6Master& row = SelectColor::FindRow(*table, "t", taskId);
        EXPECT_NE(std::find(row.CorrectColorTypes().begin(), row.CorrectColorTypes().end(), first), row.CorrectColorTypes().end()) << label;
        const std::vector<Color> wrong = SelectColor::WrongColors(row, first);
        EXPECT_NE(std::find(wrong.begin(), wrong.end(), second), wrong.end()) << label << ": the other rocket is the asked colour or its look-alike";
        std::vector<Color> stars{SelectColorFinders::StarColorOf(screen.stars[0]), SelectColorFinders::StarColorOf(screen.stars[1])};
        // Both pairs are sorted so that they can be compared without regard to order, as the stars
        // may stand either way round. The unsorted list is kept for the question of order below.
        std::vector<Color> sortedStars = stars, sortedRockets{first, second};
        std::sort(sortedStars.begin(), sortedStars.end());
        std::sort(sortedRockets.begin(), sortedRockets.end());
        EXPECT_EQ(sortedStars, sortedRockets) << label << ": each rocket has the star of its colour";
        firstStarOfFirstRocket.insert(stars[0] == first);

        // Worked from left to right: for task 2, 1 % 5 % 2 is 1, so it is mirrored; for task 5, 4
        // % 5 % 2 is 0; for task 47, 46 % 5 is 1, mirrored again.
        const bool mirrored = (taskId - 1) % 5 % 2 == 1;
        for (Platform::Node* rocket : screen.rockets) {
            EXPECT_EQ(rocket->Position().x > 0, mirrored) << label << ": rockets on the wrong side";
            // Adding a full turn before the remainder brings -180 and 180 to the same 180, so
            // either way of storing the half turn is accepted.
            EXPECT_NEAR(std::fmod(rocket->LocalEulerAngles().z + 360.0f, 360.0f), mirrored ? 180.0f : 0.0f, 0.5f) << label;
        }
        for (Platform::Node* star : screen.stars) EXPECT_EQ(star->Position().x < 0, mirrored) << label << ": stars on the wrong side";
        EXPECT_GT(std::abs(screen.rockets[0]->Position().y - screen.rockets[1]->Position().y), 2.0f) << label << ": rockets in one column";
        const WorkTitle title = ColorRow(5).Title({});
        EXPECT_EQ(b.host.title.text, title.text) << label;
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices) << label;
    }
    // More set-ups on one board for the shuffle alone.
    AdditionCoreTest::Board b;
    // Tries until the other order appears, at most 16 times. If both orders are equally likely,
    // the eight tasks above and these 16 would all agree about once in eight million runs, so a
    // failure points to a shuffle that does not work.
    for (int k = 0; k < 16 && firstStarOfFirstRocket.size() < 2; ++k) {
        SetUpWork5(b, 21);
        const RocketsOnScreen screen(b.root);
        firstStarOfFirstRocket.insert(SelectColorFinders::StarColorOf(screen.stars[0]) == SelectColorFinders::RocketColorOf(screen.rockets[0]));
        // The old screen must go before the next set-up on the same board, or the two would stand
        // there together.
        Platform::DestroyImmediate(b.root);
    }
    EXPECT_EQ(firstStarOfFirstRocket.size(), 2u) << "the stars never change their order against the rockets";
}

// A rocket in the other star sounds wrong, counts no miss and leaves that star; something that is no
// rocket changes nothing; the task ends 1.0 s after the second rocket reaches its star, not at the first.
TEST(SelectColorScreens, WorkFiveAnswersOneSecondAfterTheSecondDeliveryAndAWrongStarIsNoMiss) {
    AdditionCoreTest::Board b;
    Sounds sounds;
    Misses misses(b);
    SetUpWork5(b, 11);
    const RocketsOnScreen screen(b.root);
    ASSERT_EQ(screen.rockets.size(), 2u);
    const Color first = SelectColorFinders::RocketColorOf(screen.rockets[0]);
    const Color second = SelectColorFinders::RocketColorOf(screen.rockets[1]);
    Platform::Node* ownStar = screen.StarOf(first);
    Platform::Node* otherStar = screen.StarOf(first, false);
    ASSERT_NE(ownStar, nullptr);
    ASSERT_NE(otherStar, nullptr);
    auto* other = otherStar->GetComponent<SelectColor5::ColorStar>();

    // A body that can touch the star but is no rocket. It is put right on the star and given three
    // frames for the contact to be noticed, then removed so that it cannot disturb the flights.
    Platform::Node* stone = Platform::Node::Create("Stone");
    stone->AddComponent<Platform::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    stone->AddComponent<Platform::Rigidbody2D>()->SetBodyType(Platform::RigidbodyType2D::Kinematic);
    stone->SetPosition(otherStar->Position());
    b.engine.Step(3);
    EXPECT_EQ(sounds.played[SeType::IN_CORRECT], 0) << "only a rocket counts";
    Platform::DestroyImmediate(stone);

    // Flies to the wrong star first, while both stars are still there. The default 50 frames let
    // the rocket glide the rest of the way before the counts are read.
    Fly(b, screen.rockets[0], otherStar);
    EXPECT_EQ(sounds.played[SeType::IN_CORRECT], 1);
    EXPECT_EQ(sounds.played[SeType::CORRECT], 0);
    EXPECT_EQ(misses.Count(), 0) << "the wrong star counts no miss";
    EXPECT_FALSE(other->IsHit());
    EXPECT_TRUE(otherStar->ActiveInHierarchy());

    // Starts from the star the rocket was wrongly taken to, so this also shows that a rocket can
    // be picked up again after a wrong try.
    Fly(b, screen.rockets[0], ownStar);
    EXPECT_EQ(sounds.played[SeType::CORRECT], 1);
    EXPECT_FALSE(ownStar->ActiveInHierarchy()) << "the reached star jumps away";
    // Longer than the 1.0 s after which the task ends, so a task that wrongly closed on the first
    // delivery would have answered by now.
    b.Seconds(1.5f);
    EXPECT_TRUE(b.host.answers.empty()) << "one rocket home closes nothing";

    Platform::UITestInput::DragTo(screen.rockets[1], otherStar, 10);
    EXPECT_EQ(SelectColorFinders::StarColorOf(otherStar), second);
    // Runs frame by frame to the moment the star is hit, which is where the count of frames below
    // has to begin. Stepping a fixed number of frames would blur the measured delay.
    ASSERT_TRUE(b.engine.RunUntil([&] { return other->IsHit(); }, 120)) << "the second rocket reaches its star";
    int frames = 0;
    // Counts the frames until the answer: 60 of them are 1.0 s, with 3 allowed either way. The
    // limit of 180 ends the loop after 3 s if no answer comes, and the comparison below then
    // reports it.
    while (b.host.answers.empty() && frames < 180) {
        b.engine.Step();
        ++frames;
    }
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
    EXPECT_NEAR(frames, 60, 3) << "answered 1.0 s after the second delivery";
    EXPECT_TRUE(b.host.blockedAtRightAnswer);
    EXPECT_EQ(sounds.played[SeType::IN_CORRECT], 1);
    EXPECT_EQ(misses.Count(), 0);

    // Done: the rockets neither take a finger nor move any more.
    const glm::vec3 at = screen.rockets[0]->Position();
    Fly(b, screen.rockets[0], screen.rockets[1]);
    // An exact comparison is right here, because a rocket that is no longer moved keeps the very
    // same coordinates.
    EXPECT_EQ(screen.rockets[0]->Position(), at);
}

// The drag hint runs only on the task of remainder 6 by 50, from the first rocket to its star, and stops
// once the child flies a rocket.
TEST(SelectColorScreens, WorkFiveShowsTheDragHintOnlyOnItsTaskAndStopsItOnTheFirstFlight) {
    // Task 6 should show the hint. Tasks 16 and 46 end in the same digit and would show it if the
    // remainder were taken by 10, while 1 and 7 check a mission's first task and the task right
    // after the hinted one.
    for (int taskId : {6, 1, 7, 16, 46}) {
        AdditionCoreTest::Board b;
        auto* screen = SetUpWork5(b, taskId);
        const std::string label = "task " + std::to_string(taskId);
        const bool hinted = taskId % 50 == 6;
        const RocketsOnScreen shown(b.root);
        Platform::Node* target = shown.StarOf(SelectColorFinders::RocketColorOf(shown.rockets[0]));
        ASSERT_NE(target, nullptr) << label;
        Platform::Node* hand = screen->m_dragTutorial->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>(true)->GetNode();
        // Begin far above any distance on the screen, so they stay huge if the hand is never seen
        // and the limits of 0.3 then fail.
        float nearRocket = 1e9f, nearStar = 1e9f;
        // Watches 150 frames, 2.5 s, and keeps the closest the hand came to each end. Frames with
        // the hand hidden are skipped, since its position then shows nothing to the child.
        for (int frame = 0; frame < 150; ++frame) {
            b.engine.Step();
            if (!hand->ActiveInHierarchy()) continue;
            nearRocket = std::min(nearRocket, glm::length(glm::vec2(hand->Position() - shown.rockets[0]->Position())));
            nearStar = std::min(nearStar, glm::length(glm::vec2(hand->Position() - target->Position())));
        }
        EXPECT_EQ(screen->m_dragTutorial->IsPlaying(), hinted) << label;
        if (!hinted) continue;
        EXPECT_LT(nearRocket, 0.3f) << label << ": the hint starts at the first rocket";
        EXPECT_LT(nearStar, 0.3f) << label << ": the hint ends on that rocket's star";
        // The second rocket flown towards the first, far from any star.
        Platform::UITestInput::DragTo(shown.rockets[1], shown.rockets[0], 10);
        b.engine.Step(5);
        // The flight touched no star, so it is the drag itself that has to end the hint and not a
        // delivery.
        EXPECT_FALSE(screen->m_dragTutorial->IsPlaying()) << label;
    }
}

// Every colour a shipped row can give a rocket has its own picture on the template.
TEST(SelectColorContent, WorkFiveHasARocketPictureForEveryColourItsRowsCanDraw) {
    AdditionCoreTest::Board b;
    auto* screen = b.Make<SelectColor5::SelectColor5Controller>("Work/SelectColor5");
    const auto& sprites = screen->m_colorRocketSource->m_sprites;
    std::set<const Platform::Sprite*> distinct;
    for (const auto& sprite : sprites) distinct.insert(sprite.Get());
    // Compares addresses, so two colours with the same sprite make the set smaller than the list.
    // Two entries without a sprite would do so as well.
    EXPECT_EQ(distinct.size(), sprites.size()) << "two colours share a rocket picture";
    const auto table = SelectColor::LoadTable(TasksOf(5), SelectColor5::SelectColor5Controller::Needs());
    for (const WorkSelectColor6Master& row : table->All())
        for (const auto* colors : {&row.CorrectColorTypes(), &row.IncorrectColorTypes()})
            for (Color color : *colors) {
                // The list starts with the colour of value 1, so colour 3 is at index 2. A colour
                // of value 0 would wrap round to a huge index, which the fatal check on the next
                // line stops before the list is read.
                const size_t index = static_cast<size_t>(color) - 1;
                ASSERT_LT(index, sprites.size()) << "task " << row.TaskId() << " colour " << static_cast<int>(color);
                EXPECT_NE(sprites[index].Get(), nullptr) << sprites[index].Path();
            }
}

// The fixture of the picture tests. It adds to its base the order of destruction, which the tests
// that make several boards have to repeat by hand between two rounds.
class SelectColorShot : public AdditionCoreTest::CoreShot {
protected:
    // The task's voice player stops the board's host when it goes: the task goes first.
    void TearDown() override {
        // Both pointers are tested because a test may have ended before a board was made, or may
        // have given its last one back already.
        if (board && board->root) Platform::DestroyImmediate(board->root);
        CoreShot::TearDown();
    }
};

TEST_F(SelectColorShot, WorkOneStandsInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpWork1(b, 46);
    // Lets the screen run for a second before the frame is written, so that the picture and the
    // positions are not taken in the middle of the opening.
    b.Seconds(1.0f);
    Write("SelectColor1.png");
    for (Platform::Node* button : ShownButtons(b.root)) {
        // The view is 19.2 by 10.8 around the origin, so its edges are at 9.6 and 5.4, and the
        // header takes the part above 3.8. The added amounts are how far a button reaches from its
        // centre: one at x = 7.8 would end at 9.7 and fail.
        const glm::vec3 at = button->Position();
        EXPECT_LT(std::abs(at.x) + 1.9f, 9.6f) << "a name reaches past the side";
        EXPECT_LT(at.y + 1.15f, 3.8f) << "a name reaches under the header";
        EXPECT_GT(at.y - 1.15f, -5.4f) << "a name falls off the bottom";
    }
    // Samples the written frame at the picture's centre. The positions alone would also be right
    // for a picture that failed to load, so this is the check that something was painted.
    EXPECT_FALSE(AdditionCoreTest::IsBackground(At(b.root->Find("Picture")->Position()))) << "the picture is drawn";
}

TEST_F(SelectColorShot, WorkTwoStandsInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpTask<SelectColor2Controller>(b, 2, 46);
    b.Seconds(1.0f);
    Write("SelectColor2.png");
    for (auto* panel : AdditionCoreTest::Shown<SelectColor2::ColorPanel>(b.root)) {
        const glm::vec3 at = panel->GetNode()->Position();
        EXPECT_LT(at.y + 1.75f, 3.8f) << "a picture reaches under the header";
        EXPECT_GT(at.y - 1.75f, -5.4f) << "a picture falls off the bottom";
        EXPECT_FALSE(AdditionCoreTest::IsBackground(At(at))) << "the picture is drawn";
    }
    // The cards are checked sideways only; the height checks above belong to the picture panels.
    for (auto* card : AdditionCoreTest::Shown<DraggableTextCard>(b.root)) EXPECT_LT(std::abs(card->GetNode()->Position().x) + 1.65f, 9.6f);
}

TEST_F(SelectColorShot, WorkThreesSixCardsStandInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpTask<SelectColor3Controller>(b, 3, 46);
    b.Seconds(1.0f);
    Write("SelectColor3.png");
    const auto cards = AdditionCoreTest::Shown<DraggableSpriteCard>(b.root);
    // Fixes the fullest screen of the work, for which the checks below are meant. With fewer cards
    // they could pass without telling whether six have room.
    EXPECT_EQ(cards.size(), 6u) << "mission 10 shows six cards";
    for (auto* card : cards) {
        const glm::vec3 at = card->GetNode()->Position();
        EXPECT_LT(std::abs(at.x) + 1.0f, 9.6f) << "a card reaches past the side";
        EXPECT_GT(at.y - 1.0f, -5.4f) << "a card falls off the bottom";
        EXPECT_FALSE(AdditionCoreTest::IsBackground(At(at))) << "the card's picture is drawn";
    }
    // The right edge of the plate is its centre plus 0.95 and the left edge of a card is its
    // centre minus 1.0. The strict comparison also refuses a card that just touches the plate.
    const float plateRight = b.root->Find("Color")->Position().x + 0.95f;
    for (auto* card : cards) EXPECT_GT(card->GetNode()->Position().x - 1.0f, plateRight) << "a card lies over the colour plate";
}

TEST_F(SelectColorShot, WorkFoursPanelsStandInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpTask<SelectColor4::SelectColor4Controller>(b, 4, 46);
    b.Seconds(1.0f);
    Write("SelectColor4.png");
    const auto panels = AdditionCoreTest::Shown<SelectColor4::ColorPanel>(b.root);
    // Two pictures and two names. In mission 1 there is one picture less, so this task is the one
    // that fills the screen.
    EXPECT_EQ(panels.size(), 4u) << "mission 10 shows both pictures";
    for (auto* panel : panels) {
        const glm::vec3 at = panel->GetNode()->Position();
        EXPECT_LT(std::abs(at.x) + 1.7f, 9.6f) << "a panel reaches past the side";
        EXPECT_LT(at.y + 1.7f, 3.8f) << "a panel reaches under the header";
        EXPECT_GT(at.y - 1.7f, -5.4f) << "a panel falls off the bottom";
        EXPECT_FALSE(AdditionCoreTest::IsBackground(At(at))) << "the panel is drawn";
    }
}

TEST_F(SelectColorShot, WorkSixsFiveShapesStandInsideTheView) {
    AdditionCoreTest::Board& b = MakeBoard();
    SetUpTask<SelectColor6::SelectColor6Controller>(b, 6, 46);
    b.Seconds(1.0f);
    Write("SelectColor6.png");
    const auto buttons = AdditionCoreTest::Shown<SelectColor6::AnswerButton>(b.root);
    EXPECT_EQ(buttons.size(), 5u) << "mission 10 shows five shapes";
    for (auto* button : buttons) {
        const glm::vec3 at = button->GetNode()->Position();
        EXPECT_LT(std::abs(at.x) + 1.4f, 9.6f) << "a shape reaches past the side";
        // The name adds 0.45 on top of the 1.7, so a shape may stand no higher than 3.8 - 2.15 =
        // 1.65. Without the extra part the name could appear under the header though the shape
        // itself is clear of it.
        EXPECT_LT(at.y + 1.7f + 0.45f, 3.8f) << "a name pops up under the header";
        EXPECT_GT(at.y - 1.4f, -5.4f) << "a shape falls off the bottom";
        // Sampled 0.9 above the centre, a point that is still within the 1.4 the shape is given to
        // each side.
        EXPECT_FALSE(AdditionCoreTest::IsBackground(At(at + glm::vec3(0.0f, 0.9f, 0.0f)))) << "the base is drawn";
    }
}

TEST_F(SelectColorShot, FindingWorksEightPicturesStandInsideTheView) {
    for (int work : {8, 9}) {
        AdditionCoreTest::Board& b = MakeBoard();
        SetUpFind(b, FindWork(work), 46);
        b.Seconds(1.0f);
        Write("SelectColor" + std::to_string(work) + ".png");
        const auto choices = ChoiceButtons(b.root);
        EXPECT_GE(choices.size(), 7u) << "mission 10 shows seven or eight pictures";
        // The left column is the colour swatch in work 8 and the sample in work 9. Its centre plus
        // 1.7 is the line that the left edge of each choice has to stay clear of.
        const float leftEdge = b.root->Find(work == 8 ? "Color" : "Sample")->Position().x + 1.7f;
        for (Platform::Node* choice : choices) {
            const glm::vec3 at = choice->Position();
            EXPECT_LT(at.x + 1.45f, 9.6f) << "work " << work << ": a picture reaches past the side";
            EXPECT_GT(at.x - 1.45f, leftEdge) << "work " << work << ": a picture lies over the left column";
            EXPECT_LT(at.y + 1.45f, 3.8f) << "work " << work << ": a picture reaches under the header";
            EXPECT_GT(at.y - 1.45f, -5.4f) << "work " << work << ": a picture falls off the bottom";
            EXPECT_FALSE(AdditionCoreTest::IsBackground(At(at))) << "work " << work << ": the picture is drawn";
        }
        // The same order as in TearDown: the screen goes first, then the board. Resetting the
        // board with the screen still on it would let the task's voice player reach for a host
        // that is gone.
        if (board && board->root) Platform::DestroyImmediate(board->root);
        board.reset();
    }
}

// An odd task flies from the left, an even one from the right; rockets and stars stand clear of the
// header and the edges.
TEST_F(SelectColorShot, WorkFivesRocketsAndStarsStandInsideTheView) {
    // The two tasks are mirror images, so between them each side of the view holds the rockets
    // once and the stars once.
    for (int taskId : {1, 2}) {
        AdditionCoreTest::Board& b = MakeBoard();
        SetUpWork5(b, taskId);
        b.Seconds(1.0f);
        Write("SelectColor5_task" + std::to_string(taskId) + ".png");
        const RocketsOnScreen screen(b.root);
        // Checks the sum, so that the loops below cannot pass on empty lists.
        ASSERT_EQ(screen.rockets.size() + screen.stars.size(), 4u);
        for (const auto* nodes : {&screen.rockets, &screen.stars})
            for (Platform::Node* node : *nodes) {
                const glm::vec3 at = node->Position();
                EXPECT_LT(std::abs(at.x) + 1.3f, 9.6f) << "task " << taskId << ": past the side";
                EXPECT_LT(at.y + 1.3f, 3.8f) << "task " << taskId << ": under the header";
                EXPECT_GT(at.y - 1.3f, -5.4f) << "task " << taskId << ": off the bottom";
                EXPECT_FALSE(AdditionCoreTest::IsBackground(At(at))) << "task " << taskId << ": not drawn";
            }
        // Done at the end of each round because the next one makes a new board. After the last
        // round the board is null, and TearDown then skips its own part.
        if (board && board->root) Platform::DestroyImmediate(board->root);
        board.reset();
    }
}

}  // namespace
