// Kanji dragged into a word: the order of the cards (never the word's own from three kanji on, and no
// endless reshuffle when every order is the word's), the patterns' load check, and the screen: every
// kanji place a gap, one card a kanji.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPlayedRow.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMulti1/KanjiMulti1Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMulti::KanjiMulti1::CardOrder;
using Kanji::KanjiMulti::KanjiMulti1::KanjiMulti1Controller;

std::vector<KanjiRubyData> Pieces(const std::vector<std::pair<const char*, const char*>>& pieces) {
    std::vector<KanjiRubyData> out;
    for (const auto& [kanji, ruby] : pieces) out.emplace_back(kanji, ruby);
    return out;
}

TEST(KanjiMulti1, TheCardsNeverStandInTheWordsOrderFromThreeKanjiOnWhereAnotherOrderExists) {
    struct Case {
        const char* name;
        std::vector<KanjiRubyData> pieces;
        bool wordOrderSeen;  // over many deals
    };
    const std::vector<Case> cases{
        {"one kanji", Pieces({{"山", "やま"}}), true},
        {"two kanji may keep the word's order", Pieces({{"右", "みぎ"}, {"手", "て"}}), true},
        {"three different kanji", Pieces({{"一", "いち"}, {"年", "ねん"}, {"生", "せい"}}), false},
        {"two equal of three", Pieces({{"人", "ひと"}, {"人", "ひと"}, {"山", "やま"}}), false},
        {"the same kanji read two ways are two pieces", Pieces({{"日", "にち"}, {"日", "び"}, {"日", "にち"}}), false},
        // Every order is the word's: dealt as it is instead of reshuffled for ever.
        {"three equal pieces", Pieces({{"木", "き"}, {"木", "き"}, {"木", "き"}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        for (int deal = 0; deal < 40; ++deal) {
            std::vector<KanjiRubyData> cards = CardOrder(c.pieces);
            seen = seen || cards == c.pieces;
            std::vector<KanjiRubyData> sorted = cards, expected = c.pieces;
            const auto byText = [](const KanjiRubyData& a, const KanjiRubyData& b) {
                return a.Kanji().value_or("") + a.Ruby().value_or("") < b.Kanji().value_or("") + b.Ruby().value_or("");
            };
            std::sort(sorted.begin(), sorted.end(), byText);
            std::sort(expected.begin(), expected.end(), byText);
            EXPECT_EQ(sorted, expected) << "one card a piece";
        }
        EXPECT_EQ(seen, c.wordOrderSeen);
    }
}

constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiMulti1",
    "tables": {"tasks": "Master/multi_fixture", "patterns": "Master/multi_fixture_pattern"}}]})";

struct Played : KanjiRowFixtureTest::PlayedRow<KanjiMulti1Controller> {
    Played(const std::string& tasks, const std::string& patterns)
        : PlayedRow({"moji_kanji_cores.json", "moji_kanji_own_b.json"}, kRows,
                    {{"Master/multi_fixture", tasks}, {"Master/multi_fixture_pattern", patterns}}) {}
};

TEST(KanjiMulti1Rows, APatternWithoutAWordToFillOrATaskWithoutPatternsIsRefusedAtLoad) {
    struct Case {
        const char* tasks;
        const char* patterns;
        const char* fault;  // empty: taken
    };
    const std::vector<Case> cases{
        {R"([{"a": 1, "b": [1]}])", R"([{"a": 1, "b": ["正", "月"], "c": "お正月"}])", ""},
        {R"([{"a": 1, "b": [1]}])", R"([{"a": 1, "b": ["正"], "c": "お正がつ"}])", "Master/multi_fixture_pattern: pattern 1: お正がつ has no kanji_word row"},
        {R"([{"a": 1, "b": []}])", R"([{"a": 1, "b": ["正", "月"], "c": "お正月"}])", "Master/multi_fixture: task 1: names no pattern"},
        {R"([{"a": 1, "b": [2]}])", R"([{"a": 1, "b": ["正", "月"], "c": "お正月"}])", "Master/multi_fixture: task 1: no pattern 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns);
        Played played(c.tasks, c.patterns);
        ASSERT_TRUE(played.finished);
        KanjiRowFixtureTest::ExpectTakenOrRefusedWith(*played.setup, c.fault);
    }
}

TEST(KanjiMulti1, EveryKanjiPlaceIsAGapWithItsCardAndTheKanaStand) {
    struct Case {
        const char* word;
        std::vector<bool> gaps;
    };
    for (const Case& c : {Case{"お正月", {false, true, true}}, Case{"一年生", {true, true, true}}, Case{"女の子", {true, false, true}}}) {
        SCOPED_TRACE(c.word);
        Played played(R"([{"a": 1, "b": [1]}])", std::string(R"([{"a": 1, "b": [], "c": ")") + c.word + R"("}])");
        ASSERT_TRUE(played.finished);
        played.setup->GetResult();
        const auto& core = *played.work->m_coreController;
        ASSERT_EQ(core.Drops().size(), c.gaps.size());
        size_t gapCount = 0;
        for (size_t k = 0; k < c.gaps.size(); ++k) {
            EXPECT_EQ(core.Drops()[k]->GetNode()->ActiveSelf(), c.gaps[k]) << k;
            EXPECT_EQ(core.Texts()[k]->GetNode()->ActiveSelf(), !c.gaps[k]) << k;
            gapCount += c.gaps[k];
        }
        EXPECT_EQ(core.Cards().size(), gapCount) << "one card a kanji";
        if (gapCount >= 3) {
            EXPECT_NE(played.work->Cards(), Kanji::KanjiMulti::KanjiMulti1::KanjiPieces(*played.work->Word())) << "not in the word's order";
        }
    }
}

}  // namespace
}  // namespace MyProject
