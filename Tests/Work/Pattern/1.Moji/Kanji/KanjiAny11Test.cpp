// The kanji of a word written by hand, on the template and rows: the word spelled out without readings
// and the canvas asking its kanji; another character of the word written is no answer, the kanji is,
// and only its first place in the word turns red with its reading; rows whose kanji no word holds are
// refused at load.
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWriteBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny11/KanjiAny11Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiAny::KanjiAny11::KanjiAny11Controller;
using KanjiRowFixtureTest::KanjiRowFixture;

// A text shows its character with the reading line kept but see-through (no reading shown).
constexpr const char* kHiddenReading = "<color=#ffffff00>";
bool ShowsWithoutReading(const Platform::TextMesh* text, const std::string& character) {
    return text->text().find(character) != std::string::npos && text->text().find(kHiddenReading) != std::string::npos;
}

TEST(KanjiAny11, EveryShippedTaskSpellsOutAWordHoldingTheKanjiTheCanvasAsks) {
    TestSupport::ShippedWorkRow shipped("kanji_any_11_1");
    for (int taskId = 5061; taskId <= 5070; ++taskId) {
        SCOPED_TRACE(taskId);
        KanjiWriteTest::KanjiWriteBoard board;
        auto* work = board.Place<KanjiAny11Controller>("Work/KanjiAny11");
        board.Await(work->SetupAsync(shipped.Attach(WorkMixPatternSetupData(board.host.get(), WorkId("kanji_any_11"), MissionNumber(1), taskId, 1, false, true))));
        ASSERT_NE(work->Word(), nullptr);
        EXPECT_NE(work->Word()->KanjiWord().find(work->Kanji()), std::string::npos);
        EXPECT_EQ(DrawCharacterWorks::AskedCharacter(board.task), work->Kanji());
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(work->Word()->KanjiWord());
        ASSERT_EQ(work->Texts().size(), characters.size());
        for (size_t p = 0; p < characters.size(); ++p) EXPECT_TRUE(ShowsWithoutReading(work->Texts()[p], characters[p])) << "every character, no reading";
        EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);
    }
}

// One task row of the kind over a fixture table, on the writing board.
struct FixtureBoard : KanjiWriteTest::KanjiWriteBoard {
    FixtureBoard(const std::string& kanjis, const std::string& words)
        : fixture({"kinds.json", "moji_kanji_own_c.json"},
                  R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiAny11", "tables": {"tasks": "Master/any11_fixture"},
                      "title": {"text": "t", "voices": []}}]})",
                  {{"Master/any11_fixture", R"([{"a": 1, "b": )" + kanjis + R"(, "c": )" + words + R"(, "d": [], "e": []}])"}}),
          tables(fixture.Row("t")) {
        Platform::Resources::AddSearchRoot(fixture.folder.Path().string());
    }
    Platform::Task<> Setup() {
        work = Place<KanjiAny11Controller>("Work/KanjiAny11");
        // The work keeps the set-up data across its picture's loading, as the host keeps it.
        data.emplace(SetupData(1));
        data->SetRow(&tables.Row(), &tables);
        return work->SetupAsync(*data);
    }
    KanjiRowFixture fixture;
    WorkRowTables tables;
    std::optional<WorkMixPatternSetupData> data;
    KanjiAny11Controller* work = nullptr;
};

TEST(KanjiAny11, AKanaOfTheWordIsNoAnswerAndTheKanjiMarksOnlyItsFirstPlace) {
    // 日 stands twice in 日よう日.
    FixtureBoard board(R"(["日"])", R"(["日よう日"])");
    board.Await(board.Setup());
    const KanjiAny11Controller& work = *board.work;
    board.Write("よ");
    ASSERT_TRUE(board.UntilRetry());
    EXPECT_TRUE(board.host->answers.empty()) << "a kana of the word is taken for itself, not for the kanji";
    EXPECT_FALSE(KanjiCircleTest::IsRed(work.Texts()[0]));
    EXPECT_TRUE(ShowsWithoutReading(work.Texts()[0], "日"));
    board.Write("日");
    board.ExpectAnsweredRightOnce();
    EXPECT_TRUE(KanjiCircleTest::IsRed(work.Texts()[0]));
    EXPECT_FALSE(ShowsWithoutReading(work.Texts()[0], "日")) << "the kanji shows its reading now";
    EXPECT_NE(work.Texts()[0]->text().find(work.Word()->KanjiRubyDatas()[0].Ruby().value()), std::string::npos);
    EXPECT_FALSE(KanjiCircleTest::IsRed(work.Texts()[3])) << "the second 日 stays as it was";
    EXPECT_TRUE(ShowsWithoutReading(work.Texts()[3], "日"));
}

TEST(KanjiAny11, RowsWhoseKanjiNoWordHoldsAreRefusedAtLoad) {
    struct Case {
        const char* kanjis;
        const char* words;
        const char* fault;  // empty: the row holds up
    };
    const std::vector<Case> cases{
        {R"(["手", "目"])", R"(["手がみ", "目がね"])", ""},
        {R"(["手", "目"])", R"(["手がみ", "手ぶくろ", "口ぶえ"])", "no word holds 目"},
        {R"(["手がみ"])", R"(["手がみ"])", "手がみ is not one character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kanjis);
        FixtureBoard board(c.kanjis, c.words);
        auto setup = board.Setup();
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/any11_fixture", c.fault);
    }
}

}  // namespace
}  // namespace MyProject
