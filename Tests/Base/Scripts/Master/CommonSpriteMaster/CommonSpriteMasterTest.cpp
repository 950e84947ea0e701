/*
 * Tests the picture catalogue in widening steps: single rows made by Row, tables written to a
 * temporary folder, filters over rows in memory, the fixed category tables, and finally the
 * shipped data with its pictures and voices. CommonSpriteMasterTable is static and keeps what it
 * has read, so it has to be reset whenever the file or the root folder changes; both fixtures do
 * this on the way in and on the way out. Lookups return pointers to the rows they search, which is
 * why many checks compare addresses.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryFilterType.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"

using namespace MyProject;
namespace Ext = MyProject::CommonSpriteMasterExtensionMethods;
namespace fs = std::filesystem;

namespace {

// Takes the katakana name before the long vowel and small character forms, whereas the constructor
// wants it after them, so the arguments change places here. An empty form means the picture has
// none. The columns no test varies are fixed.
CommonSpriteMaster Row(std::string id, std::string group, std::string name, int category, bool useNumber = true, std::string katakana = "",
                       std::string longVowel = "", std::string smallHiragana = "", std::string smallKatakana = "") {
    return CommonSpriteMaster(std::move(id), std::move(group), std::move(name), std::move(longVowel), std::move(smallHiragana), std::move(smallKatakana),
                              std::move(katakana), category, {}, useNumber, false, false, "common_sprite/001_common_sprite.ogg", "common_sprite",
                              Platform::Color(1, 0, 0, 1), false);
}

// A resources folder of its own holding Master/common_sprite.json; the table reads it afresh.
class CatalogueFixture : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    CatalogueFixture() : m_dir(fs::temp_directory_path() / ("myproject-common-sprite-" + std::to_string(::getpid()))) {
        fs::create_directories(m_dir / "Master");
    }
    // Runs before the members are destroyed, so the table lets go of its rows while this root is
    // still in force. Removal takes an error code because a destructor must not throw.
    ~CatalogueFixture() override {
        CommonSpriteMasterTable::ResetForTests();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    void WriteTable(const std::string& text) {
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the reset lets the table read again.
        std::ofstream(m_dir / "Master" / "common_sprite.json") << text;
        CommonSpriteMasterTable::ResetForTests();
    }
    void WriteRows(const std::vector<CommonSpriteMaster>& rows) { WriteTable(MasterJson::ToTableText(rows, "test fixture")); }

    // Must stay above m_root, which is initialised from it: members are built in the order of
    // their declaration.
    fs::path m_dir;
    MasterTest::RootScope m_root{m_dir.string()};
    MasterTest::ErrorLines m_errors;
};

fs::path Repo() { return MasterTest::RepoDir(); }

}  // namespace

// The centre is the character at half the count, rounded down, and counted in characters, not
// bytes. かぶとむし has 5, so index 2 gives と; らいおん has 4, so index 2 gives お; a single character is
// first, centre and last at once.
TEST(CommonSpriteMaster, DerivedCharactersFollowTheName) {
    struct Case {
        const char* name;
        const char* first;
        const char* center;
        const char* last;
    };
    for (const Case& c : {Case{"いちご", "い", "ち", "ご"}, Case{"とまと", "と", "ま", "と"}, Case{"かぶとむし", "か", "と", "し"}, Case{"らいおん", "ら", "お", "ん"},
                          Case{"き", "き", "き", "き"}}) {
        const auto row = Row("1", "1", c.name, 7);
        EXPECT_EQ(row.FirstCharacter(), c.first) << c.name;
        EXPECT_EQ(row.Capital(), c.first) << c.name;
        EXPECT_EQ(row.CenterCharacter(), c.center) << c.name;
        EXPECT_EQ(row.LastCharacter(), c.last) << c.name;
        EXPECT_EQ(row.GetNameAtPosition(NamePositionType::CENTER), c.center) << c.name;
    }
    const auto row = Row("7", "7", "いぬ", 1, true, "イヌ");
    EXPECT_EQ(row.SpritePath(), "common_sprite/id7.png");
    EXPECT_EQ(row.NameCharacters(), (std::vector<std::string>{"い", "ぬ"}));
    EXPECT_EQ(row.KatakanaCapital(), "イ");
    EXPECT_TRUE(row.HasKatakanaName());
    // The style tag goes around one position's character and the rest of the name stays as it is.
    EXPECT_EQ(row.GetEmName(NamePositionType::LAST), "い<style=em>ぬ</style>");
    EXPECT_EQ(row.GetEmName(NamePositionType::FIRST), "<style=em>い</style>ぬ");
    EXPECT_THROW(row.GetEmName(static_cast<NamePositionType>(3)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(row.GetNameAtPosition(static_cast<NamePositionType>(-1)), Platform::ArgumentOutOfRangeException);
}

TEST(CommonSpriteMaster, APictureWithoutKatakanaNameHasNoKatakanaCharacters) {
    const auto row = Row("1", "1", "き", 7);
    EXPECT_FALSE(row.HasKatakanaName());
    EXPECT_TRUE(row.KatakanaNameCharacters().empty());
    // The missing capital is a string holding one zero character, so it is not empty; callers have
    // to ask HasKatakanaName and not test this text.
    EXPECT_EQ(row.KatakanaCapital(), std::string(1, '\0'));
    EXPECT_FALSE(row.HasLongVowelName());
    EXPECT_TRUE(row.IsIndependent() == false);
    // Category -1 stands outside the numbered categories and is what makes a picture independent.
    EXPECT_TRUE(Row("2", "2", "ほし", -1).IsIndependent());
}

TEST(CommonSpriteMaster, LongVowelAndSmallCharacterFormsAreFoundWhereTheyDiffer) {
    const auto clock = Row("1", "1", "とけい", 9, true, "トケイ", "とけー");
    EXPECT_TRUE(clock.HasLongVowelName());
    // The two spellings are compared position by position, and the result is the first index that
    // differs with both characters: とけい and とけー part at index 2, い against ー.
    EXPECT_EQ(clock.GetLongVowelData(), (CommonSpriteMaster::CharacterData{2, "い", "ー"}));
    const auto train = Row("2", "2", "でんしゃ", 8, true, "デンシャ", "", "でんしや", "デンシヤ");
    // The flag chooses the script: false compares the hiragana spellings, true the katakana ones.
    // でんしゃ and でんしや part at index 3.
    EXPECT_EQ(train.GetSmallCharacterData(false), (CommonSpriteMaster::CharacterData{3, "ゃ", "や"}));
    EXPECT_EQ(train.GetSmallCharacterData(true), (CommonSpriteMaster::CharacterData{3, "ャ", "ヤ"}));
    EXPECT_TRUE(train.HasSmallCharacterName(true));
    EXPECT_TRUE(train.ContainsSmallCharacterName(false, "しや"));
    EXPECT_TRUE(train.HasDakutenOrHandakuten(false));
    EXPECT_FALSE(clock.HasDakutenOrHandakuten(true));
    // Asked of a picture without such a form, the comparison finds no difference.
    EXPECT_THROW(train.GetLongVowelData(), Platform::InvalidOperationException);
    // A caller therefore asks HasLongVowelName or HasSmallCharacterName first, as the test of the
    // shipped rows does.
    EXPECT_THROW(clock.GetSmallCharacterData(false), Platform::InvalidOperationException);
    EXPECT_TRUE(Row("3", "3", "けーき", 4, true, "ケーキ").HasProlongedSoundMark(true));
}

TEST(CommonSpriteMaster, StoredRowsKeepEveryFieldThroughTheTableFile) {
    const auto row = Row("12", "3", "でんしゃ", 8, false, "デンシャ", "", "でんしや", "デンシヤ");
    const auto back = CommonSpriteMaster::ParseTable(MasterJson::ToTableText(std::vector<CommonSpriteMaster>{row}, "t"), "common_sprite");
    ASSERT_EQ(back.size(), 1u);
    // Comparing the whole row text covers the stored columns at once, so a column lost between
    // writing and parsing shows up here.
    EXPECT_EQ(back[0].ToString(), row.ToString());
    EXPECT_EQ(back[0].CenterCharacter(), "し");
    EXPECT_FALSE(back[0].IsUseWorkNumber());
}

TEST_F(CatalogueFixture, KeyedLookupsAnswerInKeyOrderAndNothingForUnknownIds) {
    WriteRows({Row("1", "a", "いぬ", 1), Row("2", "b", "ねこ", 1), Row("3", "a", "こいぬ", 1)});
    EXPECT_EQ(CommonSpriteMasterTable::CommonSpriteIds(), (std::vector<std::string>{"1", "2", "3"}));
    // An unknown id stands in the middle, so that leaving it out would move the row of "1" to the
    // wrong slot.
    const std::vector<std::string> keys{"3", "9", "1"};
    const auto found = CommonSpriteMasterTable::FindAllByCommonSpriteId(keys);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Name(), "こいぬ");
    EXPECT_EQ(found[1], nullptr);
    // Answers point at the table's own rows and hold until the next reset.
    EXPECT_EQ(found[2], &CommonSpriteMasterTable::All()[0]);
    for (const char* id : {"1", "2", "9", ""}) EXPECT_EQ(CommonSpriteMasterTable::FindByCommonSpriteId(id), CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(id));
    // First and third share a group: one thing.
    const auto& distinct = CommonSpriteMasterTable::DistinctAll();
    // Of a group, the row that comes first in the file stands for the rest.
    ASSERT_EQ(distinct.size(), 2u);
    EXPECT_EQ(distinct[0]->CommonSpriteId(), "1");
    EXPECT_EQ(distinct[1]->CommonSpriteId(), "2");
    EXPECT_TRUE(m_errors.lines.empty());
}

TEST_F(CatalogueFixture, CategoryLookupsTakeOnePicturePerGroupAndHonourTheNumberFlag) {
    // Rows 1 and 4 share a group, and row 3 is not meant for number tasks. Category 1 thus gives
    // いぬ and ねこ without the flag, and いぬ alone with it.
    WriteRows({Row("1", "1", "いぬ", 1, true), Row("2", "2", "はち", 2, true), Row("3", "3", "ねこ", 1, false), Row("4", "1", "いぬ", 1, true)});
    const auto& animals = *CommonSpriteCategoryMasterTable::FindBy(1);
    EXPECT_EQ(Ext::GetNames(CommonSpriteMasterTable::FindAllBySpriteCategory(animals, false), false), (std::vector<std::string>{"いぬ", "ねこ"}));
    EXPECT_EQ(Ext::GetNames(CommonSpriteMasterTable::FindAllBySpriteCategory(animals, true), false), (std::vector<std::string>{"いぬ"}));
    // With the flag set, the rows left in the category are named いぬ, so repeated random draws have
    // one right answer.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CommonSpriteMasterTable::ElementAtRandomBySpriteCategory(animals, true)->Name(), "いぬ");
    EXPECT_EQ(CommonSpriteMasterTable::ElementAtRandomBySpriteCategory(*CommonSpriteCategoryMasterTable::FindBy(9), false), nullptr);
}

TEST_F(CatalogueFixture, AnEmptyTableAnswersNothing) {
    // A table without rows is a valid file: lookups answer nothing and do not throw, unlike the
    // missing file tested further down.
    WriteRows({});
    EXPECT_TRUE(CommonSpriteMasterTable::All().empty());
    EXPECT_TRUE(CommonSpriteMasterTable::CommonSpriteIds().empty());
    EXPECT_EQ(CommonSpriteMasterTable::FindByCommonSpriteId("1"), nullptr);
    EXPECT_TRUE(CommonSpriteMasterTable::DistinctAll().empty());
}

// The ids are indexed by the keyed lookups and not while the file is read, so All still returns
// both rows. The failure is not remembered either: each lookup tries again, throws again and
// writes its own line.
TEST_F(CatalogueFixture, ARepeatedIdFailsEveryKeyedLookupWithOneLineEachTime) {
    WriteRows({Row("1", "1", "いぬ", 1), Row("1", "2", "ねこ", 1)});
    EXPECT_THROW(CommonSpriteMasterTable::FindByCommonSpriteId("1"), Platform::ArgumentException);
    EXPECT_THROW(CommonSpriteMasterTable::CommonSpriteIds(), Platform::ArgumentException);
    EXPECT_EQ(m_errors.lines, (std::vector<std::string>{"common_sprite マスタの commonSpriteId に重複があります",
                                                        "common_sprite マスタの commonSpriteId に重複があります"}));
    EXPECT_EQ(CommonSpriteMasterTable::All().size(), 2u);
}

TEST_F(CatalogueFixture, ADamagedOrMissingTableFailsTheAccess) {
    // The row is valid JSON but lacks most of its columns.
    WriteTable(R"({"m_all": [{"a": "1", "b": "1"}]})");
    EXPECT_THROW(CommonSpriteMasterTable::All(), MasterDataException);
    // Removed before the reset, so the next access has to look for a file that is no longer there.
    fs::remove(m_dir / "Master" / "common_sprite.json");
    CommonSpriteMasterTable::ResetForTests();
    EXPECT_THROW(CommonSpriteMasterTable::All(), MasterTableMissingException);
}

TEST(CommonSpriteMasterExtensions, FiltersKeepOrderAndFallBackFromFirstCharacterToAnyPosition) {
    const std::vector<CommonSpriteMaster> rows{Row("1", "1", "りんご", 5, true, "リンゴ"), Row("2", "2", "ごりら", 1, true, "ゴリラ"),
                                               Row("3", "3", "いちご", 5, true, "イチゴ"), Row("4", "1", "りんご", 5, true, "リンゴ")};
    // Makes a list of pointers into rows, which must outlive it. Filters pass these pointers on,
    // so results can be compared with &rows[n].
    const auto all = Ext::AsPictures(rows);
    // りんご and いちご contain ご as well, but one name starts with it, so the search for other
    // positions does not take place.
    EXPECT_EQ(Ext::GetNames(Ext::WhereByHiragana(all, "ご"), false), (std::vector<std::string>{"ごりら"}));
    EXPECT_EQ(Ext::GetNames(Ext::WhereByHiragana(all, "ち"), false), (std::vector<std::string>{"いちご"})) << "no name starts with ち";
    EXPECT_TRUE(Ext::WhereByHiragana(all, "ぬ").empty());
    // The katakana filter has no such preference: names with ゴ at any position come back in list
    // order, and the repeated group stays in.
    EXPECT_EQ(Ext::GetNames(Ext::WhereByKatakana(all, "ゴ"), true), (std::vector<std::string>{"リンゴ", "ゴリラ", "イチゴ", "リンゴ"}));
    // Drops the rows sharing a group with the given one, itself included: rows 1 and 4 go and two
    // remain.
    EXPECT_EQ(Ext::WhereNotByGroup(all, rows[0]).size(), 2u);
    EXPECT_EQ(Ext::WhereByCategory(all, *CommonSpriteCategoryMasterTable::FindBy(1)).size(), 1u);
    EXPECT_EQ(Ext::FindByName(all, "りんご"), &rows[0]);
    EXPECT_EQ(Ext::FindAllByName(all, {"いちご", "ばなな"}), (Ext::Pictures{&rows[2], nullptr}));
    // Each search below leaves a single candidate, so the random pick is certain and repeating it
    // would expose a stray one.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Ext::ElementAtRandomByHiraganaStartsWithOrContains(all, "い"), &rows[2]);
        EXPECT_EQ(Ext::ElementAtRandomByHiraganaStartsWithOrContains(all, "ら"), &rows[1]) << "only ごりら contains it";
        EXPECT_EQ(Ext::ElementAtRandomByKatakanaStartsWithOrContains(all, "ゴリ"), &rows[1]);
    }
    EXPECT_EQ(Ext::ElementAtRandomByHiraganaStartsWithOrContains(all, "ぬ"), nullptr);
}

TEST(CommonSpriteCategories, NineCategoriesWithVoicesAndSealTags) {
    const auto& all = CommonSpriteCategoryMasterTable::All();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[2].Name(), "みずの  いきもの");
    // The double space in the stored name marks where a label may break; this form puts a line
    // break there.
    EXPECT_EQ(all[2].NameWithNewLine(), "みずの\nいきもの");
    EXPECT_EQ(all[8].VoiceFileName(), "common_sprite_category/008_common_sprite_category.ogg");
    // Positions count from 0 and category ids from 1, so these are categories 5 and 6. They share
    // one tag.
    EXPECT_EQ(all[4].Tag(), "fruit_vegetable");
    EXPECT_EQ(all[5].Tag(), "fruit_vegetable");
    // Ids run from 1 to 9; outside that range the lookup answers null and does not throw.
    for (int id : {0, 10, -1}) EXPECT_EQ(CommonSpriteCategoryMasterTable::FindBy(id), nullptr) << id;
    EXPECT_EQ(CommonSpriteCategoryMasterTable::FindBy(7)->Name(), "しょくぶつ");
}

TEST(CommonSpriteCategories, FiltersLabelTheirCategoriesAndRefuseUnknownValues) {
    using F = CommonSpriteCategoryFilterType;
    namespace FX = CommonSpriteCategoryFilterTypeExtensionMethods;
    struct Case {
        F filter;
        const char* parent;
        const char* parent2;
        const char* name;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {F::ALL, "すべて", "ランダム", "すべて", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {F::ANIMAL, "生き物", "生き物", "いきもの", {1}},
        {F::FRUIT_VEGETABLE, "果物・野菜", "果物・野菜", "くだもの・やさい", {5, 6}},
        {F::PLANT, "植物", "植物", "しょくぶつ", {7}},
        {F::VEHICLE, "乗り物", "乗り物", "のりもの", {8}},
        {F::OBJECT, "物", "物", "もの", {9}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FX::GetNameForParent(c.filter), c.parent);
        EXPECT_EQ(FX::GetNameForParent2(c.filter), c.parent2);
        EXPECT_EQ(FX::GetName(c.filter), c.name);
        std::vector<int> shown;
        // Tries ids on both sides of the range too, so that ALL is shown to leave out -1, the
        // pictures outside the categories, as well as 0 and 10.
        for (int id = -1; id <= 10; ++id)
            if (FX::Includes(c.filter, id)) shown.push_back(id);
        EXPECT_EQ(shown, c.shown) << c.name;
    }
    EXPECT_EQ(FX::GetCommonSpriteCategoryId(F::PLANT), 6);
    // ALL stands for no single category, so there is no row to return.
    EXPECT_EQ(FX::GetCommonSpriteCategoryMaster(F::ALL), nullptr);
    for (int bad : {-1, 9}) {
        EXPECT_THROW(FX::GetNameForParent(static_cast<F>(bad)), Platform::ArgumentOutOfRangeException);
        EXPECT_THROW(FX::GetNameForParent2(static_cast<F>(bad)), Platform::ArgumentOutOfRangeException);
    }
}

TEST(CommonSpriteCategories, LetterWorksLeaveOutFivePictures) {
    for (const char* id : {"128", "130", "132", "133", "141"}) EXPECT_FALSE(WorkMojiExcludeCommonSpriteIds::IsUse(id)) << id;
    // Ids are compared whole: 13 begins several excluded ids and is still used.
    for (const char* id : {"134", "1", "13"}) EXPECT_TRUE(WorkMojiExcludeCommonSpriteIds::IsUse(id)) << id;
    EXPECT_FALSE(WorkMojiExcludeCommonSpriteIds::IsUse(Row("133", "133", "くり", 6)));
}

// The shipped catalogue: its rows, their pictures and their voices.
class ShippedCatalogue : public ::testing::Test {
protected:
    // m_root is already set when this body runs, so both tables drop what an earlier test read and
    // take the shipped files.
    ShippedCatalogue() {
        CommonSpriteMasterTable::ResetForTests();
        VoiceTextTable::Reload();
    }
    // Clears the tables again so that later tests do not meet the shipped rows.
    ~ShippedCatalogue() override {
        CommonSpriteMasterTable::ResetForTests();
        VoiceTextTable::Reload();
    }
    MasterTest::RootScope m_root{MasterTest::ShippedRoot()};
};

TEST_F(ShippedCatalogue, EveryRowIsSoundAndCoversEveryCategory) {
    const auto& all = CommonSpriteMasterTable::All();
    ASSERT_GE(all.size(), 150u);
    // Asking for the ids is itself the check, since a repeated id makes this call throw.
    EXPECT_EQ(CommonSpriteMasterTable::CommonSpriteIds().size(), all.size()) << "ids are unique";
    std::set<int> categories;
    for (const CommonSpriteMaster& row : all) {
        SCOPED_TRACE(row.CommonSpriteId() + " " + row.Name());
        categories.insert(row.SpriteCategoryId());
        ASSERT_FALSE(row.Name().empty());
        for (const std::string& ch : row.NameCharacters()) {
            // UTF-8 keeps code point order when strings are compared byte by byte, so a plain
            // comparison tests the hiragana range. The long vowel mark ー belongs to the katakana
            // block and is allowed separately.
            const bool hiragana = ch >= "ぁ" && ch <= "ゖ";
            EXPECT_TRUE(hiragana || ch == "ー") << ch;
        }
        EXPECT_TRUE((row.SpriteCategoryId() >= 1 && row.SpriteCategoryId() <= 9) || row.SpriteCategoryId() == -1);
        // Stored derived values are what the constructor computes from the columns.
        const CommonSpriteMaster rebuilt(row.CommonSpriteId(), row.CommonSpriteGroupId(), row.Name(), row.LongVowelName(),
                                         row.SmallCharacterNameHiragana(), row.SmallCharacterNameKatakana(), row.KatakanaName(),
                                         row.SpriteCategoryId(), row.SpriteSubCategoryIds(), row.IsUseWorkNumber(), row.IsSmall(),
                                         row.IsSmallWidth(), row.VoiceFileName(), row.SpriteDirectoryName(), row.Color(), row.HasBackground(),
                                         row.IsLoanword());
        EXPECT_EQ(rebuilt.ToString(), row.ToString());
        // Our own sentences write a loanword by its katakana name: it has one.
        if (row.IsLoanword()) {
            EXPECT_TRUE(row.HasKatakanaName()) << row.CommonSpriteId();
        }
        // The comparison throws when the two spellings do not differ, so a stored form equal to
        // the name is caught here; the same goes for the small character forms below.
        if (row.HasLongVowelName()) {
            EXPECT_NO_THROW(row.GetLongVowelData());
        }
        if (row.HasSmallCharacterName(false)) {
            EXPECT_NO_THROW(row.GetSmallCharacterData(false));
        }
        if (row.HasSmallCharacterName(true)) {
            EXPECT_NO_THROW(row.GetSmallCharacterData(true));
        }
        EXPECT_TRUE(VoiceTextTable::Find(row.VoiceFileName()).has_value()) << row.VoiceFileName();
    }
    // -1: the people, outside every category.
    EXPECT_EQ(categories, (std::set<int>{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (const auto& category : CommonSpriteCategoryMasterTable::All()) {
        EXPECT_TRUE(VoiceTextTable::Find(category.VoiceFileName()).has_value()) << category.VoiceFileName();
        // Counts one picture per group among those usable for number tasks, so repeats of a thing
        // do not help a category reach five.
        EXPECT_GE(CommonSpriteMasterTable::FindAllBySpriteCategory(category, true).size(), 5u) << category.Name();
    }
}

TEST_F(ShippedCatalogue, EveryPictureIsInTheManifestAndRenderedByTheBuild) {
    std::ifstream in(Repo() / "Resources" / "Pictures" / "manifest.json");
    const auto manifest = nlohmann::json::parse(in);
    std::set<std::string> paths;
    for (const auto& entry : manifest["pictures"]) paths.insert(entry["path"].get<std::string>());
    // The rendered pictures live in the build's output and not among the shipped resources, so
    // that folder must be searched before the first Load.
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) {
        // The bundle path "common_sprite/id1.png" is the resource "common_sprite/id1".
        const std::string resource = row.SpritePath().substr(0, row.SpritePath().size() - 4);
        EXPECT_TRUE(paths.count(resource)) << resource;
        auto sprite = Platform::Resources::Load<Platform::Sprite>(resource);
        // Stops the test when the picture is absent, since the lines below dereference it.
        ASSERT_TRUE(sprite) << resource << " was not rendered into " << Platform::Resources::DefaultGeneratedRoot();
        EXPECT_EQ(sprite->rect().width, 256);
        EXPECT_EQ(sprite->rect().height, 256);
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
        // The pivot is given as a fraction of the size, so this is the middle of the picture.
        EXPECT_EQ(sprite->pivot(), glm::vec2(0.5f, 0.5f));
    }
    // Called after the loop, when its sprite pointers are gone and the pictures are no longer held
    // by this test.
    Platform::Resources::UnloadUnusedAssets();
}

TEST_F(ShippedCatalogue, EverySealHasItsPictureAndItsOutline) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    // An empty table would let the loop below pass without checking a single picture.
    ASSERT_FALSE(SealMasterTable::All().empty());
    for (const SealMaster& seal : SealMasterTable::All()) {
        // Each seal has two pictures, the plain one and its outline, under separate paths.
        for (bool outline : {false, true}) {
            const std::string& path = seal.GetSpriteResourcesPath(outline);
            auto sprite = Platform::Resources::Load<Platform::Sprite>(path);
            EXPECT_TRUE(sprite) << path;
        }
    }
    Platform::Resources::UnloadUnusedAssets();
}
