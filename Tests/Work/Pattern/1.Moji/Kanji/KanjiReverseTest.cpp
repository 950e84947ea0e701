// The mirror kanji works: the patterns' load check, the kanji offered beside the answer, and the tap
// work's answers: a wrong kanji is a miss, the right one turns the left half over into the mirror image.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPlayedRow.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/KanjiReverse1/KanjiReverse1Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiReverse::KanjiReverse1::KanjiReverse1Controller;

constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiReverse1",
    "tables": {"tasks": "Master/reverse_fixture", "patterns": "Master/reverse_fixture_pattern"}, "title": {"text": "t", "voices": []}}]})";

struct Played : KanjiRowFixtureTest::PlayedRow<KanjiReverse1Controller> {
    explicit Played(const std::string& patterns, const std::string& tasks = R"([{"a": 1, "b": [1]}])")
        : PlayedRow({"moji_kanji_own_b.json"}, kRows, {{"Master/reverse_fixture", tasks}, {"Master/reverse_fixture_pattern", patterns}}) {}
};

std::string Pattern(const char* kanji, const char* wrongs, const char* picture = "Sprites/kanji_mirror/mirror_01.png") {
    return std::string(R"([{"a": 1, "b": ")") + kanji + R"(", "c": [)" + wrongs + R"(], "d": ")" + picture + R"("}])";
}

TEST(KanjiReverseRows, APatternThatCannotBeShownIsRefusedAtLoadNamingIt) {
    struct Case {
        std::string patterns;
        const char* fault;  // empty: taken
    };
    const std::vector<Case> cases{
        {Pattern("木", R"("本", "林")"), ""},
        {Pattern("木木", R"("本")"), "Master/reverse_fixture_pattern: pattern 1: kanji 木木 is not one character"},
        {Pattern("木", R"("本")", ""), "Master/reverse_fixture_pattern: pattern 1: no mirror picture"},
        {R"([{"a": 1, "b": "木", "c": [], "d": "x.png"}, {"a": 1, "b": "山", "c": [], "d": "y.png"}])",
         "reverse_fixture_pattern マスタの patternId に重複があります (patternId = 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns);
        Played played(c.patterns);
        ASSERT_TRUE(played.finished);
        KanjiRowFixtureTest::ExpectTakenOrRefusedWith(*played.setup, c.fault);
    }
}

TEST(KanjiReverse1, UpToFourWrongKanjiBesideTheAnswerWhichIsOfferedOnce) {
    struct Case {
        const char* wrongs;
        size_t offered;
    };
    for (const Case& c : {Case{R"("本", "林", "休", "大", "水", "米")", 5}, Case{R"("本", "林")", 3}, Case{R"("本", "木", "林")", 3}, Case{"", 1}}) {
        SCOPED_TRACE(c.wrongs);
        Played played(Pattern("木", c.wrongs));
        ASSERT_TRUE(played.finished);
        played.setup->GetResult();
        const std::vector<std::string>& offered = played.work->Offered();
        EXPECT_EQ(offered.size(), c.offered);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "木"), 1);
        EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), offered.size());
        EXPECT_EQ(played.work->Buttons().size(), offered.size());
    }
}

TEST(KanjiReverse1, AWrongKanjiIsAMissAndTheRightOneTurnsTheLeftHalfOver) {
    Played played(Pattern("木", R"("本", "林")"));
    ASSERT_TRUE(played.finished);
    played.PlayIn();
    KanjiReverse1Controller& work = *played.work;
    const auto yaw = [&] { return glm::degrees(glm::eulerAngles(work.m_leftSpriteRenderer->GetNode()->LocalRotation()).y); };
    const float before = yaw();
    EXPECT_NE(work.m_leftSpriteRenderer->sprite(), nullptr) << "the half picture on both sides";
    EXPECT_EQ(work.m_leftSpriteRenderer->sprite(), work.m_rightSpriteRenderer->sprite());
    size_t right = 0;
    while (work.Offered()[right] != "木") ++right;

    played.board.TapNode(work.Buttons()[(right + 1) % work.Buttons().size()]->GetNode());
    ASSERT_TRUE(played.board.UntilFree());
    EXPECT_EQ(played.board.host->answers, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(yaw(), before) << "a miss turns nothing";

    played.board.TapNode(work.Buttons()[right]->GetNode());
    ASSERT_TRUE(played.board.UntilAnswers(2));
    EXPECT_EQ(played.board.host->answers, (std::vector<bool>{false, true}));
    const glm::vec3 turned = work.m_leftSpriteRenderer->GetNode()->LocalRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(turned.x, -1.0f, 1e-3f) << "the left half now shows its mirror image";
}

}  // namespace
}  // namespace MyProject
