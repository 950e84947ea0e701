// The odd-one-out work by a window of a picture and the what-differs work on their shipped templates and
// rows: rows refused at load, where the odd window stands and which picture it shows, the kinds offered,
// and what a wrong and a right tap do.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectDifferent/SelectDifferentFinder.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/SelectDifferentPicture1/SelectDifferentPicture1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectDifferent/Scripts/SelectDifferentType1/SelectDifferentType1Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using PictureController = SelectDifferentPicture::SelectDifferentPicture1Controller;
using TypeController = SelectDifferentType::SelectDifferentType1Controller;
using ChoiceTask = WorkTaskChoiceCountPatternMaster;
using Pair = WorkSamplePictureMaze1PatternMaster;
using TestSupport::ExpectRefusal;

const char* kPictureTemplate = "Work/Common/SelectDifferent/SelectDifferentPicture1";
const char* kTypeTemplate = "Work/Common/SelectDifferent/SelectDifferentType1";

// Builds a pair with pattern id 1, whose first picture is always circle_red. One offset serves
// both axes, and offset and scale are fractions of the picture: the defaults give a window from
// 0.25 to 0.75 each way.
Pair PairOf(const char* file2, float offset = 0.25f, float scale = 0.5f) {
    return Pair(1, "shape_sprite", "circle_red", file2, offset, offset, scale, DifferentType::COLOR);
}

// Each case has a table of one task and a table of one pair, so a task finds its pattern only when
// it asks for id 1.
TEST(SelectDifferentWindowRows, ARowATaskCouldNotPlayIsRefusedNamingItsTableAndTaskOrPattern) {
    struct Case {
        ChoiceTask task;
        Pair pair;
        const char* message;  // nullptr: accepted
    };
    // The window cases work on its far edge and its size. An offset of 0.6 with the scale 0.5 ends
    // at 1.1, past the picture's edge at 1. A scale of 0 stays inside but shows nothing, and is
    // refused with the same message.
    for (const Case& c : {Case{ChoiceTask(1, 4, {1}), PairOf("circle_blue"), nullptr},
                          Case{ChoiceTask(2, 9, {1}), PairOf("circle_blue"), "tasks task 2: 9 buttons, the screen shows 1 to 8"},
                          Case{ChoiceTask(3, 4, {}), PairOf("circle_blue"), "tasks task 3: no pattern"},
                          Case{ChoiceTask(4, 4, {7}), PairOf("circle_blue"), "tasks task 4: no pattern 7 in patterns"},
                          Case{ChoiceTask(5, 4, {1}), PairOf("circle_red"), "patterns pattern 1: the same picture twice"},
                          Case{ChoiceTask(6, 4, {1}), PairOf("circle_blue", 0.6f), "patterns pattern 1: a window outside the picture"},
                          Case{ChoiceTask(7, 4, {1}), PairOf("circle_blue", 0.0f, 0.0f), "patterns pattern 1: a window outside the picture"}})
        ExpectRefusal([&] { PictureController::Check(MasterTableObject<ChoiceTask>({c.task}), "tasks", MasterTableObject<Pair>({c.pair}), "patterns", 8); },
                      c.message);
}

// Table paths are taken from the works' shipped rows, so the test reads the tables that the works
// themselves name.
TEST(SelectDifferentWindowContent, EveryShippedTaskPassesItsChecksAndEachWorkPlaysTenMissionsOfFive) {
    const TestSupport::ShippedWorkRow picture("select_different_picture_1"), kind("select_different_type_1");
    const auto pairs = Pair::LoadTableObject(picture.Row().TablePath("patterns"));
    const auto pictureTasks = ChoiceTask::LoadTableObject(picture.Row().TablePath("tasks"));
    EXPECT_NO_THROW(PictureController::Check(*pictureTasks, "picture tasks", *pairs, "pairs", 8));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("select_different_picture_1", pictureTasks->All());
    // Both works share one pattern table. This has to hold for the check below, which tests the
    // second work's tasks against the pairs loaded through the first work's row.
    EXPECT_EQ(kind.Row().TablePath("patterns"), picture.Row().TablePath("patterns"));
    const auto kindTasks = WorkTaskPatternMaster::LoadTableObject(kind.Row().TablePath("tasks"));
    EXPECT_NO_THROW(SamplePictureChoice::Validate(*kindTasks, "kind tasks", *pairs));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("select_different_type_1", kindTasks->All());
}

// A fresh task of a work on its template, as the host makes one per task.
struct Screen : KanaCoreBoard {
    explicit Screen(const char* work) : row(work) {}
    // Places the template, waits for the setup and only then collects the buttons. Each call
    // replaces the list, so a caller must not keep buttons from the task before.
    template <class Controller>
    void Next(const char* templatePath, int taskId) {
        Controller* controller = Place<Controller>(templatePath);
        Await(controller->SetupAsync(row.Attach(SetupData(taskId))));
        buttons = SelectDifferentFinder::Buttons(task);
    }
    static Platform::SpriteRenderer* Picture(Platform::Node* button) { return button->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>(); }
    TestSupport::ShippedWorkRow row;
    std::vector<Platform::Node*> buttons;
};

// Draws the same task 60 times and collects where the odd window stood and which pictures played
// each part. The full sets are compared after the loop, as a single board shows only one place and
// one pair.
TEST(SelectDifferentWindowScreen, TheOddWindowStandsAtEveryPlaceAndEitherPictureOfAPairIsTheOddOne) {
    Screen s("select_different_picture_1");
    std::set<size_t> places;
    std::set<std::string> odds, commons;
    for (int i = 0; i < 60; ++i) {
        s.Next<PictureController>(kPictureTemplate, 1);  // mission 1: three buttons over the colour pairs
        ASSERT_EQ(s.buttons.size(), 3u);
        Platform::Node* odd = SelectDifferentFinder::OddButton(s.task);
        ASSERT_NE(odd, nullptr) << "one window differs from the others";
        for (size_t b = 0; b < s.buttons.size(); ++b) {
            EXPECT_EQ(SelectDifferentFinder::ShownName(s.buttons[b]), "") << "no names";
            // The window is part of the material, so one shared material means that every button
            // cuts the same part out of its picture. The difference then lies in the picture
            // alone.
            EXPECT_EQ(Screen::Picture(s.buttons[b])->sharedMaterial(), Screen::Picture(odd)->sharedMaterial()) << "one window for every button";
            // The path of the drawn picture serves as its identity, so the same picture is
            // recognised from one task to the next.
            const std::string path = WorkPlayerSupport::ShownPicturePath(s.buttons[b]->Find("ScaleBase/Picture"));
            if (s.buttons[b] == odd) places.insert(b);
            (s.buttons[b] == odd ? odds : commons).insert(path);
        }
    }
    EXPECT_EQ(places, (std::set<size_t>{0, 1, 2}));
    // Five pairs of two pictures give 10 paths, provided each picture has been odd at least once.
    EXPECT_EQ(odds.size(), 10u) << "both pictures of each of the five colour pairs";
    // Together with the count above, this shows that neither picture of a pair is tied to the odd
    // part.
    EXPECT_EQ(odds, commons) << "a picture odd in one task is the common one in another";
}

TEST(SelectDifferentWindowScreen, ACommonWindowIsOneMissAndTheOddOneEndsTheTask) {
    Screen s("select_different_picture_1");
    // Missions hold five tasks each, so mission 4 starts at task 3 x 5 + 1 = 16.
    s.Next<PictureController>(kPictureTemplate, 16);  // mission 4: four buttons
    Platform::Node* odd = SelectDifferentFinder::OddButton(s.task);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(s.host->title.text, s.row.Title({}).text);
    // With a single odd window among four, the last button is a common one whenever the first is
    // odd.
    s.TapNode(s.buttons.front() == odd ? s.buttons.back() : s.buttons.front());
    ASSERT_TRUE(s.UntilFree());
    EXPECT_EQ(s.host->answers, (std::vector<bool>{false})) << "one miss, the task stays open";
    s.TapNode(odd);
    // The second answer is this tap's, since the miss above was the first.
    ASSERT_TRUE(s.UntilAnswers(2));
    EXPECT_EQ(s.host->answers.back(), true);
}

// The right kind is worked out from the two pictures on screen and not from the controller, so the
// test would notice buttons that do not fit the pictures.
TEST(SelectDifferentTypeScreen, TheTwoButtonsNameThePairsKindAndOneOtherInEitherPlace) {
    Screen s("select_different_type_1");
    std::set<size_t> rightPlaces;
    for (int i = 0; i < 30; ++i) {
        // Task 46 is 9 x 5 + 1, the first task of mission 10.
        s.Next<TypeController>(kTypeTemplate, 46);  // mission 10: every pair
        ASSERT_EQ(s.buttons.size(), 2u);
        // Has no value when the two shown pictures match no shipped pair, so it is asserted before
        // it is read.
        const std::optional<DifferentType> kind = SelectDifferentFinder::ShownDifference(s.task);
        ASSERT_TRUE(kind.has_value()) << "the two pictures are a shipped pair";
        const std::string names[] = {SelectDifferentFinder::ShownName(s.buttons[0]), SelectDifferentFinder::ShownName(s.buttons[1])};
        EXPECT_NE(names[0], names[1]);
        for (size_t b = 0; b < 2; ++b) {
            const auto& all = DifferentTypeExtensionMethods::AllWithoutNone;
            // Each text has to be the name of a real kind. The list leaves out NONE, so a button
            // offering that fails here.
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](DifferentType k) { return DifferentTypeExtensionMethods::GetName(k) == names[b]; }))
                << names[b];
            if (names[b] == DifferentTypeExtensionMethods::GetName(*kind)) rightPlaces.insert(b);
        }
        // At least one button names the right kind. As the two names differ, that means exactly
        // one does.
        EXPECT_TRUE(names[0] == DifferentTypeExtensionMethods::GetName(*kind) || names[1] == DifferentTypeExtensionMethods::GetName(*kind));
    }
    // Over 30 tasks the right kind has to stand on the left and on the right, otherwise the place
    // would give the answer away.
    EXPECT_EQ(rightPlaces, (std::set<size_t>{0, 1}));
}

TEST(SelectDifferentTypeScreen, EitherButtonSpeaksItsKindTheOtherIsOneMissAndThePairsKindEndsTheTask) {
    Screen s("select_different_type_1");
    s.Next<TypeController>(kTypeTemplate, 1);
    EXPECT_EQ(s.host->title.text, s.row.Title({}).text);
    EXPECT_EQ(s.host->title.voiceFileNames, s.row.Title({}).voices);
    const std::optional<DifferentType> kind = SelectDifferentFinder::ShownDifference(s.task);
    ASSERT_TRUE(kind.has_value());
    // The right button may be either one, so the test finds it by name before it taps.
    const bool firstIsRight = SelectDifferentFinder::ShownName(s.buttons[0]) == DifferentTypeExtensionMethods::GetName(*kind);
    Platform::Node* right = s.buttons[firstIsRight ? 0 : 1];
    Platform::Node* wrong = s.buttons[firstIsRight ? 1 : 0];

    int stops = s.host->stops;
    s.TapNode(wrong);
    // The right tap below must wait until the screen accepts input after the miss.
    ASSERT_TRUE(s.UntilFree());
    EXPECT_GT(s.host->stops, stops) << "the wrong kind is spoken too, stopping the scene's voice";
    EXPECT_EQ(s.host->answers, (std::vector<bool>{false})) << "one miss, the task stays open";
    // Taken afresh, since the wrong tap has already raised the count. The old value would let the
    // last comparison pass even if the right button said nothing.
    stops = s.host->stops;
    s.TapNode(right);
    ASSERT_TRUE(s.UntilAnswers(2));
    EXPECT_GT(s.host->stops, stops);
    EXPECT_EQ(s.host->answers.back(), true);
}

}  // namespace
}  // namespace MyProject
