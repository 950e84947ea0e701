// The wrong kanji in a word: the patterns' load check (a word lacking its kanji is refused before
// anything is shown), the word as drawn (every occurrence written wrong, the first one the answer),
// and the tap work's misses, kana that do not react and the reveal.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPlayedRow.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMistake/KanjiMistake2/KanjiMistake2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMistake::KanjiMistake2::KanjiMistake2Controller;

// Runs the wrong-kanji work on small tables written in the tests. Each Played hands its task and
// pattern JSON to the row fixture under the two master paths that kRows names, and the fixture
// loads the row and sets the work up. The first test looks no further than the outcome of that
// load: taken, or refused with the expected fault. The second plays one word through, from the
// drawn characters to a miss and then the answer, so it has to call PlayIn before it touches the
// buttons.
constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiMistake2",
    "tables": {"tasks": "Master/mistake_fixture", "patterns": "Master/mistake_fixture_pattern"}, "title": {"text": "t", "voices": []}}]})";

// The two paths given here repeat the ones in kRows. A path changed in one place and not in the
// other would leave the test's JSON unconnected to the row.
struct Played : KanjiRowFixtureTest::PlayedRow<KanjiMistake2Controller> {
    Played(const std::string& tasks, const std::string& patterns)
        : PlayedRow({"moji_kanji_own_b.json"}, kRows, {{"Master/mistake_fixture", tasks}, {"Master/mistake_fixture_pattern", patterns}}) {}
};

// Task 1 asks for pattern 1, so this serves each case whose pattern table has a row with "a": 1.
// The last case needs its own task, one that asks for the absent pattern 2.
constexpr const char* kTask = R"([{"a": 1, "b": [1]}])";

TEST(KanjiMistakeRows, APatternThatCannotBeShownRightIsRefusedAtLoadNamingIt) {
    struct Case {
        const char* tasks;
        const char* patterns;
        const char* fault;  // empty: taken
    };
    // The refused cases depart from the taken first one in the rule they name. A word needs each
    // right kanji: with 手 and 右 both right, 右手 passes and 左手 is refused for lacking 右. The word 右千
    // lacks 手 as well, yet the fault expected is its missing kanji_word row, so that lookup has to
    // come before the check for lacking kanji.
    const std::vector<Case> cases{
        {kTask, R"([{"a": 1, "b": ["手"], "c": ["右手", "左手"], "d": ["千"]}])", ""},
        {kTask, R"([{"a": 1, "b": ["手"], "c": ["右手", "左"], "d": ["千"]}])", "Master/mistake_fixture_pattern: pattern 1: word 左 lacks 手"},
        {kTask, R"([{"a": 1, "b": ["手", "右"], "c": ["右手", "左手"], "d": ["千"]}])",
         "Master/mistake_fixture_pattern: pattern 1: word 左手 lacks 右"},
        {kTask, R"([{"a": 1, "b": ["手"], "c": ["右手"], "d": ["千", "手"]}])", "Master/mistake_fixture_pattern: pattern 1: wrong kanji 手 is a right one"},
        {kTask, R"([{"a": 1, "b": ["手"], "c": ["右手"], "d": []}])", "Master/mistake_fixture_pattern: pattern 1: no wrong kanji"},
        {kTask, R"([{"a": 1, "b": [], "c": ["右手"], "d": ["千"]}])", "Master/mistake_fixture_pattern: pattern 1: no right kanji"},
        {kTask, R"([{"a": 1, "b": ["手"], "c": [], "d": ["千"]}])", "Master/mistake_fixture_pattern: pattern 1: no word"},
        {kTask, R"([{"a": 1, "b": ["手"], "c": ["右千"], "d": ["千"]}])", "Master/mistake_fixture_pattern: pattern 1: word 右千 has no kanji_word row"},
        {kTask, R"([{"a": 1, "b": ["手"], "c": ["右手"], "d": ["千"]}, {"a": 1, "b": ["右"], "c": ["右手"], "d": ["石"]}])",
         "mistake_fixture_pattern マスタの patternId に重複があります (patternId = 1)"},
        {R"([{"a": 1, "b": [2]}])", R"([{"a": 1, "b": ["手"], "c": ["右手"], "d": ["千"]}])", "Master/mistake_fixture: task 1: no pattern 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns);
        Played played(c.tasks, c.patterns);
        // Finished is expected for refused tables too: it tells that the load came to an end, not
        // that the row was taken.
        ASSERT_TRUE(played.finished);
        KanjiRowFixtureTest::ExpectTakenOrRefusedWith(*played.setup, c.fault);
    }
}

TEST(KanjiMistake2, AKanjiTwiceIsWrongAtBothPlacesButOnlyTheFirstAnswersAndKanaDoNotReact) {
    // With one word and one wrong kanji there is nothing left to chance: 日よう日 has 日 at places 0
    // and 3, so the drawn word must be 目よう目.
    Played played(kTask, R"([{"a": 1, "b": ["日"], "c": ["日よう日"], "d": ["目"]}])");
    ASSERT_TRUE(played.finished);
    played.PlayIn();
    KanjiMistake2Controller& work = *played.work;
    const auto& buttons = work.Buttons();
    // An ASSERT, because the loop and the taps below index the buttons up to 3.
    ASSERT_EQ(buttons.size(), 4u);
    const std::vector<std::string> shown{"目", "よ", "う", "目"};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(buttons[i]->Text()->text(), shown[i]) << i;
        EXPECT_EQ(buttons[i]->GetNode()->GetComponent<Platform::BoxCollider2D>()->Enabled(), i == 0 || i == 3) << "only kanji react: " << i;
    }
    EXPECT_EQ(work.Problem().answerPlace, 0);
    EXPECT_EQ(work.m_hiraganaWordText->text(), "にちようび");

    // The later place is tapped first, while the task is still open. The right tap at place 0
    // would end it and leave no miss to observe.
    played.board.TapNode(buttons[3]->GetNode());
    ASSERT_TRUE(played.board.UntilFree());
    EXPECT_EQ(played.board.host->answers, std::vector<bool>{false}) << "the later place is a miss";
    EXPECT_EQ(buttons[0]->Text()->text(), "目") << "a miss mends nothing";

    played.board.TapNode(buttons[0]->GetNode());
    ASSERT_TRUE(played.board.UntilAnswers(2));
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(played.board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(buttons[0]->Text()->text(), "日") << "the answer place shows the right kanji";
    EXPECT_EQ(buttons[3]->Text()->text(), "目") << "only the first place changes";
}

}  // namespace
}  // namespace MyProject
