/*
 * Loads the stage files and checks the task and pattern rows against them, so that bad data stops
 * with a message naming its source. Read is the one way from a file to a stage, and both LoadStage
 * and LoadAll go through it. LoadAll's map is what the Check functions take as `stages`, so it has
 * to be built before them. The first fault found throws, and later rows are then not looked at.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/TriangleRows.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Resources/TextAsset.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTriangleCompare1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTriangleCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Master/Generated/Scripts/Runtime/WorkNumberTrianglePatternMaster.h"

namespace MyProject::NumberTriangle::TriangleRows {

namespace {

// Id 7 appears both as "0007", like the file name, and as 7, like the table. Sixteen characters
// hold any int with its sign and the closing zero.
std::string StageName(int patternId, const std::string& where) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d", patternId);
    return where + ": the stage " + name + " (pattern id " + std::to_string(patternId) + ")";
}

// Turns a format error into a MasterDataException that names the stage. Messages from FromJson
// begin with "stage:" and get the name put in front; those from Check begin with the name already,
// and the prefix test keeps it from appearing twice.
JsonStage Read(const Platform::TextAsset& asset, const std::string& name) {
    try {
        JsonStage stage = JsonStage::FromJson(asset.text());
        stage.Check(name);
        return stage;
    } catch (const MasterDataException&) {
        // Passed on unchanged, and caught ahead of FormatException so that the handler below
        // cannot reword it, even if one type derives from the other.
        throw;
    } catch (const Platform::FormatException& e) {
        const std::string why = e.what();
        throw MasterDataException(why.rfind(name, 0) == 0 ? why : name + ": " + why);
    }
}

// Rows are numbered from 0 in the messages, so the first row of a table is row 0.
std::string RowName(const std::string& table, size_t i, const char* key, int id) {
    return table + ": row " + std::to_string(i) + " (" + key + " " + std::to_string(id) + ")";
}

void CheckStagesNamed(const std::string& name, const std::vector<int>& patternIds, const std::map<int, JsonStage>& stages) {
    // An empty list needs its own test, as the loop below would let it pass and leave the task
    // with no stage to draw.
    if (patternIds.empty()) throw MasterDataException(name + " names no stage");
    for (int id : patternIds)
        if (!stages.contains(id)) throw MasterDataException(name + " names the stage " + std::to_string(id) + ", which has no stage file");
}

}  // namespace

// Reads and checks the file anew on each call; nothing is kept from an earlier LoadAll.
JsonStage LoadStage(const TextAssetsSetting& stages, int patternId, const std::string& where) {
    const Platform::TextAsset* asset = stages.GetByPatternId4Digit(patternId);
    if (!asset) throw MasterDataException(StageName(patternId, where) + " is not among the stage files");
    return Read(*asset, StageName(patternId, where));
}

std::map<int, JsonStage> LoadAll(const TextAssetsSetting& stages, const std::string& where) {
    std::map<int, JsonStage> out;
    for (const auto& ref : stages) {
        if (!ref) throw MasterDataException(where + ": a stage file that does not load");
        const std::string& file = ref->Name();
        // With exactly four digits std::stoi can neither fail nor overflow, and ids run from 0 to
        // 9999. "0012" gives 12, and no other accepted name gives that id.
        const bool fourDigits = file.size() == 4 && std::all_of(file.begin(), file.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!fourDigits) throw MasterDataException(where + ": the stage file \"" + file + "\" is not named by a pattern id in four digits");
        const int id = std::stoi(file);
        // emplace keeps the first of two files with the same name; the second is still read and
        // checked.
        out.emplace(id, Read(*ref.Get(), StageName(id, where)));
    }
    return out;
}

void CheckCount(const std::string& taskTable, const std::vector<WorkNumberTriangleCount1Master>& tasks, const std::map<int, JsonStage>& stages) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string name = RowName(taskTable, i, "task id", tasks[i].TaskId());
        if (tasks[i].RotateCounts().empty()) throw MasterDataException(name + " allows no turn of the shape");
        // The same range that RotateCells accepts. A 4 is refused, although four quarter turns
        // would look like none.
        for (int turn : tasks[i].RotateCounts())
            if (turn < 0 || turn > 3) throw MasterDataException(name + " turns the shape " + std::to_string(turn) + " times; 0 to 3 quarter turns");
        CheckStagesNamed(name, tasks[i].PatternIds(), stages);
    }
}

void CheckPuzzle(const std::string& taskTable, const std::vector<WorkTaskPatternMaster>& tasks, const std::map<int, JsonStage>& stages) {
    for (size_t i = 0; i < tasks.size(); ++i) CheckStagesNamed(RowName(taskTable, i, "task id", tasks[i].TaskId()), tasks[i].PatternIds(), stages);
}

// The pattern rows are held against the stages first. The task loop can then look up its counts in
// the pattern rows alone, because a count found there is known to have a stage with that many
// triangles.
void CheckCompare(const std::string& taskTable, const std::vector<WorkNumberTriangleCompare1Master>& tasks, const std::string& patternTable,
                  const std::vector<WorkNumberTrianglePatternMaster>& patterns, const std::map<int, JsonStage>& stages) {
    for (size_t i = 0; i < patterns.size(); ++i) {
        const WorkNumberTrianglePatternMaster& p = patterns[i];
        const std::string name = RowName(patternTable, i, "pattern id", p.PatternId());
        auto stage = stages.find(p.PatternId());
        if (stage == stages.end()) throw MasterDataException(name + " has no stage file");
        if (stage->second.TriangleCount() != p.TriangleCount())
            throw MasterDataException(name + " says " + std::to_string(p.TriangleCount()) + " triangles, its stage holds " +
                                      std::to_string(stage->second.TriangleCount()));
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string name = RowName(taskTable, i, "task id", tasks[i].TaskId());
        // The set drops repeats: {3, 3} leaves one count and is refused, {3, 5} leaves two and
        // passes.
        const std::set<int> counts(tasks[i].TriangleCounts().begin(), tasks[i].TriangleCounts().end());
        // Two equal counts drawn for "which has more" would have no right board.
        if (counts.size() < 2) throw MasterDataException(name + " needs two different triangle counts to compare");
        for (int count : counts)
            if (std::none_of(patterns.begin(), patterns.end(), [count](const WorkNumberTrianglePatternMaster& p) { return p.TriangleCount() == count; }))
                throw MasterDataException(name + " compares " + std::to_string(count) + " triangles, which no row of " + patternTable + " has");
    }
}

// The test goes one way: a stage of 6 triangles needs a 6 in `counts`, but a layout for a count
// that no stage has is allowed.
void CheckCountsLaidOut(const std::map<int, JsonStage>& stages, const std::vector<int>& counts, const std::string& where) {
    for (const auto& [id, stage] : stages)
        if (std::find(counts.begin(), counts.end(), stage.TriangleCount()) == counts.end())
            throw MasterDataException(StageName(id, where) + " holds " + std::to_string(stage.TriangleCount()) +
                                      " triangles, for which the piece panel has no layout");
}

}  // namespace MyProject::NumberTriangle::TriangleRows
