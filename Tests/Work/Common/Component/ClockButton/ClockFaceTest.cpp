/*
 * Checks how the analog and digital clock buttons present a time: hand angles, the ring of
 * numbers, the label and the digital text. The analog tests share a fixture that builds one button
 * from its template and reads back which ring pictures are red. Setup gives a button its time;
 * Play afterwards marks numbers on the analog ring but leaves the digital face alone. Turns read
 * back from nodes pass through Degrees, since equal turns can differ by full circles.
 */
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/Component/ClockButton/ClockTestSupport.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"

namespace MyProject {
namespace {

using ClockTest::Degrees;

// The label gets plain ASCII digits, so Time(3, 30) carries "3じ30ふん", while the tests expect the
// button to show full-width ones.
ClockMaster Time(int hour, int minute, bool isHalfHour = false, bool isOnlyHour = false) {
    return ClockMaster(hour, minute, isHalfHour, isOnlyHour, std::to_string(hour) + "じ" + std::to_string(minute) + "ふん", "", "");
}

// Each minute turns the long hand by -6 degrees and the short hand by -0.5; each hour adds -30 to
// the short hand. So 12:45 gives -(360 + 22.5) = -382.5, and 13:00 stays at -390 instead of
// wrapping to -30.
TEST(ClockHands, TurnClockwiseFromTwelveWithoutReducingTheHour) {
    struct Case { int hour, minute; float longZ, shortZ; };
    for (const Case& c : {Case{3, 0, 0, -90}, Case{12, 45, -270, -382.5f}, Case{3, 30, -180, -105}, Case{13, 0, 0, -390}, Case{0, 59, -354, -29.5f}}) {
        EXPECT_FLOAT_EQ(ClockLongHand::GetEulerAngleZ(static_cast<float>(c.minute)), c.longZ) << c.hour << ":" << c.minute;
        EXPECT_FLOAT_EQ(ClockShortHand::GetEulerAngleZ(c.hour, c.minute), c.shortZ) << c.hour << ":" << c.minute;
        EXPECT_FLOAT_EQ(ClockShortHand::GetEulerAngleZ(static_cast<float>(c.hour * 60 + c.minute)), c.shortZ) << "from total minutes";
    }
}

// Members initialise in declaration order: the engine must exist before the node is made, and
// root, button and numbers each build on the one before.
struct AnalogButton : ::testing::Test {
    Platform::Engine engine;
    ClockTest::ClockTemplates templates;
    Platform::Node* root = templates.Make("ClockWithNumberButton");
    ClockWithNumberButton* button = root->GetComponent<ClockWithNumberButton>();
    ClockNumbers* numbers = button->Clock()->Numbers();

    // Slots showing a red picture, as the numbers they show.
    std::set<int> RedNumbers() const {
        // Collects the numbers shown, not slot indices, so a number repeated in several slots
        // counts once.
        std::set<int> red;
        const auto& renderers = numbers->HourSpriteRenderers();
        for (size_t slot = 0; slot < renderers.size(); ++slot)
            for (int n = 1; n <= 12; ++n)
                if (renderers[slot]->sprite() == numbers->NumberSpriteRedSetting().GetSprite(n)) red.insert(n);
        return red;
    }
};

TEST_F(AnalogButton, SetupTurnsTheHandsLabelsTheButtonAndLaysTheRingFromOneOClock) {
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    const ClockMaster time = Time(3, 30, true);
    button->Setup(nullptr, time, [&] { ++clicks; });

    ClockSpriteRenderer* clock = button->Clock()->Clock();
    EXPECT_NEAR(Degrees(clock->LongHand()->GetNode()->LocalEulerAngles().z), 180.0f, 1e-3f);
    // Wrapping both sides turns -105 into 255, whichever form the node hands back.
    EXPECT_NEAR(Degrees(clock->ShortHand()->GetNode()->LocalEulerAngles().z), Degrees(-105.0f), 1e-3f);
    EXPECT_EQ(root->Find("Name")->GetComponent<Platform::TextMesh>()->text(), "３じ３０ふん") << "the full-width reading";

    const auto& slots = numbers->HourSpriteRenderers();
    ASSERT_EQ(slots.size(), 12u);
    struct Place { int slot; float x, y; };
    const float d = ClockNumbers::DISTANCE;
    // Slot 0 holds the 1, which sits 30 degrees clockwise from the top: x = d * sin 30 = 0.5d, y =
    // d * cos 30 = 0.866d. Slot 11 therefore holds the 12, straight up.
    for (const Place& p : {Place{0, d * 0.5f, d * 0.8660254f}, Place{2, d, 0}, Place{5, 0, -d}, Place{8, -d, 0}, Place{11, 0, d}}) {
        const glm::vec3 at = slots[static_cast<size_t>(p.slot)]->GetNode()->LocalPosition();
        EXPECT_NEAR(at.x, p.x, 1e-4f) << "slot " << p.slot;
        EXPECT_NEAR(at.y, p.y, 1e-4f) << "slot " << p.slot;
    }
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_EQ(slots[static_cast<size_t>(slot)]->sprite(), numbers->NumberSpriteSetting().GetSprite(slot + 1)) << "default numbers 1 to 12";
    EXPECT_TRUE(RedNumbers().empty());
}

TEST_F(AnalogButton, PlayMarksTheHourTheHalfHourAndTheMinuteUntilTheNextSetup) {
    struct Case { ClockMaster time; std::set<int> red; };
    // The second mark is the minute divided by five: 15 gives 3, 55 gives 11, and 0 gives 12. The
    // only-hour flag drops that mark at 7:00, yet at 7:30, with both flags set, the 6 is still
    // expected.
    const std::vector<Case> cases{{Time(7, 30, true, true), {7, 6}},
                                  {Time(7, 15), {7, 3}},
                                  {Time(7, 0, false, true), {7}},
                                  {Time(7, 0), {7, 12}},
                                  {Time(12, 55), {12, 11}}};
    for (const Case& c : cases) {
        // The same button serves every case, so from the second one on this also proves that Setup
        // clears the marks left by the previous Play.
        button->Setup(nullptr, c.time, nullptr);
        EXPECT_TRUE(RedNumbers().empty()) << "a new setup shows the normal pictures";
        button->Play(c.time);
        EXPECT_EQ(RedNumbers(), c.red) << c.time.Hour() << ":" << c.time.Minute();
    }
}

TEST_F(AnalogButton, GivenRingNumbersGoToTheirSlotsAndTooFewAreRefused) {
    const std::vector<int> reversed{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    button->Setup(nullptr, "じゅうにじ", 12, 0, reversed, nullptr);
    EXPECT_EQ(numbers->HourSpriteRenderers()[0]->sprite(), numbers->NumberSpriteSetting().GetSprite(12));
    EXPECT_EQ(numbers->HourSpriteRenderers()[11]->sprite(), numbers->NumberSpriteSetting().GetSprite(1));
    EXPECT_EQ(root->Find("Name")->GetComponent<Platform::TextMesh>()->text(), "じゅうにじ");
    // Parentheses matter here: they make eleven elements of value 1, one short of the twelve
    // slots, where braces would make just two elements.
    const std::vector<int> eleven(11, 1);
    EXPECT_THROW(button->Setup(nullptr, "", 1, 0, eleven, nullptr), Platform::IndexOutOfRangeException);
}

TEST_F(AnalogButton, NoFacePictureKeepsTheFaceAndAGivenOneReplacesIt) {
    ClockSpriteRenderer* clock = button->Clock()->Clock();
    const auto before = clock->Face()->sprite();
    ASSERT_NE(before, nullptr) << "the template's face";
    // A null face must skip only the picture; 20 minutes still turn the long hand to -120.
    clock->Setup(nullptr, 4, 20);
    EXPECT_EQ(clock->Face()->sprite(), before);
    EXPECT_NEAR(Degrees(clock->LongHand()->GetNode()->LocalEulerAngles().z), Degrees(-120.0f), 1e-3f) << "the hands still turn";
    const auto other = numbers->NumberSpriteSetting().GetSprite(5);
    clock->Setup(other, 4, 20);
    EXPECT_EQ(clock->Face()->sprite(), other);
}

TEST(DigitalClockFace, ReadsTheHourWithoutAndTheMinuteWithALeadingZero) {
    struct Case { int hour, minute; const char* text; };
    for (const Case& c : {Case{9, 5, "9:05"}, Case{10, 30, "10:30"}, Case{12, 0, "12:00"}, Case{0, 7, "0:07"}})
        EXPECT_EQ(ClockSpriteRendererBase::DigitalText(c.hour, c.minute), c.text);
}

TEST(DigitalClockFace, TheButtonShowsTimeAndLabelAndPlayLeavesTheFaceAsItIs) {
    Platform::Engine engine;
    ClockTest::ClockTemplates templates;
    Platform::Node* root = templates.Make("DigitalClockButton");
    auto* button = root->GetComponent<DigitalClockButton>();
    ASSERT_NE(button, nullptr);
    const auto face = button->Clock()->Face()->sprite();
    const ClockMaster time = Time(9, 5);
    button->Setup(face, time, nullptr);
    EXPECT_EQ(button->Clock()->Text()->text(), "9:05");
    EXPECT_EQ(root->Find("Name")->GetComponent<Platform::TextMesh>()->text(), "９じ５ふん");
    // A time different from the one set up, so a Play that rewrote the text would show 10:30.
    button->Play(Time(10, 30));
    EXPECT_EQ(button->Clock()->Text()->text(), "9:05");
    EXPECT_EQ(button->Clock()->Face()->sprite(), face);
}

}  // namespace
}  // namespace MyProject
