// The position choice works on their shipped templates and rows: the animals, the title naming the one
// asked about, the place buttons, a wrong choice as one miss that leaves the screen open, the right one
// answered once.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPositionBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/Common/KanjiPositionChoice.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition10/KanjiPosition10Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition11/KanjiPosition11Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiPosition/KanjiPosition6/KanjiPosition6Controller.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiPosition;

// Plays three choice works on their shipped rows: setup places the template and awaits the work, a
// tap goes in through the input helper, and what the host then holds is compared with the row. The
// host's answer list is the common record, false for a miss and true for the right choice, so its
// order matters as well as its length. Tests that go through several tasks build a new board for
// each, so no answer or title carries over. The using lines are needed because the base depends on
// TWork and its members are not found by their bare names otherwise.
template <class TWork>
struct Board : KanjiPositionTest::KanjiPositionBoard<TWork> {
    using KanjiPositionTest::KanjiPositionBoard<TWork>::KanjiPositionBoard;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::work;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::host;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::templatePath;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::engine;
    using KanjiPositionTest::KanjiPositionBoard<TWork>::Finish;
    // Two frames pass before the caller looks at the work. The answer can take longer, so callers
    // wait for it with UntilFree or UntilAnswers.
    void Tap(Platform::Node* node) {
        Platform::UITestInput::Tap(node);
        engine.Step(2);
    }
    // Only for buttons that have a Checkmark node, as the found node is used at once.
    bool Checked(Platform::Node* button) const { return button->Find("Checkmark")->ActiveSelf(); }

    // The host keeps a miss as a false answer.
    std::vector<bool> Answers() const { return host->answers; }
};

// Whether a button shows the word: one piece per character, each holding its character (its reading
// is written beside it in the same text).
bool Shows(const KanjiRubyButton& button, const std::string& word) {
    // A kanji takes more than one byte in a std::string, so word.size() would not give the number
    // of pieces.
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
    if (button.Texts().size() != characters.size()) return false;
    // Piece i must hold character i, so the same characters in another order do not match.
    for (size_t i = 0; i < characters.size(); ++i)
        if (button.Texts()[i]->text().find(characters[i]) == std::string::npos) return false;
    return true;
}

// Either of the two places may be the asked one, so the test reads the asked index from the work
// and checks that its kanji belongs to the task row.
TEST(KanjiPosition6, EachTaskAsksAboutTheAnimalAtAKanjiOfItsRowInThatKanjisLayout) {
    for (int taskId = 1; taskId <= 7; ++taskId) {
        SCOPED_TRACE(taskId);
        Board<KanjiPosition6::KanjiPosition6Controller> board("kanji_position_6_1", "Work/KanjiPosition6");
        const auto* work = board.Setup(taskId);
        const KanjiPositionChoice& choice = work->Choice();
        const WorkRow& row = board.shipped.Row();
        ASSERT_EQ(choice.Choices().size(), 2u);
        // The layout is read from the first button: it either shows the first stacked place or
        // counts as side by side. A button that shows neither is caught by the two checks below.
        const bool isStacked = Shows(*choice.Choices()[0], row.Strings("stacked")[0]);
        const std::vector<std::string>& places = isStacked ? row.Strings("stacked") : row.Strings("sideBySide");
        EXPECT_TRUE(Shows(*choice.Choices()[0], places[0]));
        EXPECT_TRUE(Shows(*choice.Choices()[1], places[1]));
        // A negative index turns into a huge size_t, so at() throws where [] would read outside
        // the list.
        const std::string& asked = places.at(static_cast<size_t>(choice.AskedIndex()));
        const auto& kanjis = board.TaskRow(taskId).Kanjis();
        EXPECT_NE(std::find(kanjis.begin(), kanjis.end(), asked), kanjis.end()) << asked << " is a kanji of the row";
        const glm::vec3 first = choice.Choices()[0]->GetNode()->Position(), second = choice.Choices()[1]->GetNode()->Position();
        if (isStacked) {
            // Y grows upward, so the top place has the greater y, and the equal x puts both in one
            // column.
            EXPECT_GT(first.y, second.y) << "the top place above";
            EXPECT_FLOAT_EQ(first.x, second.x);
        } else {
            EXPECT_LT(first.x, second.x) << "the left place on the left";
            EXPECT_FLOAT_EQ(first.y, second.y);
        }
        // The animals must follow the layout found on the buttons: one group is shown and the
        // other is hidden.
        EXPECT_EQ(board.task->Find("Vertical/Top")->ActiveSelf(), isStacked);
        EXPECT_EQ(board.task->Find("Horizontal/Left")->ActiveSelf(), !isStacked);
        // Animals and choices share their index, so the index that gave the asked kanji also gives
        // the animal the title must name.
        const WorkTitle title = board.TitleOf(*choice.Animals().at(static_cast<size_t>(choice.AskedIndex())));
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        // With the same animal at both places the title would fit either of them, and the question
        // would have no single answer.
        EXPECT_NE(choice.Animals()[0], choice.Animals()[1]);
    }
}

TEST(KanjiPosition11, TheButtonsReadThePlacesInOrderAndOnlyTheMiddleIsRight) {
    Board<KanjiPosition11::KanjiPosition11Controller> board("kanji_position_11_1", "Work/KanjiPosition11");
    const KanjiPositionChoice& choice = board.Setup()->Choice();
    const std::vector<std::string>& places = board.shipped.Row().Strings("places");
    // Ends the test on a mismatch, because the loop indexes the buttons by the row's count.
    ASSERT_EQ(choice.Choices().size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(Shows(*choice.Choices()[i], places[i])) << places[i];
        if (i > 0) {
            EXPECT_LT(choice.Choices()[i - 1]->GetNode()->Position().x, choice.Choices()[i]->GetNode()->Position().x);
        }
    }
    // Counted from zero, so this is the second place, and the title must name the animal at the
    // same index.
    EXPECT_EQ(choice.AskedIndex(), 1);
    EXPECT_EQ(board.host->title.text, board.TitleOf(*choice.Animals().at(1)).text);
}

// Both choice works: a wrong place is one miss that leaves every button there; an animal's tap never
// judges; the right place gets its checkmark and is answered once.
TEST(KanjiPositionChoice, AWrongPlaceIsOneMissAnAnimalNeverJudgesAndTheRightPlaceIsAnsweredOnce) {
    Board<KanjiPosition11::KanjiPosition11Controller> board("kanji_position_11_1", "Work/KanjiPosition11");
    const KanjiPositionChoice& choice = board.Setup()->Choice();
    // The counter may already be above zero after setup, so the tap is judged by the rise and not
    // by a fixed value.
    const int stops = board.host->stops;
    board.Tap(board.task->Find("Animals/Left"));
    EXPECT_GT(board.host->stops, stops) << "the animal speaks its place";
    // Gives a late miss or answer time to arrive before the list is checked to be empty.
    board.engine.Step(30);
    EXPECT_TRUE(board.Answers().empty()) << "no miss, no answer";

    // The asked index on this row is 1, so button 0 is a wrong place and button 1 the right one.
    Platform::Node* wrong = choice.Choices()[0]->GetNode();
    board.Tap(wrong);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.Answers(), std::vector<bool>{false}) << "one miss";
    EXPECT_FALSE(board.Checked(wrong));
    for (KanjiRubyButton* button : choice.Choices()) EXPECT_TRUE(button->GetNode()->ActiveSelf());

    Platform::Node* right = choice.Choices()[1]->GetNode();
    board.Tap(right);
    // Two frames after the tap the answer is still on its way: taps are blocked and the list holds
    // only the earlier miss.
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_EQ(board.Answers().size(), 1u) << "the word is read first";
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_TRUE(board.Checked(right));
    EXPECT_EQ(board.Answers(), (std::vector<bool>{false, true}));
    // A second answer would have to show up within these frames.
    board.engine.Step(120);
    EXPECT_EQ(board.Answers().size(), 2u);
}

// Rebuilds the wrong choice from the right one: for at least one pair of a row kanji and an
// incorrect kanji, putting the second in place of the first throughout the right word must give
// the wrong word.
TEST(KanjiPosition10, TheRowsWordAndItsMiswrittenTwinAreTheChoicesAndOnlyTheRowsWordIsRight) {
    for (int taskId = 8; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        Board<KanjiPosition10::KanjiPosition10Controller> board("kanji_position_10_1", "Work/KanjiPosition10");
        const auto* work = board.Setup(taskId);
        const WorkKanjiMissionMaster& row = board.TaskRow(taskId);
        ASSERT_EQ(work->ChoiceTexts().size(), 2u);
        const std::string& right = work->ChoiceTexts().at(static_cast<size_t>(work->CorrectIndex()));
        // With two choices, 1 - index is the other one: 0 gives 1 and 1 gives 0.
        const std::string& wrong = work->ChoiceTexts().at(1 - static_cast<size_t>(work->CorrectIndex()));
        EXPECT_NE(std::find(row.KanjiWords().begin(), row.KanjiWords().end(), right), row.KanjiWords().end());
        EXPECT_NE(right, wrong);
        bool miswritten = false;
        for (const std::string& kanji : row.Kanjis())
            for (const std::string& other : row.IncorrectKanjis()) {
                std::string twin = right;
                // The search goes on behind the text just put in, so a replacement that contained
                // the searched kanji would not be found again. A hit at byte 0 replaced by three
                // bytes is followed by a search from byte 3.
                for (size_t at = twin.find(kanji); at != std::string::npos; at = twin.find(kanji, at + other.size())) twin.replace(at, kanji.size(), other);
                // One fitting pair is enough. A kanji that is not in the word leaves twin equal to
                // right, which cannot pass for wrong because the two must differ.
                miswritten |= twin == wrong;
            }
        EXPECT_TRUE(miswritten) << wrong << " is " << right << " with a wrong kanji of the row";
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(work->Choices()[i]->Text()->text(), work->ChoiceTexts()[i]);
    }
}

// The wrong word is tapped first, so the list grows from one false to false and true, and the
// colour is checked after each tap to show that only the right word turns red.
TEST(KanjiPosition10, AWrongWordIsOneMissAndTheRightOneTurnsRedBeforeTheOneAnswer) {
    Board<KanjiPosition10::KanjiPosition10Controller> board("kanji_position_10_1", "Work/KanjiPosition10");
    const auto* work = board.Setup(8);
    ClickableCharacterText* right = work->Choices().at(static_cast<size_t>(work->CorrectIndex()));
    ClickableCharacterText* wrong = work->Choices().at(1 - static_cast<size_t>(work->CorrectIndex()));
    board.Tap(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.Answers(), std::vector<bool>{false}) << "one miss";
    EXPECT_NE(wrong->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));

    board.Tap(right->GetNode());
    // The colour is there two frames after the tap, while the list still holds only the miss.
    EXPECT_EQ(right->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    EXPECT_EQ(board.Answers().size(), 1u) << "the word is read first";
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.Answers(), (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject
