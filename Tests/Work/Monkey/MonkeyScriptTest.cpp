#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Tests/Monkey/MonkeyScript.h"

namespace MyProject::Monkey {
namespace {

constexpr glm::vec2 kScreen{1024.0f, 768.0f};

std::vector<std::string> Lines(uint64_t seed, int count) {
    Script script(seed, kScreen);
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) lines.push_back(Describe(script.Next()));
    return lines;
}

// A failing run is replayed from its seed: the same seed must give the same actions, number for number.
TEST(MonkeyScript, TheSameSeedGivesTheSameActionsAndAnotherSeedOthers) {
    EXPECT_EQ(Lines(WorkSeed(7, "gomoku_1"), 500), Lines(WorkSeed(7, "gomoku_1"), 500));
    EXPECT_NE(Lines(WorkSeed(7, "gomoku_1"), 50), Lines(WorkSeed(8, "gomoku_1"), 50));
    EXPECT_NE(Lines(WorkSeed(7, "gomoku_1"), 50), Lines(WorkSeed(7, "gomoku_2"), 50));
}

bool OnScreen(glm::vec2 p) { return p.x >= 0.0f && p.y >= 0.0f && p.x <= kScreen.x - 1.0f && p.y <= kScreen.y - 1.0f; }
bool OnEdge(glm::vec2 p) { return p.x == 0.0f || p.y == 0.0f || p.x == kScreen.x - 1.0f || p.y == kScreen.y - 1.0f; }

// The inputs that broke the recogniser and the writing works must really be sent: every kind comes,
// and the degenerate strokes are as degenerate as their names say.
TEST(MonkeyScript, EveryKindComesAndEachHasTheShapeItNames) {
    Script script(WorkSeed(1, "number_addition_carry_up_10"), kScreen);
    std::map<ActionKind, int> seen;
    for (int k = 0; k < 5000; ++k) {
        const Action action = script.Next();
        ++seen[action.kind];
        const std::string line = Describe(action);
        for (const auto& stroke : action.strokes)
            for (const glm::vec2& p : stroke) ASSERT_TRUE(OnScreen(p)) << line;
        switch (action.kind) {
            case ActionKind::Dot:
            case ActionKind::OnePointStroke:
                ASSERT_EQ(action.strokes.size(), 1u) << line;
                EXPECT_EQ(action.strokes[0].size(), 1u) << line;
                break;
            case ActionKind::TwoSamePoints:
            case ActionKind::ManySamePoints:
                ASSERT_EQ(action.strokes.size(), 1u) << line;
                EXPECT_EQ(action.strokes[0].size(), action.kind == ActionKind::TwoSamePoints ? 2u : 100u) << line;
                for (const glm::vec2& p : action.strokes[0]) EXPECT_EQ(p, action.strokes[0][0]) << line;
                break;
            case ActionKind::WritingWithDot:
                ASSERT_GE(action.strokes.size(), 2u) << line;
                EXPECT_EQ(action.strokes.back().size(), 1u) << line;
                break;
            case ActionKind::EdgePress:
            case ActionKind::FastStroke:
                for (const glm::vec2& p : action.strokes[0]) EXPECT_TRUE(OnEdge(p)) << line;
                break;
            case ActionKind::LongStroke: EXPECT_GE(action.strokes[0].size(), 200u) << line; break;
            default: break;
        }
    }
    for (int kind = static_cast<int>(ActionKind::Tap); kind <= static_cast<int>(ActionKind::Wait); ++kind)
        EXPECT_GT(seen[static_cast<ActionKind>(kind)], 0) << KindName(static_cast<ActionKind>(kind)) << " never comes";
}

}  // namespace
}  // namespace MyProject::Monkey
