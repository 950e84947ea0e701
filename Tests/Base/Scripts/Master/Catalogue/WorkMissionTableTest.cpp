/*
 * Builds small gzipped tables in a temporary master folder and reads them back through
 * WorkMissionMasterTableCore, so that grouping, caching, reloading and failure can be checked
 * against rows known in full. Gzip, Row and Table work from the inside out: a row's text, the
 * table around it, then the compressed bytes. A folder has to be in place before the table is
 * asked, because the table loads its file on access and keeps the rows. The later tests leave that
 * setup: two look at pattern rows made in memory, and the last compares the shipped table with its
 * JSON source.
 */
#include <optional>
#include <gtest/gtest.h>
#include <zlib.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Catalogue/TempMasterFolder.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;

namespace {

// Compresses in a single call: the buffer is made large enough beforehand, so one deflate with
// Z_FINISH can take the whole input and no output loop is needed.
std::string Gzip(const std::string& text) {
    z_stream z{};
    // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead
    // of its own wrapper.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it can be asked for only after deflateInit2.
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer down to the bytes written. Left in place, the spare zeros would follow the
    // end of the gzip stream, and a test below expects a file with such extra bytes to be refused.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Row("w", 1, 2, "p2", 12) gives {"a":"w","b":1,"c":2,"e":"p2","f":12,"extra":1}. The texts are
// pasted in without escaping, so they must hold no quote or backslash. The "extra" member shows
// that the reader tolerates columns it does not know.
std::string Row(const char* work, int mission, int task, const char* pattern, int taskId) {
    return std::string(R"({"a":")") + work + R"(","b":)" + std::to_string(mission) + R"(,"c":)" + std::to_string(task) + R"(,"e":")" + pattern +
           R"(","f":)" + std::to_string(taskId) + R"(,"extra":1})";
}

std::string Table(std::initializer_list<std::string> rows) {
    std::string text = R"({"a":[)";
    bool first = true;
    // The comma operator clears the flag after the append, so the first row gets no comma before
    // it and later rows do.
    for (const std::string& r : rows) text += (first ? "" : ",") + r, first = false;
    return text + "]}";
}

}  // namespace

TEST(WorkMissionTable, RowsOfAMissionComeInFileOrderWithoutALimit) {
    MasterTest::TempMasterFolder folder;
    // Task 2 stands before task 1, and rows of two other keys lie among the six, so sorting by
    // task number or taking one unbroken run of rows would show up below.
    folder.Write("work_mission.gz", Gzip(Table({Row("w", 1, 2, "p2", 12), Row("w", 1, 1, "p1", 11), Row("W", 1, 1, "P", 99), Row("w", 2, 1, "p", 21),
                                                Row("w", 1, 3, "p3", 13), Row("w", 1, 4, "p4", 14), Row("w", 1, 5, "p5", 15), Row("w", 1, 6, "p6", 16)})));
    WorkMissionMasterTableCore table;
    const WorkMissionMasters& mission = table.FindAllByWorkIdAndMissionNumber(WorkId("w"), MissionNumber(1));
    ASSERT_EQ(mission.Count(), 6) << "extra rows become extra tasks";
    EXPECT_EQ(mission.Item(0).TaskId(), 12) << "the task number column does not reorder";
    EXPECT_EQ(mission.Item(1).PatternId(), "p1");
    EXPECT_EQ(mission.Item(5).TaskNumber(), 6);
    EXPECT_EQ(table.FindAllByWorkIdAndMissionNumber(WorkId("W"), MissionNumber(1)).Count(), 1) << "ids compare by case";
    EXPECT_EQ(&table.FindAllByWorkIdAndMissionNumber(WorkId("w"), MissionNumber(1)), &mission) << "built once, shared";
    EXPECT_EQ(table.All().size(), 8u);
    EXPECT_EQ(table.LoadCount(), 1);
}

// The app reads one folder; a test that lays its own works over it must not meet the rows of the last one.
TEST(WorkMissionTable, RowsOfAnotherResourceFolderReplaceTheOnesRead) {
    // Declared outside the block so that it outlives the first folder and still holds that
    // folder's rows when the second one is laid.
    WorkMissionMasterTableCore table;
    {
        MasterTest::TempMasterFolder folder;
        folder.Write("work_mission.gz", Gzip(Table({Row("w", 1, 1, "p", 1)})));
        EXPECT_EQ(table.FindAllByWorkIdAndMissionNumber(WorkId("w"), MissionNumber(1)).Count(), 1);
    }
    MasterTest::TempMasterFolder other;
    other.Write("work_mission.gz", Gzip(Table({Row("v", 1, 1, "p", 1), Row("v", 1, 2, "p", 2)})));
    EXPECT_EQ(table.FindAllByWorkIdAndMissionNumber(WorkId("v"), MissionNumber(1)).Count(), 2);
    // The old key has to be gone: rows of a new folder replace the earlier ones and are not merged
    // with them.
    EXPECT_THROW(table.FindAllByWorkIdAndMissionNumber(WorkId("w"), MissionNumber(1)), Platform::KeyNotFoundException);
    // One load per folder. The failed lookup of "w" does not cause a third.
    EXPECT_EQ(table.LoadCount(), 2);
}

TEST(WorkMissionTable, MissingMissionAndIndexOutsideTheRowsFail) {
    MasterTest::TempMasterFolder folder;
    MasterTest::ErrorLines errors;
    folder.Write("work_mission.gz", Gzip(Table({Row("w", 1, 1, "p", 1), Row("w", 1, 2, "p", 2)})));
    WorkMissionMasterTableCore table;
    EXPECT_THROW(table.FindAllByWorkIdAndMissionNumber(WorkId("w"), MissionNumber(2)), Platform::KeyNotFoundException);
    EXPECT_THROW(table.FindAllByWorkIdAndMissionNumber(WorkId("x"), MissionNumber(1)), Platform::KeyNotFoundException);
    const WorkMissionMasters& mission = table.FindAllByWorkIdAndMissionNumber(WorkId("w"), MissionNumber(1));
    // Checked before the index tests: a key that is not found throws without writing an error
    // line, while a bad index throws and also writes one, as "count, index".
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_THROW(mission.Item(2), Platform::IndexOutOfRangeException);
    EXPECT_THROW(mission.Item(-1), Platform::IndexOutOfRangeException);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"2, 2", "2, -1"}));
}

// One table object goes through every stage, so a failed load must leave nothing behind that stops
// the next access from reading the file again. The intact file at the end proves it.
TEST(WorkMissionTable, DamagedOrMissingFilesFailAndAreTriedAgain) {
    MasterTest::TempMasterFolder folder;
    MasterTest::ErrorLines errors;
    WorkMissionMasterTableCore table;
    EXPECT_THROW(table.All(), MasterTableMissingException);

    folder.Write("work_mission.gz", "not gzip at all");
    EXPECT_ANY_THROW(table.All());
    // A damaged file is refused whole, naming the table, whichever part of it was hurt.
    const std::string good = Gzip(Table({Row("w", 1, 1, "p", 1), Row("w", 1, 2, "q", 2)}));
    struct Damage { const char* name; std::string bytes; };
    std::string flipped = good;
    // XOR with a non-zero mask is certain to change the byte while the length stays the same.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x5A);
    // The last 8 bytes of a gzip file are its checksum and length. Without them the compressed
    // data is still complete, so the damage shows only if the reader insists on reaching the
    // proper end.
    for (const Damage& d : {Damage{"cut in half", good.substr(0, good.size() / 2)}, Damage{"without its trailer", good.substr(0, good.size() - 8)},
                            Damage{"a byte changed", flipped}, Damage{"bytes after its end", good + "xyz"}}) {
        folder.Write("work_mission.gz", d.bytes);
        try {
            table.All();
            ADD_FAILURE() << d.name << ": read";
        } catch (const Platform::InvalidDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/work_mission"), std::string::npos) << d.name << ": " << e.what();
        }
    }
    // The compression is sound here, but "b" is a text where a number is needed, so the failure
    // comes from reading the row and must name both row and field.
    folder.Write("work_mission.gz", Gzip(R"({"a":[{"a":"w","b":"1","c":1,"e":"p","f":1}]})"));
    try {
        table.All();
        FAIL();
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("work_mission row 0 field 'b'"), std::string::npos) << e.what();
    }
    folder.Write("work_mission.gz", Gzip(R"({"a":[{"a":"w","b":1,"c":1,"e":"p"}]})"));
    EXPECT_THROW(table.All(), MasterDataException) << "every row carries all five members";
    EXPECT_GE(errors.lines.size(), 4u);

    folder.Write("work_mission.gz", Gzip(Table({Row("w", 1, 1, "p", 1)})));
    EXPECT_EQ(table.All().size(), 1u);
}

TEST(WorkPatternRow, TemplatePathDropsEveryExtensionText) {
    struct Case {
        const char* file;
        const char* path;
    };
    // A name without the extension passes through unchanged, and a doubled extension goes
    // entirely.
    for (const Case& c : {Case{"SelectHiragana1.template.json", "Work/SelectHiragana1"}, Case{"Janken1", "Work/Janken1"},
                          Case{"A.template.json.template.json", "Work/A"}}) {
        EXPECT_EQ(WorkPatternMaster("p", c.file).TemplatePath(), c.path) << c.file;
    }
}

TEST(TaskPatternRows, FoundByTaskIdFirstRowWinning) {
    const std::vector<WorkTaskPatternMaster> rows{WorkTaskPatternMaster(1, {1, 2}), WorkTaskPatternMaster(2, {3}), WorkTaskPatternMaster(2, {4})};
    // The result points into the caller's vector, so it is good only while that vector lives and
    // is not resized. Of the two rows with id 2 the earlier one is returned.
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, 2), &rows[1]);
    EXPECT_EQ(IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, 3), nullptr);
    const WorkTaskChoiceCountPatternMaster choice(5, 3, {7, 8});
    EXPECT_EQ(choice.ChoiceCount(), 3);
    EXPECT_EQ(choice.PatternIds(), (std::vector<int>{7, 8}));
}

TEST(ShippedMissionTable, EveryMissionOfTheSourceResolvesToPatternsAndTemplates) {
    MasterTest::RootScope root(MasterTest::ShippedRoot());
    std::ifstream in(MasterTest::RepoDir() / "Resources" / "MasterSource" / "work_mission.json");
    const nlohmann::json source = nlohmann::json::parse(in);
    size_t rows = 0;
    for (const auto& work : source["works"]) {
        const WorkId id(work["workId"].get<std::string>());
        int missionNumber = 0;
        for (const auto& mission : work["missions"]) {
            // The source does not number its missions; the number is the position in the list,
            // counted from 1, hence the increment before use.
            const WorkMissionMasters& tasks = WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(id, MissionNumber(++missionNumber));
            // Has to stop the test on a mismatch, since the loop below indexes the source by the
            // table's count.
            ASSERT_EQ(tasks.Count(), static_cast<int>(mission.size()));
            for (int n = 0; n < tasks.Count(); ++n) {
                EXPECT_EQ(tasks.Item(n).TaskNumber(), n + 1);
                EXPECT_EQ(tasks.Item(n).TaskId(), mission[static_cast<size_t>(n)][1].get<int>());
                const std::optional<WorkPatternTemplate> pattern = WorkPatternTemplate::Find(tasks.Item(n).PatternId());
                ASSERT_TRUE(pattern.has_value()) << tasks.Item(n).PatternId();
                EXPECT_EQ(pattern->templatePath.rfind("Work/", 0), 0u);
            }
            // Summed so that the total can reveal rows in the table that belong to no mission of
            // the source.
            rows += mission.size();
        }
        EXPECT_EQ(missionNumber, 10) << id.Value();
    }
    EXPECT_EQ(WorkMissionMasterTable::All().size(), rows) << "the shipped file is built from the source";
    EXPECT_EQ(WorkPatternMasterTable::FindByWorkPatternId("missing"), nullptr);
}
