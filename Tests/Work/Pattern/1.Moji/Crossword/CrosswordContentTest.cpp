// Every shipped crossword against the rules its works rely on: the grid fits the screens, the empty
// cell is a cell both words share and its character is the stored answer, the words have their
// pictures (the catalogue for kana, kanji_word for kanji), the wrong characters and the recognition
// patterns are there, and each grade a mission plays has five answers at least, so a mission never
// repeats one. Each work has ten missions of five tasks.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordUsedCharacters.h"

namespace MyProject {
namespace {

// The screens hold four rows and four columns.
constexpr int kMaxSide = 4;
// Kana that need a word of their own to be asked.
const std::vector<std::string> kKeptOff{"を", "ぢ", "づ", "ヲ", "ヂ", "ヅ"};

// Ties the id that mission rows carry to the id whose shipped row names the tables. Both are
// needed: missions are filtered by workId, while patternId opens the row that gives the tasks and
// patterns paths.
struct Work {
    const char* workId;
    const char* patternId;
};
const Work kWorks[] = {{"crossword_1", "crossword_1_1"}, {"crossword_2", "crossword_2_1"}, {"kanji_crossword_1", "kanji_crossword_1_1"},
                       {"kanji_crossword_2", "kanji_crossword_2_1"}};

// The characters of the run of cells through index along a row (step 1) or a column (step width).
std::string WordThrough(const CrosswordData& data, int index, bool across) {
    const int width = data.Width();
    // In a row-major grid the neighbour across is one index away and the neighbour below is one
    // width away. In the two by two grid ねこ over hole and ま, going down from index 1 uses step 2
    // and reads cells 1 and 3, こま.
    const int step = across ? 1 : width;
    // The range test comes first because -1 / width truncates to 0 and would pass for row 0, and
    // because the callers index Texts() with i. Going across also needs the row test, since index
    // - 1 at the start of a row is the last cell of the row above. Going down leaves the grid by
    // range alone.
    auto inLine = [&](int i) { return i >= 0 && i < data.Count() && (!across || i / width == index / width); };
    // The shared cell may stand in the middle or at the end of its word, so the walk goes back to
    // the start of the run first. A hole ends the run, which keeps two words on one line apart.
    int start = index;
    while (inLine(start - step) && !CrosswordData::IsHole(data.Texts()[static_cast<size_t>(start - step)])) start -= step;
    std::string word;
    for (int i = start; inLine(i) && !CrosswordData::IsHole(data.Texts()[static_cast<size_t>(i)]); i += step) word += data.Texts()[static_cast<size_t>(i)];
    return word;
}

// Compares the exact string, so コ and こ are different entries. A caller has to pass the character
// in the script that will be written.
bool Recognised(const std::string& character) {
    const auto& patterns = WorkHandwritingRecognitionPatternMasterTable::All();
    return std::any_of(patterns.begin(), patterns.end(), [&](const auto& p) { return p.Character() == character; });
}

class CrosswordContent : public ::testing::Test {
protected:
    // Declared before the engine, so the shipped tables' root is set before the engine is built
    // and is released after the engine is gone.
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
    Platform::Engine engine;
};

TEST_F(CrosswordContent, EveryShippedCrosswordKeepsTheRulesOfTheWorksThatPlayIt) {
    const auto pictures = CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All());
    for (const Work& work : kWorks) {
        // Adds the work id to the failures below, whose own messages name just the grade and the
        // words.
        SCOPED_TRACE(work.workId);
        const TestSupport::ShippedWorkRow row(work.patternId);
        // Decides which dictionary the words are looked up in and which check the answer gets:
        // enough wrong cards for kanji, recognition patterns for kana.
        const bool isKanji = row.Row().Is("words", "kanji");
        const auto tasks = WorkCrossword1Master::LoadTableObject(row.Row().TablePath("tasks"));
        const auto patterns = WorkCrosswordPatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work.workId, tasks->All());
        EXPECT_NO_THROW(Crossword::CheckGrades(*tasks, "tasks", *patterns));

        // Grades are gathered through the missions and not from the task table, so a grade that no
        // mission plays is not held to the rules below.
        std::set<int> grades;
        // Holds an entry just for grades with a katakana task. One such task marks the whole
        // grade, and a hiragana task of the same grade does not clear it. Reading a missing grade
        // with operator[] gives false.
        std::map<int, bool> katakanaGrades;
        for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
            if (mission.WorkId() != work.workId) continue;
            const auto* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), mission.TaskId());
            if (!task) continue;  // told above
            grades.insert(task->Grade());
            if (task->IsKatakana()) katakanaGrades[task->Grade()] = true;
        }
        for (int grade : grades) {
            // A set, because two crosswords with the same answer count as one towards the five
            // that a mission needs.
            std::set<std::string> answers;
            for (const WorkCrosswordPatternMaster& pattern : *patterns) {
                if (pattern.Grade() != grade) continue;
                const std::string where = "grade " + std::to_string(grade) + " " + pattern.CommonSpriteName1() + " / " + pattern.CommonSpriteName2();
                answers.insert(pattern.CorrectCharacter());
                // The false keeps the script as stored, so the answer cut from the grid can be
                // compared with the stored one. Katakana is applied later, for the recognition
                // check alone.
                const CrosswordData data(pattern.EmptyIndex(), pattern.Text(), false);
                // Fatal, because WordThrough divides by the width and indexes the cells. A failure
                // here ends the test, and the crosswords after this one go unchecked.
                ASSERT_GT(data.Count(), 0) << where;
                EXPECT_LE(data.Width(), kMaxSide) << where;
                EXPECT_LE(data.Height(), kMaxSide) << where;
                // Has to precede WordThrough, which takes the index as given. An index outside the
                // grid would also make CorrectCharacter() empty.
                ASSERT_TRUE(pattern.EmptyIndex() >= 0 && pattern.EmptyIndex() < data.Count()) << where;
                EXPECT_FALSE(CrosswordData::IsHole(data.CorrectCharacter())) << where << ": the empty cell is a hole";
                EXPECT_EQ(pattern.CorrectCharacter(), data.CorrectCharacter()) << where << ": the stored answer is the empty cell's";
                // The row and the column through the empty cell read the two words.
                const std::set<std::string> read{WordThrough(data, pattern.EmptyIndex(), true), WordThrough(data, pattern.EmptyIndex(), false)};
                // Comparing sets leaves open which of the two names runs across and which runs
                // down. For ねこ over hole and ま with empty cell 1, the set read is ねこ and こま.
                EXPECT_EQ(read, (std::set<std::string>{pattern.CommonSpriteName1(), pattern.CommonSpriteName2()})) << where;
                for (const std::string& name : pattern.CommonSpriteNames()) {
                    // Looks through the whole word, so a word with を anywhere in it is refused
                    // even when another cell is the empty one.
                    for (const std::string& kana : kKeptOff) EXPECT_EQ(name.find(kana), std::string::npos) << where;
                    if (isKanji) EXPECT_NE(KanjiWordMasterTable::FindByKanjiWord(name), nullptr) << where << ": " << name << " is no kanji_word row";
                    else EXPECT_NE(CommonSpriteMasterExtensionMethods::FindByName(pictures, name), nullptr) << where << ": " << name << " has no picture";
                }
                if (isKanji) {
                    // The set drops repeats and the answer itself is taken out, so 水, 水, 火 with
                    // the answer 火 leaves one usable wrong card and fails. Two are needed because
                    // the drag core shows three cards, one of them the answer.
                    std::set<std::string> wrong(pattern.IncorrectCharacters().begin(), pattern.IncorrectCharacters().end());
                    wrong.erase(pattern.CorrectCharacter());
                    EXPECT_GE(wrong.size(), 2u) << where << ": two wrong cards";
                } else {
                    // The stored answer is hiragana even for a grade played in katakana. The next
                    // step turns it into the script the player writes, so こ is looked up as コ
                    // there.
                    EXPECT_TRUE(HiraganaUtils::IsHiragana(pattern.CorrectCharacter())) << where << ": a basic kana";
                    const std::string asked = Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakanaIf(pattern.CorrectCharacter(), katakanaGrades[grade]);
                    EXPECT_TRUE(Recognised(asked)) << where << ": " << asked << " has recognition patterns";
                }
            }
            EXPECT_GE(answers.size(), 5u) << "grade " << grade << ": a mission of five tasks would repeat an answer";
        }
    }
}

TEST_F(CrosswordContent, EveryKanjiAnswerOfTheWrittenWorkHasKanjiToBeToldFromThatTheRecognitionKnows) {
    const TestSupport::ShippedWorkRow row("kanji_crossword_2_1");
    const auto patterns = WorkCrosswordPatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
    const auto tasks = WorkCrossword1Master::LoadTableObject(row.Row().TablePath("tasks"));
    const auto incorrects = WorkKanjiCrosswordIncorrectPatternMaster::LoadTableObject(row.Row().TablePath("incorrects"));
    std::set<int> grades;
    // A mission whose task is not found is passed over here. The test above reports it.
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All())
        if (mission.WorkId() == "kanji_crossword_2")
            if (const auto* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), mission.TaskId())) grades.insert(task->Grade());
    // Without a grade the loop below would skip every crossword and the test would pass without
    // checking anything.
    ASSERT_FALSE(grades.empty());
    for (const WorkCrosswordPatternMaster& pattern : *patterns) {
        if (!grades.contains(pattern.Grade())) continue;
        const std::string& answer = pattern.CorrectCharacter();
        // Takes the first row for the kanji, so a second row for the same kanji would not be
        // looked at.
        const auto found = std::find_if(incorrects->begin(), incorrects->end(), [&](const auto& r) { return r.Kanji() == answer; });
        // Fatal, since found is dereferenced right after.
        ASSERT_NE(found, incorrects->end()) << answer << " has no row";
        // An empty list would also let the loop below pass without a single check.
        EXPECT_FALSE(found->IncorrectKanjis().empty()) << answer;
        EXPECT_TRUE(Recognised(answer)) << answer;
        for (const std::string& other : found->IncorrectKanjis()) {
            EXPECT_NE(other, answer);
            // The others need patterns as much as the answer does: the canvas's candidates are the
            // wrong characters together with the answer.
            EXPECT_TRUE(Recognised(other)) << answer << ": " << other;
        }
    }
}

}  // namespace
}  // namespace MyProject
