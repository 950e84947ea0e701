// The dial pictures against the numerals the clock widgets set on them: under every numeral of every
// face the works draw, the dial is plain, so no tick mark runs into a numeral.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Support/ScreenBoxes.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockNumbers.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"

namespace {

using namespace MyProject;

// The cream of the dial, untouched by a tick or its smoothing.
bool IsPlainDial(Platform::Color32 c) { return c.r > 240 && c.g > 240 && c.b > 225 && c.a == 255; }

TEST(ClockFaceNumerals, UnderEveryNumeralOfEveryDialTheFaceIsPlain) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    // A few pixels round each numeral, so a tick may not even touch one.
    constexpr int kClearance = 4;
    for (int face = 1; face <= ClockSpriteLoader::FACE_COUNT; ++face) {
        const std::string facePath = "Sprites/clock/clock_base" + std::to_string(face);
        const auto dial = Platform::Resources::Load<Platform::Sprite>(facePath);
        ASSERT_NE(dial, nullptr) << facePath;
        const glm::vec2 centre = glm::vec2(dial->rect().x, dial->rect().y) + dial->pivotPixels();
        for (int slot = 0; slot < 12; ++slot) {
            const int number = ClockNumberRing::DefaultNumbers[static_cast<size_t>(slot)];
            const auto numeral = Platform::Resources::Load<Platform::Sprite>("Work/Common/Clock/number_" + std::to_string(number));
            ASSERT_NE(numeral, nullptr) << number;
            // Both pictures at the same pixels per unit, as the widget draws them: the numeral's ink at
            // its place on the ring, in dial pixels.
            ASSERT_EQ(numeral->pixelsPerUnit(), dial->pixelsPerUnit());
            const glm::vec2 at = centre + ClockNumberRing::Position(slot, 12, ClockNumbers::DISTANCE) * dial->pixelsPerUnit();
            glm::vec2 lo, hi;
            ASSERT_TRUE(TestSupport::OpaqueShare(*numeral, lo, hi)) << number;
            // The numeral's ink in pixels from its pivot.
            const glm::ivec2 inkMin = glm::ivec2(glm::floor(lo * numeral->rect().size() - numeral->pivotPixels()));
            const glm::ivec2 inkMax = glm::ivec2(glm::ceil(hi * numeral->rect().size() - numeral->pivotPixels()));
            int marked = 0;
            for (int y = inkMin.y - kClearance; y < inkMax.y + kClearance; ++y)
                for (int x = inkMin.x - kClearance; x < inkMax.x + kClearance; ++x)
                    marked += !IsPlainDial(dial->texture()->GetPixel32(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y));
            EXPECT_EQ(marked, 0) << facePath << ": marks under the numeral " << number;
        }
    }
}

}  // namespace
