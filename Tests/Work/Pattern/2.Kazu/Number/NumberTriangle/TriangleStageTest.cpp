// The triangle-tile stages: counting, turning and the load checks of the stage files and the rows that
// name them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/TextAsset.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTriangleCompare1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTriangleCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTrianglePatternMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/JsonStage.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleRows.h"

namespace MyProject::NumberTriangle {
namespace {

// Adds one stage under the resource path the loader looks for. The name is passed as text and not
// as a number, so a test can give a badly formed one.
void AddStage(TextAssetsSetting& files, const std::string& name, const std::string& text) {
    files.m_settings.emplace_back();
    files.m_settings.back().Set("TextAsset/number_triangle_stage/" + name, Platform::TextAsset::FromText(name, text));
}

// Requires a MasterDataException whose message contains every word, so a check that fails for
// another reason is caught. Other exception types are not handled here and fail the test by
// themselves.
void ExpectThrowsMentioning(const std::function<void()>& run, const std::vector<std::string>& words, const std::string& why) {
    try {
        run();
        ADD_FAILURE() << why << ": nothing was refused";
    } catch (const MasterDataException& e) {
        for (const std::string& word : words) EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << why << ": " << e.what();
    }
}

TEST(TriangleStage, CellCodesCountTheirTrianglesAndTurnAsTheQuarterTurnCycleSays) {
    // The cells add up as 0 + 1 + 2 + 1 + 1 + 1 = 6, with only the full square counting twice.
    EXPECT_EQ(JsonStage(3, 2, {0, 1, 5, 2, 3, 4}).TriangleCount(), 6);
    EXPECT_THROW(JsonStage::GetTriangleCount(6), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(JsonStage::GetTriangleCount(-1), Platform::ArgumentOutOfRangeException);

    // Each code stands at its own index, so an expected row reads as a table: after one turn index
    // 1 holds 2 and index 2 holds 4. Codes 0 and 5 look the same in every turn and stay put.
    const std::vector<int> codes{0, 1, 2, 3, 4, 5};
    struct Case {
        int turns;
        std::vector<int> expected;
    };
    for (const Case& c : std::vector<Case>{{0, codes}, {1, {0, 2, 4, 1, 3, 5}}, {2, {0, 4, 3, 2, 1, 5}}, {3, {0, 3, 1, 4, 2, 5}}})
        EXPECT_EQ(JsonStage::RotateCells(codes, c.turns), c.expected) << c.turns << " turns";
    // One turn after another is the turn of their sum; a half turn takes c to 5 - c.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; a + b < 4; ++b)
            EXPECT_EQ(JsonStage::RotateCells(JsonStage::RotateCells(codes, a), b), JsonStage::RotateCells(codes, a + b)) << a << " then " << b;
    for (int code = 1; code <= 4; ++code) EXPECT_EQ(JsonStage::RotateCells({code}, 2), std::vector<int>{5 - code});
    // A full circle has to be made of two calls, since four turns in one call are refused.
    EXPECT_EQ(JsonStage::RotateCells(JsonStage::RotateCells(codes, 3), 1), codes);

    EXPECT_THROW(JsonStage::RotateCells(codes, 4), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(JsonStage::RotateCells(codes, -1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(JsonStage::RotateCells({7}, 1), Platform::ArgumentOutOfRangeException);
    // Zero turns hand the cells back unchecked, so the code 7 that is refused with one turn passes
    // here.
    EXPECT_EQ(JsonStage::RotateCells({7}, 0), std::vector<int>{7});
}

TEST(TriangleStage, TurningAStageMovesTheCellsAndTurnsTheirCodes) {
    // 1 2 5
    // 0 3 0      a quarter turn clockwise puts the bottom row on the left, each code turned once.
    const JsonStage stage(3, 2, {1, 2, 5, 0, 3, 0});
    // Each new row is an old column read from the bottom up, with its codes turned: the first
    // column gives 0, 1 and becomes 0, 2; the second gives 3, 2 and becomes 1, 4.
    const JsonStage::Rotated once = stage.Rotate(1);
    EXPECT_EQ(once.columns, 2);
    EXPECT_EQ(once.rows, 3);
    EXPECT_EQ(once.cells, (std::vector<int>{0, 2, 1, 4, 0, 5}));
    // A half turn reverses the order of the cells to 0 3 0 5 2 1 and then takes each code from 1
    // to 4 to 5 minus itself, which gives 0 2 0 5 3 4.
    const JsonStage::Rotated half = stage.Rotate(2);
    EXPECT_EQ(half.columns, 3);
    EXPECT_EQ(half.rows, 2);
    EXPECT_EQ(half.cells, (std::vector<int>{0, 2, 0, 5, 3, 4}));
    EXPECT_EQ(stage.Rotate(0).cells, stage.Cells());
}

TEST(TriangleStage, AStageFileReadsItsKeysAndItsCheckRefusesWhatCannotBePlayed) {
    // The keys stand for width, height, cells and the stated triangle count. Here the count agrees
    // with the cells: 2 for the full square and 1 for the half.
    const JsonStage read = JsonStage::FromJson(R"({"a": 2, "b": 1, "c": [5, 1], "d": 3})");
    EXPECT_EQ(read.Width(), 2);
    EXPECT_EQ(read.Height(), 1);
    EXPECT_EQ(read.Cells(), (std::vector<int>{5, 1}));
    EXPECT_EQ(read.TriangleCount(), 3);
    // These fail while being read, before any check of the contents. The two large numbers are
    // 2^32 + 1 and 2^32 + 2, which would turn into the valid values 1 and 2 if they were cut to 32
    // bits.
    for (const char* text : {"", "[1]", R"({"a": 2, "b": 1, "c": [5, 1]})", R"({"a": "2", "b": 1, "c": [5, 1], "d": 3})", R"({"a": 2, "b": 1, "c": [5, "x"], "d": 3})",
                             R"({"a": 2, "b": 1, "c": [5, 4294967297], "d": 3})", R"({"a": 4294967298, "b": 1, "c": [5, 1], "d": 3})"})
        EXPECT_THROW(JsonStage::FromJson(text), Platform::FormatException) << text;

    struct Case {
        const char* text;
        const char* word;
        const char* why;
    };
    // These texts can be read, but their contents are refused. The last two state a count that
    // matches their cells (0, and 13 x 2 = 26), so only the limits on the count can reject them.
    const std::vector<Case> cases{
        {R"({"a": 2, "b": 2, "c": [5, 1, 0], "d": 3})", "cells", "fewer cells than the grid"},
        {R"({"a": 2, "b": 1, "c": [5, 6], "d": 3})", "code 6", "a code outside 0 to 5"},
        {R"({"a": 2, "b": 1, "c": [5, -1], "d": 3})", "code -1", "a negative code"},
        {R"({"a": 2, "b": 1, "c": [5, 1], "d": 4})", "says 4", "a count that is not the cells'"},
        {R"({"a": 1, "b": 1, "c": [0], "d": 0})", "0 triangles", "an empty shape"},
        {R"({"a": 13, "b": 1, "c": [5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5], "d": 26})", "26 triangles", "more than the counting grid holds"}};
    // Every case gets its own set of files, so the one bad stage is the only thing the load can
    // complain about.
    for (const Case& c : cases) {
        TextAssetsSetting files;
        AddStage(files, "0012", c.text);
        ExpectThrowsMentioning([&] { TriangleRows::LoadAll(files, "NumberTriangleCount1"); }, {"NumberTriangleCount1", "0012", c.word}, c.why);
    }
    TextAssetsSetting misnamed;
    // The stage itself is valid, so the three-digit name is the only reason to refuse it.
    AddStage(misnamed, "012", R"({"a": 1, "b": 1, "c": [5], "d": 2})");
    ExpectThrowsMentioning([&] { TriangleRows::LoadAll(misnamed, "NumberTriangleCount1"); }, {"\"012\""}, "a file not named in four digits");
    // The number 12 is looked up as "0012", which the file named "012" does not match.
    ExpectThrowsMentioning([&] { TriangleRows::LoadStage(misnamed, 12, "NumberTriangleCount1"); }, {"0012", "not among"}, "a missing stage");
}

// Stages 1 and 3 have 2 triangles and stage 2 has 3. The expectations of the row tests below rest
// on these counts.
std::map<int, JsonStage> Stages() {
    return {{1, JsonStage(1, 1, {5})}, {2, JsonStage(2, 1, {5, 1})}, {3, JsonStage(2, 1, {1, 4})}};
}

TEST(TriangleRows, TaskAndPatternRowsThatCannotBePlayedFailTheLoadNamingTheRow) {
    const std::map<int, JsonStage> stages = Stages();
    EXPECT_NO_THROW(TriangleRows::CheckCount("count", {WorkNumberTriangleCount1Master(1, {0, 3}, 10, {1, 2})}, stages));
    struct CountCase {
        WorkNumberTriangleCount1Master task;
        const char* word;
    };
    // Each row breaks one rule: four turns where 0 to 3 are allowed, no turns, no stages, and a
    // stage 9 that Stages does not hold. The id 7 has to turn up in the message.
    for (const CountCase& c : std::vector<CountCase>{{WorkNumberTriangleCount1Master(7, {0, 4}, 10, {1}), "4 times"},
                                                     {WorkNumberTriangleCount1Master(7, {}, 10, {1}), "no turn"},
                                                     {WorkNumberTriangleCount1Master(7, {0}, 10, {}), "no stage"},
                                                     {WorkNumberTriangleCount1Master(7, {0}, 10, {1, 9}), "stage 9"}})
        ExpectThrowsMentioning([&] { TriangleRows::CheckCount("Master/count", {c.task}, stages); }, {"Master/count", "task id 7", c.word}, c.word);

    // Pairs of stage id and triangle count that agree with Stages, so the comparison below can be
    // satisfied.
    const std::vector<WorkNumberTrianglePatternMaster> patterns{WorkNumberTrianglePatternMaster(1, 2), WorkNumberTrianglePatternMaster(2, 3),
                                                                WorkNumberTrianglePatternMaster(3, 2)};
    EXPECT_NO_THROW(TriangleRows::CheckCompare("compare", {WorkNumberTriangleCompare1Master(1, {2, 3})}, "patterns", patterns, stages));
    struct CompareCase {
        std::vector<int> counts;
        std::vector<WorkNumberTrianglePatternMaster> patterns;
        std::vector<std::string> words;
        const char* why;
    };
    // The first three cases keep the good patterns and break the task row; the last two keep a
    // good task and break a pattern. Stage 2 has 3 triangles, so a pattern saying 4 is refused.
    const std::vector<CompareCase> cases{
        {{3}, patterns, {"Master/compare", "task id 4", "two different"}, "one count"},
        {{2, 2}, patterns, {"task id 4", "two different"}, "two equal counts"},
        {{2, 5}, patterns, {"task id 4", "compares 5"}, "a count no stage has"},
        {{2, 3}, {WorkNumberTrianglePatternMaster(2, 4)}, {"Master/patterns", "pattern id 2", "says 4"}, "a count that is not the stage's"},
        {{2, 3}, {WorkNumberTrianglePatternMaster(8, 2)}, {"pattern id 8", "no stage"}, "a pattern with no stage"}};
    for (const CompareCase& c : cases)
        ExpectThrowsMentioning([&] { TriangleRows::CheckCompare("Master/compare", {WorkNumberTriangleCompare1Master(4, c.counts)}, "Master/patterns", c.patterns, stages); },
                               c.words, c.why);

    // Every count found among the stages needs a layout. Leaving out 3 has to be reported for
    // stage 2, the only one with three triangles.
    EXPECT_NO_THROW(TriangleRows::CheckCountsLaidOut(stages, {2, 3}, "NumberTrianglePuzzle1"));
    ExpectThrowsMentioning([&] { TriangleRows::CheckCountsLaidOut(stages, {2}, "NumberTrianglePuzzle1"); }, {"NumberTrianglePuzzle1", "0002", "3 triangles"},
                           "a count without its piece layout");

    EXPECT_NO_THROW(TriangleRows::CheckPuzzle("puzzle", {WorkTaskPatternMaster(1, {1, 2})}, stages));
    // The bad row follows a good one with id 1, so the message has to name the row at fault and
    // not simply the first. In the second case stage 2 exists and only 9 is missing.
    for (const auto& [ids, word] : std::vector<std::pair<std::vector<int>, const char*>>{{{}, "no stage"}, {{2, 9}, "stage 9"}})
        ExpectThrowsMentioning([&] { TriangleRows::CheckPuzzle("Master/puzzle", {WorkTaskPatternMaster(1, {1}), WorkTaskPatternMaster(6, ids)}, stages); },
                               {"Master/puzzle", "task id 6", word}, word);
}

}  // namespace
}  // namespace MyProject::NumberTriangle
