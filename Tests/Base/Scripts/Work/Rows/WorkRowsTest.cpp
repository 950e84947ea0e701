/*
 * Feeds JSON texts of kinds and rows to the WorkRows reader and checks what comes out: values,
 * defaults, filled titles, or the exact words of a refusal. The first tests parse texts held in
 * memory, with a function standing in for the table lookup. Parsed without a list for what was
 * left out, a fault throws; with one, the faulty part is dropped and named there. Other tests
 * write folders to disk, point the resource root at them and read through WorkRows::Shipped or
 * ShippedTableFault. That root is shared by the whole process, so they save it with its search
 * roots and put both back. The rest compare the classes that kinds name with lists of template
 * components, and read the level set with its additional fields.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkKindClasses.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/TempFolder.h"

using namespace MyProject;

namespace {

// One kind with every parameter type, a table and a title with values.
const char* kKinds = R"({
  "kinds": [
    {"kind": "Core", "template": "Work/Core",
     "params": {
       "count": {"type": "int", "min": 1, "max": 9},
       "speed": {"type": "choice", "choices": ["slow", "fast"], "default": "slow"},
       "scale": {"type": "float", "min": 0.5, "max": 2, "default": 1.0},
       "hint": {"type": "bool", "default": false},
       "totals": {"type": "ints", "min": 2, "max": 20, "default": [5]},
       "words": {"type": "strings", "default": []}
     },
     "tables": {"problems": "ProblemMaster"},
     "title": {"values": ["total"]}},
    {"kind": "Cases", "template": "Work/Cases", "title": {"cases": ["one", "many"]}}
  ]
})";

// The text is placed between the array's brackets as it is, so a caller can pass several rows
// joined by commas, and an object missing its closing brace would spoil the whole file.
std::string RowFile(const std::string& row) { return R"({"rows": [)" + row + "]}"; }

// The params give count alone because it is the one parameter of Core without a default. Other
// tests edit this text by position: one inserts a field at index 1, right after the opening brace,
// and one replaces the first "w_1" it finds, so the text must open with the brace and the id must
// stay the first place "w_1" occurs.
const char* kGoodRow = R"({"id": "w_1", "name": "W1Controller", "kind": "Core", "params": {"count": 3},
  "tables": {"problems": "Master/problems"},
  "title": {"text": "{total|em} に  なるかな", "voices": ["{total}", "header/1.ogg"]}})";

// Takes the place of a look on disk. Paths have no extension here, and exactly one exists, so
// Master/gone and Master/other both count as missing tables.
bool ProblemsExist(const std::string& path) { return path == "Master/problems"; }

// The strict read: no list for left-out parts is passed, so a fault in the row comes out as a
// MasterDataException. The row is always in a file called rows.json, which the expected messages
// rely on.
WorkRows ParseRow(const std::string& row) {
    return WorkRows::Parse({{"kinds.json", kKinds}, {"rows.json", RowFile(row)}}, ProblemsExist);
}

}  // namespace

TEST(WorkRows, AGoodRowReadsWithItsDefaultsAndItsTitleFillsIn) {
    const WorkRows rows = ParseRow(kGoodRow);
    const WorkRow* row = rows.Find("w_1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), "W1Controller");
    EXPECT_EQ(row->Kind().templatePath, "Work/Core");
    // Of the parameters, count alone comes from the row; speed, scale, hint and totals below it
    // show the kind's defaults.
    EXPECT_EQ(row->Int("count"), 3);
    EXPECT_EQ(row->String("speed"), "slow");
    EXPECT_FLOAT_EQ(row->Float("scale"), 1.0f);
    EXPECT_FALSE(row->Bool("hint"));
    EXPECT_EQ(row->Ints("totals"), std::vector<int>{5});
    EXPECT_EQ(row->TablePath("problems"), "Master/problems");
    // An id that is not in the set gives null instead of an exception, so a caller has to test the
    // pointer before using it.
    EXPECT_EQ(rows.Find("w_2"), nullptr);

    // Each value is a name, the text to show and the file to speak. With total given as 12,
    // "{total|em}" becomes "<style=em>12</style>", the part after the bar choosing the style, and
    // the voice "{total}" becomes number/12.ogg, while header/1.ogg is no placeholder and passes
    // through unchanged. The double space in the text is kept.
    const WorkTitle title = WorkRowTitleFormat::Format(row->Title(), {{"total", "12", "number/12.ogg"}});
    EXPECT_EQ(title.text, "<style=em>12</style> に  なるかな");
    EXPECT_EQ(title.voices, (std::vector<std::string>{"number/12.ogg", "header/1.ogg"}));
    // The load can check a title's names against those its kind declares, but not whether the
    // caller will supply them. A declared value that is not handed over therefore fails here, when
    // the title is formatted.
    EXPECT_THROW(WorkRowTitleFormat::Format(row->Title(), {}), Platform::InvalidOperationException);
    // A value without a voice (a kana no voice file reads) is shown but not spoken.
    EXPECT_EQ(WorkRowTitleFormat::Format(row->Title(), {{"total", "12", ""}}).voices, std::vector<std::string>{"header/1.ogg"});
    // A value read in several files (an amount) plays them all in its place, in order.
    EXPECT_EQ(WorkRowTitleFormat::Format(row->Title(), {{"total", "537", "money/500.ogg", {"money/37.ogg"}}}).voices,
              (std::vector<std::string>{"money/500.ogg", "money/37.ogg", "header/1.ogg"}));
}

// The count traces the rule: the first call runs and throws (1), the second runs because nothing
// has passed yet (2), and the third is skipped because the second passed (still 2).
TEST(WorkRows, TheTablesRunACoresCheckOnceUnlessItFailed) {
    const WorkRows rows = ParseRow(kGoodRow);
    // The tables object is built on a row of the local set, so the set is declared first and
    // outlives it.
    WorkRowTables tables(*rows.Find("w_1"));
    int runs = 0;
    // The count goes up before the throw, so that the failed attempt is counted as well.
    EXPECT_THROW(tables.CheckOnce([&] {
        ++runs;
        throw Platform::InvalidOperationException("bad row");
    }),
                 Platform::InvalidOperationException);
    tables.CheckOnce([&] { ++runs; });
    tables.CheckOnce([&] { ++runs; });
    EXPECT_EQ(runs, 2) << "a failed check runs again, a passed one never";
}

// A reading the core's schema does not declare is the core's fault, told with the row.
TEST(WorkRows, AReadTheKindDoesNotDeclareThrowsNamingTheRow) {
    const WorkRows rows = ParseRow(kGoodRow);
    const WorkRow& row = *rows.Find("w_1");
    // The four reads are a choice read as an int, an int read as a string, a parameter that is not
    // declared and a table that is not declared. They are wrapped in functions so that one loop
    // can run each and look at its message, which must hold the row's id.
    for (auto read : std::vector<std::function<void()>>{[&] { row.Int("speed"); }, [&] { row.String("count"); }, [&] { row.Int("missing"); },
                                                        [&] { row.TablePath("answers"); }}) {
        try {
            read();
            ADD_FAILURE() << "no throw";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("w_1"), std::string::npos) << e.what();
        }
    }
}

// Every case runs through the strict read and must give a message with two parts: the place, which
// is the same for all since the id is always w_1, and the words for that fault.
TEST(WorkRows, ARowThatDoesNotHoldUpFailsAtLoadNamingFileRowAndFault) {
    // The label goes into the failure output, since all cases share the same checks and would
    // otherwise look alike there.
    struct Case {
        const char* what;
        std::string row;
        const char* message;
    };
    // The numbers sit just past the limits: count 10 against a maximum of 9, and a totals element
    // of 1 against a minimum of 2. For a list the range bounds the elements and not the length, as
    // the default [5] shows with its single element. The duplicate case joins the good row to
    // itself with a comma, so both copies are sound alone and the repeated id is the one fault.
    const std::vector<Case> cases = {
        {"unknown kind", R"({"id": "w_1", "kind": "Nope"})", "unknown kind Nope"},
        {"missing parameter", R"({"id": "w_1", "kind": "Core", "tables": {"problems": "Master/problems"}, "title": {"text": "", "voices": []}})",
         "no \"count\""},
        {"out of range", R"({"id": "w_1", "kind": "Core", "params": {"count": 10}, "tables": {"problems": "Master/problems"}, "title": {"text": "", "voices": []}})",
         "outside"},
        {"list element out of range",
         R"({"id": "w_1", "kind": "Core", "params": {"count": 1, "totals": [1]}, "tables": {"problems": "Master/problems"}, "title": {"text": "", "voices": []}})",
         "outside"},
        {"wrong type", R"({"id": "w_1", "kind": "Core", "params": {"count": "3"}, "tables": {"problems": "Master/problems"}, "title": {"text": "", "voices": []}})",
         "expected a whole number"},
        {"not a choice",
         R"({"id": "w_1", "kind": "Core", "params": {"count": 1, "speed": "warp"}, "tables": {"problems": "Master/problems"}, "title": {"text": "", "voices": []}})",
         "not one of its choices"},
        {"unknown parameter",
         R"({"id": "w_1", "kind": "Core", "params": {"count": 1, "colour": 2}, "tables": {"problems": "Master/problems"}, "title": {"text": "", "voices": []}})",
         "no parameter \"colour\""},
        {"table without a file", R"({"id": "w_1", "kind": "Core", "params": {"count": 1}, "tables": {"problems": "Master/gone"}, "title": {"text": "", "voices": []}})",
         "does not exist"},
        {"table not given", R"({"id": "w_1", "kind": "Core", "params": {"count": 1}, "title": {"text": "", "voices": []}})", "no table \"problems\""},
        {"unknown title value",
         R"({"id": "w_1", "kind": "Core", "params": {"count": 1}, "tables": {"problems": "Master/problems"}, "title": {"text": "{name}", "voices": []}})",
         "{name}"},
        {"unclosed brace",
         R"({"id": "w_1", "kind": "Core", "params": {"count": 1}, "tables": {"problems": "Master/problems"}, "title": {"text": "{total", "voices": []}})",
         "not closed"},
        {"no title", R"({"id": "w_1", "kind": "Core", "params": {"count": 1}, "tables": {"problems": "Master/problems"}})", "no \"title\""},
        {"missing case", R"({"id": "w_1", "kind": "Cases", "title": {"one": {"text": "a", "voices": []}}})", "case \"many\""},
        {"unknown case",
         R"({"id": "w_1", "kind": "Cases", "title": {"one": {"text": "a", "voices": []}, "many": {"text": "b", "voices": []}, "few": {"text": "c", "voices": []}}})",
         "case \"few\""},
        {"duplicate id", std::string(kGoodRow) + "," + kGoodRow, "used twice"},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped on purpose: reaching the next line at all means the row was
            // accepted, which is the failure.
            ParseRow(c.row);
            ADD_FAILURE() << c.what << ": no throw";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            // The place and the fault are looked for separately, so the wording between them can
            // change without breaking the cases.
            EXPECT_NE(message.find("rows.json row w_1"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
}

// A parameter without a range still takes only what its type holds: a number beyond 32 bits is refused,
// not wrapped into a small one, and so is a range that is no number.
TEST(WorkRows, ANumberBeyondItsTypeIsRefusedEvenWithoutARange) {
    // The limits are pasted directly after the type of "n", so a text that is not empty must begin
    // with its own comma, as in the "min" case below. The "ns" and "f" parameters have defaults,
    // so a row may give "n" alone.
    const auto kinds = [](const std::string& limits) {
        return R"({"kinds": [{"kind": "Open", "template": "Work/Open", "params": {"n": {"type": "int")" + limits + R"(}, "ns": {"type": "ints", "default": []}, "f": {"type": "float", "default": 1}}}]})";
    };
    // Takes the inside of the params object without its braces and builds a whole rows file around
    // it.
    const auto row = [](const std::string& params) { return RowFile(R"({"id": "w_2", "kind": "Open", "params": {)" + params + "}}"); };
    struct Case {
        const char* what;
        std::string kinds;
        std::string rows;
        const char* says;
    };
    // The numbers are chosen for what a plain 32-bit cast would make of them: 4294967297 is 2^32 +
    // 1 and would turn into 1, and 18446744073709551615 is 2^64 - 1 and would turn into -1. Both
    // would look like ordinary values afterwards. 1e300 lies far beyond the largest float, about
    // 3.4e38. In the last case the fault is in the kind, while its row is good.
    const Case cases[] = {
        {"an int", kinds(""), row(R"("n": 4294967297)"), "\"n\": number out of 32-bit range"},
        {"an int that wraps to -1", kinds(""), row(R"("n": 18446744073709551615)"), "\"n\": number out of 32-bit range"},
        {"a list's int", kinds(""), row(R"("n": 1, "ns": [1, 4294967297])"), "\"ns\": number out of 32-bit range"},
        {"a float", kinds(""), row(R"("n": 1, "f": 1e300)"), "\"f\": number out of range"},
        {"a range that is no number", kinds(R"(, "min": "low")"), row(R"("n": 1)"), "\"min\": expected a number"},
    };
    for (const Case& c : cases) {
        try {
            WorkRows::Parse({{"kinds.json", c.kinds}, {"rows.json", c.rows}}, ProblemsExist);
            ADD_FAILURE() << c.what << ": no throw";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
    }
    // The smallest 32-bit number must still be read, which keeps the refusal above from starting
    // one value too early.
    EXPECT_EQ(WorkRows::Parse({{"kinds.json", kinds("")}, {"rows.json", row(R"("n": -2147483648)")}}, ProblemsExist).Find("w_2")->Int("n"), -2147483648);
}

// The same kinds text under two file names makes the kind itself the duplicate. In the last input
// the rows are empty, so the unknown top-level field is the one thing left to refuse; if it were
// skipped, a misspelt "rows" or "kinds" would pass as a file with nothing in it.
TEST(WorkRows, AKindDeclaredTwiceOrAFileThatIsNoJsonFails) {
    EXPECT_THROW(WorkRows::Parse({{"a.json", kKinds}, {"b.json", kKinds}}, ProblemsExist), MasterDataException);
    EXPECT_THROW(WorkRows::Parse({{"a.json", "{ not json"}}, ProblemsExist), MasterDataException);
    EXPECT_THROW(WorkRows::Parse({{"a.json", R"({"rows": [], "extra": 1})"}}, ProblemsExist), MasterDataException);
}

// The shipped rows are read so that a damaged file takes out only its own works: the file is left out
// whole and named, every other file is read; the strict read the content checks use still throws.
TEST(WorkRows, AFileThatDoesNotHoldUpIsLeftOutWholeAndNamedAndTheOthersAreRead) {
    // The good file holds w_1 and the damaged ones try to bring in w_9, so the ids alone tell
    // which file a row came from.
    const std::string good = RowFile(kGoodRow);
    // This row holds up on its own, against the Core kind of kinds.json. If it shows up after a
    // read, part of a damaged file was kept.
    const std::string ownRow = R"({"id": "w_9", "kind": "Core", "params": {"count": 2}, "tables": {"problems": "Master/problems"},
      "title": {"text": "{total}", "voices": []}})";
    // Declares a kind and uses it in the same file. Cut in half it is no longer valid JSON, so
    // neither the kind nor the rows can be taken from it.
    const std::string sound = R"({"kinds": [{"kind": "Own", "template": "Work/Own"}], "rows": [)" + ownRow + R"(, {"id": "w_8", "kind": "Own"}]})";
    struct Case {
        const char* what;
        std::string damaged;
    };
    // The faults appear at different depths: the text itself, its top-level shape, a later row
    // after a good one, and a clash with a file read before. In the last two the damaged file is
    // sound by itself and fails because Core or w_1 is already taken.
    const Case cases[] = {
        {"cut in half", sound.substr(0, sound.size() / 2)},
        {"not an object", "[1, 2]"},
        {"a field of its own", R"({"rows": [], "extra": 1})"},
        {"a row that does not hold up after a good one", R"({"rows": [)" + ownRow + R"(, {"id": "w_7", "kind": "Nowhere"}]})"},
        {"a kind declared twice", std::string(R"({"kinds": [{"kind": "Core", "template": "Work/Other"}], "rows": [)") + ownRow + "]}"},
        {"an id another file uses", RowFile(std::string(kGoodRow))},
    };
    for (const Case& c : cases) {
        // The order matters: the damaged file comes last, so in a clash over a kind or an id the
        // earlier file keeps it and the later one goes.
        const std::vector<WorkRows::File> files = {{"kinds.json", kKinds}, {"good.json", good}, {"damaged.json", c.damaged}};
        EXPECT_THROW(WorkRows::Parse(files, ProblemsExist), MasterDataException) << c.what;
        std::vector<std::string> leftOut;
        // The third argument turns the strict read into the lenient one: the same files that threw
        // just above now give a set, and the fault lands in the list.
        const WorkRows rows = WorkRows::Parse(files, ProblemsExist, &leftOut);
        // Asserted and not just expected, because the next line reads the first entry.
        ASSERT_EQ(leftOut.size(), 1u) << c.what;
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this tests that the entry begins with the file's name.
        EXPECT_EQ(leftOut[0].rfind("damaged.json", 0), 0u) << c.what << ": " << leftOut[0];
        ASSERT_NE(rows.Find("w_1"), nullptr) << c.what;
        // When both files hold w_1, finding the id is not enough; the source shows that the row is
        // the earlier file's.
        EXPECT_EQ(rows.Find("w_1")->Source(), "good.json") << c.what;
        EXPECT_EQ(rows.Find("w_9"), nullptr) << c.what << ": a row of the damaged file came through";
        EXPECT_EQ(rows.FindKind("Own"), nullptr) << c.what;
        EXPECT_EQ(rows.Rows().size(), 1u) << c.what;
        // In the case that declares Core again with Work/Other, the first declaration must stand
        // untouched.
        EXPECT_EQ(rows.FindKind("Core")->templatePath, "Work/Core") << c.what;
    }
    // The sound file reads; a row of another file on a kind of a left-out file goes with it, named.
    std::vector<std::string> leftOut;
    // w_2 in user.json uses the kind Own from own.json, so kinds are shared across the files of
    // one read.
    const WorkRows rows =
        WorkRows::Parse({{"kinds.json", kKinds}, {"own.json", sound}, {"user.json", RowFile(R"({"id": "w_2", "kind": "Own"})")}}, ProblemsExist, &leftOut);
    EXPECT_TRUE(leftOut.empty());
    EXPECT_NE(rows.Find("w_2"), nullptr);
    EXPECT_NE(rows.Find("w_9"), nullptr);
    // The list is used again, and the count below must cover the second read alone.
    leftOut.clear();
    (void)WorkRows::Parse({{"kinds.json", kKinds}, {"own.json", sound.substr(0, 40)}, {"user.json", RowFile(R"({"id": "w_2", "kind": "Own"})")}},
                          ProblemsExist, &leftOut);
    // The first 40 characters of own.json are no valid JSON, so that file goes and takes the kind
    // Own with it. The row w_2 then has no kind and is named by itself, after the file that caused
    // it. The two entries differ in form: one begins with a file, the other with a file and a row.
    ASSERT_EQ(leftOut.size(), 2u);
    EXPECT_EQ(leftOut[0].rfind("own.json", 0), 0u) << leftOut[0];
    EXPECT_EQ(leftOut[1].rfind("user.json row w_2", 0), 0u) << leftOut[1];
}

// A table with no file takes out the rows that name it, and only those: the file's other rows, and the
// rows of other files, are read. Read strictly (the content tests), it still fails the load.
TEST(WorkRows, ARowNamingAMissingTableIsLeftOutAloneAndTheFilesOtherRowsAreRead) {
    // The three rows differ in what they need: w_1 names Master/problems, w_2 names Master/other,
    // and w_3 is of a kind without tables, so it must be read whichever table is gone.
    const std::string rows = RowFile(std::string(kGoodRow) + R"(,
      {"id": "w_2", "kind": "Core", "params": {"count": 2}, "tables": {"problems": "Master/other"}, "title": {"text": "{total}", "voices": []}},
      {"id": "w_3", "kind": "Cases", "title": {"one": {"text": "a", "voices": []}, "many": {"text": "b", "voices": []}}})");
    // w_4 names the same table as w_1 but from another file, so one missing table has to take out
    // rows in both files.
    const std::string otherFile = RowFile(R"({"id": "w_4", "kind": "Core", "params": {"count": 4}, "tables": {"problems": "Master/problems"},
      "title": {"text": "{total}", "voices": []}})");
    struct Case {
        const char* what;
        std::set<std::string> tables;  // the tables the root has
        std::set<std::string> read;
        std::vector<std::string> leftOut;
    };
    // The expected entries are whole messages in the order the files are read: file, row, then the
    // table's key and path. With Master/problems gone, w_1 of rows.json is named before w_4 of
    // other.json, while w_2 and w_3 stay.
    const Case cases[] = {
        {"every table there", {"Master/problems", "Master/other"}, {"w_1", "w_2", "w_3", "w_4"}, {}},
        {"one row's table gone", {"Master/problems"}, {"w_1", "w_3", "w_4"}, {"rows.json row w_2: table problems Master/other does not exist"}},
        {"the table of three rows in two files gone",
         {"Master/other"},
         {"w_2", "w_3"},
         {"rows.json row w_1: table problems Master/problems does not exist", "other.json row w_4: table problems Master/problems does not exist"}},
    };
    for (const Case& c : cases) {
        // Counts how often the reader asks about a table. Three rows name tables but only two
        // paths differ, so more than two questions would mean an answer was not remembered.
        int lookups = 0;
        const auto exists = [&](const std::string& path) {
            ++lookups;
            return c.tables.contains(path);
        };
        const std::vector<WorkRows::File> files = {{"kinds.json", kKinds}, {"rows.json", rows}, {"other.json", otherFile}};
        std::vector<std::string> leftOut;
        const WorkRows read = WorkRows::Parse(files, exists, &leftOut);
        std::set<std::string> ids;
        for (const WorkRow& row : read.Rows()) ids.insert(row.Id());
        EXPECT_EQ(ids, c.read) << c.what;
        EXPECT_EQ(leftOut, c.leftOut) << c.what;
        // The set keeps the same entries as the list handed in, so they can still be asked for
        // after the read.
        EXPECT_EQ(read.LeftOut(), c.leftOut) << c.what;
        for (const char* id : {"w_1", "w_2", "w_3", "w_4"}) EXPECT_EQ(read.Find(id) != nullptr, c.read.contains(id)) << c.what << ": " << id;
        EXPECT_LE(lookups, 2) << c.what << ": a table many rows name is looked up once";
        // With nothing missing a strict read has nothing to refuse, so the throw is expected just
        // for the cases that left something out.
        if (!c.leftOut.empty()) {
            EXPECT_THROW(WorkRows::Parse(files, exists), MasterDataException) << c.what;
        }
    }
}

// The shipped rows with one family's rows file cut in half, or with one of its tables gone, cut in half or
// holding a value of the wrong type (in a table the schemas list, read by its rows, and in one a work's
// own class reads, read by its form): the works that need it alone go, the file is named once in the log (a warning: an error would open the error dialog
// and send the child to the title from a work that is whole) and in what the read left out, and every
// other row is read as it is.
TEST(WorkRows, TheShippedRowsWithOneFileCutOrOneTableGoneLoseOnlyTheWorksThatNeedIt) {
    namespace fs = std::filesystem;
    // Made absolute because the links created below store this path: a relative link target is
    // looked up from the link's own folder, which here is the temporary one.
    const fs::path shipped = fs::absolute(Platform::Resources::Root());
    // None leaves the tables alone, for the case that cuts a rows file; Gone means the table is
    // not put into the folder at all; the other two write a changed copy.
    enum class Damage { None, Gone, Cut, WrongType };
    struct Case {
        const char* what;
        std::string cutRows;  // a file under Work/Rows cut in half
        std::string table;    // a table of Master, and what is done to it
        Damage damage;
        std::string leftOutFile;  // what the read names
    };
    // A case damages either a rows file or a table and leaves the other name empty. The expected
    // names follow two forms: a rows file is named with its extension, a table by the path rows
    // use, which has none.
    const Case cases[] = {
        {"a rows file cut in half", "chie_slide.json", "", Damage::None, "Work/Rows/chie_slide.json"},
        {"a table gone", "", "work_slide_puzzle_1", Damage::Gone, "Master/work_slide_puzzle_1"},
        {"a table cut in half", "", "work_slide_puzzle_1", Damage::Cut, "Master/work_slide_puzzle_1"},
        {"a work's own table with text for a number", "", "work_janken_3", Damage::WrongType, "Master/work_janken_3"},
        {"a listed table with text for a number", "", "work_character_table_picture_1", Damage::WrongType, "Master/work_character_table_picture_1"},
    };
    // The table's text as the case leaves it; its last row's task id "a" becomes text.
    const auto damaged = [](std::string text, Damage damage) {
        // Cut halves the text and leaves by the next line. For WrongType the last "a" field is
        // found and its digits are put in quotes, so a final "a": 12 becomes "a": "12". An empty
        // result means there was no such field or no digits after it, which the caller checks for.
        if (damage == Damage::Cut) text.resize(text.size() / 2);
        if (damage != Damage::WrongType) return text;
        const size_t at = text.rfind("\"a\": ");
        if (at == std::string::npos) return std::string();
        // The 5 skips the quoted name, the colon and the space. The closing quote is inserted
        // first, because inserting the opening one would move the end by one place.
        const size_t begin = at + 5, end = text.find_first_not_of("0123456789", begin);
        return end == begin ? std::string() : text.insert(end, "\"").insert(begin, "\"");
    };
    // Read before the root is changed. Every case compares against this set, so the reference must
    // stay usable while other roots are read.
    const WorkRows& whole = WorkRows::Shipped();
    for (const Case& c : cases) {
        // The two checks make sure that the named file is really there. If it had been renamed,
        // the copy below would damage nothing and the case would no longer test what it says.
        ASSERT_TRUE(c.cutRows.empty() || fs::is_regular_file(shipped / "Work/Rows" / c.cutRows)) << c.what;
        ASSERT_TRUE(c.table.empty() || fs::is_regular_file(shipped / "Master" / (c.table + ".json"))) << c.what;
        // Works out the expected result from the undamaged set: a row is kept unless it comes from
        // the cut file or one of its tables is the damaged one. An empty name in the case leaves
        // just the folder prefix, which equals no row's source or table path.
        std::set<std::string> kept;
        for (const WorkRow& row : whole.Rows()) {
            bool needs = row.Source() == "Work/Rows/" + c.cutRows;
            for (const auto& [key, path] : row.Tables()) needs = needs || path == "Master/" + c.table;
            if (!needs) kept.insert(row.Id());
        }
        // At least one row must depend on the damaged file, or the comparison further down would
        // prove nothing.
        ASSERT_LT(kept.size(), whole.Rows().size()) << c.what << ": no row needs it";

        // Each case gets a folder of its own, so nothing damaged for one case is seen by the next.
        TestSupport::TempFolder folder{"work-rows-damaged"};
        fs::create_directories(folder.Path() / "Work/Rows");
        // The rows files are written out as real copies, in binary so that the bytes stay the
        // same, and the one named by the case is cut on the way.
        for (const auto& entry : fs::directory_iterator(shipped / "Work/Rows")) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (entry.path().filename() == c.cutRows) text.resize(text.size() / 2);
            std::ofstream(folder.Path() / "Work/Rows" / entry.path().filename(), std::ios::binary) << text;
        }
        fs::create_directories(folder.Path() / "Master");
        // Tables that stay whole are linked instead of copied. The damaged one must not be linked
        // first, since writing through the link would change the shipped table itself. For Gone
        // neither branch applies and no file appears; with no table named, the name compared is
        // ".json" and all are linked.
        for (const auto& entry : fs::directory_iterator(shipped / "Master")) {
            const fs::path to = folder.Path() / "Master" / entry.path().filename();
            if (entry.path().filename() != c.table + ".json") {
                fs::create_symlink(entry.path(), to);
            } else if (c.damage == Damage::Cut || c.damage == Damage::WrongType) {
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string text = damaged(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), c.damage);
                // An assertion leaves the test at once. It stands before the root is switched and
                // the log is listened to, so leaving here leaves nothing to put back.
                ASSERT_FALSE(text.empty()) << c.what << ": the table has no task id to damage";
                std::ofstream(to, std::ios::binary) << text;
            }
        }

        // Both are read before the switch, since afterwards the earlier root could no longer be
        // asked for.
        const std::string before = Platform::Resources::Root();
        const std::vector<std::string> searched = Platform::Resources::SearchRoots();
        Platform::Resources::SetRoot(folder.Path().string());
        std::vector<std::string> errors, warnings;
        // The listener writes to the two local lists through references, so it has to be
        // unsubscribed before they go out of scope at the end of the loop's turn. Errors,
        // exceptions and failed assertions are gathered together, because none of them may occur.
        const uint64_t listening = Platform::Log::Subscribe([&](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Error || type == Platform::LogType::Exception || type == Platform::LogType::Assert) errors.push_back(message);
            if (type == Platform::LogType::Warning) warnings.push_back(message);
        });
        Platform::Log::SetEcho(false);
        std::set<std::string> read;
        std::vector<std::string> leftOutFiles;
        // The read is wrapped so that an exception becomes a test failure and the lines after it
        // still run. Without that, the changed root, the muted log and the listener would carry
        // over into later tests.
        try {
            const WorkRows& rows = WorkRows::Shipped();
            // Ids and file names are copied into locals here, so the comparisons can wait until
            // the shared state is back.
            for (const WorkRow& row : rows.Rows()) read.insert(row.Id());
            leftOutFiles = rows.LeftOutFiles();
            // Asking again must give the very same object. It is also a second chance for the
            // warning to be logged, so the count of one below covers repeated calls.
            EXPECT_EQ(&WorkRows::Shipped(), &rows) << c.what << ": read again";
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": the rows did not read: " << e.what();
        }
        Platform::Log::SetEcho(true);
        Platform::Log::Unsubscribe(listening);
        // The root is set first and the search roots are added after it, in the order they were
        // read.
        Platform::Resources::SetRoot(before);
        for (const std::string& searchedFolder : searched) Platform::Resources::AddSearchRoot(searchedFolder);
        EXPECT_EQ(read, kept) << c.what;
        EXPECT_EQ(leftOutFiles, std::vector<std::string>{c.leftOutFile}) << c.what;
        // The text after the macro is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(errors.empty()) << c.what << ": " << errors.front();
        // Exactly one warning, even where the damaged table is named by several rows. It is an
        // assertion because the next line reads the first entry, and the shared state has been put
        // back by now.
        ASSERT_EQ(warnings.size(), 1u) << c.what << ": told once";
        EXPECT_NE(warnings[0].find(c.leftOutFile), std::string::npos) << c.what << ": " << warnings[0];
    }
}

// A title with cases has no title of its own: asking for one without naming a case throws instead
// of picking the first.
TEST(WorkRows, TitlesByCaseAreReadPerCase) {
    const WorkRows rows = ParseRow(R"({"id": "w_1", "kind": "Cases",
      "title": {"one": {"text": "えらんでね", "voices": ["a.ogg"]}, "many": {"text": "すべて  えらんでね", "voices": ["b.ogg"]}}})");
    const WorkRow& row = *rows.Find("w_1");
    EXPECT_EQ(row.Title("many").text, "すべて  えらんでね");
    EXPECT_EQ(row.Title("one").voices, std::vector<std::string>{"a.ogg"});
    EXPECT_THROW(row.Title(), Platform::InvalidOperationException);
}

// A placeholder in the template path is filled from the row's parameters, so two rows of one kind
// can play different templates.
TEST(WorkRows, ATemplateThatNamesAParameterIsTheRowsAndOneThatNamesNoneFailsAtLoad) {
    const char* kinds = R"({"kinds": [{"kind": "Screens", "template": "Work/Screens/{screen}_{lines}",
      "params": {"screen": {"type": "choice", "choices": ["one", "row"]}, "lines": {"type": "int", "min": 1, "max": 2}}}]})";
    // The choice "row" and the int 2 go into "Work/Screens/{screen}_{lines}" and give
    // "Work/Screens/row_2".
    const WorkRows rows = WorkRows::Parse({{"kinds.json", kinds}, {"rows.json", RowFile(R"({"id": "w_1", "kind": "Screens", "params": {"screen": "row", "lines": 2}})")}},
                                          ProblemsExist);
    EXPECT_EQ(WorkPatternTemplate::PathOf(*rows.Find("w_1")), "Work/Screens/row_2");
    // The temporary set lives until the end of the whole statement, so the row found in it can
    // still be read by PathOf.
    EXPECT_EQ(WorkPatternTemplate::PathOf(*ParseRow(kGoodRow).Find("w_1")), "Work/Core") << "a template without a parameter is the kind's";
    // The three faults are a brace that is not closed, a name the kind does not declare, and a
    // declared name whose type is bool. The last shows that being declared is not enough to be
    // used in a path.
    for (const char* wrong : {"Work/{speed", "Work/{colour}", "Work/{hint}"}) {
        const std::string kind = std::string(R"({"kinds": [{"kind": "K", "template": ")") + wrong +
                                 R"(", "params": {"hint": {"type": "bool", "default": false}}}]})";
        // No rows file is passed, so the refusal has to come from reading the kind and not from a
        // row that uses it.
        EXPECT_THROW(WorkRows::Parse({{"kinds.json", kind}}, ProblemsExist), MasterDataException) << wrong;
    }
}

// Each work test reads the rows under a copy of the shipped folder of its own: the same files are read
// once, yet a root that lacks a table a row names, or holds it damaged, still fails as a first read there
// would.
TEST(WorkRows, RootsWhoseFilesSayTheSameShareOneSet) {
    // Builds a folder with the kinds, one row and, if asked for, the table that row names. The
    // default table has two rows of the same form, so it reads.
    struct Root {
        TestSupport::TempFolder folder{"work-rows-root"};
        Root(const std::string& rows, bool withTable, const std::string& table = R"({"m_all": [{"a": 1}, {"a": 2}]})") {
            std::filesystem::create_directories(folder.Path() / "Work/Rows");
            std::ofstream(folder.Path() / "Work/Rows/kinds.json") << kKinds;
            std::ofstream(folder.Path() / "Work/Rows/rows.json") << RowFile(rows);
            if (!withTable) return;
            std::filesystem::create_directories(folder.Path() / "Master");
            std::ofstream(folder.Path() / "Master/problems.json") << table;
        }
        // Although const, this switches the process-wide root to its folder and leaves it there.
        // The test moves between roots by calling it and restores the earlier root once at the
        // end.
        const WorkRows& Read() const {
            Platform::Resources::SetRoot(folder.Path().string());
            return WorkRows::Shipped();
        }
    };
    const std::string before = Platform::Resources::Root();
    const std::vector<std::string> searched = Platform::Resources::SearchRoots();
    // The first two folders have the same content under different paths, and the third differs
    // from them by the missing table alone.
    const Root first(kGoodRow, true), same(kGoodRow, true), noTable(kGoodRow, false);
    // Replaces the three characters of the id, so the text has the same length but other content.
    // A comparison of file sizes alone would not tell it from the first.
    const std::string other = std::string(kGoodRow).replace(std::string(kGoodRow).find("w_1"), 3, "w_2");
    const Root changed(other, true);
    const WorkRows& rows = first.Read();
    ASSERT_NE(rows.Find("w_1"), nullptr);
    // The addresses are compared, not the contents: two equal sets read separately would also have
    // equal rows, and would not show that the set is shared.
    EXPECT_EQ(&same.Read(), &rows);
    EXPECT_EQ(&first.Read(), &rows) << "a root keeps its set";
    // A root that lacks a table has a set of its own, without the rows that name it.
    const WorkRows& withoutTable = noTable.Read();
    EXPECT_NE(&withoutTable, &rows);
    EXPECT_EQ(withoutTable.Find("w_1"), nullptr);
    // In a set read from disk the file is named by its path under the root, not by the bare name
    // the in-memory tests pass in.
    EXPECT_EQ(withoutTable.LeftOut(), std::vector<std::string>{"Work/Rows/rows.json row w_1: table problems Master/problems does not exist"});
    // The file at fault is the missing table. The rows file that named it is sound and is not
    // listed.
    EXPECT_EQ(withoutTable.LeftOutFiles(), std::vector<std::string>{"Master/problems"});
    EXPECT_NE(first.Read().Find("w_1"), nullptr) << "the root with the table keeps its row";
    // The first text breaks off inside the second row and is no JSON; the second is valid JSON,
    // but "a" is a number in one row and text in the next. Both folders have the same kinds and
    // rows as the first, so the set cannot be chosen by those files alone.
    for (const std::string table : {R"({"m_all": [{"a": 1}, {"a")", R"({"m_all": [{"a": 1}, {"a": "2"}]})"}) {
        const Root damagedTable(kGoodRow, true, table);
        const WorkRows& damaged = damagedTable.Read();
        EXPECT_NE(&damaged, &rows) << table;
        EXPECT_EQ(damaged.Find("w_1"), nullptr) << table;
        EXPECT_EQ(damaged.LeftOutFiles(), std::vector<std::string>{"Master/problems"}) << table;
    }
    // With another id in the rows file the root must get a set of its own, holding w_2 and nothing
    // of w_1.
    const WorkRows& read = changed.Read();
    EXPECT_NE(&read, &rows);
    EXPECT_NE(read.Find("w_2"), nullptr);
    EXPECT_EQ(read.Find("w_1"), nullptr);
    Platform::Resources::SetRoot(before);
    for (const std::string& folder : searched) Platform::Resources::AddSearchRoot(folder);
}

// A table no listed class reads is held to its form: what one row class could read passes (a list empty in
// one row, numbers whole and not, true and false), anything else is refused naming the file and the field;
// a listed table is read by its own rows, and a missing one is missing.
TEST(WorkRows, ATableThatDoesNotReadIsNamedAsItsLoaderWouldRefuseIt) {
    struct Case {
        const char* what;
        std::string text;      // of Master/fixture_table; empty: no file
        std::string refusal;   // a part of the fault; empty: it reads
    };
    // Rows are counted from 0, so the bad second row is "row 1". A field's form is set by the
    // first row, and the message names both rows: with 1, 2 and "3" the clash is between row 0 and
    // row 2, not between neighbours. "b[]" stands for the items inside the list "b", while "b" is
    // the list itself, so null in its place is a fault of "b".
    const Case cases[] = {
        {"rows one class reads", R"({"source": "x", "m_all": [{"a": 1, "b": [], "c": true, "d": {"r": 1}}, {"a": 2.5, "b": ["x"], "c": false, "d": {"r": 0}}]})", ""},
        {"no rows", R"({"m_all": []})", ""},
        {"no file", "", "does not exist"},
        {"cut in half", R"({"m_all": [{"a": 1}, {"a")", "does not read: Master/fixture_table.json: fixture_table: the file is not valid JSON"},
        {"no row array", R"({"rows": []})", "no row array m_all"},
        {"a row that is no object", R"({"m_all": [{"a": 1}, 2]})", "fixture_table row 1: not an object"},
        {"text for a number", R"({"m_all": [{"a": 1}, {"a": 2}, {"a": "3"}]})", "fixture_table field 'a': a number in row 0, text in row 2"},
        {"a list's item of another kind", R"({"m_all": [{"b": [1]}, {"b": [2, "3"]}]})", "field 'b[]': a number in row 0, text in row 1"},
        {"null for a list", R"({"m_all": [{"b": [1]}, {"b": null}]})", "field 'b': a list in row 0, null in row 1"},
    };
    const std::string before = Platform::Resources::Root();
    const std::vector<std::string> searched = Platform::Resources::SearchRoots();
    for (const Case& c : cases) {
        TestSupport::TempFolder folder{"work-rows-table"};
        std::filesystem::create_directories(folder.Path() / "Master");
        // The stream is a temporary and closes at the end of the statement, so the text is fully
        // written before the table is read below.
        if (!c.text.empty()) std::ofstream(folder.Path() / "Master/fixture_table.json") << c.text;
        Platform::Resources::SetRoot(folder.Path().string());
        // The fault comes back as text and not as an exception, and an empty text means that the
        // table reads. The path is given without its extension and is looked up under the current
        // root.
        const std::string fault = WorkRows::ShippedTableFault("Master/fixture_table");
        if (c.refusal.empty()) {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_NE(fault.find(c.refusal), std::string::npos) << c.what << ": " << fault;
        }
    }
    // A table the schemas list is read by its rows: a well-formed row of the wrong form is refused.
    TestSupport::TempFolder folder{"work-rows-listed-table"};
    std::filesystem::create_directories(folder.Path() / "Master");
    // A single row cannot disagree with another, so a comparison of rows would find nothing here.
    // The refusal has to come from reading the row as the class the schemas list for this table.
    std::ofstream(folder.Path() / "Master/work_character_table_picture_1.json") << R"({"m_all": [{"a": "1"}]})";
    Platform::Resources::SetRoot(folder.Path().string());
    const std::string fault = WorkRows::ShippedTableFault("Master/work_character_table_picture_1");
    // The check covers the start of the message alone, up to the file; the words after it are left
    // open.
    EXPECT_EQ(fault.rfind("does not read: Master/work_character_table_picture_1.json: ", 0), 0u) << fault;
    Platform::Resources::SetRoot(before);
    for (const std::string& searchedFolder : searched) Platform::Resources::AddSearchRoot(searchedFolder);
}

// A kind's class is the controller of each template it plays, the first root component the host could
// hand a row to (a voice player may stand before it); a kind without rows is a core other works drive,
// named by its template's first root component where no controller is there. The check names the file,
// the kind and the row, and reads no template the reader does not give.
TEST(WorkRows, AKindsClassIsTheControllerOfEachTemplateItPlays) {
    // Single and Screens have rows and Drawn has none, so the one text covers both rules. Screens
    // reaches two templates through its parameter, which is why its faults name a row.
    const char* kinds = R"({"kinds": [
      {"kind": "Single", "template": "Work/Single", "class": "SingleController"},
      {"kind": "Screens", "template": "Work/Screen_{screen}", "class": "ScreenController",
       "params": {"screen": {"type": "choice", "choices": ["a", "b"]}}},
      {"kind": "Drawn", "template": "Work/Drawn", "class": "DrawnCore"}]})";
    const char* rows = R"({"rows": [{"id": "w_1", "kind": "Single"},
                                    {"id": "w_a", "kind": "Screens", "params": {"screen": "a"}},
                                    {"id": "w_b", "kind": "Screens", "params": {"screen": "b"}}]})";
    using Root = std::vector<std::string>;
    // A root is the list of component types in their order, and the order counts: the first type
    // that passes the controller test is the one compared.
    const Root single = {"VoicePlayer", "SingleController"};
    const Root screen = {"ScreenController", "Tween"};
    const Root drawn = {"DrawnCore", "Tween"};
    struct Case {
        const char* what;
        std::map<std::string, Root> templates;
        const char* kindsText;  // nullptr: the kinds above
        std::vector<std::string> faults;
    };
    // The cases keep a bare pointer into this string, so it is changed before they are built, left
    // alone afterwards, and lives as long as they do.
    std::string noClass = kinds;
    const std::string singleClass = R"(, "class": "SingleController")";
    noClass.erase(noClass.find(singleClass), singleClass.size());
    // Templates left out of a case are skipped by the check, so each case yields the one fault it
    // is about. For Screen_b the list holds ScreenController too, but OtherController stands
    // before it and is compared, so the kind is still at fault. For Drawn without a controller the
    // first component is taken, so {"Tween", "DrawnCore"} names Tween.
    const std::vector<Case> cases = {
        {"every template holds its kind's controller", {{"Work/Single", single}, {"Work/Screen_a", screen}, {"Work/Screen_b", screen}, {"Work/Drawn", drawn}}, nullptr, {}},
        {"a template that is not there is left to the template check", {}, nullptr, {}},
        {"the kind's template", {{"Work/Single", {"VoicePlayer", "OtherController"}}}, nullptr,
         {"kinds.json kind Single: its class is SingleController, but the controller of Work/Single is OtherController"}},
        {"one row's template", {{"Work/Screen_a", screen}, {"Work/Screen_b", {"Tween", "OtherController", "ScreenController"}}}, nullptr,
         {"kinds.json kind Screens row w_b: its class is ScreenController, but the controller of Work/Screen_b is OtherController"}},
        {"a played template without a controller", {{"Work/Single", {"VoicePlayer", "SingleCore"}}}, nullptr,
         {"kinds.json kind Single: its class is SingleController, but Work/Single has no work controller at its root"}},
        {"a core's template with a controller", {{"Work/Drawn", {"Tween", "DrawnController"}}}, nullptr,
         {"kinds.json kind Drawn: its class is DrawnCore, but the controller of Work/Drawn is DrawnController"}},
        {"a core's template whose first component is another", {{"Work/Drawn", {"Tween", "DrawnCore"}}}, nullptr,
         {"kinds.json kind Drawn: its class is DrawnCore, but the controller of Work/Drawn is Tween"}},
        {"a kind that names no class", {{"Work/Single", single}}, noClass.c_str(), {"kinds.json kind Single: names no class"}},
    };
    // What counts as a controller is decided by the caller. Here the end of the name does it, so
    // SingleCore and DrawnCore do not count.
    const auto isController = [](const std::string& type) { return type.ends_with("Controller"); };
    for (const Case& c : cases) {
        const WorkRows parsed = WorkRows::Parse({{"kinds.json", c.kindsText ? c.kindsText : kinds}, {"rows.json", rows}}, ProblemsExist);
        // An empty optional means that there is no such template, which is different from a
        // template with an empty root.
        const auto read = [&](const std::string& path) -> std::optional<Root> {
            auto it = c.templates.find(path);
            return it == c.templates.end() ? std::nullopt : std::optional<Root>(it->second);
        };
        std::vector<std::string> faults;
        for (const WorkKindClassFault& fault : CheckClassesAgainstTemplates(parsed, read, isController)) faults.push_back(fault.what);
        // The lists are compared whole, so an additional fault fails a case just as a missing one
        // does.
        EXPECT_EQ(faults, c.faults) << c.what;
    }
}

namespace {

// A level kind with a title by case and a parameter, and one level row on it.
const char* kLevelKinds = R"({"kinds": [
  {"kind": "Pick", "template": "ComprehensionTest/Controller/PickController1", "class": "PickController1",
   "cellClass": "PickResultCell1", "cellTemplate": "ComprehensionTest/ResultCell/PickResultCell1", "dialogClass": "PickResultDialog1",
   "params": {"choices": {"type": "int", "min": 2, "max": 4}},
   "tables": {"problems": "ProblemMaster"},
   "title": {"values": ["word"], "cases": ["two", "many"]}}]})";

// The kind has both values and cases, so each case carries its own text and voices and either may
// use "{word}". The text is a bare field without outer braces, made to be joined into a row.
const char* kLevelTitle = R"("title": {"two": {"text": "「{word}」は  どちら", "voices": ["{word}", "h/1.ogg"]}, "many": {"text": "「{word}」は  どれ", "voices": ["{word}"]}})";

// The id and kind are fixed, and the fields follow without braces of their own. They must not be
// empty, since a comma already stands before them.
std::string LevelRow(const std::string& fields) {
    return R"({"rows": [{"id": "pick_1", "kind": "Pick", )" + fields + "}]}";
}

// Ends in a comma, so it can be left out of a row or put in without touching its neighbours, but
// another field has to follow it.
const char* kLevelTables = R"("tables": {"problems": "Master/problems"}, )";
// The title goes last because it has no comma after it. The fields stay without braces so that the
// duplicate case below can build two rows from them.
const std::string kGoodLevel =
    std::string(R"("name": "PickController1", "cell": "PickResultCell1", "questions": 5, "params": {"choices": 3}, )") + kLevelTables + kLevelTitle;

// The null list asks for the strict read, and the last argument selects the level set, where the
// additional fields of kinds and rows are allowed and required.
WorkRows ParseLevel(const std::string& rows) {
    return WorkRows::Parse({{"levels_kinds.json", kLevelKinds}, {"levels.json", rows}}, ProblemsExist, nullptr, WorkRows::Set::Levels);
}

}  // namespace

TEST(WorkRows, ALevelRowReadsWithItsCatalogueNamesAndItsKindsCellAndDialog) {
    const WorkRows levels = ParseLevel(LevelRow(kGoodLevel));
    const WorkRow* row = levels.Find("pick_1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name(), "PickController1");
    EXPECT_EQ(row->Int("choices"), 3);
    EXPECT_EQ(row->TablePath("problems"), "Master/problems");
    EXPECT_EQ(row->Title("two").voices, (std::vector<std::string>{"{word}", "h/1.ogg"}));
    // One id leads to two records: the common one with name, parameters, tables and titles, and
    // this one with the fields levels alone have.
    const WorkRows::LevelRow* level = levels.FindLevelRow("pick_1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->cellName, "PickResultCell1");
    EXPECT_EQ(level->questionCount, 5);
    // The cell and dialog names belong to the kind and are shared by its rows, while the cell name
    // and question count above are the row's own.
    const WorkRows::LevelKind* kind = levels.FindLevelKind("Pick");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->cellClass, "PickResultCell1");
    EXPECT_EQ(kind->cellTemplatePath, "ComprehensionTest/ResultCell/PickResultCell1");
    EXPECT_EQ(kind->dialogClass, "PickResultDialog1");
    EXPECT_EQ(WorkPatternTemplate::PathOf(*row), "ComprehensionTest/Controller/PickController1");
}

TEST(WorkRows, ALevelFileThatDoesNotHoldUpIsRefusedNamingFileAndRow) {
    // Here the place varies with the case, because a fault in a kind is named by the kinds file
    // and the kind, and not by the row that uses it.
    struct Case {
        const char* what;
        std::string kinds;  // empty: the kinds above
        std::string rows;
        const char* where;
        const char* message;
    };
    const std::string kind = kLevelKinds;
    // Cuts an exact piece of the kinds text, including the comma after it, so that what is left is
    // still valid JSON and the missing field is the fault found. If the piece no longer occurs,
    // erase gets an out-of-range position and throws, so the case cannot pass by accident.
    const auto without = [&](const std::string& field) {
        std::string out = kind;
        const size_t at = out.find(field);
        out.erase(at, field.size());
        return out;
    };
    // Row faults leave the kinds text empty and use the good kinds; kind faults pair a shortened
    // kinds text with the good row. A question count of 0 is given and is a number, but is refused
    // with words of its own, unlike a missing one.
    const std::vector<Case> cases = {
        {"unknown kind", "", R"({"rows": [{"id": "pick_1", "kind": "Nope", "name": "N", "cell": "C", "questions": 5}]})", "levels.json row pick_1", "unknown kind Nope"},
        {"no controller name", "", LevelRow(R"("cell": "PickResultCell1", "questions": 5, "params": {"choices": 3}, )" + std::string(kLevelTables) + kLevelTitle),
         "levels.json row pick_1", "no \"name\""},
        {"no cell name", "", LevelRow(R"("name": "PickController1", "questions": 5, "params": {"choices": 3}, )" + std::string(kLevelTables) + kLevelTitle),
         "levels.json row pick_1", "no \"cell\""},
        {"no question count", "", LevelRow(R"("name": "PickController1", "cell": "PickResultCell1", "params": {"choices": 3}, )" + std::string(kLevelTables) + kLevelTitle),
         "levels.json row pick_1", "no \"questions\""},
        {"no questions", "", LevelRow(R"("name": "PickController1", "cell": "PickResultCell1", "questions": 0, "params": {"choices": 3}, )" + std::string(kLevelTables) + kLevelTitle),
         "levels.json row pick_1", "fewer than one"},
        {"parameter out of range", "", LevelRow(R"("name": "PickController1", "cell": "PickResultCell1", "questions": 5, "params": {"choices": 9}, )" + std::string(kLevelTables) + kLevelTitle),
         "levels.json row pick_1", "outside"},
        {"a title case missing", "",
         LevelRow(R"("name": "PickController1", "cell": "PickResultCell1", "questions": 5, "params": {"choices": 3}, )" + std::string(kLevelTables) +
                  R"("title": {"two": {"text": "a", "voices": []}})"),
         "levels.json row pick_1", "case \"many\""},
        {"table without a file", "",
         LevelRow(R"("name": "PickController1", "cell": "PickResultCell1", "questions": 5, "params": {"choices": 3}, "tables": {"problems": "Master/gone"}, )" +
                  std::string(kLevelTitle)),
         "levels.json row pick_1", "does not exist"},
        {"table not given", "", LevelRow(R"("name": "PickController1", "cell": "PickResultCell1", "questions": 5, "params": {"choices": 3}, )" + std::string(kLevelTitle)),
         "levels.json row pick_1", "no table \"problems\""},
        {"duplicate id", "", R"({"rows": [{"id": "pick_1", "kind": "Pick", )" + kGoodLevel + R"(}, {"id": "pick_1", "kind": "Pick", )" + kGoodLevel + "}]}",
         "levels.json row pick_1", "used twice"},
        {"a kind without its cell class", without(R"("cellClass": "PickResultCell1", )"), LevelRow(kGoodLevel), "levels_kinds.json kind Pick", "no \"cellClass\""},
        {"a kind without its class", without(R"("class": "PickController1",)"), LevelRow(kGoodLevel), "levels_kinds.json kind Pick", "no \"class\""},
        {"a kind without its cell template", without(R"("cellTemplate": "ComprehensionTest/ResultCell/PickResultCell1", )"), LevelRow(kGoodLevel),
         "levels_kinds.json kind Pick", "no \"cellTemplate\""},
    };
    for (const Case& c : cases) {
        try {
            WorkRows::Parse({{"levels_kinds.json", c.kinds.empty() ? kind : c.kinds}, {"levels.json", c.rows}}, ProblemsExist, nullptr, WorkRows::Set::Levels);
            ADD_FAILURE() << c.what << ": no throw";
        } catch (const MasterDataException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.where), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
    // The level fields are the levels' own: a work's file that gives them is refused, and so is a level
    // kind read as a work's.
    EXPECT_THROW(ParseRow(std::string(kGoodRow).insert(1, R"("cell": "C", )")), MasterDataException);
    // The set argument is left out here, so the kinds are read as those of works, and the same
    // text that the level tests read is refused.
    EXPECT_THROW(WorkRows::Parse({{"kinds.json", kLevelKinds}}, ProblemsExist), MasterDataException);
}

// The check is on the kind and not on its rows: a cell template's path has no parameter here, so
// the expected messages name the file and the kind alone.
TEST(WorkRows, ALevelKindsCellClassIsTheCellAtItsCellTemplatesRoot) {
    const WorkRows levels = ParseLevel(LevelRow(kGoodLevel));
    using Root = std::vector<std::string>;
    struct Case {
        const char* what;
        // No value stands for a template that does not exist and is passed over; a root without a
        // cell is a fault.
        std::optional<Root> cell;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"the cell at the root", Root{"RectTransform", "PickResultCell1", "ButtonEvent"}, {}},
        {"a template that is not there is left to the template check", std::nullopt, {}},
        {"another cell", Root{"RectTransform", "OtherResultCell1"},
         {"levels_kinds.json kind Pick: its cell class is PickResultCell1, but the cell of ComprehensionTest/ResultCell/PickResultCell1 is OtherResultCell1"}},
        {"no cell", Root{"RectTransform"},
         {"levels_kinds.json kind Pick: its cell class is PickResultCell1, but ComprehensionTest/ResultCell/PickResultCell1 has no result cell at its root"}},
    };
    // Looks for the words anywhere in the name, because cell names end in a number: a test on the
    // end of the name would miss PickResultCell1.
    const auto isCell = [](const std::string& type) { return type.find("ResultCell") != std::string::npos; };
    for (const Case& c : cases) {
        std::vector<std::string> faults;
        // The reader ignores the path it is asked for, which works because the set has a single
        // kind and so a single cell template.
        for (const WorkKindClassFault& fault : CheckCellsAgainstTemplates(levels, [&](const std::string&) { return c.cell; }, isCell))
            faults.push_back(fault.what);
        EXPECT_EQ(faults, c.faults) << c.what;
    }
}
