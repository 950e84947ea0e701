// The long-sentence choice: the cards a picture makes (never the right sentence's own wrong twin),
// the rows refused at load, and the screen on its shipped template.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/SentenceQuestionFinders.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Master/Generated/Scripts/Runtime/WorkLongSentence1Master.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Master/Generated/Scripts/Runtime/WorkLongSentence1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/LongSentence1/LongSentence1Controller.h"

namespace MyProject {
namespace {

using LongSentence::LongSentence1::Cards;
using LongSentence::LongSentence1::LongSentence1Controller;

// One picture row: "a" is the grade, "c" to "e" the right sentences and "f" to "h" the wrong ones.
// They pair up by position, so the twin of みぎ1 is ちがう1.
nlohmann::json Picture(int grade) {
    return {{"a", grade}, {"b", "Sprites/long_sentence_1/001.png"}, {"c", "みぎ1"}, {"d", "みぎ2"}, {"e", "みぎ3"},
            {"f", "ちがう1"}, {"g", "ちがう2"}, {"h", "ちがう3"}};
}

// Goes through the table's own parser, so the fixture rows are read as JSON rows under "m_all" and
// not built by hand.
std::vector<WorkLongSentence1PatternMaster> Rows(const nlohmann::json& rows) {
    return WorkLongSentence1PatternMaster::ParseTable(nlohmann::json{{"m_all", rows}}.dump(), "fixture");
}

// The right sentence's twin never stands beside it; with three cards both other wrong ones do, with
// two one of them, each now and then.
TEST(LongSentence1, TheRightSentencesOwnTwinIsNeverShown) {
    const auto rows = Rows(nlohmann::json::array({Picture(1)}));
    // When みぎ1 is drawn, ちがう1 is barred. Three cards then hold みぎ1, ちがう2 and ちがう3, and two cards
    // hold みぎ1 with one of these.
    for (int count : {2, 3}) {
        std::set<std::string> wrongsSeen;
        std::set<int> rightsDrawn;
        for (int draw = 0; draw < 300; ++draw) {
            const Cards cards = LongSentence::LongSentence1::DrawCards(rows[0], count);
            ASSERT_EQ(cards.sentences.size(), static_cast<size_t>(count));
            rightsDrawn.insert(cards.correctIndex);
            // The index of the right sentence is also the index of its twin.
            const std::string twin = rows[0].IncorrectSentences().at(static_cast<size_t>(cards.correctIndex));
            EXPECT_EQ(std::count(cards.sentences.begin(), cards.sentences.end(), cards.correct), 1);
            for (const std::string& s : cards.sentences) {
                EXPECT_NE(s, twin);
                // The key joins the index of the right sentence and the wrong text, as in "0ちがう2".
                // Three right sentences with two wrong ones each make the 6 keys expected below.
                if (s != cards.correct) wrongsSeen.insert(std::to_string(cards.correctIndex) + s);
            }
        }
        EXPECT_EQ(rightsDrawn.size(), 3u);
        EXPECT_EQ(wrongsSeen.size(), 6u) << "each right sentence is shown with both of the other wrong ones";
    }
}

// Takes the shipped row of the work, gives it an id of its own and points its tables to the
// fixture's. The rest of the row stays as shipped, so a test changes the data and nothing else.
struct LongFixture {
    LongFixture(const nlohmann::json& tasks, const nlohmann::json& pictures) {
        nlohmann::json row;
        const nlohmann::json shipped = SentenceRowFixtureTest::ReadShipped("Work/Rows/moji_sentence_question_works.json");
        for (const nlohmann::json& r : shipped["rows"])
            if (r["id"] == "long_sentence_1_1") row = r;
        row["id"] = id;
        // These paths have to match the keys of the map below, which holds the text of both
        // tables.
        row["tables"] = {{"tasks", "Master/fixture_long_tasks"}, {"patterns", "Master/fixture_long_patterns"}};
        fixture = std::make_unique<KanjiRowFixtureTest::KanjiRowFixture>(
            std::vector<std::string>{"moji_sentence_question_works.json"}, nlohmann::json{{"rows", {row}}}.dump(),
            std::map<std::string, std::string>{{"Master/fixture_long_tasks", tasks.dump()}, {"Master/fixture_long_patterns", pictures.dump()}});
    }
    // Set before the constructor's body runs, which already writes it into the row. The refusal
    // messages are expected to open with it too.
    const std::string id = "fixture_long_1";
    std::unique_ptr<KanjiRowFixtureTest::KanjiRowFixture> fixture;
};

struct Board : KanjiRowFixtureTest::RowBoard {
    explicit Board(const LongFixture& f) : RowBoard(*f.fixture, f.id) {}
    // The body runs before the base class is torn down, so the scene goes while RowBoard is still
    // whole.
    ~Board() { DestroyScene(); }
};

// ChoiceCount cards in a column; a wrong card is a miss, the right one answers.
TEST(LongSentence1, TheCardsAreShownAndOnlyTheRightOneAnswers) {
    // The task asks for grade 2 and 3 cards. There is one picture of each grade, so the draw can
    // only take the second.
    const LongFixture fixture(nlohmann::json::array({{{"a", 1}, {"b", 2}, {"c", 3}}}), nlohmann::json::array({Picture(1), Picture(2)}));
    Board board(fixture);
    auto* work = board.Place<LongSentence1Controller>("Work/Sentence/LongSentence1");
    board.Await(work->SetupAsync(board.Data(1)));
    ASSERT_EQ(work->TextButtons().size(), 3u);
    EXPECT_EQ(work->CurrentCards().row->Grade(), 2);
    EXPECT_GT(work->TextButtons()[0]->GetNode()->LocalPosition().y, work->TextButtons()[1]->GetNode()->LocalPosition().y) << "a column";
    // The same finder that the work player uses, so this test also shows that it tells the cards
    // apart.
    const WorkPlayerSupport::AnswerFinder finder = SentenceQuestionFinders::SentenceCards();
    board.TapNode(finder.wrong(board.task));
    ASSERT_TRUE(board.UntilFree(60));
    board.TapNode(finder.right(board.task));
    ASSERT_TRUE(board.UntilAnswers(2, 60 * 5));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(LongSentence1, RowsThatCannotMakeATaskAreRefusedByName) {
    nlohmann::json blank = Picture(1);
    // A single space in one of the six sentences is enough to make the row unusable.
    blank["g"] = " ";
    struct Case {
        nlohmann::json task;
        nlohmann::json pictures;
        const char* fault;
    };
    // Four cards can't be filled: one right sentence and the two wrong ones that are not its twin
    // make 3. The second task asks for grade 2 where the only picture is of grade 1.
    const Case cases[] = {
        {{{"a", 1}, {"b", 1}, {"c", 4}}, nlohmann::json::array({Picture(1)}), "task 1: shows 4 sentences, not 1 to 3"},
        {{{"a", 1}, {"b", 2}, {"c", 2}}, nlohmann::json::array({Picture(1)}), "task 1: no picture of grade 2"},
        {{{"a", 1}, {"b", 1}, {"c", 2}}, nlohmann::json::array({blank}), "a blank sentence"},
    };
    for (const Case& c : cases) {
        const LongFixture fixture(nlohmann::json::array({c.task}), c.pictures);
        Board board(fixture);
        auto* work = board.Place<LongSentence1Controller>("Work/Sentence/LongSentence1");
        auto setup = work->SetupAsync(board.Data(1));
        // The setup has to be finished first; its exception comes out at GetResult, inside the
        // try.
        ASSERT_TRUE(board.Finish(setup));
        try {
            setup.GetResult();
            ADD_FAILURE() << c.fault << ": taken";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            // rfind from position 0 tests the start of the message: the row's id, then the path of
            // either fixture table. The fault itself may stand anywhere after it.
            EXPECT_EQ(message.rfind(fixture.id + ": Master/fixture_long_", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace MyProject
