// Kanji core 25 on its shipped template: the core 7 screen for the task's number of words switched on
// and handed one kanji for every word; drops made through the event system; and the core run as a work
// row of its kind, its task rows read and checked from small fixture tables.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDragCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore25/KanjiCore25Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore25::KanjiCore25Controller;
using Kanji::KanjiCore::KanjiCore7::KanjiCore7Controller;
using KanaCoreTest::KanaCoreBoard;

// Checks which of the template's core 7 screens is switched on, what it shows, and how drops and
// task tables are dealt with. The tests either hand over a kanji with its words or run the core as
// a work row on a fixture table. In both ways the inner core is found through Shown, which looks
// at what is active. Misses reach the board through a recorder and answers through the host, so a
// wrong drop can be told from a finished task.
constexpr const char* kTemplate = "Work/Common/KanjiCore25/KanjiCore25";

struct Board : KanjiDragTest::Board {
    void Setup(const std::string& kanji, const std::vector<std::string>& words) {
        core = Place<KanjiCore25Controller>(kTemplate);
        Await(core->SetupAsync(SetupData(), kanji, words));
    }
    // The one core 7 switched on; fails when there is not exactly one.
    KanjiCore7Controller* Shown() const {
        KanjiCore7Controller* shown = nullptr;
        int active = 0;
        for (const auto& controller : core->m_controllers)
            if (controller->GetNode()->ActiveSelf()) {
                shown = controller.Get();
                ++active;
            }
        // An expectation that does not stop the test, because the stopping kind cannot be used in
        // a function that returns a value. With no active core the result is null, and with
        // several it is the last one.
        EXPECT_EQ(active, 1);
        return shown;
    }
    // A set, because the order of the words on the screen does not matter here. A word shown twice
    // would appear once, so a comparison with the task's words finds missing and foreign words but
    // not doubles.
    std::set<std::string> ShownWords() const {
        std::set<std::string> words;
        KanjiCore7Controller* shown = Shown();
        for (size_t i = 0; i < shown->WordTexts().size(); ++i) words.insert(shown->WordOf(static_cast<int>(i)).KanjiWord());
        return words;
    }

    KanjiCore25Controller* core = nullptr;
    int missCount = 0;
    // The callback holds this board's address, so the board must stay where it was built.
    // missCount is declared first and is therefore already zero when the recorder is made.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

TEST(KanjiCore25, TheCoreForTheTasksNumberOfWordsAloneIsSwitchedOnWithOneCardOfTheKanjiPerWord) {
    struct Case {
        const char* kanji;
        std::vector<std::string> words;
    };
    for (const Case& c : {Case{"火", {"火山", "花火"}}, Case{"火", {"火山", "花火", "火よう日"}}, Case{"日", {"月よう日", "火よう日", "日の出", "夕日"}}}) {
        SCOPED_TRACE(c.words.size());
        Board board;
        board.Setup(c.kanji, c.words);
        KanjiCore7Controller* shown = board.Shown();
        // The controllers stand in order of their number of words, starting with two: 2 words give
        // index 0, 3 give 1 and 4 give 2. The test stops on a mismatch, since shown is used right
        // after.
        ASSERT_EQ(shown, board.core->m_controllers[c.words.size() - 2].Get());
        EXPECT_EQ(board.ShownWords(), std::set<std::string>(c.words.begin(), c.words.end()));
        for (size_t j = 0; j < c.words.size(); ++j) {
            // Exactly one text per card is required before its content is read, so a stray second
            // text on a card fails here.
            const auto texts = shown->m_draggableKanjiRubyCards[j]->GetNode()->GetComponentsInChildren<Platform::TextMesh>();
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_NE(texts[0]->text().find(c.kanji), std::string::npos) << "card " << j;
        }
    }
}

TEST(KanjiCore25, ACardOfTheSameKanjiOnAnotherWordsGapIsStillAMiss) {
    Board board;
    board.Setup("火", {"火山", "花火"});
    KanjiCore7Controller* shown = board.Shown();
    // Looks for the card that belongs to gap 0, wherever it was dealt. Dropping it on gap 1 is
    // then wrong by its place alone, as both cards show 火. The search ends only because one card
    // does belong to gap 0.
    int card = 0;
    while (shown->SlotOfCard(card) != 0) ++card;
    board.DragTo(KanaCoreBoard::At(shown->m_draggableKanjiRubyCards[static_cast<size_t>(card)]->GetNode()),
                 KanaCoreBoard::At(shown->m_dropComponents[1]->GetNode()));
    // Half a second of frames lets the drop be judged before the misses are counted.
    board.engine.Step(DragTest::FramesOf(0.5f));
    EXPECT_EQ(board.missCount, 1);
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(KanjiCore25, ANumberOfWordsNoCoreServesFailsTheSetupNamingTheCore) {
    // One and five lie just outside the two to four words that have a core. The kanji is chosen to
    // be in all words of its list, 火 in 火山 and 日 in the five days, so the number of words is the
    // only fault.
    for (const std::vector<std::string>& words : {std::vector<std::string>{"火山"}, std::vector<std::string>{"月よう日", "火よう日", "水よう日", "木よう日", "金よう日"}}) {
        SCOPED_TRACE(words.size());
        Board board;
        auto* core = board.Place<KanjiCore25Controller>(kTemplate);
        board.ExpectRefused(core->SetupAsync(board.SetupData(), words.size() == 1 ? "火" : "日", words),
                            {"kanji core 25", "no core for " + std::to_string(words.size()) + " words"});
    }
}

TEST(KanjiCore25, AsAWorkRowItAsksTheRowsKanjiInAllItsWordsAndRefusesATableOfMoreWordsThanTheScreenShows) {
    {
        // The inner block ends this board before the next one is built, so two boards do not live
        // at the same time.
        Board board;
        board.core = board.Place<KanjiCore25Controller>(kTemplate);
        board.SetupAsRow(board.core, "KanjiCore25", "KanjiCore25", "Master/kanji_core_25_test_tasks", 1).GetResult();
        EXPECT_EQ(board.ShownWords(), (std::set<std::string>{"火山", "花火", "火よう日"}));
    }
    Board board;
    board.core = board.Place<KanjiCore25Controller>(kTemplate);
    // This table's task has five words, one more than the largest screen takes. The refusal must
    // name the table and the task, so that the row can be found.
    board.ExpectTableRefused(board.SetupAsRow(board.core, "KanjiCore25", "KanjiCore25", "Master/kanji_core_25_test_long_tasks", 1),
                             {"kanji_core_25_test_long_tasks: task 1: 5 words, more than 4"});
}

}  // namespace
}  // namespace MyProject
