/*
 * Tests clock answer buttons and the loaders that choose their faces. The button tests set up a
 * mixed row of analog and digital clocks through one shared interface, then tap them by index. The
 * loader tests draw faces many times, because the choice is random, and check the rules that hold
 * for each draw: no colour twice in a call, no face above the size limit, no digital face again
 * before the round is over. The last test compares the picture paths with the manifest.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Common/Component/ClockButton/ClockTestSupport.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"

namespace MyProject {
namespace {

namespace Input = Platform::UITestInput;

// Three analog and one digital clock button in a row, shrunk to 2.16 units, tappable as on a device.
struct ClockRow : DragTest::DragBoard {
    ClockRow() {
        for (int i = 0; i < 4; ++i) {
            Platform::Node* node = templates.Make(i < 3 ? "ClockWithNumberButton" : "DigitalClockButton");
            // The buttons stand at x = -4.5, -1.5, 1.5 and 4.5. With a width of 2.16 this leaves
            // 0.84 between neighbours, so a tap at a centre hits one button only.
            node->SetLocalPosition({-4.5f + 3.0f * static_cast<float>(i), 0, 0});
            node->SetLocalScale({0.3f, 0.3f, 1});
            nodes.push_back(node);
            if (i < 3) analog.push_back(node->GetComponent<ClockWithNumberButton>());
            // The two branches have unrelated pointer types, so both are cast to the interface to
            // give the conditional a common type.
            buttons.push_back(i < 3 ? static_cast<IClockButton*>(node->GetComponent<ClockWithNumberButton>())
                                    : static_cast<IClockButton*>(node->GetComponent<DigitalClockButton>()));
        }
        for (int hour : {1, 2, 3, 4}) times.emplace_back(hour, 0, false, true, std::to_string(hour) + "じ", "", "");
        // The pointers are taken only after the loop above has filled the list. Adding to times
        // later could move its elements and leave rows dangling.
        for (const ClockMaster& t : times) rows.push_back(&t);
        // One empty sprite per button: the row has to accept a missing face picture and still show
        // its time.
        sprites.assign(4, nullptr);
    }
    // Takes the scene down in the destructor body, while the members such as the templates still
    // exist; they are destroyed only afterwards.
    ~ClockRow() { DestroyScene(); }
    // Taps a button and runs two frames, so that the click has arrived by the time the caller
    // checks it.
    void TapButton(int i) {
        Input::Tap(nodes[static_cast<size_t>(i)]);
        engine.Step(2);
    }
    std::string Label(int i) const { return nodes[static_cast<size_t>(i)]->Find("Name")->GetComponent<Platform::TextMesh>()->text(); }

    ClockTest::ClockTemplates templates;
    std::vector<Platform::Node*> nodes;
    std::vector<ClockWithNumberButton*> analog;
    std::vector<IClockButton*> buttons;
    std::vector<ClockMaster> times;
    // Points into times, so it is valid only as long as that list is neither changed nor
    // destroyed.
    std::vector<const ClockMaster*> rows;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
};

TEST(ClockButtons, ARowSetupGivesEachButtonItsTimeAndReportsTheTappedIndex) {
    ClockRow row;
    std::vector<int> clicks;
    // The callback type is spelled out because Setup also takes a callback that returns a task, as
    // the next test uses.
    IClockButtonExtensionMethods::Setup(row.buttons, row.sprites, row.rows, std::function<void(int)>([&](int i) { clicks.push_back(i); }));
    // The time's name was built with a half-width digit, while the label shows it in full width.
    EXPECT_EQ(row.Label(0), "１じ");
    EXPECT_EQ(row.Label(3), "４じ");
    // The hour hand moves 30 degrees per hour clockwise, which is negative around z: 2 * 30 = 60,
    // and -60 is the same angle as 300.
    EXPECT_NEAR(ClockTest::Degrees(row.analog[1]->Clock()->Clock()->ShortHand()->GetNode()->LocalEulerAngles().z), 300.0f, 1e-3f) << "2:00";

    row.TapButton(2);
    row.TapButton(3);
    row.TapButton(0);
    EXPECT_EQ(clicks, (std::vector<int>{2, 3, 0}));
}

TEST(ClockButtons, AnAsyncClickStartsWithoutBeingAwaitedAndTooFewRowsChangeNothing) {
    ClockRow row;
    Platform::TaskCompletionSource<> gate;
    std::vector<int> started, finished;
    // The coroutine reaches its captures through the lambda object, so the stored callback must
    // stay alive until the gate opens and the rest of the body runs.
    IClockButtonExtensionMethods::Setup(row.buttons, row.sprites, row.rows, std::function<Platform::Task<>(int)>([&](int i) -> Platform::Task<> {
                                            started.push_back(i);
                                            co_await gate.GetTask();
                                            finished.push_back(i);
                                        }));
    row.TapButton(1);
    row.TapButton(1);
    EXPECT_EQ(started, (std::vector<int>{1, 1})) << "a second tap does not wait for the first";
    EXPECT_TRUE(finished.empty());
    gate.TrySetResult();
    row.engine.Step(2);
    EXPECT_EQ(finished, (std::vector<int>{1, 1}));

    // Three times for four buttons. The lengths must be checked before the first button is
    // touched, or the row would be left half changed.
    const std::vector<const ClockMaster*> three(row.rows.begin(), row.rows.begin() + 3);
    EXPECT_THROW(IClockButtonExtensionMethods::Setup(row.buttons, row.sprites, three, std::function<void(int)>()), Platform::IndexOutOfRangeException);
    EXPECT_EQ(row.Label(0), "１じ") << "nothing was set up again";
}

TEST(ClockSpriteLoader, TheFacesOfOneCallNeverShareAColourAndKeepToTheSize) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto& rows = WorkClockSpriteMasterTable::All();
    ASSERT_GE(rows.size(), 22u);
    for (int call = 0; call < 40; ++call) {
        // Cycles through the limits 1, 2, 3, 1 and so on, so the forty random calls are spread
        // over the three sizes.
        const int maxSizeId = 1 + call % 3;
        const std::vector<int> faces = ClockSpriteLoader::ChooseIndexes(rows, 3, maxSizeId);
        ASSERT_EQ(faces.size(), 3u);
        std::set<std::string> colours;
        for (int face : faces) {
            ASSERT_GE(face, 0);
            // Both bounds are asserted, not just expected, because the face is used as an index
            // into the rows right after.
            ASSERT_LT(face, ClockSpriteLoader::FACE_COUNT);
            EXPECT_LE(rows[static_cast<size_t>(face)].SizeId(), maxSizeId);
            colours.insert(rows[static_cast<size_t>(face)].ColorId());
        }
        EXPECT_EQ(colours.size(), 3u) << "call " << call;
    }
}

TEST(ClockSpriteLoader, AskingForMoreColoursThanQualifyFailsAtOnceAndLeavesThePickerUsable) {
    Platform::Engine engine;
    // Two colours, the second only in a big face.
    const std::vector<WorkClockSpriteMaster> rows{{1, "red"}, {1, "red"}, {2, "blue"}};
    // Only the two red rows have size 1, so a second colour can never be found. The call must see
    // this beforehand; drawing again until one turns up would not end.
    EXPECT_THROW(ClockSpriteLoader::ChooseIndexes(rows, 2, 1), Platform::InvalidOperationException);
    const std::vector<int> both = ClockSpriteLoader::ChooseIndexes(rows, 2, 2);
    // With size 2 allowed, both colours are needed and index 2 is the only blue row, so it must be
    // in the result, next to one of the two red ones.
    EXPECT_EQ(std::count(both.begin(), both.end(), 2), 1) << "the only blue face";
    EXPECT_EQ(ClockSpriteLoader::ChooseIndexes(rows, 1, 1).size(), 1u);
}

TEST(ClockSpriteLoader, DigitalFacesDoNotRepeatUntilAllEightHaveBeenShown) {
    Platform::Engine engine;
    std::set<int> seen;
    for (int task = 0; task < 4; ++task) {
        const std::vector<int> faces = ClockDigitalSpriteLoader::ChooseIndexes(2);
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_NE(faces[0], faces[1]);
        seen.insert(faces.begin(), faces.end());
        // The loader remembers across calls what it has handed out: the set must grow 2, 4, 6, 8.
        // One repeated face would leave it short.
        EXPECT_EQ(seen.size(), static_cast<size_t>(2 * (task + 1))) << "task " << task;
    }
    // The round is used up by now, so this call must start a new one and can again give out all
    // eight. Nine is more than a round holds and is refused.
    EXPECT_EQ(ClockDigitalSpriteLoader::ChooseIndexes(8).size(), 8u);
    EXPECT_THROW(ClockDigitalSpriteLoader::ChooseIndexes(9), Platform::InvalidOperationException);
}

TEST(ClockSpriteLoader, EveryFaceAWorkCanDrawIsAShippedPicture) {
    std::ifstream file(ClockTest::ClockTemplates::Repo() / "Resources" / "Pictures" / "manifest.json");
    ASSERT_TRUE(file);
    std::set<std::string> pictures;
    const nlohmann::json manifest = nlohmann::json::parse(file);
    // The manifest lists paths without an extension, while the loaders return them with one, so it
    // is added here to make the two comparable.
    for (const auto& entry : manifest["pictures"]) pictures.insert(entry["path"].get<std::string>() + ".png");
    // Face indexes start at 0 and the file names at 1, so index 0 is clock_base1 and index 7 is
    // digitalclock8.
    EXPECT_EQ(ClockSpriteLoader::GetSpritePath(0), "Sprites/clock/clock_base1.png");
    EXPECT_EQ(ClockDigitalSpriteLoader::GetSpritePath(7), "Sprites/digital_clock/digitalclock8.png");
    for (int i = 0; i < ClockSpriteLoader::FACE_COUNT; ++i) EXPECT_TRUE(pictures.count(ClockSpriteLoader::GetSpritePath(i))) << i;
    for (int i = 0; i < ClockDigitalSpriteLoader::FACE_COUNT; ++i) EXPECT_TRUE(pictures.count(ClockDigitalSpriteLoader::GetSpritePath(i))) << i;
}

}  // namespace
}  // namespace MyProject
