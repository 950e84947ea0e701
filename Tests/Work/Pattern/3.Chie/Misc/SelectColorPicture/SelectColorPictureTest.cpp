// The colour-to-picture works on their shipped rows and templates: the rows a screen could not play
// refused before the first task, every played task through the same check with every colour spoken,
// and each screen's wrong and right answers, places and hints.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/MissionTaskIds.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Master/Generated/Scripts/Runtime/WorkSelectColorPicture1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/SelectColorPicture1/SelectColorPicture1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/SelectColorPicture2/SelectColorPicture2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/SelectColorPicture3/SelectColorPicture3Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/SelectColorPicture4/SelectColorPicture4Controller.h"

namespace MyProject {
namespace {

using SelectColorPicture::ColorPattern;
using SelectColorPicture::ColorPictureScreen;

// Indexed by work number minus one, since works are numbered from 1 to 4 throughout.
constexpr const char* kWorks[] = {"select_color_picture_1", "select_color_picture_2", "select_color_picture_3", "select_color_picture_4"};

std::string TemplateOf(int work) { return "Work/SelectColorPicture" + std::to_string(work); }

// --- the rows ------------------------------------------------------------------------------------------------

struct Shipped {
    explicit Shipped(const char* workId) : row(workId) {}
    // Must stay the first member: the paths and tables below are initialised from it in the order
    // of declaration, and tasks also needs tasksPath before it.
    TestSupport::ShippedWorkRow row;
    std::string tasksPath = row.Row().TablePath("tasks");
    std::shared_ptr<MasterTableObject<WorkTaskPatternMaster>> tasks = WorkTaskPatternMaster::LoadTableObject(tasksPath);
    std::shared_ptr<MasterTableObject<ColorPattern>> patterns = ColorPattern::LoadTableObject(row.Row().TablePath("patterns"));
    std::shared_ptr<MasterTableObject<WorkSamplePictureMaze1PatternMaster>> sprites =
        WorkSamplePictureMaze1PatternMaster::LoadTableObject(row.Row().TablePath("sprites"));
    // Throws on an unknown id, so a task pointing at a lacking pattern fails with its number
    // instead of going on with nothing.
    const ColorPattern& Pattern(int id) const {
        for (const ColorPattern& p : *patterns)
            if (p.PatternId() == id) return p;
        throw std::runtime_error("no pattern " + std::to_string(id));
    }
};

// Works from the tasks the missions play, not from the whole table. Those rows go through the load
// check, then in groups of five through the pair check, while the voices they need are collected
// for a lookup at the end of each work.
TEST(SelectColorPictureContent, EveryPlayedTaskPassesTheLoadCheckNoMissionShowsAPairTwiceAndEveryColourAndTitleIsSpoken) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Read again now that the shipped root is in place, since a table loaded earlier could belong
    // to another root.
    VoiceTextTable::Reload();
    for (const char* workId : kWorks) {
        SCOPED_TRACE(workId);
        const Shipped shipped(workId);
        const std::set<int> ids = TestSupport::MissionTaskIds(workId);
        std::vector<WorkTaskPatternMaster> own;
        for (const WorkTaskPatternMaster& task : *shipped.tasks)
            if (ids.count(task.TaskId())) own.push_back(task);
        // Fifty tasks are ten missions of five. The loop below reads own[first] to own[first + 4],
        // so a shorter list has to stop the test here.
        ASSERT_EQ(own.size(), 50u) << "a played task without a row";
        // Every work's rows pass the stricter check the partner screens make.
        EXPECT_NO_THROW(SelectColorPicture::Validate(MasterTableObject<WorkTaskPatternMaster>(own), shipped.tasksPath, *shipped.patterns,
                                                     *shipped.sprites, true));
        std::set<std::string> voices;
        // A mission is taken by position: rows 0 to 4 are the first, 5 to 9 the second. This
        // relies on the table listing the played tasks in mission order.
        for (size_t first = 0; first < own.size(); first += 5) {
            // The five tasks of a mission draw from pairs of pictures none of the others can show.
            std::set<int> pairs;
            // Adds up the different pairs of each task. If no two tasks share one, the sum equals
            // the size of the union: five tasks with 2 pairs each give 10, and a union of 9 means
            // that one pair occurs in two tasks.
            size_t drawn = 0;
            for (size_t t = first; t < first + 5; ++t) {
                // Within one task a pair may occur under several patterns, for instance one for
                // each of its pictures; the set counts it once, so only sharing between tasks is
                // reported.
                std::set<int> taskPairs;
                for (int id : own[t].PatternIds()) {
                    const ColorPattern& pattern = shipped.Pattern(id);
                    taskPairs.insert(pattern.SpriteId());
                    voices.insert(CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(pattern.ColorType()));
                }
                drawn += taskPairs.size();
                pairs.insert(taskPairs.begin(), taskPairs.end());
            }
            EXPECT_EQ(pairs.size(), drawn) << "mission " << first / 5 + 1 << " may show a pair in two tasks";
        }
        // An entry starting with a brace is a slot to be filled, not a voice file. The colour
        // voices that can fill it were collected above.
        for (const std::string& voice : shipped.row.Row().Title().voices)
            if (voice.front() != '{') voices.insert(voice);
        for (const std::string& voice : voices) EXPECT_TRUE(VoiceTextTable::Find(voice).has_value()) << voice;
    }
    VoiceTextTable::Reload();
}

// Writes small tables with one good task and one faulty task, opens the good one, and expects the
// faulty one to be refused all the same. Each fault is tried on all four screens, because two
// pictures or two names depend on different parts of a row.
TEST(SelectColorPictureRows, ARowAScreenCouldNotPlayIsRefusedBeforeTheFirstTaskNamingTaskAndPattern) {
    // Pair 1 a car in red and blue, 2 the same picture twice; the derived paths and window as the content build writes them.
    const char* window = R"("e": 0, "f": 0, "g": 1, "h": 1, "a2": {"x": 0, "y": 0}, "a3": {"x": 1, "y": 1})";
    const std::string sprites =
        std::string(R"({"a": 1, "b": "color", "c": "color_red_car", "d": "color_blue_car", "a1": ["Sprites/color/color_red_car.png", )"
                    R"("Sprites/color/color_blue_car.png"], )") + window + "}, " +
        R"({"a": 2, "b": "color", "c": "color_red_car", "d": "color_red_car", "a1": ["Sprites/color/color_red_car.png", )"
        R"("Sprites/color/color_red_car.png"], )" + window + "}";
    // Builds one pattern row from its id, its partner's id, the picture pair, the picture number
    // within the pair and the colour type. The tint is the same in each row, so it cannot be what
    // a refusal is about.
    auto pattern = [](int id, int partner, int pair, int number, int color) {
        return "{\"a\": " + std::to_string(id) + ", \"b\": " + std::to_string(partner) + ", \"c\": " + std::to_string(pair) +
               ", \"d\": " + std::to_string(number) + ", \"e\": " + std::to_string(color) + R"(, "f": {"r": 1, "g": 0, "b": 0, "a": 1}})";
    };
    // Patterns 1 and 2 are sound partners. The rest carry the faults: 3 has picture number 3, 4
    // names pair 9, 5 names partner 99, 6 and 7 share a colour, 8 is its own partner, 9 uses the
    // pair of equal pictures, 10 has colour 0, and 11 and 12 differ in colour but show the same
    // picture.
    const std::string patterns = pattern(1, 2, 1, 1, 1) + ", " + pattern(2, 1, 1, 2, 3) + ", " + pattern(3, 2, 1, 3, 1) + ", " +
                                 pattern(4, 2, 9, 1, 1) + ", " + pattern(5, 99, 1, 1, 1) + ", " + pattern(6, 7, 1, 1, 1) + ", " +
                                 pattern(7, 6, 1, 2, 1) + ", " + pattern(8, 8, 1, 1, 1) + ", " + pattern(9, 2, 2, 1, 1) + ", " +
                                 pattern(10, 2, 1, 1, 0) + ", " + pattern(11, 12, 1, 1, 1) + ", " + pattern(12, 11, 1, 1, 3);
    struct Case {
        const char* label;
        const char* task;  // task 7, after a good task 6
        const char* fault;
        bool partnerOnly;  // only the screens that show the partner refuse it
    };
    // In the second case the sound pattern 1 comes before the lacking 40, so a check that looked
    // at only the first pattern of a task would let the row through.
    const Case cases[] = {
        {"no pattern", R"({"a": 7, "b": []})", "task 7: no pattern", false},
        {"a pattern the table lacks", R"({"a": 7, "b": [1, 40]})", "task 7: pattern 40: no row", false},
        {"a picture number other than 1 or 2", R"({"a": 7, "b": [3]})", "task 7: pattern 3: picture number 3 is neither 1 nor 2", false},
        {"a pair the table lacks", R"({"a": 7, "b": [4]})", "task 7: pattern 4: no picture pair 9", false},
        {"the same picture twice", R"({"a": 7, "b": [9]})", "task 7: pattern 9: the same picture twice", false},
        {"a colour without a name", R"({"a": 7, "b": [10]})", "task 7: pattern 10: colour 0 has no name", false},
        {"a partner the table lacks", R"({"a": 7, "b": [5]})", "task 7: pattern 5: no partner 99", true},
        {"a partner of the same colour", R"({"a": 7, "b": [6]})", "task 7: pattern 6: partner 7 of the same colour", true},
        {"its own partner", R"({"a": 7, "b": [8]})", "task 7: pattern 8: its own partner", true},
        {"a partner showing the same picture", R"({"a": 7, "b": [11]})", "task 7: pattern 11: partner 12 shows the same picture", true},
    };
    for (int work = 1; work <= 4; ++work)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kWorks[work - 1]) + ": " + c.label);
            KanaCoreTest::KanaCoreBoard b;
            TestSupport::ShippedWorkRow row(kWorks[work - 1]);
            TestSupport::TempFolder folder;
            // Made by hand because neither copy_file nor ofstream creates a folder.
            std::filesystem::create_directories(folder.Path() / "Master");
            // The missions say which tasks are the work's own.
            std::filesystem::copy_file(std::filesystem::path(MasterTest::ShippedRoot()) / "Master" / "work_mission.gz",
                                       folder.Path() / "Master" / "work_mission.gz");
            const std::string tasks = row.Row().TablePath("tasks");
            // The unnamed stream closes at the end of the statement, so the file is complete
            // before the screen loads it. The same holds for the two below.
            std::ofstream(folder.Path() / (tasks + ".json")) << R"({"m_all": [{"a": 6, "b": [1]}, )" << c.task << "]}";
            std::ofstream(folder.Path() / (row.Row().TablePath("patterns") + ".json")) << R"({"m_all": [)" << patterns << "]}";
            std::ofstream(folder.Path() / (row.Row().TablePath("sprites") + ".json")) << R"({"m_all": [)" << sprites << "]}";
            // The template is placed before the master root moves to the temporary folder, which
            // has the missions and the three tables but no templates.
            auto* screen = b.Place<ColorPictureScreen>(TemplateOf(work));
            ASSERT_NE(screen, nullptr);
            MasterTest::RootScope masters{folder.Path().string()};
            // Opens task 6, which is sound. A refusal naming task 7 therefore proves that the
            // whole table is checked, and not just the task about to be played.
            Platform::Task<> setup = screen->SetupAsync(row.Attach(b.SetupData(6)));
            if (c.partnerOnly && work == 1) {
                // The tap screen shows both pictures of the pair and needs no partner: the rows pass (what the
                // fixture folder lacks for the screen itself may still stop it).
                ASSERT_TRUE(b.Finish(setup));
                // Stays empty when the setup succeeds, and the search below then finds nothing,
                // which is a pass.
                std::string message;
                try {
                    // A failure inside the setup comes out here as an exception, so that its text
                    // can be looked at.
                    setup.GetResult();
                } catch (const std::exception& e) {
                    message = e.what();
                }
                // Only a complaint about task 7 counts against the screen; another error may end
                // the setup without failing the case.
                EXPECT_EQ(message.find("task 7"), std::string::npos) << message;
                continue;
            }
            const std::string message = b.Refusal(std::move(setup));
            // The table's path must be in the message next to the fault, because the same task
            // number exists in the tables of all four works.
            EXPECT_NE(message.find(tasks), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
}

// --- the screens ---------------------------------------------------------------------------------------------

template <class Controller>
struct Board : KanaCoreTest::KanaCoreBoard {
    // Takes the work number from 1 to 4; the same number picks the template, while the row id sits
    // one place lower in kWorks.
    Board(int work) : work(work), row(kWorks[work - 1]) {}
    // Places a new copy of the template and waits for its setup, then keeps it in board. Tests
    // call it again for a fresh task, so nodes have to be fetched anew after each call.
    Controller* Open(int taskId) {
        board = Place<Controller>(TemplateOf(work));
        Await(board->SetupAsync(row.Attach(SetupData(taskId))));
        return board;
    }
    // The parameter hides the member called row: this is the pattern whose colour is named, not
    // the work's shipped row.
    const std::string& NameOf(const ColorPattern* row) const { return CommonSpriteColorTypeExtensionMethods::GetName(row->ColorType()); }
    // Needs a DragTutorial node in the template, so only the line and card boards ask for it.
    bool HintPlays() const { return task->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(); }
    int work;
    TestSupport::ShippedWorkRow row;
    Controller* board = nullptr;
};

// Without a Name child the result is empty, which then fails the comparison with a colour name
// instead of crashing.
std::string TextOf(Platform::Node* node) {
    Platform::Node* name = node->Find("Name");
    return name ? name->GetComponent<Platform::TextMesh>()->text() : std::string();
}

// Hands out the bare pointer so that two pictures can be compared by identity; the renderer goes
// on owning the sprite.
const Platform::Sprite* SpriteOf(Platform::Node* node) { return node->GetComponent<Platform::SpriteRenderer>()->sprite().get(); }

using SelectColorPicture::SelectColorPicture1::SelectColorPicture1Controller;

// First looks at twenty tasks for title, pictures and places, then plays one of them. The expected
// title is built from the shipped row with the asked colour filled in, so the test follows a
// change of wording in the row.
TEST(SelectColorPictureTap, TheTitleNamesTheAskedColourInItsTintItsPictureStandsAtEitherPlaceTheOtherIsAMissAndItAnswers) {
    Board<SelectColorPicture1Controller> b(1);
    std::set<int> places;
    // Twenty tasks are enough to see both places: with an even draw, the right picture would stand
    // on one side throughout about once in 524,288 runs.
    for (int taskId = 1; taskId <= 20; ++taskId) {
        SCOPED_TRACE(taskId);
        b.Open(taskId);
        const ColorPattern& asked = *b.board->Asked();
        places.insert(b.board->CorrectIndex());
        // The colour name goes into the title wrapped in a tag with its tint, so the expected text
        // needs the same tag to match.
        const std::string tagged = ColorTagExtensionMethods::WithColorTag(b.NameOf(&asked), asked.Color());
        const WorkTitle title = b.row.Title({{"color", tagged, CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(asked.ColorType())}});
        EXPECT_EQ(b.host->title.text, title.text);
        EXPECT_EQ(b.host->title.voiceFileNames, title.voices);
        // The next check reads the first voice, which an empty list does not have.
        ASSERT_FALSE(b.host->title.voiceFileNames.empty());
        EXPECT_EQ(b.host->title.voiceFileNames.front(), CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(asked.ColorType()))
            << "the colour is spoken first";
        // The right button shows the asked picture of its pair, the other button the pair's other picture.
        auto* right = b.board->ChoiceButtons()[static_cast<size_t>(b.board->CorrectIndex())]->GetNode()->Find("ScaleBase/Picture");
        // One minus the index gives the other of two buttons: 0 becomes 1 and 1 becomes 0.
        auto* other = b.board->ChoiceButtons()[static_cast<size_t>(1 - b.board->CorrectIndex())]->GetNode()->Find("ScaleBase/Picture");
        EXPECT_NE(SpriteOf(right), nullptr);
        EXPECT_NE(SpriteOf(right), SpriteOf(other));
        EXPECT_EQ(right->GetComponent<Platform::SpriteRenderer>()->material(), other->GetComponent<Platform::SpriteRenderer>()->material())
            << "one window for both";
    }
    EXPECT_EQ(places, (std::set<int>{0, 1}));

    b.Open(12);
    const int right = b.board->CorrectIndex();
    Platform::Node* wrongButton = b.board->ChoiceButtons()[static_cast<size_t>(1 - right)]->GetNode();
    // The same wrong button is tapped twice, and both taps must count. Waiting until the screen is
    // free lets the second tap reach it.
    for (int miss = 0; miss < 2; ++miss) {
        b.TapNode(wrongButton);
        ASSERT_TRUE(b.UntilFree());
    }
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(wrongButton->Find("Checkmark")->ActiveSelf());
    Platform::Node* rightButton = b.board->ChoiceButtons()[static_cast<size_t>(right)]->GetNode();
    b.TapNode(rightButton);
    ASSERT_TRUE(b.UntilAnswers(3, 2000));
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(rightButton->Find("Checkmark")->ActiveSelf());
}

using SelectColorPicture::SelectColorPicture3::SelectColorPicture3Controller;

// The choices are the asked pattern and one of another colour. Each button is compared with the
// pattern at its own index, so a label and plate that had been swapped between the buttons would
// show.
TEST(SelectColorPictureName, TheButtonsNameThePicturesColourAndItsPartnersAtEitherPlaceTheOtherIsAMissAndTheRightOneAnswers) {
    Board<SelectColorPicture3Controller> b(3);
    std::set<int> places;
    for (int taskId = 1; taskId <= 20; ++taskId) {
        SCOPED_TRACE(taskId);
        b.Open(taskId);
        places.insert(b.board->CorrectIndex());
        const auto& choices = b.board->Choices();
        ASSERT_EQ(choices.size(), 2u);
        // Compares pointers: the button at the correct index must stand for the very row that was
        // asked, not for another of the same colour.
        EXPECT_EQ(choices[static_cast<size_t>(b.board->CorrectIndex())], b.board->Asked());
        // Two equal colours would put the same name on both buttons, and one of them would still
        // be a miss.
        EXPECT_NE(choices[0]->ColorType(), choices[1]->ColorType());
        for (size_t i = 0; i < 2; ++i) {
            Platform::Node* button = b.board->ChoiceButtons()[i]->GetNode();
            EXPECT_EQ(TextOf(button), b.NameOf(choices[i]));
            EXPECT_EQ(button->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color(), choices[i]->Color()) << "the plate wears its colour";
        }
        // Button 0 is the lower one.
        EXPECT_LT(KanaCoreTest::KanaCoreBoard::At(b.board->ChoiceButtons()[0]->GetNode()).y,
                  KanaCoreTest::KanaCoreBoard::At(b.board->ChoiceButtons()[1]->GetNode()).y);
        EXPECT_NE(SpriteOf(b.task->Find("Sample/Picture")), nullptr);
        // Built with nothing to fill in: this title is the same for each task and does not depend
        // on the asked colour.
        EXPECT_EQ(b.host->title.text, b.row.Title({}).text);
        EXPECT_EQ(b.host->title.voiceFileNames, b.row.Title({}).voices);
    }
    EXPECT_EQ(places, (std::set<int>{0, 1}));

    b.Open(7);
    const int right = b.board->CorrectIndex();
    b.TapNode(b.board->ChoiceButtons()[static_cast<size_t>(1 - right)]->GetNode());
    // The miss has to finish playing before the right button is tapped, or that tap could be lost.
    ASSERT_TRUE(b.UntilFree());
    EXPECT_EQ(b.host->answers, std::vector<bool>{false});
    Platform::Node* rightButton = b.board->ChoiceButtons()[static_cast<size_t>(right)]->GetNode();
    b.TapNode(rightButton);
    ASSERT_TRUE(b.UntilAnswers(2, 2000));
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(rightButton->Find("Checkmark")->ActiveSelf());
}

using SelectColorPicture::SelectColorPicture2::SelectColorPicture2Controller;
using SelectColorPicture::SelectColorPicture2::SpritePanel;

struct LineBoard : Board<SelectColorPicture2Controller> {
    LineBoard() : Board(2) {}
    // Pictures and colours carry the same component, so one helper reads the pattern row behind
    // either kind of panel.
    SpritePanel* Panel(const char* name) const { return task->Find(name)->GetComponent<SpritePanel>(); }
    // The colour panel of the picture's row, or the other one.
    const char* ColorFor(const char* picture, bool same) const {
        // If Color1 has the picture's row, the same colour is Color1 and the other Color2. If it
        // has not, first is false: asking for the same colour gives Color2, and asking for the
        // other gives Color1.
        const bool first = Panel("Color1")->Row() == Panel(picture)->Row();
        return first == same ? "Color1" : "Color2";
    }
    // Draws a straight stroke from the dot of one panel to the dot of the other; the end point is
    // the only one in the list.
    void Line(const char* from, const char* to) { Stroke(At(task->Find(std::string(from) + "/Dot")), {At(task->Find(std::string(to) + "/Dot"))}); }
};

TEST(SelectColorPictureLine, EachPictureJoinsThePanelOfItsColourALineToTheOtherIsAMissAndOnlyTheSecondRightLineAnswers) {
    LineBoard b;
    std::set<bool> sameOrder;
    // Starts at task 2, as the hand shows itself in task 1 on this screen.
    for (int taskId = 2; taskId <= 21; ++taskId) {
        SCOPED_TRACE(taskId);
        b.Open(taskId);
        // A set of row pointers, so either order of the two pictures is accepted, while the same
        // row on both panels would leave one entry and fail.
        std::set<const ColorPattern*> pictures{b.Panel("Picture1")->Row(), b.Panel("Picture2")->Row()};
        EXPECT_EQ(pictures, (std::set<const ColorPattern*>{b.board->Asked(), b.board->Partner()}));
        for (const char* color : {"Color1", "Color2"}) {
            EXPECT_EQ(TextOf(b.task->Find(color)), b.NameOf(b.Panel(color)->Row()));
            EXPECT_EQ(b.task->Find(std::string(color) + "/Plate")->GetComponent<Platform::SpriteRenderer>()->color(), b.Panel(color)->Row()->Color());
        }
        // True when Color1 belongs to Picture1. Over the twenty tasks both values have to come up,
        // or a child could join the dots straight across each time.
        sameOrder.insert(b.Panel("Color1")->Row() == b.Panel("Picture1")->Row());
    }
    EXPECT_EQ(sameOrder, (std::set<bool>{false, true})) << "the colours come in the pictures' order or the other";

    b.Open(12);
    b.Line("Picture1", b.ColorFor("Picture1", false));
    ASSERT_TRUE(b.UntilFree());
    EXPECT_EQ(b.host->answers, std::vector<bool>{false});
    // Starts again from the picture whose line has just been refused: a miss must leave it free to
    // be joined.
    b.Line("Picture1", b.ColorFor("Picture1", true));
    ASSERT_TRUE(b.UntilFree());
    // Runs on for a while before looking, so that an answer given too early but with a delay would
    // be caught.
    b.engine.Step(120);
    EXPECT_EQ(b.host->answers, std::vector<bool>{false}) << "one right line leaves the task open";
    b.Line("Picture2", b.ColorFor("Picture2", true));
    ASSERT_TRUE(b.UntilAnswers(2, 2000));
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, true}));
}

using SelectColorPicture4::SelectColorPicture4::SelectColorPicture4Controller;

struct CardBoard : Board<SelectColorPicture4Controller> {
    CardBoard() : Board(4) {}
    Platform::Node* Card(size_t i) const { return board->Cards().at(i)->GetNode(); }
    // The target over the picture of card i's row, or the other one.
    Platform::Node* TargetFor(size_t i, bool same) const {
        // True when the first picture has the row of card i. Then the right target is 0 and the
        // wrong one 1; otherwise they change places. Comparing first with same covers the four
        // cases.
        const bool first = board->PictureRows()[0] == board->CardRows()[i];
        return board->Targets()[first == same ? 0 : 1]->GetNode();
    }
    // Takes the card by its plate and then runs half a second and two frames more, so that its
    // position is read once it has come to rest.
    void DragCard(size_t i, glm::vec2 to) {
        DragTo(At(Card(i)->Find("Plate")), to);
        engine.Step(DragTest::FramesOf(0.5f) + 2);
    }
    // Wrong drops are counted here. On this screen they do not appear in the host's answers, which
    // stay empty until the task is solved.
    TestSupport::MissRecorder misses;
};

// Plays one task through its four kinds of drop in turn: on the wrong target, beside the targets,
// and on the right target for the first and then the second card. The miss count is checked after
// the first two and again at the end.
TEST(SelectColorPictureCard, EachCardGoesOntoThePictureOfItsColourAWrongDropIsOneMissADropBesideNoneAndTheSecondRightDropAnswers) {
    CardBoard b;
    std::set<bool> sameOrder;
    for (int taskId = 2; taskId <= 21; ++taskId) {
        SCOPED_TRACE(taskId);
        b.Open(taskId);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(b.board->Cards()[i]->CharacterText()->text(), b.NameOf(b.board->CardRows()[i]));
        // Target i lies over picture i.
        sameOrder.insert(b.board->PictureRows()[0] == b.board->CardRows()[0]);
    }
    EXPECT_EQ(sameOrder, (std::set<bool>{false, true})) << "cards and pictures are shuffled apart";

    b.Open(12);
    // Noted before the first drag, as the place the card has to return to and the start for the
    // drop beside the targets.
    const glm::vec2 home = KanaCoreTest::KanaCoreBoard::At(b.Card(0)->Find("Plate"));
    b.DragCard(0, KanaCoreTest::KanaCoreBoard::At(b.TargetFor(0, false)));
    ASSERT_TRUE(b.UntilFree());
    EXPECT_EQ(b.misses.count, 1);
    const glm::vec2 back = KanaCoreTest::KanaCoreBoard::At(b.Card(0)->Find("Plate"));
    EXPECT_NEAR(back.x, home.x, 0.05f) << "the wrong card goes home";
    // Let go beside every target: no miss.
    b.DragCard(0, {home.x, home.y + 4.0f});
    // Still 1 from the wrong drop before: letting go over no target adds nothing.
    EXPECT_EQ(b.misses.count, 1);
    b.DragCard(0, KanaCoreTest::KanaCoreBoard::At(b.TargetFor(0, true)));
    ASSERT_TRUE(b.UntilFree());
    b.engine.Step(120);
    // Neither the earlier miss nor the first right drop may have reached the host as an answer.
    EXPECT_TRUE(b.host->answers.empty()) << "one right drop leaves the task open";
    b.DragCard(1, KanaCoreTest::KanaCoreBoard::At(b.TargetFor(1, true)));
    ASSERT_TRUE(b.UntilAnswers(1, 2000));
    // A single true and no false before it, although one drop was wrong: the miss went to the
    // recorder only.
    EXPECT_EQ(b.host->answers, std::vector<bool>{true});
    EXPECT_EQ(b.misses.count, 1);
    EXPECT_TRUE(b.Card(1)->Find("Checkmark")->ActiveSelf());
}

// The line screen shows its hand in the first task of each fifty, the card screen in the sixth.
TEST(SelectColorPictureHints, TheHandShowsTheLineInTheFirstTaskOfFiftyAndTheDragInTheSixth) {
    // Tasks 1, 6, 11 and 46 each open a group of five and 2 does not, so a hand shown at the start
    // of each group would be found out. Task 1 must show it for lines only, task 6 for cards only,
    // and the other three for neither.
    for (int taskId : {1, 2, 6, 11, 46}) {
        {
            // The inner braces end the line board before the card board is built, so the two, each
            // with an engine of its own, do not exist at the same time.
            LineBoard line;
            line.Open(taskId);
            EXPECT_EQ(line.HintPlays(), taskId % 50 == 1) << "lines, task " << taskId;
        }
        CardBoard card;
        card.Open(taskId);
        EXPECT_EQ(card.HintPlays(), taskId % 50 == 6) << "cards, task " << taskId;
    }
}

}  // namespace
}  // namespace MyProject
