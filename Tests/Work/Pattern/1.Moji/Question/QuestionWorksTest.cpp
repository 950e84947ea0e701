// The reading and listening question works: the question rows' wrong answers and shown text, the shipped
// tables, tables refused at load, and both screens on their shipped templates.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkQuestion1Masters.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Question/Scripts/QuestionController/QuestionController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Row = WorkQuestion1Master;
using Pattern = WorkQuestion1PatternMaster;

// Builds one question of category 1 whose right answer is くま in each case. The resize to 4 pads a
// shorter list with empty strings, which Incorrects drops, so a test names just the wrong answers
// it cares about; entries past the fourth would be cut.
Pattern Question(bool multiline, std::string sentence, std::string picture, std::vector<std::string> wrong) {
    wrong.resize(4);
    return Pattern(1, 1, multiline, std::move(sentence), "s.ogg", "q.ogg", "だれが  いますか。", std::move(picture), "くま", wrong[0], wrong[1], wrong[2],
                   wrong[3]);
}

TEST(QuestionWorks, TheWrongAnswersLeaveOutBlanksAndTheRightOneAndOnlyTheFirstGapBreaks) {
    struct Case { bool multiline; const char* sentence; std::vector<std::string> wrong; std::vector<std::string> incorrects; const char* shown; };
    // In the first row the empty entry and くま fall out and いぬ, ねこ keep their order. In the last,
    // both くま go and the lone line break counts as blank, which leaves とり. The double space is the
    // gap: with multiline set the first one turns into a line break and a later one stays as it
    // is, and without the flag the sentence is shown unchanged.
    const Case cases[] = {
        {true, "もりで  くまが  ねる。", {"いぬ", "", "くま", "ねこ"}, {"いぬ", "ねこ"}, "もりで\nくまが  ねる。"},
        {false, "もりで  くまが  ねる。", {" ", "さる", "", ""}, {"さる"}, "もりで  くまが  ねる。"},
        {true, "くまが  ねる。", {"くま", "くま", "\n", "とり"}, {"とり"}, "くまが\nねる。"},
    };
    for (const Case& c : cases) {
        const Pattern row = Question(c.multiline, c.sentence, "p.png", c.wrong);
        EXPECT_EQ(row.Incorrects(), c.incorrects) << c.sentence;
        EXPECT_EQ(row.ShownSentence(), c.shown);
    }
}

TEST(QuestionWorks, EveryShippedTaskDrawsFromCategoriesThatFillAMissionWithoutARepeat) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow read("question_1_1"), listen("question_listen_1_1");
    // Both works point to the same two tables, so the checks below read them through the reading
    // row alone and still hold for listening.
    EXPECT_EQ(listen.Row().TablePath("tasks"), read.Row().TablePath("tasks"));
    EXPECT_EQ(listen.Row().TablePath("questions"), read.Row().TablePath("questions"));
    const auto rows = Row::LoadTableObject(read.Row().TablePath("tasks"));
    const auto questions = Pattern::LoadTableObject(read.Row().TablePath("questions"));
    EXPECT_NO_THROW(QuestionScreen::Validate(*rows, *questions, "shipped"));
    std::map<int, int> perCategory;
    std::set<std::string> sentences;
    for (const Pattern& question : *questions) {
        ++perCategory[question.Category()];
        // Three buttons on both screens, and no two questions that the finders could mistake.
        EXPECT_GE(question.Incorrects().size(), 2u) << question.Sentence();
        // Compares the shown sentence, not the stored one, because the text on the screen is what
        // a question is looked up by. The insert reports false for a sentence already in the set.
        EXPECT_TRUE(sentences.insert(question.ShownSentence()).second) << question.Sentence();
        // A row marked multiline needs a double space somewhere, or there would be no place to
        // break it.
        if (question.IsMultiline()) {
            EXPECT_NE(question.ShownSentence().find('\n'), std::string::npos) << question.Sentence();
        }
    }
    for (const Row& row : *rows) {
        int pool = 0;
        // Adds up the questions of the categories the task draws from. A category without
        // questions reads as 0 through operator[], so categories of 3 and 2 questions give 5, just
        // enough for a mission.
        for (int category : row.Categories()) pool += perCategory[category];
        EXPECT_GE(pool, 5) << "task " << row.TaskId() << ": five tasks of a mission would see a question twice";
    }
    for (const char* work : {"question_1", "question_listen_1"}) KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, rows->All());
}

// The setup's message for the given tables, or empty when it builds the screen.
std::string Refusal(const char* rowId, const std::vector<Row>& rows, const std::vector<Pattern>& questions) {
    KanaCoreBoard board;
    // The tables are handed over before SetupAsync runs, so it is these rows that get checked, and
    // the messages call them "the given task table". The task set up is the last of the rows, so a
    // case needs at least one.
    auto* work = board.Place<QuestionController>("Work/Question");
    work->m_masterTable = std::make_shared<const QuestionScreen::Table>(rows);
    work->m_patternMasterTable = std::make_shared<const QuestionScreen::PatternTable>(questions);
    return board.Refusal(work->SetupAsync(TestSupport::ShippedWorkRow(rowId).Attach(board.SetupData(rows.back().TaskId()))));
}

TEST(QuestionWorks, ATaskWithoutACategoryOrWithAnEmptyOneIsRefusedNamingIt) {
    // The only question is of category 1, so a task that asks for another category finds none.
    const std::vector<Pattern> questions{Question(false, "くまが  ねる。", "p.png", {"いぬ"})};
    struct Case { std::vector<Row> rows; const char* message; };
    // In the first case task 1 passes and task 2 fails on category 3 although its category 1 has a
    // question: one category that can be filled is not enough. In the second the category list
    // itself is empty.
    const Case cases[] = {
        {{Row(1, {1}), Row(2, {1, 3})}, "the given task table task 2: no question of category 3"},
        {{Row(4, {})}, "the given task table task 4: no category"},
    };
    // Both screens draw their question the same way, so both refuse.
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal("question_1_1", c.rows, questions), c.message) << "reading";
        EXPECT_EQ(Refusal("question_listen_1_1", c.rows, questions), c.message) << "listening";
    }
}

// One task and one question leave nothing to chance in the draw, so a test knows which texts to
// expect. The caller still has to run SetupAsync, after this has put the tables in place.
QuestionController* Placed(KanaCoreBoard& board, const Pattern& question) {
    auto* work = board.Place<QuestionController>("Work/Question");
    work->m_masterTable = std::make_shared<const QuestionScreen::Table>(std::vector<Row>{Row(1, {1})});
    work->m_patternMasterTable = std::make_shared<const QuestionScreen::PatternTable>(std::vector<Pattern>{question});
    return work;
}

// Finds a button by its text, so the tests don't depend on the order of the answers. It gives
// nullptr when no button shows the text, and the callers use the result at once, so they ask for
// texts they know are there.
ClickableCharacterText* ButtonShowing(const std::vector<ClickableCharacterText*>& buttons, const std::string& text) {
    for (ClickableCharacterText* button : buttons)
        if (button->Text()->text() == text) return button;
    return nullptr;
}

TEST(QuestionWorks, TheReadingScreenTakesTheLayoutOfItsPictureAndAnswersOnTheRightWord) {
    // A square picture goes with the upright one; a wide one takes the second layout.
    struct Case { const char* picture; size_t layout; };
    for (const Case& c : {Case{"common_sprite/id1.png", 0}, Case{"Sprites/question_1/004.png", 1}}) {
        KanaCoreBoard board;
        // The blank and the repeated くま leave two wrong answers, so three buttons are expected out
        // of four entries and the right answer.
        const Pattern question = Question(true, "もりで  くまが  ねて  います。", c.picture, {"いぬ", "", "くま", "ねこ"});
        auto* work = Placed(board, question);
        const TestSupport::ShippedWorkRow shipped("question_1_1");
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
        // Exactly the panel at the index of the layout may be on; a second active one would fail
        // as well as a missing one.
        for (size_t i = 0; i < work->m_panels.size(); ++i) EXPECT_EQ(work->m_panels[i]->ActiveSelf(), i == c.layout) << c.picture;
        // The sentence is written into the texts of both layouts, the hidden one included.
        for (const auto& text : work->m_sentenceTexts) EXPECT_EQ(text->text(), "もりで\nくまが  ねて  います。");
        EXPECT_EQ(work->m_questionText->text(), "だれが  いますか。");
        EXPECT_TRUE(work->m_questionButton->GetNode()->ActiveSelf());
        EXPECT_FALSE(work->m_listenButton->GetNode()->ActiveSelf()) << "the question is written, not only heard";
        std::vector<std::string> shown;
        for (ClickableCharacterText* button : work->TextButtons()) shown.push_back(button->Text()->text());
        // Sorted because the order on the screen is not part of the check; the expected list is in
        // the same byte order.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<std::string>{"いぬ", "くま", "ねこ"})) << "the two usable wrong answers and the right one";
        EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);

        board.TapNode(ButtonShowing(work->TextButtons(), "ねこ")->GetNode());
        // The board has to be free again after a miss before the next tap, or that tap could go
        // unheard.
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one miss, the task stays";
        board.TapNode(ButtonShowing(work->TextButtons(), "くま")->GetNode());
        ASSERT_TRUE(board.UntilAnswers(2, 900));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
}

TEST(QuestionWorks, TheListeningScreenShowsItsAnswersOnlyOnceTheQuestionHasBeenHeard) {
    KanaCoreBoard board;
    // The listen button turns the music down while it speaks.
    Platform::Node* global = Platform::Node::Create("Global");
    BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
    // One usable wrong answer: two buttons.
    const Pattern question = Question(false, "くまが  ねて  います。", "common_sprite/id1.png", {"", "くま", "いぬ", " "});
    auto* work = Placed(board, question);
    const TestSupport::ShippedWorkRow shipped("question_listen_1_1");
    board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
    ASSERT_EQ(work->TextButtons().size(), 2u);
    // The buttons are hidden by a scale of 0, so the check reads the scale and not the active
    // flag.
    for (ClickableCharacterText* button : work->TextButtons()) EXPECT_EQ(button->GetNode()->LocalScale().x, 0.0f) << "hidden before listening";
    // ActiveInHierarchy also counts a parent that is switched off, so the button may be hidden by
    // itself or with its panel.
    EXPECT_FALSE(work->m_questionButton->GetNode()->ActiveInHierarchy()) << "the question is only heard";
    EXPECT_TRUE(work->m_listenButton->GetNode()->ActiveSelf());
    EXPECT_EQ(board.host->title.text, shipped.Title({}).text);

    board.TapNode(work->m_listenButton->GetNode());
    // Steps frame by frame until the first button has its full size, for 1200 frames at most, so a
    // question that never ends fails the check below instead of hanging the test. The 60 frames
    // after it give the other button time to finish growing.
    for (int k = 0; k < 1200 && work->TextButtons()[0]->GetNode()->LocalScale().x < 1.0f; ++k) board.engine.Step();
    board.engine.Step(60);
    for (ClickableCharacterText* button : work->TextButtons()) EXPECT_NEAR(button->GetNode()->LocalScale().x, 1.0f, 0.001f) << "in once heard";
    board.TapNode(ButtonShowing(work->TextButtons(), "いぬ")->GetNode());
    ASSERT_TRUE(board.UntilFree());
    board.TapNode(ButtonShowing(work->TextButtons(), "くま")->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2, 900));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject
