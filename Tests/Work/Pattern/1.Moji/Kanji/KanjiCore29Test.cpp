// Kanji core 29 on its shipped template: two words that share a kanji, each under its picture with the
// kanji behind a circle, the sample line, the kanji written by hand (taken even when the samples lack
// it), and a work row of the core's kind handing it its task row.
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWriteBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore29/KanjiCore29Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWrite/KanjiWriteRound.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore29::KanjiCore29Controller;

// The tests place a fresh core for each setup, hand it a task row of kanji, words and samples, and
// look at what it drew: one kanji and two different words that hold it. Writing on the canvas goes
// through the board, and a right kanji uncovers both words before the host is answered. Core must
// run before anything reads the core pointer, which Setup takes care of; tests that expect a
// refusal or go through the work row call it themselves. The host stays the same over repeated
// setups on one board.
struct Board : KanjiWriteTest::KanjiWriteBoard {
    KanjiCore29Controller* Core() { return core = Place<KanjiCore29Controller>("Work/Common/KanjiCore29/KanjiCore29"); }
    void Setup(const WorkKanjiMissionMaster& row) { Await(Core()->SetupAsync(SetupData(), row)); }
    const KanjiRubyWordText& Word(size_t i) const { return *core->m_kanjiRubyWordTexts.at(i).Get(); }

    KanjiCore29Controller* core = nullptr;
};

// 火 is in three of the words, 水 in one.
const WorkKanjiMissionMaster kFire(2, {"火"}, {"花火", "火山", "水よう日", "火よう日"}, {"水", "火", "木"}, {});

TEST(KanjiCore29, TwoWordsThatHoldTheKanjiHideItsFirstOccurrenceUnderTheKindsTitle) {
    Board board;
    board.Setup(kFire);
    // The round holds pointers to master rows, so the check for two different words compares rows
    // and not spellings.
    const std::vector<const KanjiWordMaster*>& words = board.core->Round().Words();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_NE(words[0], words[1]) << "two different words";
    for (size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i]->KanjiWord());
        const std::string& text = words[i]->KanjiWord();
        // 水よう日 is in the row but lacks 火, so drawing it would stop the test here, before its
        // pieces are looked at.
        ASSERT_NE(text.find("火"), std::string::npos);
        const KanjiRubyWordText& word = board.Word(i);
        // 火 is the second piece of 花火 and the first piece of both 火山 and 火よう日, the only other
        // words that can be drawn.
        const size_t hideIndex = text == "花火" ? 1 : 0;
        EXPECT_EQ(word.HideText(), word.Texts().at(hideIndex));
        // The hidden text is switched off but stays part of the word, so it can be shown again
        // when the kanji is written.
        EXPECT_FALSE(word.HideText()->Enabled());
        // The labels are checked against the round's order: word 0 belongs to Picture1 and word 1
        // to Picture2.
        EXPECT_EQ(board.task->Find(i == 0 ? "Picture1/Label" : "Picture2/Label")->GetComponent<Platform::TextMesh>()->text(), text)
            << "each picture is its word's";
    }
    EXPECT_EQ(board.core->m_sampleText->text(), "水火木") << "as the row has them";
    // The asked character is read from the placed task itself, which shows that the drawn kanji
    // also reached the canvas.
    EXPECT_EQ(DrawCharacterWorks::AskedCharacter(board.task), "火");
    const WorkTitle title = WorkKindTitle::Of("KanjiCore29");
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    EXPECT_TRUE(board.host->answers.empty());
}

// Without the kanji among the candidates the canvas would take no writing as right, whatever the child wrote.
TEST(KanjiCore29, TheKanjiIsTakenEvenWhenTheSamplesLackItAndFillsBothWordsBeforeTheOneRightAnswer) {
    Board board;
    // 林 is asked, while the samples hold only 木 and 森. Both words hold 林, so there is no choice of
    // words here.
    board.Setup(WorkKanjiMissionMaster(3, {"林"}, {"森林", "ぞう木林"}, {"木", "森"}, {}));
    // 木 is among the samples and is recognised, but it is not the asked kanji: it leads to another
    // try, and no answer reaches the host.
    board.Write("木");
    ASSERT_TRUE(board.UntilRetry()) << "a sample is one more try";
    EXPECT_TRUE(board.Word(0).CircleText()->GetNode()->ActiveSelf());
    EXPECT_TRUE(board.host->answers.empty());

    board.Write("林");
    // The wait watches word 0 only. Word 1 is then checked without another step, so a delay
    // between the two words would show up below.
    ASSERT_TRUE(board.engine.RunUntil([&] { return !board.Word(0).CircleText()->GetNode()->ActiveSelf(); }, 600));
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(board.Word(i).CircleText()->GetNode()->ActiveSelf()) << "both words at once";
        EXPECT_EQ(board.Word(i).HideText()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    }
    // The block and the empty answers are checked before time moves on: the words are still to be
    // read, and a tap in that time must not get through.
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the answer";
    EXPECT_TRUE(board.host->answers.empty()) << "both words are read first";
    board.ExpectAnsweredRightOnce();
}

TEST(KanjiCore29, TappingAPicturePopsOnlyItsLabelAndReadsItsWord) {
    Board board;
    board.Setup(kFire);
    // Setting up may already have caused stops, so the count is compared with its value just
    // before the tap.
    const int before = board.host->stops;
    board.TapNode(board.task->Find("Picture2"));
    EXPECT_GT(board.host->stops, before) << "the word's voice stops the title first";
    // Thirty frames give the label time to grow. The limit of 0.1 then only tells a label that has
    // popped in from one that is still away, whatever its exact size.
    board.engine.Step(30);
    EXPECT_GT(board.task->Find("Picture2/Label")->LocalScale().x, 0.1f) << "its label pops in";
    EXPECT_LT(board.task->Find("Picture1/Label")->LocalScale().x, 0.1f) << "the other's stays away";
    EXPECT_TRUE(board.host->answers.empty());
}

// Each kanji of the row is drawn once before any again within the work scene.
TEST(KanjiCore29, TheKanjiAreDrawnWithoutRepeatsInTheWorkScene) {
    const WorkKanjiMissionMaster row(4, {"火", "月"}, {"花火", "火山", "月見", "月よう日"}, {"火", "月"}, {});
    Board board;
    std::set<std::string> drawn;
    // Two kanji in the row give two rounds on the same board. The insertion fails when a kanji
    // comes back, so a repeat is caught in the round where it happens.
    for (size_t i = 0; i < row.Kanjis().size(); ++i) {
        board.Setup(row);
        EXPECT_TRUE(drawn.insert(board.core->Round().Kanji()).second) << "drawn again: " << board.core->Round().Kanji();
    }
}

TEST(KanjiCore29, ARowWithoutKanjiOrWithoutTwoWordsForItIsRefusedNamingTheTask) {
    // The first row has no kanji. The second asks for 水 and has two words, but only 水よう日 holds it,
    // so counting the row's words alone would not be enough.
    for (const WorkKanjiMissionMaster& row :
         {WorkKanjiMissionMaster(5, {}, {"花火", "火山"}, {}, {}), WorkKanjiMissionMaster(5, {"水"}, {"水よう日", "花火"}, {"水"}, {})}) {
        Board board;
        auto setup = board.Core()->SetupAsync(board.SetupData(), row);
        // The setup is run to its end first; its failure comes out only when the result is taken.
        ASSERT_TRUE(board.Finish(setup));
        try {
            setup.GetResult();
            ADD_FAILURE() << "taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("task 5"), std::string::npos) << e.what();
        }
    }
}

TEST(KanjiCore29, AWorkRowOfTheCoresKindRunsTheTaskRowOfItsTasksTable) {
    TestSupport::TempFolder folder{"kanji-core-29"};
    std::filesystem::create_directories(folder.Path() / "Master");
    // The stream is a temporary and closes at the end of this statement, so the table is fully
    // written before it is read.
    std::ofstream(folder.Path() / "Master/write_fixture_tasks.json")
        << R"({"m_all": [{"a": 1, "b": ["月"], "c": ["月見", "月よう日"], "d": ["月", "日"], "e": []}]})";
    // The kinds come from the repository's own file, while the row below is made up: the test
    // covers the real entry for this kind.
    std::ifstream kinds(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources/Work/Rows/kinds.json");
    const WorkRows rows = WorkRows::Parse(
        {{"kinds.json", std::string(std::istreambuf_iterator<char>(kinds), {})},
         {"rows.json", R"({"rows": [{"id": "w29", "name": "Write29", "kind": "KanjiCore29", "tables": {"tasks": "Master/write_fixture_tasks"}}]})"}},
        [](const std::string&) { return true; });
    Board board;
    // The search root has to be added before the tables are read, because the fixture table exists
    // only in the temporary folder.
    Platform::Resources::AddSearchRoot(folder.Path().string());
    WorkRowTables tables(*rows.Find("w29"));
    WorkMixPatternSetupData data = board.SetupData(1);
    // The data gets pointers to the row and to the tables, so both have to live until the setup
    // has finished.
    data.SetRow(&tables.Row(), &tables);
    // Going through the interface picks the setup that takes only the host's data, so the core
    // must find its task row by itself.
    IWorkMixPatternBase& asHostSeesIt = *board.Core();
    board.Await(asHostSeesIt.SetupAsync(data));
    // The fixture has one kanji and just two words, so the random draw cannot change the result.
    EXPECT_EQ(board.core->Round().Kanji(), "月");
    EXPECT_EQ(board.core->m_sampleText->text(), "月日");
}

}  // namespace
}  // namespace MyProject
