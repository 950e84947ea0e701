#include <gtest/gtest.h>
#include <string>
#include <vector>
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
    friend struct MyProject::MasterRowAccess;
    FixtureSpriteMaster() = default;
    // Deliberately a rule the stored rows of the fixture do not all follow: stored values win.
    void Import() { a1 = "sprite/" + a + ".png"; }
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("a1", s.a1);
    }
    std::string a;
    int b = 0;
    float c = 0;
    bool d = false;
    Platform::Color e;
    std::vector<int> f;
    std::string a1;
};

using Table = KeyedResourceMasterTable<FixtureSpriteMaster, std::string>;

Table MakeTable(const std::string& name) {
    return Table(name, "id", &MasterJson::ParseRows<FixtureSpriteMaster>, [](const FixtureSpriteMaster& r) { return r.Id(); });
}

struct MasterTableTest : ::testing::Test {
    MasterTest::RootScope root{MasterTest::FixtureRoot()};
    MasterTest::ErrorLines errors;
};

}  // namespace

TEST_F(MasterTableTest, RowsAreReadAsStoredWithEveryFieldKind) {
    Table table = MakeTable("fixture_sprite");
    const auto& all = table.All();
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
    EXPECT_EQ(table.FindBy("banana"), &table.All()[1]) << "rows are shared, not copied";
    EXPECT_EQ(table.FindBy("durian"), nullptr);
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
    EXPECT_EQ(table.Instance(), nullptr);
    table.All();
    table.All();
    EXPECT_EQ(table.LoadCount(), 1);
    const FixtureSpriteMaster* before = table.FindBy("apple");
    table.Instance()->Destroy();
    EXPECT_EQ(table.All().size(), 3u);
    EXPECT_EQ(table.LoadCount(), 2);
    // The index built before stays, and its rows stay alive with it.
    EXPECT_EQ(table.FindBy("apple"), before);
    EXPECT_EQ(before->Id(), "apple");
}

TEST_F(MasterTableTest, EmptyTableHasNoRowsNoKeysAndNoMatches) {
    Table table = MakeTable("fixture_empty");
    EXPECT_TRUE(table.All().empty());
    EXPECT_TRUE(table.Keys().empty());
    EXPECT_EQ(table.FindBy("apple"), nullptr);
}

TEST_F(MasterTableTest, DuplicateKeyLogsAndFailsEveryKeyedLookupButAllStillWorks) {
    Table table = MakeTable("fixture_duplicate");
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
    EXPECT_EQ(errors.lines, (std::vector<std::string>(2, "fixture_duplicate マスタの id に重複があります")));
    EXPECT_THROW(table.Keys(), MasterDuplicateKeyException);
    EXPECT_EQ(table.All().size(), 3u);
}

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
        ASSERT_GE(errors.lines.size(), 2u) << "the resource loader reports every failed load";
    }
    EXPECT_EQ(table.All().size(), 3u);
}

TEST_F(MasterTableTest, DamagedFilesFailNamingFileTableRowAndField) {
    struct Case {
        const char* table;
        const char* expected;
    };
    for (const Case& c : {Case{"fixture_wrong_type", "fixture_wrong_type row 1 field 'b': expected a whole number"},
                          Case{"fixture_missing_field", "fixture_missing_field row 0: field 'a1' is missing"},
                          Case{"fixture_bad_array", "fixture_bad_array row 0 field 'f'[1]: expected a whole number"},
                          Case{"fixture_broken", "fixture_broken: the file is not valid JSON"}}) {
        const std::string file = std::string("Master/") + c.table + ".json: ";
        Table table = MakeTable(c.table);
        errors.lines.clear();
        try {
            table.All();
            ADD_FAILURE() << c.table << " must not load";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(file + c.expected), std::string::npos) << e.what();
        }
        EXPECT_EQ(table.Instance(), nullptr) << c.table;
        ASSERT_EQ(errors.lines.size(), 1u) << c.table;
        EXPECT_NE(errors.lines[0].find(file + c.expected), std::string::npos) << errors.lines[0];
        EXPECT_THROW(table.All(), MasterDataException) << "tried again, failing again";
    }
}

TEST(MasterRowText, ToStringIsIndentedJsonOfStoredFieldsInOrder) {
    const FixtureSpriteMaster row("fig", 4, 1.5f, false, Platform::Color(0, 1, 0, 1), {5});
    const std::string text = row.ToString();
    EXPECT_EQ(text.substr(0, 18), "{\n    \"a\": \"fig\",\n");
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["a1"], "sprite/fig.png") << "derived values are part of the stored row";
    EXPECT_EQ(parsed["e"]["g"], 1.0);
    // Reading the text back gives the same row.
    const auto back = MasterJson::ReadRow<FixtureSpriteMaster>(parsed, "row");
    EXPECT_EQ(back.ToString(), text);
}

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
