/*
 * Exercises the keyed master tables on small fixture files, and the two JSON readers behind them
 * against each other. A local row type with varied field kinds is parsed by MasterJson::ParseRows,
 * held by a KeyedResourceMasterTable and read back by position or by key. The table tests share a
 * fixture that sets the resource root and gathers the logged errors, so they check exceptions and
 * log lines together. The JsonTape tests need no files: they hand the same text to the fast reader
 * and to the document tree and demand the same answer. The last test pins how table and key names
 * are formed.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/JsonTape.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/MasterTableName.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"

using namespace MyProject;

namespace {

// A row with one field of every kind the tables use, and a derived path.
class FixtureSpriteMaster {
public:
    FixtureSpriteMaster(std::string id, int order, float scale, bool wide, Platform::Color color, std::vector<int> tags)
        : a(std::move(id)), b(order), c(scale), d(wide), e(color), f(std::move(tags)) {
        // Runs after the initialiser list because a1 is built from a. The parameter id has been
        // moved from by now, so the body must work on the field instead. The id "fig" gives
        // "sprite/fig.png".
        Import();
    }
    const std::string& Id() const { return a; }
    int Order() const { return b; }
    float Scale() const { return c; }
    bool IsWide() const { return d; }
    const Platform::Color& Color() const { return e; }
    const std::vector<int>& Tags() const { return f; }
    const std::string& SpritePath() const { return a1; }
    std::string ToString() const { return MasterJson::ToString(*this); }

private:
    // Fields and the default constructor are private, so a row can be filled in field by field
    // only through this friend.
    friend struct MyProject::MasterRowAccess;
    // Does not call Import: a1 stays empty until a stored value is put into it. That is why a file
    // without 'a1' has to be an error and is not quietly completed from a.
    FixtureSpriteMaster() = default;
    // Deliberately a rule the stored rows of the fixture do not all follow: stored values win.
    void Import() { a1 = "sprite/" + a + ".png"; }
    // The one list that ties each stored name to its member. Self is deduced as const for ToString
    // and as non-const for filling a row, so both directions share the list. A field left out here
    // would be neither read nor written.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The comma operator runs these calls from left to right, which fixes the order of the
        // members in the ToString text.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("a1", s.a1);
    }
    std::string a;
    // The plain types need start values, since a default-constructed row would otherwise hold
    // indeterminate ones.
    int b = 0;
    float c = 0;
    bool d = false;
    Platform::Color e;
    std::vector<int> f;
    std::string a1;
};

using Table = KeyedResourceMasterTable<FixtureSpriteMaster, std::string>;

// The name is the file name under Master/ without ".json", and "id" is the key's name as it
// appears in the duplicate message. The lambda returns its key by value, so a key does not depend
// on the row it was taken from.
Table MakeTable(const std::string& name) {
    return Table(name, "id", &MasterJson::ParseRows<FixtureSpriteMaster>, [](const FixtureSpriteMaster& r) { return r.Id(); });
}

// GoogleTest builds a new fixture for each test, so the error list starts empty. The root is
// declared first, so it is in place before errors are gathered and is released after that has
// ended.
struct MasterTableTest : ::testing::Test {
    MasterTest::RootScope root{MasterTest::FixtureRoot()};
    MasterTest::ErrorLines errors;
};

}  // namespace

TEST_F(MasterTableTest, RowsAreReadAsStoredWithEveryFieldKind) {
    Table table = MakeTable("fixture_sprite");
    const auto& all = table.All();
    // Asserted, not merely expected: the indexing below would run past the end of a shorter table.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Id(), "apple");
    EXPECT_EQ(all[0].Order(), 3);
    EXPECT_FLOAT_EQ(all[2].Scale(), 2.25f);
    EXPECT_TRUE(all[0].IsWide());
    EXPECT_EQ(all[2].Color(), Platform::Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(all[0].Tags(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(all[1].Tags().empty());
    EXPECT_EQ(all[1].SpritePath(), "sprite/banana.png");
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(MasterTableTest, KeyedLookupsFollowRowOrderAndAnswerNothingForUnknownKeys) {
    Table table = MakeTable("fixture_sprite");
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"apple", "banana", "cherry"}));
    // Compares addresses, not contents, so a lookup that returned a copy of the row would fail
    // here.
    EXPECT_EQ(table.FindBy("banana"), &table.All()[1]) << "rows are shared, not copied";
    EXPECT_EQ(table.FindBy("durian"), nullptr);
    // The result keeps the order and length of the keys asked for, not of the table: cherry is row
    // 2, durian has no row and apple is row 0, which gives row 2, null, row 0. A caller can match
    // results to keys by position but must check each one for null.
    const std::vector<std::string> keys{"cherry", "durian", "apple"};
    auto found = table.FindAllBy(keys);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Id(), "cherry");
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2]->Id(), "apple");
    EXPECT_TRUE(errors.lines.empty()) << "a key without a row is not logged";
}

TEST_F(MasterTableTest, AllLoadsTheFileOnceAndReloadsOnlyAfterTheAssetIsGone) {
    Table table = MakeTable("fixture_sprite");
    // Making the table reads nothing; the first access does the loading.
    EXPECT_EQ(table.Instance(), nullptr);
    table.All();
    table.All();
    EXPECT_EQ(table.LoadCount(), 1);
    const FixtureSpriteMaster* before = table.FindBy("apple");
    // Destroying the asset is what makes the next All read the file again, so the load count goes
    // from 1 to 2. Two calls to All before this had left it at 1.
    table.Instance()->Destroy();
    EXPECT_EQ(table.All().size(), 3u);
    EXPECT_EQ(table.LoadCount(), 2);
    // The index built before stays, and its rows stay alive with it.
    EXPECT_EQ(table.FindBy("apple"), before);
    // Reads through the old pointer as well, because equal addresses alone would not show that the
    // row can still be used.
    EXPECT_EQ(before->Id(), "apple");
}

// A file without rows is a valid table: lookups answer null, whereas a table whose file is absent
// throws.
TEST_F(MasterTableTest, EmptyTableHasNoRowsNoKeysAndNoMatches) {
    Table table = MakeTable("fixture_empty");
    EXPECT_TRUE(table.All().empty());
    EXPECT_TRUE(table.Keys().empty());
    EXPECT_EQ(table.FindBy("apple"), nullptr);
}

TEST_F(MasterTableTest, DuplicateKeyLogsAndFailsEveryKeyedLookupButAllStillWorks) {
    Table table = MakeTable("fixture_duplicate");
    // Two rounds show that the failure is not remembered as an empty or half-built index: the
    // second lookup throws and logs just like the first. The key asked for is "apple" while the
    // message reports "banana", so one repeated key blocks lookups of other keys too.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            table.FindBy("apple");
            FAIL() << "a duplicate key must fail the lookup";
        } catch (const MasterDuplicateKeyException& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("fixture_duplicate"), std::string::npos) << what;
            EXPECT_NE(what.find("banana"), std::string::npos) << what;
            EXPECT_NE(what.find("rows 0 and 2"), std::string::npos) << what;
        }
    }
    // Compared before Keys is called, so the two lines belong to the two FindBy attempts alone.
    EXPECT_EQ(errors.lines, (std::vector<std::string>(2, "fixture_duplicate マスタの id に重複があります")));
    EXPECT_THROW(table.Keys(), MasterDuplicateKeyException);
    EXPECT_EQ(table.All().size(), 3u);
}

// The same table object is used throughout. While the inner scope lasts the root is one folder too
// deep and both kinds of access throw; once it closes the earlier root is back and All succeeds,
// so a missing file is not remembered.
TEST_F(MasterTableTest, MissingTableFailsEachAccessNamingItAndLoadsOnceItAppears) {
    Table table = MakeTable("fixture_sprite");
    {
        MasterTest::RootScope elsewhere(MasterTest::FixtureRoot() + "/Master");  // no Master/ folder under it
        try {
            table.All();
            FAIL();
        } catch (const MasterTableMissingException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/fixture_sprite"), std::string::npos);
        }
        EXPECT_THROW(table.FindBy("apple"), MasterTableMissingException);
        // One line at least for each of the two failed accesses above.
        ASSERT_GE(errors.lines.size(), 2u) << "the resource loader reports every failed load";
    }
    EXPECT_EQ(table.All().size(), 3u);
}

TEST_F(MasterTableTest, DamagedFilesFailNamingFileTableRowAndField) {
    struct Case {
        const char* table;
        const char* expected;
    };
    // Each expected text is joined to the file's path, as in "Master/fixture_wrong_type.json:
    // fixture_wrong_type row 1 field 'b': expected a whole number". Rows count from 0. A file that
    // cannot be parsed at all has no row or field to name.
    for (const Case& c : {Case{"fixture_wrong_type", "fixture_wrong_type row 1 field 'b': expected a whole number"},
                          Case{"fixture_missing_field", "fixture_missing_field row 0: field 'a1' is missing"},
                          Case{"fixture_bad_array", "fixture_bad_array row 0 field 'f'[1]: expected a whole number"},
                          Case{"fixture_broken", "fixture_broken: the file is not valid JSON"}}) {
        const std::string file = std::string("Master/") + c.table + ".json: ";
        Table table = MakeTable(c.table);
        // The list is shared by all the cases, and each case ends with one more failing load, so
        // without this the count of one below would not hold from the second case on.
        errors.lines.clear();
        try {
            table.All();
            ADD_FAILURE() << c.table << " must not load";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(file + c.expected), std::string::npos) << e.what();
        }
        // A failed load leaves no instance behind, so a later access cannot be given partly read
        // rows.
        EXPECT_EQ(table.Instance(), nullptr) << c.table;
        ASSERT_EQ(errors.lines.size(), 1u) << c.table;
        EXPECT_NE(errors.lines[0].find(file + c.expected), std::string::npos) << errors.lines[0];
        EXPECT_THROW(table.All(), MasterDataException) << "tried again, failing again";
    }
}

TEST(MasterRowText, ToStringIsIndentedJsonOfStoredFieldsInOrder) {
    const FixtureSpriteMaster row("fig", 4, 1.5f, false, Platform::Color(0, 1, 0, 1), {5});
    const std::string text = row.ToString();
    // The first 18 characters are the brace and its line break (2), four spaces, "a": with its
    // space (5), "fig" in quotes (5), and the comma with its line break (2).
    EXPECT_EQ(text.substr(0, 18), "{\n    \"a\": \"fig\",\n");
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["a1"], "sprite/fig.png") << "derived values are part of the stored row";
    EXPECT_EQ(parsed["e"]["g"], 1.0);
    // Reading the text back gives the same row.
    const auto back = MasterJson::ReadRow<FixtureSpriteMaster>(parsed, "row");
    // Comparing the two texts compares each field listed in Fields at once, with no need for an
    // equality operator on the row.
    EXPECT_EQ(back.ToString(), text);
}

// The fast reader decides nothing of its own: it takes exactly the texts the document tree takes...
TEST(JsonTape, TakesExactlyTheTextsTheTreeTakes) {
    // Covers whole documents and spacing, misplaced punctuation and misspelt words, number forms,
    // escapes with paired and lone surrogates, and raw bytes that are or are not valid UTF-8. The
    // string with a zero byte is given its length of 5, because otherwise it would be cut off at
    // that byte.
    const std::vector<std::string> texts = {
        "{}", "[]", " [ 1 , -2.5e+3 , true , false , null , \"x\" , { } , [ [ ] ] ] ", R"({"a": {"b": [1, {"c": []}]}, "d": 0})",
        "", " ", "[", "]", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{1: 2}", "[1 2]", "[] []", "[]x", "nul", "truex", "[True]",
        "0", "-0", "01", "-", "1.", ".5", "1e", "1e+", "1E-07", "-0.0e0", "+1", "0x10", "1.5.2", "184467440737095516160000",
        R"("\"\\\/\b\f\n\r\t")", R"("\u00e9\uD83D\uDE00")", R"("\x")", R"("\u12")", R"("\u12g4")", R"("\uD83D")", R"("\uDE00")",
        R"("\uD83Dx")", R"("\uD83D\u0041")", std::string("\"a\0b\"", 5), "\"tab\there\"", "\"a", "\"\\\"",
        "\"\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80\"", "\"\xC0\x80\"", "\"\xC3\"", "\"\xE0\x9F\x80\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"\xFF\"", "\"\xEF\xBF\xBF\"", "\"\xF0\x90\x80\x80\"",
    };
    // The expected answer is computed by nlohmann's accept, which returns false on bad text and
    // does not throw, so a new text can be added without stating its outcome. A new tape for each
    // text keeps one parse from affecting the next.
    for (const std::string& text : texts) EXPECT_EQ(JsonTape().Parse(text), nlohmann::json::accept(text)) << text;
}

// A text denser than the nodes first set aside for it (a node every two bytes) grows the tape without
// losing a node or a container's links.
TEST(JsonTape, ATextDenserThanItsFirstNodesKeepsEveryNode) {
    constexpr int kItems = 5000;
    std::string text = "{\"k\":[";
    for (int i = 0; i < kItems; ++i) text += (i ? ",[" : "[") + std::to_string(i % 10) + ",[]]";
    text += "],\"z\":7}";
    JsonTape tape;
    ASSERT_TRUE(tape.Parse(text));
    const uint32_t array = tape.Member(0, "k");
    ASSERT_NE(array, JsonTape::NONE);
    // Counts direct elements only: 5000 pairs, not the 15000 nodes beneath the array.
    ASSERT_EQ(tape.At(array).count, static_cast<uint32_t>(kItems));
    // Nodes lie in document order, a container before its contents. A pair such as [3,[]] takes
    // three nodes: the pair at item, the number at item + 1 and the empty array at item + 2, so
    // its next is item + 3.
    uint32_t item = array + 1;
    for (int i = 0; i < kItems; ++i) {
        const JsonTape::Node& pair = tape.At(item);
        ASSERT_EQ(pair.kind, JsonTape::Kind::Array) << i;
        int value = -1;
        ASSERT_TRUE(tape.Int(tape.At(item + 1), value)) << i;
        EXPECT_EQ(value, i % 10) << i;
        EXPECT_EQ(tape.At(item + 2).kind, JsonTape::Kind::Array) << i;
        EXPECT_EQ(pair.next, item + 3) << i;
        item = pair.next;
    }
    // After 5000 steps of three nodes, item is array + 15001, the first node after the array, and
    // the array's own link must lead there too.
    EXPECT_EQ(tape.At(array).next, item);
    int z = 0;
    const uint32_t last = tape.Member(0, "z");
    ASSERT_NE(last, JsonTape::NONE);
    EXPECT_TRUE(tape.Int(tape.At(last), z));
    EXPECT_EQ(z, 7);
    EXPECT_EQ(tape.Text(tape.At(0)), text) << "the outer object spans the whole text";
}

namespace {

// Every row's text, or the failure's message.
std::string Outcome(const std::function<std::vector<FixtureSpriteMaster>()>& read) {
    try {
        std::string out;
        // Rows are joined in order, so a missing, extra or swapped row changes the text.
        // Exceptions other than MasterDataException are not turned into text and fail the test.
        for (const FixtureSpriteMaster& row : read()) out += row.ToString();
        return out;
    } catch (const MasterDataException& e) {
        // The prefix keeps a failure from being mistaken for rows, whose text begins with a brace.
        return std::string("failed: ") + e.what();
    }
}

// Goes straight to the tree reader, so the fast reader has no part in the expected value. The
// table name "t" must match the one the tests give to ParseRows, or the messages would differ.
std::string TreeOutcome(const std::string& text) {
    return Outcome([&] { return MasterJson::Detail::ParseTreeRows<FixtureSpriteMaster>(text, "t", "m_all", "no row array m_all"); });
}

}  // namespace

// ...and its rows and its failures are the tree's, whether it reads a file or leaves it to the tree.
TEST(JsonTape, RowsAndFailuresAreTheTreesWhetherItReadsTheFileOrNot) {
    struct Case {
        const char* what;
        std::string row;
        // Whether the fast reader must take the text itself. False means only that it leaves the
        // text to the tree, not that the text is bad.
        bool taped;
    };
    const std::string colour = R"("e": {"r": 1, "g": 0, "b": 0.25, "a": 1})";
    // The arguments are pasted in as JSON text, not as values, so a case can supply "1.0", "-0" or
    // a quoted "1" exactly as a file would spell it.
    auto row = [](const std::string& b, const std::string& c, const std::string& e) {
        return R"({"a": "fig", "b": )" + b + R"(, "c": )" + c + R"(, "d": true, )" + e + R"(, "f": [1, -2], "a1": "x"})";
    };
    // 2147483647 and -2147483648 are the ends of a 32-bit int, and 16777217 is 2^24 + 1, the first
    // whole number a float cannot hold. substr(1) drops the row's opening brace so that another
    // member can be put in front of it.
    const std::vector<Case> cases = {
        {"fields in stored order", row("3", "0.5", colour), true},
        {"fields in another order", R"({"f": [], "e": {"a": 1, "b": 0, "g": 1, "r": 0.5}, "d": false, "c": 2, "b": 1, "a1": "y", "a": "z"})", true},
        {"escapes and other scripts",
         R"({"a": "\"\\\/\b\f\n\r\t\u00e9\uD83D\uDE00", "b": 0, "c": 0, "d": true, "e": {"r": 0, "g": 0, "b": 0, "a": 0}, "f": [], "a1": "ひらがな"})",
         true},
        {"whole and written-out numbers", row("-0", "1e2", colour), true},
        {"a negative fraction", row("2147483647", "-2.5E-3", colour), true},
        {"a whole number past float precision", row("-2147483648", "16777217", colour), true},
        {"the largest unsigned whole number", row("1", "18446744073709551615", colour), true},
        {"a whole number past 64 bits", row("1", "184467440737095516160000", colour), false},
        {"negative zero as a fraction", row("1", "-0.0", colour), true},
        {"a colour with a member more", row("1", "1", R"("e": {"r": 1, "g": 0, "b": 0, "a": 1, "z": 5})"), false},
        {"a member the row does not have", R"({"z": 1, )" + row("1", "1", colour).substr(1), false},
        {"a member given twice", R"({"b": 9, )" + row("1", "1", colour).substr(1), false},
        {"a member named with an escape", R"({"\u0061": "q", "b": 1, "c": 1, "d": true, )" + colour + R"(, "f": [], "a1": "x"})", false},
        {"a whole number past 32 bits", row("3000000000", "1", colour), false},
        {"a fraction for a whole number", row("1.0", "1", colour), false},
        {"text for a number", row("1", "\"1\"", colour), false},
        {"a missing field", R"({"a": "fig", "b": 1, "c": 1, "d": true, )" + colour + R"(, "f": []})", false},
        {"a row that is no object", "[1]", false},
    };
    for (const Case& c : cases) {
        // The rows one at a time, with members before and after them that are checked but not read.
        for (const std::string& text : {R"({"source": "test", "m_all": [)" + c.row + "]}", R"({"m_all": [)" + c.row + ", " + c.row + "]}",
                                        R"( { "m_all" : [ )" + c.row + R"( ] , "after": {"deep": [1, {"m_all": 2}]} } )"}) {
            std::vector<FixtureSpriteMaster> taped;
            // Only the answer is checked here; the rows themselves are compared through ParseRows
            // on the next line, and that comparison holds for declined texts too.
            EXPECT_EQ(MasterJson::Detail::ReadTapedRows(text, "m_all", taped), c.taped) << c.what;
            EXPECT_EQ(Outcome([&] { return MasterJson::ParseRows<FixtureSpriteMaster>(text, "t"); }), TreeOutcome(text)) << c.what;
        }
    }
    // Whatever follows the rows is still checked: a name twice or with escapes, a damaged value, text after the end.
    const std::string good = row("1", "1", colour);
    for (const std::string& text : std::vector<std::string>{R"({"m_all": 1})", R"({"m_all": [], "m_all": []})", R"({"m\u005fall": []})", "[]", R"({"m_all": [})",
                                   R"({"m_all": [)" + good + R"(], "m_all": [)" + good + "]}", R"({"m_all": [)" + good + R"(], "\u0062": 1})",
                                   R"({"m_all": [)" + good + R"(], "x": tru})", R"({"m_all": [)" + good + "]} x", R"({"m_all": [)" + good + ",]}",
                                   R"({"m_all": [)" + good + "]", "{}", ""}) {
        std::vector<FixtureSpriteMaster> taped;
        EXPECT_FALSE(MasterJson::Detail::ReadTapedRows(text, "m_all", taped)) << text;
        EXPECT_EQ(Outcome([&] { return MasterJson::ParseRows<FixtureSpriteMaster>(text, "t"); }), TreeOutcome(text)) << text;
    }
}

// The closing "Master" is dropped, a new word starts at each capital and at each run of digits,
// and the words are joined in lower case: Count1Pattern becomes count_1_pattern. A key name only
// has its first letter lowered.
TEST(MasterTableNameRule, WordsAtCapitalsAndDigitRuns) {
    struct Case {
        const char* row;
        const char* table;
    };
    for (const Case& c : {Case{"CommonSpriteMaster", "common_sprite"}, Case{"WorkCommonSpriteColorMaster", "work_common_sprite_color"},
                          Case{"WorkNumberBoxCount1PatternMaster", "work_number_box_count_1_pattern"},
                          Case{"WorkNumberBoxCount1Master", "work_number_box_count_1"}, Case{"SealMaster", "seal"},
                          Case{"WorkHandwritingRecognitionPatternMaster", "work_handwriting_recognition_pattern"}}) {
        EXPECT_EQ(MasterTableName(c.row), c.table) << c.row;
    }
    EXPECT_EQ(MasterKeyName("CommonSpriteId"), "commonSpriteId");
}
