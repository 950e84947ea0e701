// The okurigana works: the patterns' load check, the two forms in either order, and the answers: a
// wrong form is a miss, the right one (work 1) shows the word's readings over its kanji.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPlayedRow.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/KanjiOkurigana1/KanjiOkurigana1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/KanjiOkurigana2/KanjiOkurigana2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiOkurigana::KanjiOkurigana1::KanjiOkurigana1Controller;
using Kanji::KanjiOkurigana::KanjiOkurigana2::KanjiOkurigana2Controller;

// Builds the JSON of a single work row around the given kind. The two table paths written here
// must match the keys under which Played supplies its texts, or the work would not find its
// tables.
std::string Rows(const char* kind) {
    return std::string(R"({"rows": [{"id": "t", "name": "T", "kind": ")") + kind +
           R"(", "tables": {"tasks": "Master/okurigana_fixture", "patterns": "Master/okurigana_fixture_pattern"}, "title": {"text": "t", "voices": []}}]})";
}

// A work opened on tables written in the test itself. Passing the JSON text of both tables lets
// each test state the one detail it is about.
template <class Work>
struct Played : KanjiRowFixtureTest::PlayedRow<Work> {
    Played(const char* kind, const std::string& tasks, const std::string& patterns)
        : KanjiRowFixtureTest::PlayedRow<Work>({"moji_kanji_own_b.json"}, Rows(kind),
                                               {{"Master/okurigana_fixture", tasks}, {"Master/okurigana_fixture_pattern", patterns}}) {}
};

// Task 1 names pattern 1: the list under "b" holds pattern ids, and an empty list is the fault
// tried in the last case below.
constexpr const char* kTask = R"([{"a": 1, "b": [1]}])";
// A pattern has its id under "a", the right form under "b" and the wrong forms under "c".
constexpr const char* kBig = R"([{"a": 1, "b": "大きい", "c": ["大い"]}])";

TEST(KanjiOkuriganaRows, APatternWithoutAWrongFormToOfferIsRefusedAtLoadNamingIt) {
    struct Case {
        const char* tasks;
        const char* patterns;
        const char* fault;  // empty: taken
    };
    // Each refused case changes one thing against the good pair, so the expected message can come
    // from that fault alone. It must name the table and the id of the pattern or task, so the row
    // can be found.
    const std::vector<Case> cases{
        {kTask, kBig, ""},
        {kTask, R"([{"a": 1, "b": "大きい", "c": []}])", "Master/okurigana_fixture_pattern: pattern 1: no wrong form"},
        {kTask, R"([{"a": 1, "b": "大きい", "c": ["大い", "大きい"]}])", "Master/okurigana_fixture_pattern: pattern 1: wrong form 大きい is the word"},
        {kTask, R"([{"a": 1, "b": "大おきい", "c": ["大い"]}])", "Master/okurigana_fixture_pattern: pattern 1: 大おきい has no kanji_word row"},
        {kTask, R"([{"a": 1, "b": "大きい", "c": ["大い"]}, {"a": 1, "b": "小さい", "c": ["小い"]}])",
         "Master/okurigana_fixture_pattern: pattern 1: given twice"},
        {R"([{"a": 1, "b": []}])", kBig, "Master/okurigana_fixture: task 1: names no pattern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns);
        // A new fixture is made for every case because the tables are given at construction and
        // checked during setup. The setup must have finished, by success or by failure, before its
        // outcome is examined.
        Played<KanjiOkurigana2Controller> played("KanjiOkurigana2", c.tasks, c.patterns);
        ASSERT_TRUE(played.finished);
        KanjiRowFixtureTest::ExpectTakenOrRefusedWith(*played.setup, c.fault);
    }
}

TEST(KanjiOkurigana2, TheRightFormStandsFirstOrSecondAndOnlyItAnswers) {
    std::set<int> places;
    // The order is drawn anew for each board, so it takes several boards to see both. If each
    // order is equally likely, 16 draws all fall the same way about once in 32768 runs.
    for (int draw = 0; draw < 16; ++draw) {
        Played<KanjiOkurigana2Controller> played("KanjiOkurigana2", kTask, kBig);
        ASSERT_TRUE(played.finished);
        played.PlayIn();
        const auto& buttons = played.work->Buttons();
        const int right = played.work->Problem().correctIndex;
        // With exactly two buttons, 1 minus the right index is the other button: 0 gives 1 and 1
        // gives 0. The size is asserted before either index is used.
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[static_cast<size_t>(right)]->Text()->text(), "大きい");
        EXPECT_EQ(buttons[static_cast<size_t>(1 - right)]->Text()->text(), "大い");
        places.insert(right);
        // Playing the answers once is enough, so the later draws just record where the right form
        // stood.
        if (draw > 0) continue;
        played.board.TapNode(buttons[static_cast<size_t>(1 - right)]->GetNode());
        ASSERT_TRUE(played.board.UntilFree());
        played.board.TapNode(buttons[static_cast<size_t>(right)]->GetNode());
        ASSERT_TRUE(played.board.UntilAnswers(2));
        EXPECT_EQ(played.board.host->answers, (std::vector<bool>{false, true}));
    }
    EXPECT_EQ(places, (std::set<int>{0, 1})) << "either order";
}

TEST(KanjiOkurigana1, TheRightFormGetsTheWordsReadingsAndDoubleSpacesAreShownSingle) {
    // The wrong form is written with two spaces and must appear as three texts, one for each
    // character once the spaces are joined. Left as written it would give four.
    Played<KanjiOkurigana1Controller> played("KanjiOkurigana1", kTask, R"([{"a": 1, "b": "大きい", "c": ["大  い"]}])");
    ASSERT_TRUE(played.finished);
    played.PlayIn();
    KanjiOkurigana1Controller& work = *played.work;
    const int right = work.Problem().correctIndex;
    KanjiRubyButton* wrong = work.Buttons()[static_cast<size_t>(1 - right)];
    EXPECT_EQ(wrong->Texts().size(), 3u) << "大, one space, い";
    EXPECT_EQ(work.m_hiraganaWordText->text(), "おおきい");
    // The same button is read before and after the right tap. Its text holds the reading together
    // with the kanji, so a search for the reading tells whether it is shown yet.
    KanjiRubyButton* button = work.Buttons()[static_cast<size_t>(right)];
    EXPECT_EQ(button->Texts().front()->text().find("おお"), std::string::npos) << "no reading before the answer";

    // The miss comes first and the board must be free again before the second tap. The reading is
    // looked for after both answers have arrived, when the right form has been accepted.
    played.board.TapNode(wrong->GetNode());
    ASSERT_TRUE(played.board.UntilFree());
    played.board.TapNode(button->GetNode());
    ASSERT_TRUE(played.board.UntilAnswers(2));
    EXPECT_EQ(played.board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_NE(button->Texts().front()->text().find("おお"), std::string::npos) << "the reading over 大";
}

}  // namespace
}  // namespace MyProject
