// The small kana works (cards, lines, tracing) on their shipped templates: the shipped rows and missions,
// the picture test of a row, rows refused at load, and what each work hands its core.
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>
#include <gtest/gtest.h>
#include "Base/Master/KanaSmallMaster/Master/Generated/Scripts/Runtime/KanaSmallMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/Common/SmallCharacterPictures.h"
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/SmallCharacterSelect1/SmallCharacterSelect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/SmallCharacterSelect2/SmallCharacterSelect2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/SmallCharacterTrace/SmallCharacterTraceController.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using KanaCoreTest::KanaCoreBoard;

// The task id is fixed at 1, so board.SetupData(1) asks for this row and a refusal message names
// "task 1".
WorkSmallCharacterSelect1Master Task(std::vector<int> lengths, std::string kana, bool isKatakana) {
    return WorkSmallCharacterSelect1Master(1, std::move(lengths), std::move(kana), isKatakana);
}
// A table with this one row as its sole task, so the lengths and kana given here alone decide
// which catalogue pictures can come up.
std::shared_ptr<const SmallCharacterPictures::Table> OneRow(std::vector<int> lengths, std::string kana, bool isKatakana) {
    return std::make_shared<const SmallCharacterPictures::Table>(std::vector<WorkSmallCharacterSelect1Master>{Task(std::move(lengths), std::move(kana), isKatakana)});
}
// The id fills the first two constructor arguments, so no two fixture pictures with different ids
// share either value. The constructor takes the katakana name after both small forms, unlike this
// helper's own parameter order; swapping them would still compile, as all are strings.
CommonSpriteMaster Picture(std::string id, std::string name, std::string katakana, std::string smallHiragana, std::string smallKatakana) {
    return CommonSpriteMaster(id, id, std::move(name), "", std::move(smallHiragana), std::move(smallKatakana), std::move(katakana), 8, {}, true, false,
                              false, "common_sprite/001_common_sprite.ogg", "common_sprite", Platform::Color(1, 0, 0, 1), false);
}

// The test below reads the script from the id itself, by looking for "katakana" in it, so an id
// added here has to follow that naming.
const char* const kChoiceWorks[] = {"small_character_select_1", "small_character_select_katakana_1", "small_character_select_2",
                                    "small_character_select_katakana_2"};

// Loads the task table once through the first choice work, then holds the other choice works to
// the same path, so the one set of rows can stand for all of them. The trace work has no rows
// here: its task ids are checked as plain numbers.
TEST(SmallCharacterWorks, EveryShippedTaskHasPicturesToTellApartAndEachChoiceWorkPlaysOneScript) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow first("small_character_select_1_1");
    const std::string path = first.Row().TablePath("tasks");
    const auto rows = WorkSmallCharacterSelect1Master::LoadTableObject(path);
    ASSERT_FALSE(rows->All().empty());
    for (const char* work : kChoiceWorks) {
        const TestSupport::ShippedWorkRow row(std::string(work) + "_1");
        EXPECT_EQ(row.Row().TablePath("tasks"), path) << work << " asks from the same task table";
        // The length limit comes from each work's own row, so a shared task has to fit the limit
        // of each work that uses it.
        EXPECT_NO_THROW(SmallCharacterPictures::Validate(*rows, path, row.Row().Int("max_name_length"))) << work;
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, rows->All());
        const bool katakanaWork = std::string(work).find("katakana") != std::string::npos;
        for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
            if (mission.WorkId() != work) continue;
            const auto* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows->All(), mission.TaskId());
            if (task) {
                // One table holds rows of both scripts, so a mission pointing at the wrong task id
                // would still find a valid row. Only this comparison shows that a katakana work
                // asks a hiragana task, or the reverse.
                EXPECT_EQ(task->IsKatakana(), katakanaWork) << work << " task " << mission.TaskId();
            }
        }
    }
    // The run-wide picker hands out each picture once before it repeats within a mission.
    for (const WorkSmallCharacterSelect1Master& row : *rows) EXPECT_GE(SmallCharacterPictures::Candidates(row).size(), 5u) << "task " << row.TaskId();
    std::map<int, int> traceMissions;
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) {
        if (mission.WorkId() != "small_character_trace_1") continue;
        // A mission number seen for the first time starts at zero, so the map ends with one entry
        // per distinct mission and its task count: ten entries of five each.
        ++traceMissions[mission.MissionNumber()];
        EXPECT_GE(mission.TaskId(), 1) << "the trace task ids number the small kana";
        EXPECT_LE(mission.TaskId(), 40) << "the trace task ids number the small kana";
    }
    EXPECT_EQ(traceMissions.size(), 10u);
    for (const auto& [mission, count] : traceMissions) EXPECT_EQ(count, 5) << "trace mission " << mission;
}

// A katakana row measures the hiragana name and looks for its kana in the hiragana name, then in the
// katakana small-character form.
TEST(SmallCharacterWorks, ARowTakesAPictureByItsHiraganaLengthAndByTheKanaOfTheNameOrOfTheSmallForm) {
    // Five kana in hiragana. The full forms hold ゃ and ャ, the small forms や and ヤ in the same
    // place, so a case can tell which form was searched.
    const CommonSpriteMaster bike = Picture("1", "じてんしゃ", "ジテンシャ", "じてんしや", "ジテンシヤ");
    const CommonSpriteMaster hiraganaOnly = Picture("2", "じてんしゃ", "ジテンシャ", "じてんしや", "");
    struct Case { const CommonSpriteMaster* picture; std::vector<int> lengths; const char* kana; bool isKatakana; bool takes; };
    // The lengths are a list, not a range: {4, 6} leaves out a name of five. One matching kana is
    // enough, so "ぬゃ" takes the picture by its ゃ. In katakana, ゃ matches the hiragana name and ヤ
    // the small form ジテンシヤ, but ャ stands in neither. An empty katakana small form rules the
    // picture out even though its hiragana name holds ゃ.
    for (const Case& c : {Case{&bike, {5}, "ゃ", false, true}, Case{&bike, {4, 6}, "ゃ", false, false}, Case{&bike, {5}, "や", false, true},
                          Case{&bike, {5}, "ゃ", true, true}, Case{&bike, {5}, "ヤ", true, true}, Case{&bike, {5}, "ャ", true, false},
                          Case{&bike, {5}, "ぬゃ", false, true}, Case{&bike, {5}, "っ", false, false}, Case{&hiraganaOnly, {5}, "ゃ", true, false}}) {
        EXPECT_EQ(SmallCharacterPictures::Qualifies(*c.picture, Task(c.lengths, c.kana, c.isKatakana)), c.takes)
            << c.picture->GetSmallCharacterName(c.isKatakana) << " " << c.kana << (c.isKatakana ? " katakana" : " hiragana");
    }
}

// A catalogue of its own: one picture whose hiragana forms agree, one whose katakana forms agree.
class SmallCharacterCatalogue : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running at the same time from writing
    // over each other's catalogue.
    SmallCharacterCatalogue() : m_dir(fs::temp_directory_path() / ("myproject-small-kana-" + std::to_string(::getpid()))) {
        fs::create_directories(m_dir / "Master");
        // Picture 1 differs from its small form in both scripts. Picture 2 has the same text twice
        // in hiragana and picture 3 in katakana, so a row of three kana with っ meets one unusable
        // picture whichever script it asks for.
        const std::vector<CommonSpriteMaster> rows{Picture("1", "でんしゃ", "デンシャ", "でんしや", "デンシヤ"), Picture("2", "らっこ", "ラッコ", "らっこ", "ラツコ"),
                                                   Picture("3", "きって", "キッテ", "きつて", "キッテ")};
        // The stream is a temporary, closed at the end of this statement, so the file is fully
        // written before the table is reset.
        std::ofstream(m_dir / "Master" / "common_sprite.json") << MasterJson::ToTableText(rows, "test fixture");
        CommonSpriteMasterTable::ResetForTests();
    }
    // The reset runs while m_root still exists, since members are destroyed after this body. The
    // error code overload keeps a failed removal from throwing out of a destructor.
    ~SmallCharacterCatalogue() override {
        CommonSpriteMasterTable::ResetForTests();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Has to stay declared before m_root, whose initialiser reads this path; members are built in
    // the order of declaration.
    fs::path m_dir;
    MasterTest::RootScope m_root{m_dir.string()};
};

// Length 7 is refused although the 4 beside it is fine, so one good length does not save a row.
// Length 3 with ゃ finds nothing, as でんしゃ has four kana. With っ both three-kana pictures qualify,
// and the one whose two forms agree in the asked script is enough to refuse the row. The null
// message marks the row that must pass.
TEST_F(SmallCharacterCatalogue, ARowWithoutAPictureToTellApartIsRefusedNamingItsTask) {
    struct Case { std::vector<int> lengths; const char* kana; bool isKatakana; const char* message; };
    for (const Case& c : {Case{{}, "ゃ", false, "t task 1: no length or no kana"}, Case{{4}, "", false, "t task 1: no length or no kana"},
                          Case{{4, 7}, "ゃ", false, "t task 1: length 7 is outside 1 to 6"}, Case{{3}, "ゃ", false, "t task 1: no picture"},
                          Case{{3}, "っ", false, "t task 1: picture 2 is written the same in both forms"},
                          Case{{3}, "っ", true, "t task 1: picture 3 is written the same in both forms"}, Case{{4}, "ゃ", true, nullptr}}) {
        try {
            SmallCharacterPictures::Validate(*OneRow(c.lengths, c.kana, c.isKatakana), "t", 6);
            EXPECT_EQ(c.message, nullptr) << "not refused";
        } catch (const Platform::InvalidOperationException& e) {
            // Stops the test when the row that should pass is refused, before the null message
            // reaches the string comparison.
            ASSERT_NE(c.message, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// ほっとどっぐ is the one picture of six kana with ぐ; its small form ほつとどっぐ differs at the first っ only.
TEST(SmallCharacterWorks, TheGapIsTheFirstPlaceTheFormsDifferAndTheWrongWordIsTheSmallForm) {
    KanaCoreBoard board;
    struct Case { bool isKatakana; std::vector<std::string> cards; std::vector<std::string> words; };
    for (const Case& c : {Case{false, {"っ", "つ"}, {"らっこ", "らつこ"}}, Case{true, {"ッ", "ツ"}, {"ラッコ", "ラツコ"}}}) {
        SCOPED_TRACE(c.isKatakana ? "katakana" : "hiragana");
        {
            const TestSupport::ShippedWorkRow row(c.isKatakana ? "small_character_select_katakana_1_1" : "small_character_select_1_1");
            auto* work = board.Place<SmallCharacterSelect1::SmallCharacterSelect1Controller>("Work/SmallCharacterSelect1");
            // The one-row table goes in before setup, while the shipped row still supplies the
            // work's other settings.
            work->SetMasterTable(OneRow({6}, "ぐ", c.isKatakana), 6);
            board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
            std::vector<bool> blank;
            for (auto* slot : work->m_coreController->Slots()) blank.push_back(slot->GetNode()->Find("Blank")->ActiveSelf());
            // Six slots for the six kana, with only index 1 blank, the first っ of ほっとどっぐ. The
            // second っ at index 4 is the same in both forms and stays filled.
            EXPECT_EQ(blank, (std::vector<bool>{false, true, false, false, false, false}));
            std::set<std::string> cards;
            for (auto* card : work->m_coreController->Cards()) cards.insert(card->CharacterText()->text());
            // Compared as sets, so the test does not depend on which card stands where.
            EXPECT_EQ(cards, (std::set<std::string>(c.cards.begin(), c.cards.end())));
        }
        {
            const TestSupport::ShippedWorkRow row(c.isKatakana ? "small_character_select_katakana_2_1" : "small_character_select_2_1");
            auto* work = board.Place<SmallCharacterSelect2::SmallCharacterSelect2Controller>("Work/SmallCharacterSelect2");
            work->SetMasterTable(OneRow({3}, "こ", c.isKatakana), 6);  // らっこ alone
            board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
            std::set<std::string> words;
            for (const char* panel : {"Core/TextPanel1/Body/Text", "Core/TextPanel2/Body/Text"})
                words.insert(board.task->Find(panel)->GetComponent<Platform::TextMesh>()->text());
            EXPECT_EQ(words, (std::set<std::string>(c.words.begin(), c.words.end())));
            EXPECT_TRUE(board.task->Find("Core/SpritePanel1")->ActiveSelf());
            EXPECT_FALSE(board.task->Find("Core/SpritePanel2")->ActiveSelf()) << "one picture, two names";
        }
    }
}

// Pictures is called directly to learn what a kana should show, then the work is set up for the
// matching task id and has to agree: sprite buttons when there are pictures, otherwise the
// speaking button with the kana on it.
TEST(SmallCharacterWorks, TheTracedKanaStandsBesideThePicturesOfNamesThatHoldItOrBesideAButtonThatSpeaksIt) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("small_character_trace_1_1");
    struct Case { int taskId; const char* kana; const char* titleCase; bool hasPictures; };
    // っ, ャ, ぉ (ゆーふぉー), ァ (no name holds it)
    for (const Case& c : {Case{6, "っ", "hiragana", true}, Case{12, "ャ", "katakana", true}, Case{25, "ぉ", "hiragana", true},
                          Case{31, "ァ", "katakana", false}}) {
        SCOPED_TRACE(c.kana);
        const std::vector<const CommonSpriteMaster*> pictures = SmallCharacterTrace::SmallCharacterTraceController::Pictures(c.kana);
        EXPECT_LE(pictures.size(), 3u);
        EXPECT_EQ(pictures.empty(), !c.hasPictures);
        std::set<std::string> groups;
        for (const CommonSpriteMaster* picture : pictures) {
            // titleCase doubles as the script flag. Wrapping the literal in std::string compares
            // the text rather than two pointers.
            EXPECT_TRUE(picture->ContainsName(c.titleCase == std::string("katakana"), c.kana)) << picture->Name();
            // insert reports false in second when the group is already in the set, so a repeated
            // group fails here.
            EXPECT_TRUE(groups.insert(picture->CommonSpriteGroupId()).second) << "one picture per group";
        }
        auto* work = board.Place<SmallCharacterTrace::SmallCharacterTraceController>("Work/SmallCharacterTrace");
        board.Await(work->SetupAsync(row.Attach(board.SetupData(c.taskId))));
        EXPECT_EQ(board.host->title.text, row.Title({}, c.titleCase).text);
        EXPECT_EQ(work->m_coreController->SpriteButtons().empty(), !c.hasPictures);
        EXPECT_EQ(work->m_hiraganaButton->GetNode()->ActiveSelf(), !c.hasPictures) << "the button only where no picture stands";
        if (!c.hasPictures) {
            EXPECT_EQ(work->m_hiraganaButton->Text()->text(), c.kana);
        }
    }
    auto* work = board.Place<SmallCharacterTrace::SmallCharacterTraceController>("Work/SmallCharacterTrace");
    // Task ids end at 40, so 41 is the first one past the end. Awaiting inside the macro lets it
    // catch an exception whether it comes from the call or from the awaited task.
    EXPECT_THROW(board.Await(work->SetupAsync(row.Attach(board.SetupData(41)))), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject
