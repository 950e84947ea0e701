// The find-the-wrong-character work: the sentence it shows and the character to find, rows refused at
// load, and the screen on its shipped template with right, wrong and blocked taps.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Scripts/SentenceAdjective9/SentenceAdjective9Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SentenceAdjective::SentenceAdjective9::BuildWrongCharacterSentence;
using SentenceAdjective::SentenceAdjective9::SentenceAdjective9Controller;
using SentenceAdjective::SentenceAdjective9::PatternTable;
using SentenceAdjective::SentenceAdjective9::TaskTable;
using SentenceAdjective::SentenceAdjective9::ValidateSentences;
using Pattern = WorkSentenceAdjective3PatternMaster;

// Follows the work from its data to its screen: made-up rows go through
// BuildWrongCharacterSentence, made-up and shipped tables through ValidateSentences, and the
// controller is then played on a board with this shipped row. Screen sets that board up and hands
// out buttons by character index, counting spaces, which is also how the builder's correctIndex
// counts. Each screen test makes its own Screen, so no answers or changed characters carry over.
constexpr const char* kWork = "sentence_adjective_9_1";

// The number, 1 to 3, says which of the three words is the adjective, and wrong is the form shown
// in its place; picture, voice and the last flag are the same for each row.
Pattern Sentence(int id, const char* word1, const char* word2, const char* word3, int number, const char* wrong) {
    return Pattern(id, "sentence_adjective", "001", word1, word2, word3, number, wrong, "v.ogg", true);
}

// Adds nothing between the characters, since the spaces of a sentence are characters of the list
// themselves.
std::string Joined(const std::vector<std::string>& characters) {
    std::string out;
    for (const std::string& c : characters) out += c;
    return out;
}

TEST(SentenceAdjective9, OnlyTheFirstAdjectiveTakesTheWrongFormAndItsLastCharacterIsTheOneToFind) {
    // To trace the second row: うさぎが takes 0 to 3 and the space 4, so はやい stands at 5 to 7. Its
    // last character, at 7, is the one to find, and く from はやく is what puts it right.
    struct Case {
        Pattern row;
        const char* shown;
        int correctIndex;
        const char* correctCharacter;
    } cases[] = {
        {Sentence(1, "あかい", "りんごが", "ある", 1, "あかく"), "あかく りんごが ある", 2, "い"},
        {Sentence(2, "うさぎが", "はやく", "はしる", 2, "はやい"), "うさぎが はやい はしる", 7, "く"},
        {Sentence(3, "そらが", "とても", "あおい", 3, "あおく"), "そらが とても あおく", 10, "い"},
        // Twice in the sentence: the second stays right, so every wrong character shown can be fixed.
        {Sentence(4, "あかい", "あかい", "りんご", 2, "あかく"), "あかく あかい りんご", 2, "い"},
        // A doubled space inside a word, and an empty word, become one space each.
        {Sentence(5, "おおきな", "ぞうが  ほら", "いる", 1, "おおきく"), "おおきく ぞうが ほら いる", 3, "な"},
        {Sentence(6, "そらが", "", "あおい", 3, "あおく"), "そらが あおく", 6, "い"},
        // The wrong form standing elsewhere already is no wrong character: the replaced place counts.
        {Sentence(7, "あかく", "ぬった", "あかい", 3, "あかく"), "あかく ぬった あかく", 10, "い"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const auto built = BuildWrongCharacterSentence(c.row);
        EXPECT_EQ(Joined(built.characters), c.shown);
        // Length counts characters and not bytes: あかく りんごが ある is 3 + 1 + 4 + 1 + 2 = 11.
        EXPECT_EQ(built.characters.size(), static_cast<size_t>(MasterText::Length(c.shown))) << "one button a character, spaces too";
        EXPECT_EQ(built.correctIndex, c.correctIndex);
        EXPECT_EQ(built.correctCharacter, c.correctCharacter);
    }
}

// A row is accepted when the two forms have the same length and differ in their last character
// alone; otherwise no single tap could put the sentence right. しろい and くろい differ in the first
// character, so that row is refused.
TEST(SentenceAdjective9, ARowWithoutAWrongEndingToFindIsRefusedNamingIt) {
    struct Case {
        Pattern row;
        const char* message;
    } cases[] = {
        {Sentence(11, "あかい", "りんごが", "ある", 1, "あかい"), "sentence 11"},     // both forms alike
        {Sentence(12, "しろい", "くもが", "うかぶ", 1, "くろい"), "sentence 12"},     // another word
        {Sentence(13, "きれいな", "はなが", "さく", 1, "きれいに  "), "sentence 13"},  // longer
        {Sentence(14, "", "はなが", "さく", 1, "な"), "sentence 14"},                 // no adjective
        // The doubled space is reduced before the adjective is looked for.
        {Sentence(15, "とても  あおい", "そらが", "ひろがる", 1, "とても  あおく"), "is not in the sentence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            BuildWrongCharacterSentence(c.row);
            ADD_FAILURE() << "built";
        } catch (const Platform::InvalidOperationException& e) {
            // A part of the message is enough: the row's number has to be in it, so that a bad row
            // can be found in the table.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SentenceAdjective9, ATaskWithoutSentencesOrNamingAMissingOrBadOneIsRefusedAtLoad) {
    // Sentence 1 is good and sentence 2 is one the builder refuses, so a task can name a good, a
    // bad or, with 3, a missing one.
    const PatternTable patterns(std::vector<Pattern>{Sentence(1, "あかい", "りんごが", "ある", 1, "あかく"),
                                                     Sentence(2, "しろい", "くもが", "うかぶ", 1, "くろい")});
    // A null message marks the case that has to be accepted. In the last two, the good sentence
    // stands first, so the check may not stop at the first id of a task.
    struct Case {
        std::vector<int> ids;
        const char* message;
    } cases[] = {
        {{1}, nullptr},
        {{}, "tasks task 1: no sentence"},
        {{1, 3}, "tasks task 1: no sentence 3 in patterns"},
        {{1, 2}, "sentence 2"},
    };
    for (const Case& c : cases) {
        const TaskTable tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(1, c.ids)});
        try {
            ValidateSentences(tasks, "tasks", patterns, "patterns");
            // Reached when nothing was thrown, which is a failure for every case that expects a
            // message.
            if (c.message) ADD_FAILURE() << "accepted, not " << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            if (!c.message) {
                ADD_FAILURE() << e.what();
            } else {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
    }
}

TEST(SentenceAdjective9, EveryShippedTaskBuildsAndTheMissionsAreTenOfFive) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kWork);
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(shipped.Row().TablePath("patterns"));
    EXPECT_NO_THROW(ValidateSentences(*tasks, "tasks", *patterns, "patterns"));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sentence_adjective_9", tasks->All());
    // Five is the least number of sentences a shipped task may choose from.
    for (const WorkTaskPatternMaster& task : *tasks) EXPECT_GE(task.PatternIds().size(), 5u) << "task " << task.TaskId();
}

// A board with the controller already placed and set up for task 1. The members are initialised
// before the constructor body runs, so shipped is ready when it is attached to the setup data, and
// it lives as long as the screen does.
struct Screen : KanaCoreBoard {
    SentenceAdjective9Controller* work = nullptr;
    TestSupport::ShippedWorkRow shipped{kWork};

    Screen() {
        work = Place<SentenceAdjective9Controller>("Work/SentenceAdjective9");
        // Waits until the setup has finished; the buttons and CorrectIndex are read straight after
        // construction.
        Await(work->SetupAsync(shipped.Attach(SetupData(1))));
    }
    // The index is not checked, so the caller has to keep it between 0 and the number of buttons.
    ClickableCharacterText* Button(int i) const { return work->CharacterButtons()[static_cast<size_t>(i)]; }
    ClickableCharacterText* Right() const { return Button(work->CorrectIndex()); }
    // Reads the sentence back from the buttons, so it shows a corrected character as soon as its
    // button does.
    std::string Shown() const {
        std::string out;
        for (auto* button : work->CharacterButtons()) out += button->Text()->text();
        return out;
    }
    // Tests for a strong red with little green and leaves blue out, so a slightly different shade
    // still passes.
    bool IsRed(ClickableCharacterText* button) const {
        const auto color = button->Text()->color();
        return color.r > 0.8f && color.g < 0.3f;
    }
};

TEST(SentenceAdjective9, TheScreenShowsOneButtonACharacterAndTheRowsTitle) {
    Screen screen;
    // The title has no values to fill in, hence the empty list.
    EXPECT_EQ(screen.host->title.text, screen.shipped.Title({}).text);
    EXPECT_EQ(screen.host->title.voiceFileNames, screen.shipped.Title({}).voices);
    const auto& buttons = screen.work->CharacterButtons();
    // These are ASSERTs because the loop and the other tests index the buttons; an index out of
    // range would read past the list.
    ASSERT_GE(buttons.size(), 5u);
    ASSERT_GE(screen.work->CorrectIndex(), 0);
    ASSERT_LT(screen.work->CorrectIndex(), static_cast<int>(buttons.size()));
    // The buttons stand in one row, left to right in reading order.
    for (size_t i = 1; i < buttons.size(); ++i)
        EXPECT_GT(buttons[i]->GetNode()->Position().x, buttons[i - 1]->GetNode()->Position().x) << i;
    EXPECT_EQ(screen.Shown().find("  "), std::string::npos);
}

TEST(SentenceAdjective9, AWrongTapOnACharacterOrASpaceIsOneMissEachTimeAndChangesNothing) {
    Screen screen;
    const std::string shown = screen.Shown();
    const size_t space = shown.find(' ');
    ASSERT_NE(space, std::string::npos);
    // find gives a byte offset, while buttons are counted in characters. In あかく りんごが the space is
    // at byte 9, as each kana takes three bytes, and the three characters before it make its index
    // 3.
    const int spaceIndex = MasterText::Length(shown.substr(0, space));
    const int other = screen.work->CorrectIndex() == 0 ? 1 : 0;
    // The same character is tapped twice in a row to show that a repeated miss counts again.
    for (int tapped : {spaceIndex, other, other}) {
        screen.TapNode(screen.Button(tapped)->GetNode());
        // Without this wait the next tap could fall into the feedback of the last one and be
        // ignored, and fewer than three misses would be counted.
        ASSERT_TRUE(screen.UntilFree());
    }
    EXPECT_EQ(screen.host->answers, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(screen.Shown(), shown);
    // A miss must not give away the character to find.
    EXPECT_FALSE(screen.IsRed(screen.Right()));
}

TEST(SentenceAdjective9, ARightTapTurnsTheCharacterRedThenRightThenReadsAndAnswersIgnoringOtherTaps) {
    Screen screen;
    const std::string shown = screen.Shown();
    // Copied now, because the button's text is replaced later in the test.
    const std::string wrongCharacter = screen.Right()->Text()->text();
    screen.TapNode(screen.Right()->GetNode());
    EXPECT_TRUE(screen.IsRed(screen.Right())) << "red at once";
    // A tap on another character during the feedback counts nothing.
    screen.TapNode(screen.Button(screen.work->CorrectIndex() == 0 ? 1 : 0)->GetNode());
    screen.engine.Step(40);
    EXPECT_EQ(screen.Right()->Text()->text(), wrongCharacter) << "still wrong before the first second is out";
    // That makes 70 frames in all. At 60 frames a second the two looks, at 40 and 70, lie on
    // either side of the one-second mark where the character changes.
    screen.engine.Step(30);
    const std::string corrected = screen.Right()->Text()->text();
    EXPECT_NE(corrected, wrongCharacter);
    EXPECT_EQ(MasterText::Length(corrected), 1);
    // The correction comes before the answer, which has to wait for the sentence to be read.
    EXPECT_TRUE(screen.host->answers.empty());
    ASSERT_TRUE(screen.UntilAnswers(1, 3000));
    // Exactly one answer, so the tap on the other character during the feedback has left no miss
    // behind.
    EXPECT_EQ(screen.host->answers, std::vector<bool>{true});
    // Only the wrong character changed, and the sentence is now a shipped row's, written right.
    auto characters = MasterText::Characters(shown);
    characters[static_cast<size_t>(screen.work->CorrectIndex())] = corrected;
    EXPECT_EQ(screen.Shown(), Joined(characters));
    // The test does not fix which sentence the task shows, so a match with any row is enough. Each
    // row's words are joined with one space and doubled spaces reduced, as on the screen.
    bool isARow = false;
    for (const Pattern& row : *Pattern::LoadTableObject(screen.shipped.Row().TablePath("patterns")))
        isARow |= screen.Shown() == MasterText::ReplaceAll(row.Word1() + " " + row.Word2() + " " + row.Word3(), "  ", " ");
    EXPECT_TRUE(isARow) << screen.Shown();
}

}  // namespace
}  // namespace MyProject
