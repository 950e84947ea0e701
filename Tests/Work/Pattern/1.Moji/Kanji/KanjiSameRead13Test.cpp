// The reading two red kanji share: the task rows' load check, the offered readings (the right one never
// left out, however many the row lists), and the screen before and after a wrong and a right tap.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPlayedRow.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSameRead/KanjiSameRead13/KanjiSameRead13Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiSameRead::KanjiSameRead13::KanjiSameRead13Controller;

// The path under "tables" must be the same as the key Played passes to the fixture, since the
// fixture writes its file under that key.
constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiSameRead13",
    "tables": {"tasks": "Master/same_read_fixture"}, "title": {"text": "t", "voices": []}}]})";

// Plays a single task row: the row is given as one JSON object and wrapped in brackets here,
// because the fixture expects an array.
struct Played : KanjiRowFixtureTest::PlayedRow<KanjiSameRead13Controller> {
    explicit Played(const std::string& row)
        : PlayedRow({"moji_kanji_own_b.json"}, kRows, {{"Master/same_read_fixture", "[" + row + "]"}}) {}
};

// 天 of 天の川 and 雨 of 雨がさ are both read あま.
constexpr const char* kSky = R"({"a": 1, "b": ["天", "雨"], "c": ["天の川", "雨がさ"], "d": ["てん", "あめ", "そら", "う", "くも", "かわ"], "e": []})";

// A refusal does not surface while the row is being played in: setup is finished either way, and
// GetResult throws the stored fault. That is why finished is asserted first. The expected message
// is put together from the table path, "task 1" and the fault.
TEST(KanjiSameRead13Rows, ARowThatCannotBePlayedIsRefusedAtLoadNamingTaskAndFault) {
    struct Case {
        const char* row;
        const char* fault;  // empty: the row holds up
    };
    // Three buttons need two readings beside the shared あま. A row may list あま itself: with てん and
    // あめ two others remain and it is taken, with てん alone only one remains and it is refused.
    const std::vector<Case> cases{
        {kSky, ""},
        {R"({"a": 1, "b": ["天", "雨"], "c": ["天の川", "雨がさ"], "d": ["あま", "てん", "あめ"], "e": []})", ""},
        {R"({"a": 1, "b": ["天"], "c": ["天の川"], "d": ["てん", "あめ"], "e": []})", "no two different kanji"},
        {R"({"a": 1, "b": ["天", "天"], "c": ["天の川"], "d": ["てん", "あめ"], "e": []})", "no two different kanji"},
        {R"({"a": 1, "b": ["天", "雨"], "c": ["天の川"], "d": ["てん", "あめ"], "e": []})", "no word holds 雨"},
        {R"({"a": 1, "b": ["天", "雨"], "c": ["天の川", "雨がさ", "天気"], "d": ["てん", "あめ"], "e": []})",
         "the two kanji are not read one way in every word"},
        {R"({"a": 1, "b": ["天", "雨"], "c": ["天の川", "雨がさ"], "d": ["あま", "てん"], "e": []})", "1 other readings beside あま, not 2"},
        {R"({"a": 1, "b": ["天", "雨"], "c": ["天の川", "雨がさ"], "d": ["てん", "てん", "あめ"], "e": []})", "reading てん twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Played played(c.row);
        ASSERT_TRUE(played.finished);
        KanjiRowFixtureTest::ExpectTakenOrRefused(*played.setup, "Master/same_read_fixture", c.fault);
    }
}

// Draws the same row 30 times, each on a fresh board, and gathers what was offered and where the
// right reading stood. The checks inside the loop hold for every draw; the two after it need the
// whole collection.
TEST(KanjiSameRead13, TheRightReadingIsOfferedOnceBesideOthersOfTheRowWhateverTheRowLists) {
    std::set<std::string> offered;
    std::set<int> places;
    for (int draw = 0; draw < 30; ++draw) {
        Played played(kSky);
        ASSERT_TRUE(played.finished);
        played.setup->GetResult();
        const std::vector<std::string>& readings = played.work->Readings();
        ASSERT_EQ(readings.size(), played.work->m_hiraganaButtons.size()) << "one reading a button";
        EXPECT_EQ(std::count(readings.begin(), readings.end(), "あま"), 1) << "the right reading is never cut off";
        // The index and the list must agree, since the taps in the tests below find the right
        // button through CorrectIndex().
        EXPECT_EQ(readings.at(static_cast<size_t>(played.work->CorrectIndex())), "あま");
        EXPECT_EQ(std::set<std::string>(readings.begin(), readings.end()).size(), readings.size()) << "no reading twice";
        for (size_t i = 0; i < readings.size(); ++i)
            EXPECT_NE(played.work->m_hiraganaButtons[i]->Text()->text().find(readings[i]), std::string::npos);
        offered.insert(readings.begin(), readings.end());
        places.insert(played.work->CorrectIndex());
    }
    // A single draw already gives three readings, あま and two others. Only a draw with different
    // others brings the set above three.
    EXPECT_GT(offered.size(), 3u) << "the others are drawn from the whole row";
    // If each of the three places is equally likely, the chance that 30 draws miss one is about 3
    // * (2/3)^30, roughly 1 in 60,000.
    EXPECT_EQ(places.size(), 3u) << "the right reading stands on every button in turn";
}

// Follows one board through a miss and then the right tap; あま must be absent from both red kanji
// until the second.
TEST(KanjiSameRead13, EachRedKanjiStandsWithoutItsReadingUntilTheRightTapShowsItOverBoth) {
    Played played(kSky);
    ASSERT_TRUE(played.finished);
    played.setup->GetResult();
    KanjiSameRead13Controller& work = *played.work;
    for (const auto& word : work.m_words) {
        const auto& texts = word->Texts();
        ASSERT_EQ(texts.size(), 3u) << "one text a character";
        // The order of the two words is not relied on, so the first character tells which one this
        // is. In 天の川 the third character, 川, keeps its reading がわ; 雨がさ has no second kanji to
        // check.
        const bool skyFirst = texts[0]->text().find("天") != std::string::npos;
        EXPECT_TRUE(skyFirst || texts[0]->text().find("雨") != std::string::npos);
        EXPECT_EQ(texts[0]->text().find("あま"), std::string::npos) << "the red kanji has no reading";
        if (skyFirst) {
            EXPECT_NE(texts[2]->text().find("がわ"), std::string::npos) << "the other kanji keep theirs";
        }
    }
    // The next button round the three is always a wrong one: from index 2 it wraps to 0.
    const int wrong = (work.CorrectIndex() + 1) % 3;
    played.board.TapNode(work.m_hiraganaButtons[static_cast<size_t>(wrong)]->GetNode());
    // The board has to be free again before the second tap.
    ASSERT_TRUE(played.board.UntilFree());
    EXPECT_EQ(played.board.host->answers, std::vector<bool>{false});
    for (const auto& word : work.m_words) EXPECT_EQ(word->Texts()[0]->text().find("あま"), std::string::npos) << "a miss shows nothing";

    // The miss stays in the answers, so the wait is for two in all and the list must read false,
    // then true.
    played.board.TapNode(work.m_hiraganaButtons[static_cast<size_t>(work.CorrectIndex())]->GetNode());
    ASSERT_TRUE(played.board.UntilAnswers(2));
    EXPECT_EQ(played.board.host->answers, (std::vector<bool>{false, true}));
    for (const auto& word : work.m_words) EXPECT_NE(word->Texts()[0]->text().find("あま"), std::string::npos) << "both red kanji read あま";
}

// A wrong reading shakes the red kanji of both words, and only them: the other characters and the words
// as a whole stand still.
TEST(KanjiSameRead13, AWrongReadingShakesOnlyTheTwoRedKanji) {
    Played played(kSky);
    ASSERT_TRUE(played.finished);
    played.PlayIn();
    KanjiSameRead13Controller& work = *played.work;
    // A flat list with four nodes for each word: the word's own node, then its three characters.
    // The index arithmetic at the end depends on this order and on both words having three
    // characters.
    std::vector<Platform::Node*> nodes;
    for (const auto& word : work.m_words) {
        nodes.push_back(word->GetNode());
        for (Platform::TextMesh* text : word->Texts()) nodes.push_back(text->GetNode());
    }
    // Largest turn seen per node, in step with nodes. The peak is kept because a shake may have
    // come to rest by the last frame.
    std::vector<float> turned(nodes.size(), 0.0f);
    played.board.TapNode(work.m_hiraganaButtons[static_cast<size_t>((work.CorrectIndex() + 1) % 3)]->GetNode());
    for (int frame = 0; frame < 60; ++frame) {
        played.board.engine.Step();
        // The angle is taken without its sign, so a swing to either side counts. Rotations are
        // local: a turn of the whole word would not show on its characters, which is why the
        // word's node is watched as well.
        for (size_t n = 0; n < nodes.size(); ++n) turned[n] = std::max(turned[n], std::abs(glm::eulerAngles(nodes[n]->LocalRotation()).z));
    }
    EXPECT_EQ(played.board.host->answers, std::vector<bool>{false});
    // Per word: the word, then its characters; the red kanji is the first character of both words.
    for (size_t w = 0; w < 2; ++w) {
        // For the second word this gives 4: the word is entry 4, its red kanji 5 and the other
        // characters 6 and 7. Exact zero is expected for a node that is never turned.
        const size_t word = w * 4;
        EXPECT_EQ(turned[word], 0.0f) << "word " << w << " as a whole";
        EXPECT_GT(turned[word + 1], 0.0f) << "word " << w << ": the red kanji";
        EXPECT_EQ(turned[word + 2], 0.0f) << "word " << w << ": character 1";
        EXPECT_EQ(turned[word + 3], 0.0f) << "word " << w << ": character 2";
    }
}

}  // namespace
}  // namespace MyProject
