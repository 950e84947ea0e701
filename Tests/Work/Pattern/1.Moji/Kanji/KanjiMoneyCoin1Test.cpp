// The money kanji tracing work on its shipped template and row: a coin or note of the task row, its
// kanji name with one kanji behind the circle, and that kanji traced through to the host's answer.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiNumberMasters.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiTracedWordChecks.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMoneyCoin/KanjiMoneyCoin1/KanjiMoneyCoin1Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiMoneyCoin::KanjiMoneyCoin1::KanjiMoneyCoin1Controller;

// Checks the kanji tracing work for money against the shipped task rows. Board places the
// template, awaits the controller's setup and then tells which money is shown from the picture's
// label, while TaskRow loads the same row's task table on its own, so the screen can be compared
// with the data. Setup has to come before the other Board methods, because they read the placed
// task and controller. Some tests walk tasks 1 to 10, others fix a task whose moneys suit the
// check, and the tracing and picture taps are left to shared checks.
constexpr const char* kPatternId = "kanji_money_coin_1_1";
constexpr const char* kTemplate = "Work/KanjiMoneyCoin1";

struct Board : KanaCoreTest::KanaCoreBoard {
    // Can be called again on the same Board: a new template is placed and work moves on to its
    // controller, while the shipped row object stays the same. The test on repeated moneys depends
    // on this.
    void Setup(int taskId) {
        work = Place<KanjiMoneyCoin1Controller>(kTemplate);
        Await(work->SetupAsync(shipped.Attach(SetupData(taskId))));
    }
    // Follows work without a null check, so it is valid only after Setup. The same holds for Word.
    SplineGroup::SplineGroupRenderer& Renderer() const { return *work->m_traceComponent->m_splineGroupRenderer.Get(); }
    const KanjiRubyWordText& Word() const { return *work->m_kanjiRubyWordText.Get(); }
    // The money on screen: the one whose kanji name the picture's label shows (the longest, as 十円玉
    // is also inside 五十円玉).
    const MoneyMaster& Shown() const {
        // The search goes through the whole table and keeps the longest hit, so the table's order
        // does not matter. The sizes are UTF-8 bytes, three for each of these kanji: for the label
        // 五十円玉 the hit 十円玉 has 9 and 五十円玉 has 12, so the latter wins.
        const std::string label = task->Find("Picture/Label")->GetComponent<Platform::TextMesh>()->text();
        const MoneyMaster* shown = nullptr;
        for (const MoneyMaster& money : MoneyMasterTable::All())
            if (label.find(money.KanjiName()) != std::string::npos && (!shown || money.KanjiName().size() > shown->KanjiName().size())) shown = &money;
        // Throwing lets the method return a reference, and an unknown label fails the test with
        // its text in the message.
        if (!shown) throw std::runtime_error("no money named " + label);
        return *shown;
    }
    float PictureScale() const { return task->Find("Picture/ScaleBase")->LocalScale().x; }

    TestSupport::ShippedWorkRow shipped{kPatternId};
    KanjiMoneyCoin1Controller* work = nullptr;
    int missCount = 0;
    // The callback holds this Board's address, so a Board must stay where it was built and not be
    // copied or moved.
    TestSupport::MissRecorder misses{[this] { ++missCount; }};
};

const WorkKanjiMoneyCoin1Master& TaskRow(int taskId) {
    // Loaded on the first call and kept for the whole run, which is what makes the returned row
    // references safe to hold across boards.
    static const auto table = WorkKanjiMoneyCoin1Master::LoadTableObject(TestSupport::ShippedWorkRow(kPatternId).Row().TablePath("tasks"));
    for (const WorkKanjiMoneyCoin1Master& row : *table)
        if (row.TaskId() == taskId) return row;
    throw std::runtime_error("no task " + std::to_string(taskId));
}

// Strokes of the money kanji, to tell which one the field asks for.
int Strokes(const std::string& kanji) {
    static const std::map<std::string, int> strokes{{"一", 1}, {"十", 2}, {"千", 3}, {"万", 3}, {"円", 4}, {"五", 4}, {"玉", 5}, {"百", 6}};
    // A kanji not listed makes at() throw, and so does the empty string a piece without kanji
    // turns into. A money with a new kanji needs an entry here before its task can pass.
    return strokes.at(kanji);
}

TEST(KanjiMoneyCoin1, EveryTaskHidesAKanjiOfItsPlacesInAMoneyOfItsRowAndAsksForThatKanji) {
    for (int taskId = 1; taskId <= 10; ++taskId) {
        SCOPED_TRACE(taskId);
        // A new Board for each task keeps the host's answers and title of one task out of the next
        // one's checks.
        Board board;
        board.Setup(taskId);
        const WorkKanjiMoneyCoin1Master& row = TaskRow(taskId);
        const MoneyMaster& money = board.Shown();
        EXPECT_NE(std::find(row.CorrectValues().begin(), row.CorrectValues().end(), money.Value()), row.CorrectValues().end());
        const KanjiRubyWordText& word = board.Word();
        // The word has one text for each piece of the name. The place found below can therefore
        // index both lists.
        ASSERT_EQ(word.Texts().size(), money.KanjiRubyDatas().size());
        // The hidden text is looked up by identity, not by its characters, and its position in the
        // word is the place to compare with the row's list.
        const auto at = std::find(word.Texts().begin(), word.Texts().end(), word.HideText());
        ASSERT_NE(at, word.Texts().end());
        const int hidden = static_cast<int>(at - word.Texts().begin());
        EXPECT_NE(std::find(row.HideIndexes().begin(), row.HideIndexes().end(), hidden), row.HideIndexes().end());
        const KanjiRubyData& piece = money.KanjiRubyDatas()[static_cast<size_t>(hidden)];
        EXPECT_FALSE(word.HideText()->Enabled());
        EXPECT_NE(word.CircleText()->text().find(piece.Ruby().value_or("")), std::string::npos) << "the circle keeps the reading";
        ASSERT_NE(board.Renderer().GetSplineGroup(), nullptr) << "the field is ready when the setup ends";
        // One spline stands for one stroke, so a hidden 十 must give 2 and a hidden 玉 must give 5.
        EXPECT_EQ(board.Renderer().GetSplineGroup()->NumberOfSplines(), Strokes(piece.Kanji().value_or("")));
        EXPECT_EQ(board.host->title.text, board.shipped.Title({}).text);
        EXPECT_EQ(board.host->title.voiceFileNames, board.shipped.Title({}).voices);
        EXPECT_TRUE(board.host->answers.empty());
    }
}

// A setup shows one money with one hidden place, so the test above meets just a part of the
// combinations. This one goes through each value and place of the ten tasks in the tables alone,
// without a board.
TEST(KanjiMoneyCoin1, EveryPlaceOfEveryMoneyATaskMayAskIsAKanjiWithATracingField) {
    for (int taskId = 1; taskId <= 10; ++taskId) {
        const WorkKanjiMoneyCoin1Master& row = TaskRow(taskId);
        for (int value : row.CorrectValues())
            for (int place : row.HideIndexes()) {
                const MoneyMaster& money = MoneyMasterTable::FindByValue(value);
                // at() turns a place beyond the end of the name into an exception, so a bad row
                // fails here instead of reading past the list.
                const std::string kanji = money.KanjiRubyDatas().at(static_cast<size_t>(place)).Kanji().value_or("");
                EXPECT_NO_THROW(SplineGroupTemplateUtils::GetTemplatePath(kanji)) << "task " << taskId << ": " << money.KanjiName() << " at " << place;
            }
    }
}

TEST(KanjiMoneyCoin1, ANoteIsDrawnLargerThanACoin) {
    // Task 7 asks notes only, task 3 coins only.
    Board notes;
    notes.Setup(7);
    ASSERT_TRUE(notes.Shown().IsBill());
    Board coins;
    coins.Setup(3);
    ASSERT_FALSE(coins.Shown().IsBill());
    // Both scales come from the same ScaleBase node, so the note must equal the coin times the
    // controller's bill factor. With a factor of 1.5, a coin at 0.8 would call for a note at 1.2.
    EXPECT_FLOAT_EQ(notes.PictureScale(), coins.PictureScale() * notes.work->m_billScale);
}

TEST(KanjiMoneyCoin1, WithinAWorkSceneNoMoneyComesAgainWhileOthersOfTheRowAreLeft) {
    // One Board serves all the deals, since the rule is about setups that follow each other in one
    // scene. A new Board for each deal would not put it to the test.
    Board board;
    const WorkKanjiMoneyCoin1Master& row = TaskRow(10);
    std::set<int> shown;
    // There are exactly as many deals as the row has values, so each value has to come once. One
    // deal more would have to repeat a money.
    for (size_t i = 0; i < row.CorrectValues().size(); ++i) {
        board.Setup(10);
        // insert() reports false in second when the value is already in the set, which is how a
        // repeat shows.
        EXPECT_TRUE(shown.insert(board.Shown().Value()).second) << board.Shown().KanjiName() << " again";
    }
}

TEST(KanjiMoneyCoin1, TracingTheKanjiRevealsItInRedReadsTheNameAndAnswersRightOnce) {
    Board board;
    board.Setup(1);
    KanjiTracedWordChecks::TracingRevealsTheKanjiAndAnswersRightOnce(board, board.Renderer(), board.Word(), board.missCount);
}

TEST(KanjiMoneyCoin1, TappingThePictureReadsTheNameAndPopsItsLabelWithoutAnswering) {
    Board board;
    board.Setup(1);
    KanjiTracedWordChecks::TappingThePictureReadsAndPopsTheLabelOnly(board, board.missCount);
}

}  // namespace
}  // namespace MyProject
