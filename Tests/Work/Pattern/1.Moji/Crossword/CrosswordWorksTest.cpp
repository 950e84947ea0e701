// The crossword works on their shipped templates with their shipped rows: the title of the task's case,
// the katakana tasks, the hand hint, the character voice and the draws of consecutive tasks.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordUsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Crossword/Scripts/Crossword1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Crossword/Scripts/Crossword2Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// Places a crossword work, awaits its setup on a shipped row and hands back the core, so a test
// reads the drawn task straight from the controller without playing it.
struct Board : KanaCoreBoard {
    Board() { AppSettings::Load(R"({"strokeData": {"host": ""}})"); }  // no upload
    // The settings are static and would outlast the board, so they are reset before another test
    // can read them.
    ~Board() { AppSettings::Reset(); }

    // The setup must have finished before m_coreController is read, since the task is drawn during
    // it.
    CrosswordCore1Controller* Drag(const TestSupport::ShippedWorkRow& row, int taskId) {
        auto* work = Place<Crossword::Crossword1Controller>("Work/Crossword1");
        Await(work->SetupAsync(row.Attach(SetupData(taskId))));
        return work->m_coreController.Get();
    }
    CrosswordCore2Controller* Write(const TestSupport::ShippedWorkRow& row, int taskId) {
        auto* work = Place<Crossword::Crossword2Controller>("Work/Crossword2");
        Await(work->SetupAsync(row.Attach(SetupData(taskId))));
        return work->m_coreController.Get();
    }
    // The label's characters without the readings the ruby text lays over katakana ("<nobr>ワ<...>わ...").
    static std::string Label(const SpriteButtonWithCheckmark* button) {
        // A label without the opening tag holds no ruby markup and is returned as it stands.
        const std::string text = button->GetNode()->Find("Label")->GetComponent<Platform::TextMesh>()->text();
        const std::string open = "<nobr>";
        if (text.find(open) == std::string::npos) return text;
        std::string shown;
        // Collects what stands between an opening tag and the next '<'. For "<nobr>ワ<...>わ" the
        // tag is found at 0, from is 6, the next '<' is at byte 9, and the three bytes of ワ are
        // taken while the reading わ is skipped. If no '<' follows, the count is huge and substr
        // stops at the end of the text.
        for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            const size_t from = at + open.size();
            shown += text.substr(from, text.find('<', from) - from);
        }
        return shown;
    }
};

// Kana shown without one hiragana left.
bool AllKatakana(const std::string& text) { return !text.empty() && Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(text) == text; }

TEST(CrosswordWorks, EachTaskShowsTheTitleOfItsCaseFromTheRow) {
    struct Case { const char* pattern; bool drag; int taskId; const char* titleCase; };
    for (const Case& c : {Case{"crossword_1_1", true, 2, "hiragana"}, Case{"crossword_1_1", true, 31, "katakana"},
                          Case{"kanji_crossword_1_1", true, 102, "kanji"}, Case{"crossword_2_1", false, 2, "hiragana"},
                          Case{"crossword_2_1", false, 31, "katakana"}, Case{"kanji_crossword_2_1", false, 102, "kanji"}}) {
        // A new board for each case, so the title compared below can only come from this case's
        // setup.
        Board board;
        const TestSupport::ShippedWorkRow row(c.pattern);
        if (c.drag) board.Drag(row, c.taskId);
        else board.Write(row, c.taskId);
        // The expected title is built from the same row by its case name, so the test checks which
        // case was chosen and not the wording itself.
        const WorkTitle title = row.Title({}, c.titleCase);
        EXPECT_EQ(board.host->title.text, title.text) << c.pattern << " task " << c.taskId;
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices) << c.pattern << " task " << c.taskId;
    }
}

TEST(CrosswordWorks, AKatakanaTaskShowsTheGridAndTheLabelsInKatakanaThoughTheCrosswordIsStoredInHiragana) {
    Board board;
    const TestSupport::ShippedWorkRow row("crossword_1_1");
    CrosswordCore1Controller* core = board.Drag(row, 31);
    EXPECT_TRUE(AllKatakana(core->CorrectCharacter())) << core->CorrectCharacter();
    for (const auto* panel : core->Panels()) EXPECT_TRUE(AllKatakana(panel->Character())) << panel->Character();
    // Names from all patterns of the table are gathered, because the draw is random and the test
    // does not know which pattern it got.
    std::set<std::string> stored;
    const auto& patterns = row.Attach(board.SetupData()).Tables().Get<WorkCrosswordPatternMaster>("patterns");
    for (const auto& pattern : patterns)
        for (const std::string& name : pattern.CommonSpriteNames()) stored.insert(name);
    for (const auto& button : core->m_spriteButtons) {
        const std::string label = Board::Label(button.Get());
        EXPECT_TRUE(AllKatakana(label)) << label;
        // Turning the label back into hiragana must give a stored name, which shows that the label
        // was converted from the table and not taken from elsewhere.
        EXPECT_TRUE(stored.contains(Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(label))) << label << " is a stored name turned";
    }
    for (const DraggableTextCard* card : core->Cards()) EXPECT_TRUE(AllKatakana(card->CharacterText()->text())) << "katakana cards";
}

TEST(CrosswordWorks, TheHandHintAndTheCharacterVoiceGoByTheRow) {
    // The hint is expected on tasks 1 and 101 and not on 2 and 106 (1 + 100 + 5), while the voice
    // depends on the row alone: the kana row speaks, the kanji row does not.
    struct Case { const char* pattern; int taskId; bool hint; bool speaks; };
    for (const Case& c : {Case{"crossword_1_1", 1, true, true}, Case{"crossword_1_1", 2, false, true}, Case{"kanji_crossword_1_1", 101, true, false},
                          Case{"kanji_crossword_1_1", 1 + 100 + 5, false, false}}) {
        Board board;
        CrosswordCore1Controller* core = board.Drag(TestSupport::ShippedWorkRow(c.pattern), c.taskId);
        EXPECT_EQ(core->m_dragTutorial->IsPlaying(), c.hint) << c.pattern << " task " << c.taskId;
        EXPECT_EQ(core->SpeaksCharacters(), c.speaks) << c.pattern;
    }
}

TEST(CrosswordWorks, TasksInARowNeverRepeatAnAnswerWhileTheGradeHasOthersAndTheTwoWorksShareOneMemory) {
    Board board;
    const TestSupport::ShippedWorkRow drag("crossword_1_1");
    const TestSupport::ShippedWorkRow write("crossword_2_1");
    std::vector<std::string> answers;
    // Odd tasks go to the drag work and even ones to the writing work, so 1, 3, 5 and 2, 4
    // alternate on one memory.
    for (int taskId = 1; taskId <= 5; ++taskId) {
        answers.push_back(taskId % 2 ? board.Drag(drag, taskId)->CorrectCharacter() : board.Write(write, taskId)->CorrectCharacter());
        // The answer is already the last entry when setup returns, whichever of the works drew it.
        EXPECT_EQ(Crossword::UsedCharacters::Used().back(), answers.back()) << "one list for both works";
    }
    // The set drops duplicates, so the sizes agree only if all five answers differ.
    EXPECT_EQ(std::set<std::string>(answers.begin(), answers.end()).size(), answers.size()) << "a mission of five differs throughout";
}

}  // namespace
}  // namespace MyProject
