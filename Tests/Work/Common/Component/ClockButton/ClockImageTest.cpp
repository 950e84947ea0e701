/*
 * Checks the canvas versions of the analog and digital clocks, built from their templates and read
 * back through their nodes' images and text. Setup applies the face and the time; on the analog
 * image the ring is then played separately to turn its numbers red.
 */
#include <gtest/gtest.h>
#include <set>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Tests/Work/Common/Component/ClockButton/ClockTestSupport.h"
#include "Work/Scripts/Common/Common/Component/ClockAnalogImage/ClockAnalogImage.h"
#include "Work/Scripts/Common/Common/Component/ClockDigitalImage/ClockDigitalImage.h"

namespace MyProject {
namespace {

using ClockTest::Degrees;

// The UI build of the faces: the same turns and ring as the world build, in canvas units.
TEST(ClockImages, TheAnalogImageTurnsItsHandsAndMarksItsRingLikeTheWorldClock) {
    // The engine is declared first so that it exists before the templates make nodes and is
    // destroyed last.
    Platform::Engine engine;
    ClockTest::ClockTemplates templates;
    Platform::Node* root = templates.Make("ClockAnalogImage");
    auto* clock = root->GetComponent<ClockAnalogImage>();
    ASSERT_NE(clock, nullptr);
    const auto face = root->Find("Face")->GetComponent<Platform::UI::Image>()->sprite();
    const ClockMaster time(12, 45, false, false, "12じ45ふん", "", "");
    clock->Setup(face, time);
    EXPECT_NEAR(Degrees(clock->LongHand()->GetNode()->LocalEulerAngles().z), 90.0f, 1e-3f) << "-270";
    EXPECT_NEAR(Degrees(clock->ShortHand()->GetNode()->LocalEulerAngles().z), Degrees(-382.5f), 1e-3f);

    const auto& slots = clock->Numbers()->HourTransforms();
    ASSERT_EQ(slots.size(), 12u);
    EXPECT_NEAR(slots[2]->LocalPosition().x, ClockAnalogImageNumbers::DISTANCE, 1e-3f) << "the 3";
    EXPECT_NEAR(slots[11]->LocalPosition().y, ClockAnalogImageNumbers::DISTANCE, 1e-3f) << "the 12";

    // Play is called on the ring itself, with the same time that Setup received. Minute 45 marks
    // 45 / 5 = 9 beside the hour 12.
    clock->Numbers()->Play(time);
    std::set<int> red;
    // Compares each slot with all twelve red pictures, so the set holds the numbers shown and not
    // their positions.
    for (size_t slot = 0; slot < 12; ++slot)
        for (int n = 1; n <= 12; ++n)
            if (slots[slot]->GetComponent<Platform::UI::Image>()->sprite() == clock->Numbers()->NumberSpriteRedSetting().GetSprite(n)) red.insert(n);
    EXPECT_EQ(red, (std::set<int>{12, 9}));
}

TEST(ClockImages, TheDigitalImageShowsTheTimeOnItsFace) {
    Platform::Engine engine;
    ClockTest::ClockTemplates templates;
    Platform::Node* root = templates.Make("ClockDigitalImage");
    auto* clock = root->GetComponent<ClockDigitalImage>();
    ASSERT_NE(clock, nullptr);
    auto* image = root->Find("Face")->GetComponent<Platform::UI::Image>();
    const auto face = image->sprite();
    // The label says "10じはん", but the face text must come from the hour and minute, giving
    // "10:30".
    clock->Setup(face, ClockMaster(10, 30, true, false, "10じはん", "", ""));
    EXPECT_EQ(root->Find("Face/Time")->GetComponent<Platform::Text>()->text(), "10:30");
    EXPECT_EQ(image->sprite(), face);
}

}  // namespace
}  // namespace MyProject
