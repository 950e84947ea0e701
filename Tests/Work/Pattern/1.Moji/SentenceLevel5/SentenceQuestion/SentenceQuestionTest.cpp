// The question works: the problem a task draws (which element, which sentence, which time and so which
// verb forms), the rows refused at load, and both screens on their shipped templates.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/SentenceQuestionFinders.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/Generated/Scripts/Runtime/WorkSentenceQuestion1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/SentenceQuestion1/SentenceQuestion1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Scripts/SentenceQuestion2/SentenceQuestion2Controller.h"

namespace MyProject {
namespace {

using SentenceQuestion::Problem;
using SentenceQuestion::TimeType;
using SentenceQuestion::SentenceQuestion1::SentenceQuestion1Controller;
using SentenceQuestion::SentenceQuestion2::SentenceQuestion2Controller;
namespace TimeTypes = SentenceQuestion::TimeTypeExtensions;

const char* const kRows = "moji_sentence_question_works.json";

// A sentence row as the table stores it; the picture is a shipped one.
nlohmann::json Sentence(int id, std::vector<std::string> times, std::vector<std::string> words, std::vector<std::string> types) {
    // words needs three entries and types four, as they are read by index. The four types belong
    // to the elements in order: the time, then the words in e, g and i. The verb stands in k for
    // now and l for the past, the question in m for now and n for the past.
    return {{"a", id}, {"b", "sentence_question_1"}, {"c", "001"}, {"d", times}, {"e", words[0]}, {"f", "が"}, {"g", words[1]},
            {"h", "を"}, {"i", words[2]}, {"j", "で"}, {"k", "たべて  いる"}, {"l", "たべた"}, {"m", "たべて  いますか"},
            {"n", "たべましたか"}, {"o", types[0]}, {"p", types[1]}, {"q", types[2]}, {"r", types[3]}};
}
// The id goes into the first word (ねこ1, ねこ2), while the other two words stay the same, so element
// 4 is answered by にわ in every sentence built here.
nlohmann::json Asks(int id, std::vector<std::string> times = {"NOW"}, std::string fourth = "DOKODE") {
    return Sentence(id, std::move(times), {"ねこ" + std::to_string(id), "さかな", "にわ"}, {"ITU", "DAREGA", "NANIWO", fourth});
}

// The shipped row of a question work over one task (task id 1) and the sentences given.
struct QuestionFixture {
    // Copies a shipped row and changes only its id and its two tables, so the title and the other
    // settings stay the shipped ones while the task and the sentences are the test's.
    QuestionFixture(const std::string& shippedId, const nlohmann::json& task, const nlohmann::json& sentences) {
        nlohmann::json row;
        const nlohmann::json shipped = SentenceRowFixtureTest::ReadShipped(std::string("Work/Rows/") + kRows);
        for (const nlohmann::json& r : shipped["rows"])
            if (r["id"] == shippedId) row = r;
        // A constructor cannot hold an ASSERT, which returns from the function, so an id that is
        // not found is recorded with an EXPECT.
        EXPECT_FALSE(row.is_null()) << shippedId;
        // id has its value already: the initialisers of the members run before the constructor's
        // body.
        row["id"] = id;
        row["tables"] = {{"tasks", "Master/fixture_question_tasks"}, {"patterns", "Master/fixture_question_patterns"}};
        // The master holds this one row, and the two table paths named above are served from the
        // texts given here.
        fixture = std::make_unique<KanjiRowFixtureTest::KanjiRowFixture>(
            std::vector<std::string>{kRows}, nlohmann::json{{"rows", {row}}}.dump(),
            std::map<std::string, std::string>{{"Master/fixture_question_tasks", nlohmann::json::array({task}).dump()},
                                               {"Master/fixture_question_patterns", sentences.dump()}});
    }
    const std::string id = "fixture_question_1";
    std::unique_ptr<KanjiRowFixtureTest::KanjiRowFixture> fixture;
};

// The id is 1 because the boards ask for Data(1). The sentences are given by pattern id and the
// elements by numbers from 1 to 4.
nlohmann::json Task(std::vector<int> patternIds, std::vector<int> questionNumbers) {
    return {{"a", 1}, {"b", patternIds}, {"c", questionNumbers}};
}

// Runs on the fixture's row, so the fixture must be declared before the board and outlive it.
struct Board : KanjiRowFixtureTest::RowBoard {
    explicit Board(const QuestionFixture& f) : RowBoard(*f.fixture, f.id) {}
    // The scene is taken down first, while the base board is still whole.
    ~Board() { DestroyScene(); }
    // Returns only after the setup has ended, so the buttons and texts can be read at once.
    template <class Core>
    Core* Open(const std::string& templatePath) {
        auto* work = Place<Core>(templatePath);
        Await(work->SetupAsync(Data(1)));
        return work;
    }
};

TEST(SentenceQuestionTypes, OnlyNowIsPresentAndNoneHasNoText) {
    // Value 1 is now; each of the values 2 to 10 must count as past.
    for (int value = 1; value <= 10; ++value) EXPECT_EQ(TimeTypes::IsPast(static_cast<TimeType>(value)), value != 1) << value;
    // 0 and 11 lie on either side of that range, and both the tense and the text must throw for
    // them instead of giving a default.
    for (int value : {0, 11}) {
        EXPECT_THROW(TimeTypes::IsPast(static_cast<TimeType>(value)), Platform::ArgumentOutOfRangeException) << value;
        EXPECT_THROW(TimeTypes::ToText(static_cast<TimeType>(value)), Platform::ArgumentOutOfRangeException) << value;
    }
    for (int value : {0, 14})
        EXPECT_THROW(SentenceQuestion::QuestionTypeExtensions::ToText(static_cast<SentenceQuestion::QuestionType>(value)),
                     Platform::ArgumentOutOfRangeException)
            << value;
}

// The drawn time decides the verb and the question forms; asked the time, the answer is the drawn time text.
TEST(SentenceQuestionProblem, TheTimeDecidesTheFormsAndIsTheAnswerToWhen) {
    struct Case {
        const char* time;
        bool past;
    };
    // TODAY takes the past forms like YESTERDAY_NIGHT, so the tense is not a matter of the day
    // alone.
    for (const Case& c : {Case{"NOW", false}, Case{"TODAY", true}, Case{"YESTERDAY_NIGHT", true}}) {
        // One sentence, one time and one element leave nothing to chance: the draw has a single
        // possible outcome.
        const QuestionFixture fixture("sentence_question_1_1", Task({1}, {1}), nlohmann::json::array({Asks(1, {c.time})}));
        Board board(fixture);
        const Problem problem = SentenceQuestion::ChooseProblem(board.Data(1));
        // The table's name of the time is parsed into the enum, so the expected text comes from
        // the same conversion as the problem's.
        const TimeType time = Sorvel::StringParseExtensionMethods::ToEnum<TimeType>(std::string(c.time));
        EXPECT_EQ(problem.timeText, TimeTypes::ToText(time));
        EXPECT_EQ(problem.verb, c.past ? problem.row->PastVerb() : problem.row->NowVerb()) << c.time;
        EXPECT_EQ(problem.questionBody, c.past ? problem.row->PastQuestion() : problem.row->NowQuestion()) << c.time;
        // Elements are numbered from 1 in the task but from 0 in the problem, so element 1 gives
        // index 0.
        EXPECT_EQ(problem.questionIndex, 0);
        EXPECT_EQ(problem.correctWord, problem.timeText);
        // For TODAY the line is a red いつ, two spaces, たべましたか and a full-width question mark.
        EXPECT_EQ(problem.questionLine, ColorTagExtensionMethods::MarkAsRed(std::string("いつ")) + "  " + problem.questionBody + "？");
    }
}

// A sentence whose element is NONE is never drawn for it; the others come without a repeat until all
// have come; two element numbers never come twice in a row.
TEST(SentenceQuestionProblem, ElementsAndSentencesComeWithoutRepeatsAndNoneIsNeverAsked) {
    nlohmann::json sentences = nlohmann::json::array();
    // Sentence 6 has NONE as its fourth type, so it cannot be asked element 4, though its other
    // elements could be.
    for (int id = 1; id <= 6; ++id) sentences.push_back(Asks(id, {"NOW"}, id == 6 ? "NONE" : "DOKODE"));
    {
        // The task lists all six sentences but asks only element 4, which leaves five to draw
        // from.
        const QuestionFixture fixture("sentence_question_1_1", Task({1, 2, 3, 4, 5, 6}, {4}), sentences);
        Board board(fixture);
        std::set<int> firstFive;
        // Fifteen draws are three rounds of five, so sentence 6 has many chances to turn up by
        // mistake. Only the first five are checked for repeats: five different ids mean that each
        // sentence came once.
        for (int draw = 0; draw < 15; ++draw) {
            const Problem problem = SentenceQuestion::ChooseProblem(board.Data(1));
            EXPECT_NE(problem.row->PatternId(), 6);
            EXPECT_EQ(problem.correctWord, "にわ");
            if (draw < 5) firstFive.insert(problem.row->PatternId());
        }
        EXPECT_EQ(firstFive.size(), 5u);
    }
    // Five sentences and two elements: the draws below look at the element alone.
    const QuestionFixture fixture("sentence_question_1_1", Task({1, 2, 3, 4, 5}, {1, 2}), sentences);
    Board board(fixture);
    // No index is -1, so the first draw always passes.
    int last = -1;
    for (int draw = 0; draw < 10; ++draw) {
        const int index = SentenceQuestion::ChooseProblem(board.Data(1)).questionIndex;
        // With just two elements, no repeat in a row means that they alternate through all ten
        // draws.
        EXPECT_NE(index, last) << draw;
        last = index;
    }
}

// A row that cannot make a task is refused on the first task, naming the work row and the fault.
TEST(SentenceQuestionProblem, RowsThatCannotMakeATaskAreRefusedByName) {
    struct Case {
        const char* name;
        nlohmann::json task;
        nlohmann::json sentences;
        const char* fault;
    };
    // These sentences ask all four elements and have a time, so the first three faults can only
    // come from the task.
    const nlohmann::json two = nlohmann::json::array({Asks(1), Asks(2)});
    // The faults of a task are named by task 1 and those of a sentence by pattern 1. In the last
    // case NOW is valid beside NONE, so one bad time among good ones is enough for a refusal.
    const Case cases[] = {
        {"no element", Task({1, 2}, {}), two, "task 1: no element to ask"},
        {"element 5", Task({1, 2}, {5}), two, "task 1: element 5 is not one of 1 to 4"},
        {"missing sentence", Task({1, 3}, {1}), two, "task 1: no sentence 3 in Master/fixture_question_patterns"},
        {"never asked", Task({1, 2}, {4}), nlohmann::json::array({Asks(1, {"NOW"}, "NONE"), Asks(2, {"NOW"}, "NONE")}),
         "task 1: none of its sentences asks element 4"},
        {"no time", Task({1}, {1}), nlohmann::json::array({Asks(1, {})}), "pattern 1: no time to tell it of"},
        {"time NONE", Task({1}, {1}), nlohmann::json::array({Asks(1, {"NOW", "NONE"})}), "pattern 1: NONE among its times"},
    };
    for (const Case& c : cases) {
        const QuestionFixture fixture("sentence_question_1_1", c.task, c.sentences);
        Board board(fixture);
        try {
            SentenceQuestion::ChooseProblem(board.Data(1));
            // Reached only when the row was taken without an exception, which is the failure here.
            ADD_FAILURE() << c.name << ": taken";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            // Finding the text at position 0 means that the message starts with it: the work row's
            // id, then the path of either fixture table. The fault itself may stand anywhere after
            // that.
            EXPECT_EQ(message.rfind(fixture.id + ": Master/fixture_question_", 0), 0u) << c.name << ": " << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.name << ": " << message;
        }
    }
}

// The buttons offer the other words that differ from the answer: three, or two when two of them are
// the answer's own. A wrong tap is a miss and changes nothing; the right one reds the asked word (not
// its particle) in the sentence and answers a second later.
TEST(SentenceQuestion1, ButtonsOfferTheDifferentWordsAndTheRightOneRedsTheAskedWord) {
    // The answer is the first word in both cases. In the second one all three words are ねこ, so
    // only the time きのう differs from it and two buttons are left.
    struct Case {
        std::vector<std::string> words;
        size_t buttons;
    };
    for (const Case& c : {Case{{"ねこ", "さかな", "にわ"}, 3}, Case{{"ねこ", "ねこ", "ねこ"}, 2}}) {
        // Element 2 asks だれが, and YESTERDAY brings the past verb and the past question.
        const QuestionFixture fixture("sentence_question_1_1", Task({1}, {2}),
                                      nlohmann::json::array({Sentence(1, {"YESTERDAY"}, c.words, {"ITU", "DAREGA", "NANIWO", "DOKODE"})}));
        Board board(fixture);
        auto* work = board.Open<SentenceQuestion1Controller>("Work/SentenceLevel5/SentenceQuestion1");
        ASSERT_EQ(work->TextButtons().size(), c.buttons);
        const std::set<std::string> offered(work->Choices().begin(), work->Choices().end());
        // A set drops repeats, so the equal size shows that each button has a word of its own.
        EXPECT_EQ(offered.size(), c.buttons) << "no word is offered twice";
        EXPECT_TRUE(offered.count("ねこ"));
        EXPECT_EQ(board.host->title.text, fixture.fixture->Row(fixture.id).Title().text);
        EXPECT_EQ(work->m_questionText->text(), ColorTagExtensionMethods::MarkAsRed(std::string("だれが")) + "  たべましたか？");
        // Kept to show that the miss changes nothing and to compare the layout: the time on the
        // first line, two words with their particles on the second, the third word and the verb on
        // the last.
        const std::string before = work->m_sentenceText->text();
        EXPECT_EQ(before, "きのう\n" + c.words[0] + "が  " + c.words[1] + "を\n" + c.words[2] + "で  たべた");

        // The work player's own finder picks the buttons, so it is tested along with the screen.
        const WorkPlayerSupport::AnswerFinder finder = SentenceQuestionFinders::WordButtons();
        board.TapNode(finder.wrong(board.task));
        ASSERT_TRUE(board.UntilFree(60));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
        EXPECT_EQ(work->m_sentenceText->text(), before);

        board.TapNode(finder.right(board.task));
        // The time is taken right after the tap, as the start of the second that must pass before
        // the answer.
        const double tapped = Platform::Time::time();
        // Only the asked place turns red. In the second case all three words are ねこ, so marking by
        // text instead of by place would redden the other two as well.
        EXPECT_EQ(work->m_sentenceText->text(), "きのう\n" + ColorTagExtensionMethods::MarkAsRed(c.words[0]) + "が  " + c.words[1] + "を\n" +
                                                    c.words[2] + "で  たべた");
        ASSERT_TRUE(board.UntilAnswers(2, 60 * 5));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
        // The slack is three frames at 60 a second.
        EXPECT_NEAR(Platform::Time::time() - tapped, 1.0, 3.0 / 60.0);
        EXPECT_GE(board.host->title.speechStops, 2) << "each tap stops the title";
    }
}

// The eight pieces, each underlined in its own colour, on three lines that start at one x; a particle
// is a wrong answer, the asked word turns red. A template with fewer than eight colours is refused.
TEST(SentenceQuestion2, PiecesAreUnderlinedOnLinesThatStartTogetherAndOnlyTheAskedWordIsRight) {
    // Element 3 asks for ケーキ, and NOW gives the present verb たべて  いる as the last piece.
    const QuestionFixture fixture("sentence_question_2_1", Task({1}, {3}),
                                  nlohmann::json::array({Sentence(1, {"NOW"}, {"おかあさん", "ケーキ", "だいどころ"}, {"ITU", "DAREGA", "NANIWO", "DOKODE"})}));
    Board board(fixture);
    auto* work = board.Open<SentenceQuestion2Controller>("Work/SentenceLevel5/SentenceQuestion2");
    // The pieces keep the order of the sentence, so they are not shuffled: the time at 0, words at
    // 1, 3 and 5, a particle after each word, and the verb at 7.
    const std::vector<std::string> pieces = {"いま", "おかあさん", "が", "ケーキ", "を", "だいどころ", "で", "たべて  いる"};
    ASSERT_EQ(work->Choices(), pieces);
    ASSERT_EQ(work->TextButtons().size(), 8u);
    // Piece k takes colour k of the template's list, which is why eight colours are needed.
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(work->TextButtons()[k]->Text()->text(), SentenceQuestion2Controller::Label(pieces[k], work->m_underlineColors[k]));
    // The colour is written as six hex digits without its alpha: 255, 128, 0 becomes ff8000.
    EXPECT_EQ(SentenceQuestion2Controller::Label("が", Platform::Color::FromBytes(255, 128, 0, 255)), "<u color=#ff8000>が</u>");
    // Pieces 0, 1 and 5 begin the three lines, which hold one, four and three pieces. Their left
    // edges must meet although their widths differ.
    for (size_t first : {1u, 5u}) EXPECT_NEAR(work->TextButtons()[first]->LocalEdgeLeft(), work->TextButtons()[0]->LocalEdgeLeft(), 1e-4);
    // Pieces 2 and 3 share the second line, so the earlier one must stand further left.
    EXPECT_LT(work->TextButtons()[2]->LocalEdgeLeft(), work->TextButtons()[3]->LocalEdgeLeft());

    // Piece 4 is を, the particle directly after the asked word.
    board.TapNode(work->TextButtons()[4]->GetNode());
    ASSERT_TRUE(board.UntilFree(60));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false})) << "the particle after the answer is not the answer";
    board.TapNode(work->TextButtons()[3]->GetNode());
    // Here the text's own colour turns red, unlike the sentence of the first screen, where a
    // colour tag marks the word.
    EXPECT_EQ(work->TextButtons()[3]->Text()->GetColor(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    ASSERT_TRUE(board.UntilAnswers(2, 60 * 5));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));

    auto* spoilt = board.Place<SentenceQuestion2Controller>("Work/SentenceLevel5/SentenceQuestion2");
    // Taken away after placing but before the setup, which reads the list: seven colours are left
    // for eight pieces.
    spoilt->m_underlineColors.pop_back();
    auto setup = spoilt->SetupAsync(board.Data(1));
    // The setup is run to its end first, and the refusal is then thrown by GetResult, where it can
    // be expected.
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), MasterDataException);
}

}  // namespace
}  // namespace MyProject
