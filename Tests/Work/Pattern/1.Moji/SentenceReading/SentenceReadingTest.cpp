// The reading works: what a passage row derives for vertical text and the header, the read-aloud
// screen (which panel, the read button that comes late and never misses) and the question screen
// (two or three answers, the header question), and the rows refused at load.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/SentenceQuestionFinders.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Master/Generated/Scripts/Runtime/WorkSentenceReading1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/SentenceReading1/SentenceReading1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Scripts/SentenceReading2/SentenceReading2Controller.h"

namespace MyProject {
namespace {

using namespace SentenceRowFixtureTest;
using SentenceReading::SentenceReading1::SentenceReading1Controller;
using SentenceReading::SentenceReading2::SentenceReading2Controller;

const char* const kRows = "moji_sentence_question_works.json";
const std::string kSpace = "\u3000";

// A passage row as the table stores it, over shipped pictures.
nlohmann::json Passage(int id, const std::string& second, bool border, const std::string& wrong1, const std::string& wrong2) {
    return {{"a", id}, {"b", "sentence_reading_1"}, {"c", "001"}, {"d", "sentence_reading_1"}, {"e", second}, {"f", border},
            {"g", 6.5}, {"h", 6.0}, {"i", "ねこが  ねて  いる。\nいぬも  ねて  いる。"}, {"j", "なにが" + kSpace + "ねて  いますか"},
            {"k", "ねこ  と  いぬ"}, {"l", wrong1}, {"m", wrong2}, {"n", "sentence_reading_1/001_sentence_reading_1.ogg"}};
}

TEST(SentenceReadingRows, VerticalTextTakesOneWideSpaceTheHeaderTwoAndBlanksAreLeftOut) {
    const nlohmann::json rows = nlohmann::json::array({Passage(1, "", true, "うさぎ", ""), Passage(2, "001_2", false, "うさぎ", "くま")});
    const auto parsed = WorkSentenceReading1PatternMaster::ParseTable(nlohmann::json{{"m_all", rows}}.dump(), "fixture");
    ASSERT_EQ(parsed.size(), 2u);
    const WorkSentenceReading1PatternMaster& one = parsed[0];
    EXPECT_EQ(one.ReplacedSentence(), "ねこが" + kSpace + "ねて" + kSpace + "いる。\nいぬも" + kSpace + "ねて" + kSpace + "いる。");
    EXPECT_EQ(one.ReplacedQuestion(), "なにが  ねて  いますか");
    EXPECT_EQ(one.ReplacedCorrect(), "ねこ" + kSpace + "と" + kSpace + "いぬ");
    EXPECT_EQ(one.SpritePaths(), (std::vector<std::string>{"Sprites/sentence_reading_1/001.png"}));
    EXPECT_EQ(one.ReplacedIncorrects(), (std::vector<std::string>{"うさぎ"}));
    EXPECT_EQ(parsed[1].SpritePaths().size(), 2u);
    EXPECT_EQ(parsed[1].ReplacedIncorrects(), (std::vector<std::string>{"うさぎ", "くま"}));
}

// The panel follows the number of pictures and the borders the row; the read button comes after the
// pause and its fade-in, a tap before then does nothing, and its tap is right, never a miss.
TEST(SentenceReading1, ThePanelFitsThePicturesAndTheReadButtonComesLateAndIsAlwaysRight) {
    struct Case {
        const char* second;
        bool border;
        size_t panel;
    };
    for (const Case& c : {Case{"", true, 0}, Case{"001_2", false, 1}}) {
        const SentenceRowFixture fixture(kRows, "sentence_reading_1_1", {1}, nlohmann::json::array({Passage(1, c.second, c.border, "うさぎ", "")}));
        SentenceRowBoard<SentenceReading1Controller> board(fixture, "Work/SentenceReading/SentenceReading1");
        auto* work = board.Open();
        for (size_t k = 0; k < 2; ++k) EXPECT_EQ(work->m_panels[k]->ActiveSelf(), k == c.panel) << c.panel;
        EXPECT_EQ(work->Renderers().size(), c.panel + 1);
        for (const auto& border : work->m_borders) EXPECT_EQ(border->Enabled(), c.border);
        EXPECT_EQ(work->m_sentenceText->text(), work->Passage()->ReplacedSentence());
        // The shipped correction moves a full stop up and right as read, in points of a 72-point font; a
        // world text's unit is a tenth of a point, and the text object is turned a quarter clockwise.
        const glm::vec3 stop = work->m_sentenceText->GetCharacterTransform(9).offset;
        EXPECT_NEAR(stop.x, -40.0f * 6.5f / 72.0f * 0.1f, 1e-3);
        EXPECT_NEAR(stop.y, 40.0f * 6.5f / 72.0f * 0.1f, 1e-3);
        EXPECT_EQ(board.host->title.text, fixture.Row().Title().text);

        EXPECT_FALSE(work->IsReadButtonActive());
        board.engine.RunUntil([&] { return work->m_readButton->GetNode()->ActiveSelf(); }, 60 * 5);
        board.TapNode(work->m_readButton->GetNode());
        board.engine.Step(5);
        EXPECT_TRUE(board.host->answers.empty()) << "a tap during the fade-in does nothing";
        ASSERT_TRUE(board.engine.RunUntil([&] { return work->IsReadButtonActive(); }, 60 * 5));
        board.TapNode(work->m_readButton->GetNode());
        ASSERT_TRUE(board.UntilAnswers(1, 60 * 5));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    }
}

// Two answers when the second wrong one is blank, else three; the header asks the question; a wrong
// tap is a miss, the right one answers.
TEST(SentenceReading2, AnswersFollowTheBlanksAndTheHeaderAsksTheQuestion) {
    for (const auto& [wrong2, count] : {std::pair{std::string(""), size_t{2}}, std::pair{std::string("くま"), size_t{3}}}) {
        const SentenceRowFixture fixture(kRows, "sentence_reading_2_1", {1}, nlohmann::json::array({Passage(1, "", true, "うさぎ", wrong2)}));
        SentenceRowBoard<SentenceReading2Controller> board(fixture, "Work/SentenceReading/SentenceReading2");
        auto* work = board.Open();
        ASSERT_EQ(work->Buttons().size(), count);
        EXPECT_EQ(work->Choices().at(static_cast<size_t>(work->CorrectIndex())), "ねこ" + kSpace + "と" + kSpace + "いぬ");
        EXPECT_EQ(board.host->title.text, "なにが  ねて  いますか");
        ASSERT_EQ(board.host->title.voiceFileNames, (std::vector<std::string>{"sentence_reading_1/001_sentence_reading_1.ogg"}));

        const WorkPlayerSupport::AnswerFinder finder = SentenceQuestionFinders::PassageAnswers();
        board.TapNode(finder.wrong(board.task));
        ASSERT_TRUE(board.UntilFree(60));
        board.TapNode(finder.right(board.task));
        ASSERT_TRUE(board.UntilAnswers(2, 60 * 5));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
}

// A passage the work cannot show is refused on the first task, naming the work row and the passage.
TEST(SentenceReadingRows, PassagesAWorkCannotShowAreRefusedByName) {
    struct Case {
        const char* row;
        const char* templatePath;
        nlohmann::json passage;
        const char* fault;
    };
    nlohmann::json noPicture = Passage(1, "", true, "うさぎ", "");
    noPicture["c"] = " ";
    const Case cases[] = {{"sentence_reading_2_1", "Work/SentenceReading/SentenceReading2", Passage(1, "", true, "", ""), "no wrong answer"},
                          {"sentence_reading_1_1", "Work/SentenceReading/SentenceReading1", noPicture, "no picture"}};
    for (const Case& c : cases) {
        const SentenceRowFixture fixture(kRows, c.row, {1}, nlohmann::json::array({c.passage}));
        if (std::string(c.row) == "sentence_reading_1_1") {
            SentenceRowBoard<SentenceReading1Controller> board(fixture, c.templatePath);
            auto setup = board.Setup();
            ExpectRefused(setup, fixture, 1, c.fault);
        } else {
            SentenceRowBoard<SentenceReading2Controller> board(fixture, c.templatePath);
            auto setup = board.Setup();
            ExpectRefused(setup, fixture, 1, c.fault);
        }
    }
}

}  // namespace
}  // namespace MyProject
