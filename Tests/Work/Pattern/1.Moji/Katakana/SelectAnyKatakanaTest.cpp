// The select-all-katakana screen and its two works on their shipped templates: what the buttons
// show, judging by script, the colours of the finds, the one answer, the titles by count and the
// layouts kept back.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaTaskRow.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/ReviewKatakana/Scripts/ReviewKatakana1/ReviewKatakana1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana1/SelectAnyKatakana1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/SelectAnyKatakana1Core/SelectAnyKatakana1CoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Core = SelectAnyKatakana1CoreController;

const char* kCore = "Work/Common/SelectAnyKatakana1Core/SelectAnyKatakana1Core";

// The texts are in the order of the buttons, so an index found here is valid for
// CharacterButtons() as well.
std::vector<std::string> Texts(const Core& core) {
    std::vector<std::string> out;
    for (auto* button : core.CharacterButtons()) out.push_back(button->Text()->text());
    return out;
}
Platform::Color PlateColor(const ClickableCharacterText* button) { return button->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color(); }
bool Checked(const ClickableCharacterText* button) { return button->Checkmark()->GetNode()->ActiveSelf(); }
// Gives the number of buttons when the text is not shown. Callers use the result as an index
// without a check, so ask only for a text that is on the screen.
int IndexOf(const Core& core, const std::string& text) {
    const std::vector<std::string> texts = Texts(core);
    return static_cast<int>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}
// Reads the shipped table directly, so the expected line does not depend on the controller under
// test. An unknown task gives an empty line, and loops over it would check nothing.
std::vector<std::string> Katakanas(int taskId) {
    const auto table = WorkKatakanaLevel3Master::LoadTableObject("Master/work_katakana_level_3");
    for (const auto& row : *table)
        if (row.TaskId() == taskId) return Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Katakanas());
    return {};
}
// Takes a copy, so the caller's list keeps its order. Used wherever the screen may place the
// characters freely.
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(SelectAnyKatakana1Core, TapsAreJudgedByScriptAndOnlyTheLastKatakanaStillToFindAnswersOnce) {
    KanaCoreBoard board;
    auto* core = board.Place<Core>(kCore);
    const Platform::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    // ン is on the screen but not asked: by script it is right all the same.
    board.Await(core->SetupAsync(board.SetupData(), {"ア", "イ"}, {"あ", "ア", "い", "イ", "ン"}, 2.5f, ColumnRowData(5, 2), {red, blue}));
    // The button is looked up by its text at each tap, because its place on the screen is not
    // fixed.
    auto tap = [&](const std::string& text) { board.TapNode(core->CharacterButtons()[static_cast<size_t>(IndexOf(*core, text))]->GetNode()); };
    auto button = [&](const std::string& text) { return core->CharacterButtons()[static_cast<size_t>(IndexOf(*core, text))]; };

    tap("あ");
    tap("い");
    // Misses are reported at once and one for each tap, and the checks below show that they
    // neither mark the button nor block the next tap.
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "a hiragana is one miss each";
    EXPECT_FALSE(Checked(button("あ")));
    EXPECT_FALSE(TapBlocker::IsBlock());

    tap("ア");
    // Mark and colour are read only after some frames, which gives the find time to show.
    board.engine.Step(30);
    EXPECT_TRUE(Checked(button("ア")));
    EXPECT_EQ(PlateColor(button("ア")), red) << "the first find takes the first colour";
    tap("ン");
    board.engine.Step(30);
    EXPECT_TRUE(Checked(button("ン")));
    EXPECT_EQ(PlateColor(button("ン")), blue) << "a katakana not asked is a find by its script";
    tap("ア");
    board.engine.Step(30);
    // The colour goes by the count of finds, not by the button: ア was the first find and red, ン
    // the second and blue. Tapping ア again is the third find, past the two colours, so it turns
    // blue.
    EXPECT_EQ(PlateColor(button("ア")), blue) << "past the colours the last one repeats, also for a find tapped again";
    // Waits on after three finds, so that an answer given too early would have arrived by the next
    // check. Three taps on katakana must not count as the two asked for.
    board.engine.Step(90);
    EXPECT_EQ(board.Answers(true), 0) << "イ is still to find";

    tap("イ");
    // Three answers are the two misses and the one right answer.
    ASSERT_TRUE(board.UntilAnswers(3));
    ASSERT_TRUE(board.UntilFree());
    // The extra frames would let a second answer come in; the list compared below must still hold
    // only one right answer.
    board.engine.Step(60);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TEST(SelectAnyKatakana1Core, TheTitleSaysAllOnlyWhenSeveralAreToFind) {
    KanaCoreBoard board;
    struct Case {
        std::vector<std::string> correct, characters;
        const char* titleCase;
    };
    // The title follows the number of katakana to find, not the number of buttons: one of two
    // characters gives "one", two of four give "all".
    for (const Case& c : {Case{{"ア"}, {"ア", "あ"}, "one"}, Case{{"ア", "カ"}, {"ア", "あ", "カ", "か"}, "all"}}) {
        auto* core = board.Place<Core>(kCore);
        board.Await(core->SetupAsync(board.SetupData(), c.correct, c.characters, 2.5f, ColumnRowData(5, 2), {Platform::Color(1, 0, 0, 1)}));
        const WorkTitle title = WorkKindTitle::Of(Core::kKind, c.titleCase, {});
        EXPECT_EQ(board.host->title.text, title.text) << c.titleCase;
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices) << c.titleCase;
        EXPECT_EQ(Sorted(Texts(*core)), Sorted(c.characters));
    }
    // Without this the checks above could pass with the wrong title, if both cases had the same
    // voices.
    EXPECT_NE(WorkKindTitle::Of(Core::kKind, "one", {}).voices, WorkKindTitle::Of(Core::kKind, "all", {}).voices);
}

TEST(SelectAnyKatakana1Core, TheKeptBackLayoutsAreChosenOnlyWhenTheLimitsHadToWiden) {
    KanaCoreBoard board;
    const std::vector<std::string> ten{"ア", "イ", "ウ", "エ", "オ", "あ", "い", "う", "え", "お"};
    const std::vector<std::string>& kept = Core::ExcludedLayouts();
    struct Case {
        ColumnRowData limits;
        bool keptMayShow;
    };
    // Four by three holds other layouts of ten; five by two only the kept ones, so the limits widen.
    for (const Case& c : {Case{ColumnRowData(4, 3), false}, Case{ColumnRowData(5, 2), true}}) {
        // The names are gathered anew for each pair of limits, so the layouts of the first case
        // cannot count for the second.
        std::set<std::string> names;
        // The layout is drawn at random, so one setup would prove little. Forty draws make it very
        // unlikely that a layout which may show is missed.
        for (int draw = 0; draw < 40; ++draw) {
            auto* core = board.Place<Core>(kCore);
            board.Await(core->SetupAsync(board.SetupData(), {"ア"}, ten, 2.5f, c.limits, {Platform::Color(1, 0, 0, 1)}));
            names.insert(core->LayoutName());
        }
        // True if at least one drawn layout is on the kept-back list; count gives 0 or more and is
        // read as false or true.
        const bool keptShown = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return std::count(kept.begin(), kept.end(), n); });
        EXPECT_EQ(keptShown, c.keptMayShow) << c.limits.Column() << " by " << c.limits.Row();
        EXPECT_GT(names.size(), 1u) << "a random layout of the ones that fit";
    }
}

TEST(SelectAnyKatakana1Core, NoCharactersOrNoColourIsRefused) {
    KanaCoreBoard board;
    auto* core = board.Place<Core>(kCore);
    // A colour is given here and characters are given in the second call, so each refusal has a
    // single cause.
    EXPECT_THROW(board.Await(core->SetupAsync(board.SetupData(), {}, {}, 2.5f, ColumnRowData(5, 2), {Platform::Color(1, 0, 0, 1)})),
                 Platform::InvalidOperationException);
    // A new core is placed so that the second refusal does not depend on what the first failed
    // setup left behind.
    core = board.Place<Core>(kCore);
    EXPECT_THROW(board.Await(core->SetupAsync(board.SetupData(), {"ア"}, {"ア", "あ"}, 2.5f, ColumnRowData(5, 2), {})),
                 Platform::InvalidOperationException);
}

TEST(SelectAnyKatakana1, OneKatakanaOfTheLineAmongTheOthersInHiraganaNeverHeAndNoRepeatWithinAScene) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("select_any_katakana_1_1");
    for (int taskId = 1; taskId <= 10; ++taskId) {
        // Begins a new scene for each task id on the shared board, so that katakana asked under
        // the previous id do not count as used.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::vector<std::string> line = Katakanas(taskId);
        // ヘ and へ look almost the same, so the pair cannot be told apart by script and is left out
        // of the expected line.
        std::erase(line, std::string("ヘ"));
        std::set<std::string> asked;
        // As many draws as the line has katakana left: ハヒフヘホ gives four. If none repeats, the set
        // of asked katakana ends up as large as the line.
        for (size_t draw = 0; draw < line.size(); ++draw) {
            auto* work = board.Place<SelectAnyKatakana1Controller>("Work/SelectAnyKatakana1");
            board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
            auto* core = work->m_coreController.Get();
            std::vector<std::string> shown = Texts(*core), katakana;
            std::copy_if(shown.begin(), shown.end(), std::back_inserter(katakana), [](const std::string& t) { return KatakanaUtils::IsKatakana(t); });
            ASSERT_EQ(katakana.size(), 1u) << "task " << taskId;
            asked.insert(katakana[0]);
            // Every katakana of the line once, the asked one as it is and the others in hiragana.
            for (std::string& t : shown) t = Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(t);
            // After the conversion both sides are katakana, and equal sorted lists mean that none
            // is missing, doubled or foreign to the line.
            EXPECT_EQ(Sorted(shown), Sorted(line)) << "task " << taskId;
            EXPECT_EQ(board.host->title.voiceFileNames, WorkKindTitle::Of(Core::kKind, "one", {}).voices);
        }
        EXPECT_EQ(asked.size(), line.size()) << "task " << taskId << ": each katakana of the line asked once in a scene";
    }
}

TEST(ReviewKatakana1, EveryKatakanaOfTheLineOnceInEachScriptWithoutHeAndAllOfThemToFind) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("review_katakana_1_1");
    // ハヒフヘホ loses ヘ; ヤユヨ is a short line.
    for (int taskId : {6, 8, 1}) {
        auto* work = board.Place<ReviewKatakana1Controller>("Work/ReviewKatakana1");
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(taskId))));
        auto* core = work->m_coreController.Get();
        std::vector<std::string> line = Katakanas(taskId), expected;
        std::erase(line, std::string("ヘ"));
        // Each katakana is expected in both scripts: ハヒフヘホ without ヘ makes eight buttons, ヤユヨ
        // makes six.
        for (const std::string& k : line) {
            expected.push_back(k);
            expected.push_back(Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(k));
        }
        EXPECT_EQ(Sorted(Texts(*core)), Sorted(expected)) << "task " << taskId;
        EXPECT_EQ(board.host->title.voiceFileNames, WorkKindTitle::Of(Core::kKind, "all", {}).voices);
        // Finds get distinct colours while the list lasts.
        std::set<std::tuple<float, float, float>> colors;
        for (const std::string& k : line) {
            ClickableCharacterText* button = core->CharacterButtons()[static_cast<size_t>(IndexOf(*core, k))];
            board.TapNode(button->GetNode());
            // The colour is read, and the next button tapped, only when input is free again, so
            // each find is complete before it is judged.
            ASSERT_TRUE(board.UntilFree());
            const Platform::Color c = PlateColor(button);
            colors.insert({c.r, c.g, c.b});
        }
        // A set drops equal colours, so its size matches the line only if no two finds shared one.
        EXPECT_EQ(colors.size(), line.size()) << "task " << taskId;
        ASSERT_TRUE(board.UntilAnswers(1));
        EXPECT_EQ(board.host->answers.back(), true);
        // The board serves all three tasks. An answer left in the list would satisfy the wait for
        // one answer in the next round before anything was answered.
        board.host->answers.clear();
    }
}

TEST(KatakanaTaskRow, ARowOfNothingButHeOrNotAllKatakanaIsRefusedNamingItsTask) {
    struct Case {
        const char* katakanas;
        const char* message;
    };
    for (const Case& c : {Case{"ヘ", "t: task 2: no katakana other than ヘ"}, Case{"ヘヘ", "t: task 2: no katakana other than ヘ"},
                          Case{"アい", "t: task 2: \"アい\" is not katakana only"}, Case{"", "t: task 2: \"\" is not katakana only"}}) {
        // Row 1 is good and row 2 is the faulty one, so the message shows that the check goes past
        // the first row and names the task by its id.
        const MasterTableObject<WorkKatakanaLevel3Master> rows(std::vector<WorkKatakanaLevel3Master>{{1, "アイ"}, {2, c.katakanas}});
        try {
            // OnlyHe is the rule handed to the check; the cases that hold nothing but ヘ are
            // refused by it, however often the kana is repeated.
            KatakanaTaskRow::Check(rows, "t", KatakanaTaskRow::OnlyHe);
            ADD_FAILURE() << c.katakanas << " passed";
        } catch (const Platform::InvalidOperationException& e) {
            // The whole message is compared, including the "t" passed as the table's name, so a
            // change of wording has to be made here too.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // ヘ is no fault in itself: beside ハ the row still has a katakana that can be asked.
    EXPECT_NO_THROW(KatakanaTaskRow::Check(MasterTableObject<WorkKatakanaLevel3Master>(std::vector<WorkKatakanaLevel3Master>{{1, "ハヘ"}}), "t",
                                           KatakanaTaskRow::OnlyHe));
}

TEST(KatakanaTaskRow, TheShippedLinesHoldForBothWorksAndTheirMissionsPlayOnlyThem) {
    // There is no board in this test, so the engine and the root of the shipped masters are set up
    // by hand, before a table is read.
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const std::string path = TestSupport::ShippedWorkRow("select_any_katakana_1_1").Row().TablePath("tasks");
    const auto rows = WorkKatakanaLevel3Master::LoadTableObject(path);
    std::vector<WorkKatakanaLevel3Master> lines;
    for (const auto& row : *rows)
        if (row.TaskId() <= 10) lines.push_back(row);
    EXPECT_NO_THROW(KatakanaTaskRow::Check(MasterTableObject<WorkKatakanaLevel3Master>(lines), path, KatakanaTaskRow::OnlyHe));
    // The same ten lines are given for both works, so a mission of either one is held to these
    // rows.
    for (const char* work : {"select_any_katakana_1", "review_katakana_1"}) KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, lines);
}

}  // namespace
}  // namespace MyProject
