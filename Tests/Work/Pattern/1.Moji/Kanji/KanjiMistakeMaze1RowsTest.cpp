// The rows of the kanji word maze with miswritten kanji: one row per word, the miswritten word, and the
// checks that refuse a task its rows cannot fill.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Master/Generated/Scripts/Runtime/KanjiGridMazeMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/KanjiMistakeMaze1/KanjiMistakeMaze1Rows.h"

namespace MyProject {
namespace {

using Task = WorkTaskMazeCharactersMaster;
using Pattern = WorkKanjiMistakeMaze1PatternMaster;
namespace Rows = KanjiMistakeMaze1Rows;

// Read three to a row, the list is 0 0 0, 1 2 0, 0 3 4: the road goes right, down and right again
// through indexes 3, 4, 7 and 8. The 3 and 8 passed before the list are the indexes of its first
// and last cell, so moving the road means changing them too.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> BendGrid() {
    // A bent road of four cells through a 3 by 3 grid.
    std::vector<WorkGridMaze1PatternMaster> grids{WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4})};
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(grids)));
}

// Words of the word table, each with a kanji of it and a kanji that looks alike.
const std::vector<Pattern> kRows{{"右手", "右", {"石"}}, {"左手", "左", {"右"}}, {"百円", "百", {"白"}},   {"花火", "火", {"人"}},
                                 {"学校", "学", {"字"}}, {"天気", "天", {"大"}}, {"休み", "休", {"体"}},   {"子ども", "子", {"字"}},
                                 {"先生", "生", {"王"}}, {"夕日", "夕", {"タ"}}};

// Takes the words from the top of kRows in their order. The index is not checked, so count may be
// at most the ten rows there; Words(9) ends with 先生.
std::vector<std::string> Words(size_t count) {
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) out.push_back(kRows[i].KanjiWord());
    return out;
}

}  // namespace

TEST(KanjiMistakeMaze1Rows, TheFirstRowOfAWordIsItsOnlyCandidate) {
    std::vector<Pattern> rows{{"右手", "右", {"石"}}, {"右手", "手", {"毛"}}, {"左手", "左", {"右"}}};
    const Rows::PatternTable patterns(rows);
    // The task names 右手 twice and the table has two rows for it, yet one candidate comes back,
    // carrying 右 from the first row and not 手 from the second. Candidates keep the order of the
    // task's words.
    const auto candidates = Rows::CandidatesOf(patterns, Task(1, 3, 3, {"右手", "左手", "右手"}), "");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0]->Kanji(), "右");
    EXPECT_EQ(candidates[1]->KanjiWord(), "左手");
}

TEST(KanjiMistakeMaze1Rows, OnlyTheFirstPieceOfTheKanjiIsMiswrittenUnderItsReading) {
    // 人 stands here twice with different readings, which shows both that the replacement stops
    // after the first and that 入 takes over ひと, the reading of the piece it replaces.
    const std::vector<KanjiRubyData> pieces{{"人", "ひと"}, {"人", "びと"}, {"か", ""}};
    const auto shown = Rows::Miswritten(pieces, "人", "入");
    EXPECT_EQ(shown, (std::vector<KanjiRubyData>{{"入", "ひと"}, {"人", "びと"}, {"か", ""}}));
    EXPECT_EQ(Rows::Miswritten(pieces, "木", "本"), pieces) << "a kanji not in the word changes nothing";
}

TEST(KanjiMistakeMaze1Rows, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = BendGrid();
    // Keeps the first eight good rows and puts the given one in ninth place, where 先生 normally
    // stands, so the row handed in is the only one that can be at fault.
    auto withLast = [&](Pattern last) {
        std::vector<Pattern> out(kRows.begin(), kRows.begin() + 8);
        out.push_back(std::move(last));
        return out;
    };
    struct Case { Task task; std::vector<Pattern> patterns; const char* why; };
    // Each case plants the fault it names. The first also has just nine words for the twelve cells
    // of a 4 by 3 grid, so it needs the missing grid to be reported even though the word count is
    // wrong too. The second has eight words for 3 × 3 = 9 cells.
    for (const Case& c : {Case{Task(9, 4, 3, Words(9)), kRows, "no stored grid of 4 by 3"},
                          Case{Task(9, 3, 3, Words(8)), kRows, "8 word rows for 9 cells"},
                          Case{Task(9, 3, 3, Words(9)), withLast(Pattern("先生", "生", {})), "pattern 先生 has no wrong kanji"},
                          Case{Task(9, 3, 3, Words(9)), withLast(Pattern("先生", "生", {"王", "生"})), "pattern 先生 lists its kanji 生 as wrong"},
                          Case{Task(9, 3, 3, Words(9)), withLast(Pattern("先生", "学", {"字"})), "pattern 先生 does not hold 学"},
                          Case{Task(9, 3, 3, Words(9)), std::vector<Pattern>(kRows.begin(), kRows.begin() + 8), "no pattern row for 先生"},
                          Case{Task(9, 3, 3, {"右手", "左手", "百円", "花火", "学校", "天気", "休み", "子ども", "ねこ"}),
                               withLast(Pattern("ねこ", "ね", {"わ"})), "pattern ねこ has no word row"}}) {
        // Built outside the try, so that an exception from making the table is not taken for a
        // refusal by Validate.
        const Rows::PatternTable patterns(c.patterns);
        try {
            Rows::Validate(Rows::Table({c.task}), "word rows", patterns, *grids);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The start of the message is made of the table name handed to Validate and the task's
            // number, which is what leads a reader of the error to the row.
            EXPECT_NE(message.find("word rows task 9: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // The counterpart of the cases above: the same words, rows and grid with no fault planted must
    // pass, otherwise the refusals would prove little.
    EXPECT_NO_THROW(Rows::Validate(Rows::Table({Task(1, 3, 3, Words(9))}), "word rows", Rows::PatternTable(kRows), *grids));
}

}  // namespace MyProject
