// The people pictures joined to their words, on the template and rows: both columns show the task's two
// words, the words with their readings; a wrong line is a miss, the second right one ends the task; a
// task naming no word with a picture is refused at load.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHuman/KanjiHuman2/KanjiHuman2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiHuman::KanjiHuman2::KanjiHuman2Controller;
using KanjiRowFixtureTest::KanjiRowFixture;

std::string Texts(const Particle3::KanjiRubyPanel& panel) {
    std::string all;
    for (const Platform::TextMesh* text : panel.GetNode()->GetComponentsInChildren<Platform::TextMesh>()) all += text->text();
    return all;
}

TEST(KanjiHuman2, EveryShippedTaskShowsItsTwoWordsInBothColumnsTheWordsWithTheirReadings) {
    TestSupport::ShippedWorkRow shipped("kanji_human_2_1");
    for (int taskId = 5071; taskId <= 5080; ++taskId) {
        SCOPED_TRACE(taskId);
        KanaCoreTest::KanaCoreBoard board;
        auto* work = board.Place<KanjiHuman2Controller>("Work/KanjiHuman2");
        board.Await(work->SetupAsync(shipped.Attach(WorkMixPatternSetupData(board.host.get(), WorkId("kanji_human_2"), MissionNumber(1), taskId, 1, false, true))));
        ASSERT_EQ(work->m_leftPanels.size(), 2u);
        std::set<std::string> left, right;
        for (const auto& panel : work->m_leftPanels) left.insert(panel->Text());
        for (const auto& panel : work->m_rightPanels) {
            right.insert(panel->Text());
            const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(panel->Text());
            ASSERT_NE(word, nullptr);
            for (const KanjiRubyData& piece : word->KanjiRubyDatas())
                if (!piece.Ruby().value_or("").empty()) {
                    EXPECT_NE(Texts(*panel).find(*piece.Ruby()), std::string::npos) << "the reading over " << *piece.Kanji();
                }
        }
        EXPECT_EQ(left.size(), 2u);
        EXPECT_EQ(left, right) << "every picture has its word opposite";
        EXPECT_EQ(board.host->title.text, shipped.Title({}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}).voices);
    }
}

TEST(KanjiHuman2, ATaskNamingNoWordWithAPictureIsRefusedAtLoad) {
    struct Case {
        const char* words;
        const char* fault;  // empty: the row holds up
    };
    for (const Case& c : {Case{R"(["男の人", "女の人"])", ""}, Case{R"(["男の人", "おとこ"])", "おとこ is no kanji_word with a picture"}}) {
        SCOPED_TRACE(c.words);
        KanjiRowFixture fixture({"kinds.json", "moji_kanji_own_c.json"},
                                R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiHuman2", "tables": {"tasks": "Master/human2_fixture"},
                                    "title": {"text": "t", "voices": []}}]})",
                                {{"Master/human2_fixture", std::string(R"([{"a": 1, "b": )") + c.words + R"(, "c": [], "d": [], "e": []}])"}});
        KanjiRowFixtureTest::RowBoard board(fixture, "t");
        auto* work = board.Place<KanjiHuman2Controller>("Work/KanjiHuman2");
        // The work keeps the set-up data across its pictures' loading, as the host keeps it.
        const WorkMixPatternSetupData data = board.Data(1);
        auto setup = work->SetupAsync(data);
        ASSERT_TRUE(board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/human2_fixture", c.fault);
    }
}

}  // namespace
}  // namespace MyProject
