// The shipped rows of the handwriting works keep to what their tasks need: ten missions of five tasks,
// and every character a task may ask known to the recogniser; a fill character also needs a picture
// whose name holds it and two more kana in its row to stand beside it.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Master/CharacterRowMaster/CharacterRowMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Engine.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCharacter/Scripts/DrawCharacterFillCharacterController.h"

namespace MyProject {
namespace {

// A character counts as known only if at least one of its pattern rows has the result type
// SUCCESS. Rows that stand for any other result do not make it known, so a character listed with
// those alone still gives false.
bool IsJudged(const std::string& character) {
    for (const WorkHandwritingRecognitionPatternMaster& row : WorkHandwritingRecognitionPatternMasterTable::All())
        if (row.Character() == character && row.ResultType() == HandwritingRecognitionResultType::SUCCESS) return true;
    return false;
}

// What a task of each work asks: the kana of its number, or one of its fill row's kana.
enum class Kind { Hiragana, Katakana, FillHiragana, FillKatakana };

class DrawCharacterWorkContent : public ::testing::Test {
protected:
    // The mission table is read once per process: the same contents as every work test.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    // Declared last, so it is loaded after the resources and the engine are up and let go before
    // them. The path comes from the shipped work row, so the test reads the table that row names.
    std::shared_ptr<MasterTableObject<WorkDrawCharacterFillCharacterMaster>> fillRows =
        WorkDrawCharacterFillCharacterMaster::LoadTableObject(TestSupport::ShippedWorkRow("draw_character_fill_character_1").Row().TablePath("tasks"));
};

TEST_F(DrawCharacterWorkContent, EveryFillCharacterHasAPictureTwoRivalsAndPatterns) {
    // An empty table would let the loop below pass without having checked a single row.
    ASSERT_FALSE(fillRows->All().empty());
    for (const WorkDrawCharacterFillCharacterMaster& row : *fillRows) {
        const auto characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Characters());
        EXPECT_FALSE(characters.empty()) << row.TaskId();
        // The first character sets the kind of the whole row, and the others are held against it.
        const bool katakana = KatakanaUtils::IsKatakana(characters.front());
        for (const std::string& c : characters) {
            EXPECT_EQ(KatakanaUtils::IsKatakana(c), katakana) << row.TaskId() << " mixes the two kinds: " << c;
            // The comparison above only tells katakana from everything else, so in a row that is
            // not katakana a sign of neither kind would pass it. This line demands true hiragana
            // there.
            EXPECT_TRUE(katakana || HiraganaUtils::IsHiragana(c)) << row.TaskId() << " " << c;
            EXPECT_NE(DrawCharacterFillCharacterController::PickPicture(c), nullptr) << c << " is in no usable picture's name";
            // The kana's row counts the kana itself, so three is the least that leaves two others
            // to stand beside it.
            EXPECT_GE(Sorvel::StringExtensionMethods::SplitByOneCharacter(CharacterRowMasterTable::GetRow(c)).size(), 3u) << c;
            EXPECT_TRUE(IsJudged(c)) << c << " has no reference pattern";
        }
    }
}

TEST_F(DrawCharacterWorkContent, EveryWritingWorkHasTenMissionsOfFiveTasksOfJudgedCharacters) {
    // The kind decides how a mission row's task id is read: as the number of a kana, or as the id
    // of a row in the fill table.
    const std::map<std::string, Kind> works{{"draw_hiragana_1", Kind::Hiragana},
                                            {"draw_katakana_sample_1", Kind::Katakana},
                                            {"draw_character_fill_hiragana_1", Kind::FillHiragana},
                                            {"draw_character_fill_katakana_1", Kind::FillKatakana}};
    for (const auto& [workId, kind] : works) {
        // Keyed by mission number. A mission not seen before starts at zero, so its first row
        // counts as one.
        std::map<int, int> tasksPerMission;
        for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
            if (row.WorkId() != workId) continue;
            ++tasksPerMission[row.MissionNumber()];
            // Stops the test at the first row whose pattern id has no template.
            ASSERT_TRUE(WorkPatternTemplate::Find(row.PatternId())) << workId << " " << row.PatternId();
            std::vector<std::string> asked;
            if (kind == Kind::Hiragana) asked.push_back(HiraganaUtils::GetHiraganaByNumber(row.TaskId()));
            else if (kind == Kind::Katakana) asked.push_back(KatakanaUtils::GetKatakanaByNumber(row.TaskId()));
            else {
                const auto* fill = IHasTaskIdMasterExtensionMethods::FindByTaskId(fillRows->All(), row.TaskId());
                // An assertion that ends the test, because the row is dereferenced next.
                ASSERT_NE(fill, nullptr) << workId << " task id " << row.TaskId();
                asked = Sorvel::StringExtensionMethods::SplitByOneCharacter(fill->Characters());
            }
            for (const std::string& c : asked) {
                EXPECT_TRUE(IsJudged(c)) << workId << " asks " << c;
                // Both fill works look their ids up in the same table. A katakana task pointing at
                // a hiragana row would be found, and its kana judged, without complaint; only this
                // comparison of kinds catches it.
                EXPECT_EQ(KatakanaUtils::IsKatakana(c), kind == Kind::Katakana || kind == Kind::FillKatakana) << workId << " asks " << c;
            }
        }
        // Also catches a work id that matches no row at all: the loop then checked nothing and the
        // map has 0 entries.
        EXPECT_EQ(tasksPerMission.size(), 10u) << workId;
        // Counted for each mission, since missions of 4 and 6 tasks would still add up to the
        // right total.
        for (const auto& [mission, tasks] : tasksPerMission) EXPECT_EQ(tasks, 5) << workId << " mission " << mission;
    }
}

}  // namespace
}  // namespace MyProject
