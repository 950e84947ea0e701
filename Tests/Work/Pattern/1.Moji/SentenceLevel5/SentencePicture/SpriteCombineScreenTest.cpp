// The two picture-into-sentence screens on their shipped templates: the blank as one aqua circle per
// character of the name, the refusal of a row that cannot fill the buttons, a wrong picture as one miss,
// and the two names placed only in sentence order.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/SentenceSpriteCombine1/SentenceSpriteCombine1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/SentenceSpriteCombine2/SentenceSpriteCombine2Controller.h"

namespace MyProject {
namespace {

using namespace SentenceRowFixtureTest;
using SentenceSpriteCombine::SentenceSpriteCombine1::SentenceSpriteCombine1Controller;
using SentenceSpriteCombine::SentenceSpriteCombine2::SentenceSpriteCombine2Controller;

constexpr const char* kRows = "moji_sentence_picture_works.json";

// Builds a pattern row under the table's short column keys: b is the right picture, c whether its
// name is in katakana, d the sentence with x for the blank, and e the wrong pictures. The id stays
// 1, the one number the fixtures below ask for, and refusals name it as row 1.
nlohmann::json Phrase(const std::string& picture, bool katakana, const std::string& sentence, std::vector<std::string> wrong) {
    return {{"a", 1}, {"b", picture}, {"c", katakana}, {"d", sentence}, {"e", wrong}, {"f", "sentence_sprite_combine_1/001_sentence_sprite_combine_1.ogg"},
            {"g", "sentence_sprite_combine_word/001_sentence_sprite_combine_word.ogg"},
            {"h", "sentence_sprite_combine_word/002_sentence_sprite_combine_word.ogg"}, {"a1", ""}};
}

// Repeats the utility's own circle text, so the expected blank follows whatever the screens use. A
// count of 0 gives an empty text.
std::string Circles(size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += SentenceLevel5Utils::AquaCircle();
    return out;
}

// The refusal's message, or an empty text when the setup was taken.
std::string Refusal(Platform::Task<>& setup) {
    // GetResult throws again what the setup threw. Only a refusal of master data becomes a text;
    // any other exception passes through and fails the test.
    try {
        setup.GetResult();
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return {};
}

// Each case goes from the blank through a miss to the finished sentence. The flag picks the script
// in which the name is both counted and written, so the second case must end in バナナ.
TEST(SentenceSpriteCombine1Screen, TheBlankShowsOneCircleACharacterAndTheRightPictureWritesTheName) {
    struct Case {
        const char* name;
        std::string picture;
        bool katakana;
        std::string shownAfter;
    } cases[] = {
        {"a name of four characters", "157", false, "きいろい  ひまわり"},
        {"a katakana name", "103", true, "きいろい  バナナ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SentenceRowFixture fixture(kRows, "sentence_sprite_combine_1_1", {1},
                                         nlohmann::json::array({Phrase(c.picture, c.katakana, "きいろい  x", {"101", "104", "120"})}));
        // The fixture is declared before the board and so outlives it; the board works on the
        // fixture's row until it is destroyed.
        SentenceRowBoard<SentenceSpriteCombine1Controller> board(fixture, "Work/SentenceLevel5/SentenceSpriteCombine1");
        auto* work = board.Open();
        const CommonSpriteMaster* right = CommonSpriteMasterTable::FindByCommonSpriteId(c.picture);
        ASSERT_NE(right, nullptr);
        // The number of circles comes from the catalogue's name in the row's script: four for ひまわり
        // and three for バナナ.
        EXPECT_EQ(work->m_sentenceText->text(), "きいろい  " + Circles(right->GetNameCharacters(c.katakana).size()));
        // The row offers one right and three wrong pictures for three buttons, so one wrong
        // picture stays out.
        ASSERT_EQ(work->Buttons().size(), 3u);

        // Any button but the right one will do: 1 when the right one is 0, otherwise 0.
        const int wrong = work->CorrectIndex() == 0 ? 1 : 0;
        board.TapNode(work->Buttons()[static_cast<size_t>(wrong)]->GetNode());
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
        EXPECT_NE(work->m_sentenceText->text().find(SentenceLevel5Utils::AquaCircle()), std::string::npos) << "a wrong picture fills nothing";

        board.TapNode(work->Buttons()[static_cast<size_t>(work->CorrectIndex())]->GetNode());
        // The second answer is waited for, as the miss above is already in the list.
        ASSERT_TRUE(board.UntilAnswers(2, 1200));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
        EXPECT_EQ(work->FinishedSentence(), c.shownAfter);
        // The text on screen is only searched for the sentence, so it may carry something around
        // it, while FinishedSentence must match exactly.
        EXPECT_NE(work->m_sentenceText->text().find(c.shownAfter), std::string::npos) << work->m_sentenceText->text();
    }
}

// Each button shows a picture: a row needs as many other wrong pictures as buttons are left, and
// every picture it names must be in the catalogue.
TEST(SentenceSpriteCombine1Screen, ARowThatCannotFillTheButtonsIsRefusedNamingIt) {
    // An empty fault marks the row that must be taken. It shares the fixture and the template with
    // the refused ones, which shows that their refusals come from the row.
    struct Case {
        const char* name;
        nlohmann::json row;
        const char* fault;
    } cases[] = {
        {"enough wrong pictures", Phrase("101", false, "あかい  x", {"103", "122"}), ""},
        {"one wrong picture besides the right one", Phrase("101", false, "あかい  x", {"103", "101"}), "1 wrong pictures besides the right ones, 2"},
        {"a picture the catalogue lacks", Phrase("101", false, "あかい  x", {"103", "no_such_picture"}), "no catalogue picture no_such_picture"},
        {"no blank", Phrase("101", false, "あかい  りんご", {"103", "122"}), "no blank x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SentenceRowFixture fixture(kRows, "sentence_sprite_combine_1_1", {1}, nlohmann::json::array({c.row}));
        SentenceRowBoard<SentenceSpriteCombine1Controller> board(fixture, "Work/SentenceLevel5/SentenceSpriteCombine1");
        // Setup hands back the task itself, so that its exception can be read as a text instead of
        // ending the test.
        Platform::Task<> setup = board.Setup();
        const std::string refusal = Refusal(setup);
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // The message must name the work row, the pattern row and the fault. In the second case
        // 101 is the right picture, so only 103 counts as wrong, while three buttons need two
        // wrong ones.
        EXPECT_NE(refusal.find(fixture.id), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("row 1"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.fault), std::string::npos) << refusal;
    }
}

// The derived columns as the content build stores them.
nlohmann::json Sentence(bool katakana2, std::vector<std::string> wrong) {
    // The second name stands both in its own column and in the derived list of pieces, so it is
    // worked out once and both agree with the katakana flag.
    const std::string second = katakana2 ? "バナナ" : "ばなな";
    // The derived columns follow sentence order: a1 holds the two right pictures, and b1 the five
    // pieces, with the names at 0 and 2 and the particles at 1 and 3.
    return {{"a", 1}, {"b", "8"}, {"c", "103"}, {"d", "さる"}, {"e", "が"}, {"f", second}, {"g", "を"}, {"h", "たべる"}, {"i", false}, {"j", katakana2},
            {"k", wrong}, {"a1", {"8", "103"}}, {"b1", {"さる", "が", second, "を", "たべる"}}};
}

// Choices and buttons run in the same order, so the place of a picture is the place of its button.
// Pictures are compared by address, so the caller must pass the catalogue's own entry, as
// Corrects() does. A picture that is not offered gives null.
SpriteButtonWithCheckmark* ButtonOf(SentenceSpriteCombine2Controller& work, const CommonSpriteMaster* picture) {
    const auto at = std::find(work.Choices().begin(), work.Choices().end(), picture);
    return at == work.Choices().end() ? nullptr : work.Buttons().at(static_cast<size_t>(at - work.Choices().begin()));
}

// Out of order is a miss, and so is the first picture tapped again once it is placed; the buttons are
// labelled in hiragana while the sentence writes the name as its row says.
TEST(SentenceSpriteCombine2Screen, TheNamesArePlacedOnlyInSentenceOrder) {
    const SentenceRowFixture fixture(kRows, "sentence_sprite_combine_2_1", {1}, nlohmann::json::array({Sentence(true, {"180", "134"})}));
    SentenceRowBoard<SentenceSpriteCombine2Controller> board(fixture, "Work/SentenceLevel5/SentenceSpriteCombine2");
    auto* work = board.Open();
    ASSERT_EQ(work->Buttons().size(), 3u) << "three choices: one wrong picture beside the two right ones";
    // Corrects() keeps sentence order: さる comes first and バナナ second, wherever their buttons
    // stand.
    const CommonSpriteMaster* first = work->Corrects().at(0);
    const CommonSpriteMaster* second = work->Corrects().at(1);
    // Nothing is placed yet, so each subject must still show the full-width question mark.
    for (const auto& subject : work->m_subjectTexts) EXPECT_NE(subject->text().find("？"), std::string::npos) << subject->text();
    // Piece 2 of the sentence is the second name, written in katakana because the row's flag for
    // it is set.
    EXPECT_EQ(work->m_wordTexts[2]->text(), "バナナ");

    board.TapNode(ButtonOf(*work, second)->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false})) << "the second name first is a miss";
    // A miss must not move the index, or the sentence would go on to the second name with the
    // first still blank.
    EXPECT_EQ(work->CurrentIndex(), 0);

    // Placing the first name moves the index but reports no answer: the list checked after the
    // next tap has grown only by that tap's miss.
    board.TapNode(ButtonOf(*work, first)->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(work->CurrentIndex(), 1);
    EXPECT_NE(work->m_subjectTexts[0]->text().find(first->Name()), std::string::npos) << work->m_subjectTexts[0]->text();

    board.TapNode(ButtonOf(*work, first)->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "the placed picture again is a miss";

    board.TapNode(ButtonOf(*work, second)->GetNode());
    // Two misses come before it, so the one right answer of the task is the third; it is given
    // only when both names are placed.
    ASSERT_TRUE(board.UntilAnswers(3, 1200));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_NE(work->m_subjectTexts[1]->text().find("バナナ"), std::string::npos) << "the sentence writes the katakana name";
}

}  // namespace
}  // namespace MyProject
