// The kanji category row: its kanji split one character each, and the other kanji without any that
// belong to the category, both on a row read from its table and on one built in code.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"

namespace MyProject {
namespace {

using Kanjis = std::vector<std::string>;

TEST(WorkKanjiCategory1PatternMaster, SplitsTheKanjiAndDropsTheCategorysOwnFromTheOthers) {
    struct Case {
        const char* kanji;
        const char* incorrect;
        Kanjis kanjis;
        Kanjis incorrectKanjis;
    };
    const std::vector<Case> cases{
        {"山川田", "目口耳", {"山", "川", "田"}, {"目", "口", "耳"}},
        {"山川田", "目川口山", {"山", "川", "田"}, {"目", "口"}},
        {"一二", "一二", {"一", "二"}, {}},
        {"", "手", {}, {"手"}},
    };
    for (const Case& c : cases) {
        const WorkKanjiCategory1PatternMaster built(1, "しぜん", "voice/1", c.kanji, c.incorrect, {2});
        const auto read = WorkKanjiCategory1PatternMaster::ParseTable(
            std::string(R"({"m_all": [{"a": 1, "b": "しぜん", "c": "voice/1", "d": ")") + c.kanji + R"(", "e": ")" + c.incorrect + R"(", "f": [2]}]})",
            "work_kanji_category_1_pattern");
        ASSERT_EQ(read.size(), 1u);
        for (const WorkKanjiCategory1PatternMaster* row : {&built, &read.front()}) {
            EXPECT_EQ(row->Kanjis(), c.kanjis) << c.kanji << " / " << c.incorrect;
            EXPECT_EQ(row->IncorrectKanjis(), c.incorrectKanjis) << c.kanji << " / " << c.incorrect;
        }
        EXPECT_EQ(read.front().IncorrectPatternIds(), std::vector<int>{2});
        EXPECT_EQ(read.front().VoiceFileName(), "voice/1");
    }
}

}  // namespace
}  // namespace MyProject
