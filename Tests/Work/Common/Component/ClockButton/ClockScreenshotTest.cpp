// Two analog clocks (3:30 with the asked numbers marked, 10:10 plain) and two digital ones (9:05 and
// 12:45) from the shipped templates. The frame is written to $MYPROJECT_WORK_SHOTS (else the test's
// data folder) to be looked at.
#include <cmath>
#include <numbers>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Support/ShotFolder.h"
#include "Tests/Work/Common/Component/ClockButton/ClockTestSupport.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/DigitalClockButton.h"

using namespace RenderTest;

namespace {

constexpr int kShotWidth = 960;
constexpr int kShotHeight = 540;

// A wider frame than the shared one: 9.6 x 5.4 units at 100 pixels per unit.
class ClockShot : public HeadlessRender {
protected:
    ClockShot() : HeadlessRender(kShotWidth, kShotHeight) {}
    // Shifts the world origin to the middle of the frame: (0, 0) reads pixel (480, 270). There is
    // no bounds check here, so the point must lie within 4.8 units sideways and 2.7 up or down.
    Color32 At(const Image& image, glm::vec2 world) const {
        return image.GetPixel(static_cast<int>((world.x + 4.8f) * 100), static_cast<int>((world.y + 2.7f) * 100));
    }
};

// The three colour tests use ranges, not exact values, and cannot overlap: blue and red need
// opposite extremes of r, and green needs g above 200, where the other two stay below 150.
bool IsMinuteBlue(Color32 p) { return p.b > 170 && p.r < 110 && p.g > 80 && p.g < 150; }
bool IsHourRed(Color32 p) { return p.r > 190 && p.g < 120 && p.b < 110; }
bool IsScreenGreen(Color32 p) { return p.g > 200 && p.r > 100 && p.r < 180 && p.b < 190; }

// The point `radius` units out from centre toward a hand at clockwise angle `degrees` from 12.
glm::vec2 Along(glm::vec2 centre, float degrees, float radius) {
    // Sine feeds x and cosine feeds y, so angles run clockwise from the top: 0 gives (0, 1) and 90
    // gives (1, 0).
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return centre + radius * glm::vec2(std::sin(a), std::cos(a));
}

}  // namespace

TEST_F(ClockShot, AnalogAndDigitalFacesShowTheirTimes) {
    using MyProject::ClockMaster;
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
    // The orthographic size is half the view height, so 5.4 units fill 540 pixels. The 100 pixels
    // per unit that At assumes depend on this.
    camera->SetOrthographicSize(2.7f);
    ClockTest::ClockTemplates templates;

    struct Analog { ClockMaster time; glm::vec2 at; bool marked; const char* face; };
    const float scale = 0.45f;
    const Analog analogs[] = {{ClockMaster(3, 30, true, false, "3じはん", "", ""), {-3.05f, 0.55f}, true, "Sprites/clock/clock_base2"},
                              {ClockMaster(10, 10, false, false, "10じ10ぷん", "", ""), {0.45f, 0.55f}, false, "Sprites/clock/clock_base20"}};
    for (const Analog& a : analogs) {
        Node* node = templates.Make("ClockWithNumberButton");
        node->SetLocalPosition({a.at, 0});
        node->SetLocalScale({scale, scale, 1});
        auto* button = node->GetComponent<MyProject::ClockWithNumberButton>();
        button->Setup(Platform::Resources::Load<Sprite>(a.face), a.time, nullptr);
        // Marking needs Play after Setup, so the 10:10 clock keeps its normal numbers.
        if (a.marked) button->Play(a.time);
    }
    const ClockMaster digitals[] = {ClockMaster(9, 5, false, false, "9じ5ふん", "", ""), ClockMaster(12, 45, false, false, "12じ45ふん", "", "")};
    for (int i = 0; i < 2; ++i) {
        Node* node = templates.Make("DigitalClockButton");
        // Puts the two digital clocks at y = 1.2 and y = -1.2; the green count below repeats this
        // formula and must move with it.
        node->SetLocalPosition({3.5f, 1.2f - 2.4f * static_cast<float>(i), 0});
        node->SetLocalScale({0.34f, 0.34f, 1});
        const char* faces[] = {"Sprites/digital_clock/digitalclock3", "Sprites/digital_clock/digitalclock6"};
        auto face = Platform::Resources::Load<Sprite>(faces[i]);
        ASSERT_NE(face, nullptr);
        node->GetComponent<MyProject::DigitalClockButton>()->Setup(face, digitals[i], nullptr);
    }

    engine().Step();
    const Image shot = Frame();
    // Written before the colour checks, so the picture is there to look at even when one of them
    // fails.
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "clock_faces.png").string());

    // Hands: 3:30 minute down, hour between 3 and 4; 10:10 minute at 2, hour just past 10.
    EXPECT_TRUE(IsMinuteBlue(At(shot, Along(analogs[0].at, 180, 2.0f * scale)))) << "3:30 minute hand";
    // 3 * 30 + 30 * 0.5 = 105 degrees. The radius is multiplied by the node's scale, 1.2 * 0.45 =
    // 0.54 units, so the sample stays on the hand if the scale changes.
    EXPECT_TRUE(IsHourRed(At(shot, Along(analogs[0].at, 105, 1.2f * scale)))) << "3:30 hour hand";
    EXPECT_TRUE(IsMinuteBlue(At(shot, Along(analogs[1].at, 60, 2.0f * scale)))) << "10:10 minute hand";
    // 10 * 30 + 10 * 0.5 = 305 degrees, while the minute hand above stands at 10 * 6 = 60.
    EXPECT_TRUE(IsHourRed(At(shot, Along(analogs[1].at, 305, 1.2f * scale)))) << "10:10 hour hand";
    EXPECT_FALSE(IsMinuteBlue(At(shot, Along(analogs[1].at, 180, 2.0f * scale)))) << "nothing points down at 10:10";
    // The digital screens carry their green digits.
    for (int i = 0; i < 2; ++i) {
        int green = 0;
        // Walks along the middle height of each clock in steps of two pixels, about 90 samples.
        // Digits leave gaps between their strokes, so more than ten green hits are asked for
        // instead of one fixed point.
        for (float x = 2.6f; x < 4.4f; x += 0.02f) green += IsScreenGreen(At(shot, {x, 1.2f - 2.4f * static_cast<float>(i)}));
        EXPECT_GT(green, 10) << "digital clock " << i;
    }
}
