// The kanji works that only pick a kanji for the trace-with-model screen: each kind's source of the
// kanji, the row's title set before the screen, and a task row the tables lack.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTraceSample/KanjiTraceSampleController.h"

namespace MyProject {
namespace {

using Kanji::KanjiTraceSample::KanjiTraceSampleController;
using TraceCharacterSampleCore::TraceCharacterSampleCoreController;

// Rows of the shipped kinds over task tables of a fixture folder.
constexpr const char* kRows = R"({"rows": [
 {"id": "t_number", "name": "Number", "kind": "KanjiNumberTraceSample",
  "title": {"text": "「{number|em}」を  なぞろう", "voices": ["before.ogg", "{number}", "after.ogg"]}},
 {"id": "t_kanjis", "name": "Kanjis", "kind": "KanjiTraceSample", "tables": {"tasks": "Master/trace_fixture_tasks"},
  "title": {"text": "なぞろう", "voices": ["one.ogg"]}},
 {"id": "t_money", "name": "Money", "kind": "KanjiMoneyTraceSample", "tables": {"tasks": "Master/trace_fixture_money"},
  "title": {"text": "おかね", "voices": ["money.ogg"]}}]})";

// The table keys repeat the paths that the rows give under "tables", since a row finds its tasks
// by that path. t_number names no table: its kanji comes from the task number alone. Both tables
// hold task 1 and nothing else, so a higher number on those rows is a missing task.
struct Fixture : KanjiRowFixtureTest::KanjiRowFixture {
    Fixture()
        : KanjiRowFixture({"kinds.json", "moji_kanji_number.json", "moji_kanji_money.json"}, kRows,
                          {{"Master/trace_fixture_tasks", R"([{"a": 1, "b": ["右", "左"], "c": [], "d": [], "e": []}])"},
                           {"Master/trace_fixture_money", R"([{"a": 1, "b": "円", "c": [100], "d": [10], "e": [0]}])"}}) {}
};

struct Board : KanjiRowFixtureTest::RowBoard {
    using RowBoard::RowBoard;
    // The strokes the field was given, as a screen set up with that kanji directly has them.
    std::string FieldStrokes(TraceCharacterSampleCoreController& core) const {
        // The strokes come as one string, so two fields hold the same figure when their strings
        // are equal, and no test has to spell out the strokes of a kanji.
        return core.m_traceComponent->m_splineGroupRenderer->GetSplineGroup()->MakeStrokeData();
    }
};

// Sets the trace screen up with the kanji itself, past KanjiTraceSampleController, to get the
// strokes to compare with. The t_number row and task 1 serve only as setup data: 右 is built over
// them just as 七 is.
std::string StrokesOf(const std::string& kanji) {
    Fixture fixture;
    Board board(fixture, "t_number");
    auto* core = board.Place<TraceCharacterSampleCoreController>("Work/Common/TraceCharacterSampleCore/TraceCharacterSampleCore");
    board.Await(core->SetupAsync(board.SetupData(1), kanji, nullptr, true));
    return board.FieldStrokes(*core);
}

TEST(KanjiTraceSample, EachKindTracesTheKanjiOfItsSourceUnderTheRowsTitle) {
    struct Case {
        const char* id;
        int taskId;
        std::vector<std::string> kanjis;  // any of these
        std::vector<WorkTitleValue> values;
    };
    // For t_number the task number is the number to write, so 7 gives 七 and 10 gives 十. Task 1 of
    // t_kanjis lists two kanji and either may come up. Titles without a placeholder need no
    // values.
    const std::vector<Case> cases{
        {"t_number", 7, {"七"}, {{"number", "7", VoiceUtils::GetVoiceFileName(7)}}},
        {"t_number", 10, {"十"}, {{"number", "10", VoiceUtils::GetVoiceFileName(10)}}},
        {"t_kanjis", 1, {"右", "左"}, {}},
        {"t_money", 1, {"円"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " task " + std::to_string(c.taskId));
        std::vector<std::string> expected;
        // Built before this case's own fixture, each on a board that is gone when StrokesOf
        // returns, so two boards never stand at once.
        for (const std::string& kanji : c.kanjis) expected.push_back(StrokesOf(kanji));

        Fixture fixture;
        const WorkRow& row = fixture.Row(c.id);
        Board board(fixture, c.id);
        auto* driver = board.Place<KanjiTraceSampleController>("Work/Common/KanjiTraceSample/KanjiTraceSample");
        ASSERT_NE(driver, nullptr);
        board.Await(driver->SetupAsync(board.Data(c.taskId)));
        // The expected title goes through the formatter too, so the comparison tells whether the
        // controller filled in the right values: for task 7 the voice of 7 must stand between
        // before.ogg and after.ogg.
        const WorkTitle title = WorkRowTitleFormat::Format(row.Title(), c.values);
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
        EXPECT_NE(std::find(expected.begin(), expected.end(), board.FieldStrokes(*driver->m_coreController)), expected.end());
        EXPECT_TRUE(board.host->answers.empty()) << "the child traces first";
    }
}

// Each number lies outside its row's source: 11 has no single numeral as 10 has, and the two
// tables stop at task 1.
TEST(KanjiTraceSample, ATaskWithoutARowOrANumberWithoutANumeralFailsTheSetup) {
    struct Case {
        const char* id;
        int taskId;
    };
    for (const Case& c : {Case{"t_number", 11}, Case{"t_kanjis", 2}, Case{"t_money", 3}}) {
        SCOPED_TRACE(c.id);
        Fixture fixture;
        Board board(fixture, c.id);
        auto* driver = board.Place<KanjiTraceSampleController>("Work/Common/KanjiTraceSample/KanjiTraceSample");
        auto setup = driver->SetupAsync(board.Data(c.taskId));
        // The setup must have ended before GetResult, which is where an exception thrown inside it
        // comes out.
        ASSERT_TRUE(board.Finish(setup));
        EXPECT_ANY_THROW(setup.GetResult());
    }
}

// A core that only keeps the task row it is handed.
struct RowKeepingCore final : Kanji::KanjiCore::KanjiCoreControllerBase {
    using KanjiCoreControllerBase::SetupAsync;
    // Declaring this overload hides the base's others by name, so the using above brings them
    // back. It keeps the row's address, not a copy: handed may be read only while that row lives.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData&, const WorkKanjiMissionMaster& master) override {
        handed = &master;
        co_return;
    }
    const WorkKanjiMissionMaster* handed = nullptr;
};

TEST(KanjiCoreControllerBase, AWorkRowOfACoresKindHandsTheCoreTheTaskRowOfItsTasksTable) {
    Fixture fixture;
    Board board(fixture, "t_kanjis");
    auto* core = Platform::Node::Create("Core")->AddComponent<RowKeepingCore>();
    // Through the interface only the setup data is passed; the base finds the task's row and hands
    // it to the two-argument override.
    IWorkMixPatternBase& asHostSeesIt = *core;
    auto found = asHostSeesIt.SetupAsync(board.Data(1));
    ASSERT_TRUE(board.Finish(found));
    found.GetResult();
    ASSERT_NE(core->handed, nullptr);
    EXPECT_EQ(core->handed->TaskId(), 1);
    EXPECT_EQ(core->handed->Kanjis(), (std::vector<std::string>{"右", "左"}));

    // The same core is used again, so handed still points at the row of task 1; the refusal shows
    // in the exception alone.
    auto missing = asHostSeesIt.SetupAsync(board.Data(4));
    ASSERT_TRUE(board.Finish(missing));
    try {
        missing.GetResult();
        ADD_FAILURE() << "task 4 has no row";
    } catch (const Platform::InvalidOperationException& e) {
        // The message has to name both the table's path and the task, so that a bad row can be
        // found from it.
        EXPECT_NE(std::string(e.what()).find("Master/trace_fixture_tasks: no task 4"), std::string::npos) << e.what();
    }
    Platform::DestroyImmediate(core->GetNode());
}

}  // namespace
}  // namespace MyProject
