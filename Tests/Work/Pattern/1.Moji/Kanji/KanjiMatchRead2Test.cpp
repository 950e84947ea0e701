// The kanji for a reading, written by hand: the task rows' load check, the kanji offered (the asked one
// once, however often the row lists it), the title reading the asked kanji, and buttons that only speak.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiPlayedRow.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMatchRead/KanjiMatchRead2/KanjiMatchRead2Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMatchRead::KanjiMatchRead2::KanjiMatchRead2Controller;

// The {reading} slot is filled from the kanji the work asks, in the title and in the voice list
// alike; the |em form comes out wrapped in the em style tag that the title test looks for. The
// path under "tasks" is also the key under which Played and the title test hand in their task
// rows, so these strings have to change together.
constexpr const char* kRows = R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiMatchRead2", "tables": {"tasks": "Master/match_read_fixture"},
    "title": {"text": "「{reading|em}」と  よむ", "voices": ["{reading}"]}}]})";

struct Played : KanjiRowFixtureTest::PlayedRow<KanjiMatchRead2Controller> {
    // The argument is pasted into the JSON array as it stands, so it must be quoted kanji parted
    // by commas; an empty argument gives "b": [], a task with no kanji.
    explicit Played(const std::string& kanjis)
        : PlayedRow({"moji_kanji_own_b.json"}, kRows,
                    {{"Master/match_read_fixture", R"([{"a": 1, "b": [)" + kanjis + R"(], "c": [], "d": [], "e": []}])"}}) {}
};

TEST(KanjiMatchRead2Rows, ARowWhoseReadingCouldFitTwoKanjiOrHasNoVoiceIsRefusedAtLoad) {
    struct Case {
        const char* kanjis;
        const char* fault;  // empty: taken
    };
    // The second case lists 山 twice and is still taken, so a repeated kanji does not clash with
    // itself. 火 and 日 are two kanji with the one reading ひ, where a written answer could not be
    // told right from wrong, and that row is refused.
    const std::vector<Case> cases{
        {R"("山", "川", "田", "目", "口")", ""},
        {R"("山", "山", "川")", ""},
        {"", "Master/match_read_fixture: task 1: no kanji"},
        {R"("山", "海")", "Master/match_read_fixture: task 1: 海 has no kanji_voice row"},
        {R"("山", "火", "日")", "Master/match_read_fixture: task 1: 火 and 日 both read ひ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kanjis);
        Played played(c.kanjis);
        // The set-up must have ended before it can be judged as taken or refused.
        ASSERT_TRUE(played.finished);
        KanjiRowFixtureTest::ExpectTakenOrRefusedWith(*played.setup, c.fault);
    }
}

TEST(KanjiMatchRead2, FiveKanjiEachTimeTheAskedOneOnceAndTheTitleReadsIt) {
    struct Case {
        const char* kanjis;
        size_t shown;
    };
    // Seven different kanji are cut down to five, while 山, 山, 川 holds only two different ones and
    // shows two: five is the most offered, not a number to be filled up with repeats.
    for (const Case& c : {Case{R"("山", "川", "田", "目", "口", "耳", "手")", 5}, Case{R"("山", "山", "川")", 2}}) {
        SCOPED_TRACE(c.kanjis);
        // Each draw builds a new work, and the checks follow the kanji that work says it asked, so
        // they hold whichever one is picked.
        for (int draw = 0; draw < 6; ++draw) {
            Played played(c.kanjis);
            ASSERT_TRUE(played.finished);
            played.PlayIn();
            const KanjiMatchRead2Controller& work = *played.work;
            const std::vector<std::string>& kanjis = work.Kanjis();
            EXPECT_EQ(kanjis.size(), c.shown);
            EXPECT_EQ(work.Buttons().size(), c.shown);
            // A count of one says two things: the asked kanji is among those offered, and it is
            // not there twice. The set below extends the second to the other kanji.
            EXPECT_EQ(std::count(kanjis.begin(), kanjis.end(), work.AskedKanji()), 1);
            EXPECT_EQ(std::set<std::string>(kanjis.begin(), kanjis.end()).size(), kanjis.size()) << "no kanji twice";
            const KanjiVoiceMaster* voice = KanjiVoiceMasterTable::FindByKanji(work.AskedKanji());
            // The lookup gives a null pointer for a kanji without a voice row, and the next lines
            // read through it, so the test has to stop here.
            ASSERT_NE(voice, nullptr);
            EXPECT_NE(played.board.host->title.text.find("「<style=em>" + voice->Ruby() + "</style>」"), std::string::npos)
                << played.board.host->title.text;
            EXPECT_EQ(played.board.host->title.voiceFileNames, std::vector<std::string>{voice->VoiceFileName()});
        }
    }
}

TEST(KanjiMatchRead2, ATappedKanjiOnlySpeaksAndNeverAnswers) {
    Played played(R"("山", "川", "田", "目", "口")");
    ASSERT_TRUE(played.finished);
    played.PlayIn();
    // Every button is tapped, the asked kanji's among them, so a right choice sent as an answer
    // would show up as well as a wrong one.
    for (ClickableCharacterText* button : played.work->Buttons()) played.board.TapNode(button->GetNode());
    // The engine runs on before the check, so that an answer sent some steps after the tap is
    // caught too.
    played.board.engine.Step(30);
    EXPECT_TRUE(played.board.host->answers.empty());
}

// The question is asked last, once the kanji buttons stand and the canvas holds the kanji's patterns.
TEST(KanjiMatchRead2, TheTitleIsSetOnlyOnceTheButtonsAndTheCanvasStand) {
    const KanjiRowFixtureTest::TitleWatch seen = KanjiRowFixtureTest::WatchTitle<KanjiMatchRead2Controller>(
        {"moji_kanji_own_b.json"}, kRows, {{"Master/match_read_fixture", R"([{"a": 1, "b": ["山", "川", "田", "目", "口"], "c": [], "d": [], "e": []}])"}},
        [](KanjiMatchRead2Controller& w) { return w.Buttons().size() == 5 && w.m_drawCharacterComponent->PatternCount() > 0; });
    // The count belongs with the check below: it shows that a title was really set while the work
    // was watched, and that it was not set a second time.
    EXPECT_EQ(seen.titles, 1);
    EXPECT_TRUE(seen.stoodAtEach);
}

}  // namespace
}  // namespace MyProject
