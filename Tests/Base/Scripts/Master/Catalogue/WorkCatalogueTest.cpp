/*
 * Checks the work catalogue from single rows up to the menu order. Rows built in place pin down
 * names, paths, version badges, overrides and category lookups; the fixture tests read the shipped
 * tables; and one test writes its own table files to provoke load failures. The menu order ties
 * the tables together: an order row names a work or a folder, a folder is replaced by its works,
 * and works that cannot be opened are left out. Expected orders are therefore worked out from the
 * rows wherever possible, not written down as long lists.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOverrideMaster.h"
#include "Base/Scripts/Master/Catalogue/TempMasterFolder.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/WorkMaster/VersionNumber.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;

namespace {

// Fixes the id, the type KAZU and the scene, so a test states only the texts it is about. The
// second version argument of the constructor stays empty, which means that such a work can be new
// but not updated.
WorkMaster MakeWork(const std::string& name, const std::string& inFolder, const std::string& newVersion, const std::string& voice,
                    const std::string& thumbnail = "", std::vector<std::string> tags = {}) {
    return WorkMaster(WorkId("w"), name, std::move(tags), {}, inFolder, WorkType::KAZU, 1, newVersion, "", "", thumbnail, 1.0f, false, voice, true,
                      "WorkMixScene");
}

struct ShippedWorkTables : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

}  // namespace

TEST(WorkMasterRow, DerivedNamesPathsAndFlags) {
    const WorkMaster two = MakeWork("ひらがなの\nひょう", " ", "", "001_work_title", "a.png", {"kana"});
    // The two variants treat the line break differently: here it becomes two spaces, and in the
    // next check it is removed together with all other white space.
    EXPECT_EQ(two.WorkNameWithoutNewLine(), "ひらがなの  ひょう");
    EXPECT_EQ(two.WorkNameWithoutWhiteSpace(), "ひらがなのひょう");
    EXPECT_EQ(two.WorkNameInFolder(), "ひらがなの\nひょう") << "a blank override keeps the name with its line break";
    // A work's voice name is given without its extension, and the path adds .ogg.
    EXPECT_EQ(two.VoiceFilePath(), "work_title/001_work_title.ogg");
    EXPECT_EQ(two.ThumbnailSpriteResourcesPath(), "work_thumbnail/a.png");
    EXPECT_TRUE(two.HasThumbnail());
    EXPECT_TRUE(two.HasWorkTags());

    const WorkMaster bare = MakeWork("たしざん", "たす", "", "", "  ");
    // An override that is not blank replaces the name inside a folder, while WorkName itself is
    // left as it is.
    EXPECT_EQ(bare.WorkNameInFolder(), "たす");
    EXPECT_EQ(bare.VoiceFilePath(), "work_title/.ogg") << "an empty voice name still has a path";
    EXPECT_FALSE(bare.HasThumbnail()) << "white space is no file name";
    EXPECT_FALSE(bare.HasWorkTags());
    EXPECT_EQ(bare.WorkTypeName(), "かず");
    // Colour channels are the bytes of the colour code divided by 255, so the expected value is
    // written the same way to come out as the same floats.
    EXPECT_EQ(bare.WorkTypeColor(), Platform::Color(0x75 / 255.0f, 0xD4 / 255.0f, 0xE5 / 255.0f, 1.0f));
}

TEST(WorkMasterRow, BadgeNeedsTheExactVersionText) {
    struct Case {
        const char* version;
        bool isNew;
    };
    // The texts are compared as they stand and not parsed: "4.0" is not filled up to "4.0.0", and
    // a trailing space is enough to lose the badge.
    for (const Case& c : {Case{"4.0.0", true}, Case{"4.0", false}, Case{"4.0.0 ", false}, Case{"", false}, Case{"4.0.1", false}}) {
        EXPECT_EQ(MakeWork("a", "", c.version, "").IsNew(), c.isNew) << "'" << c.version << "'";
    }
    // Here the first version is empty and the second one matches, so the update badge shows
    // without the new badge, and the combined flag needs only one of them.
    const WorkMaster updated(WorkId("u"), "a", {}, {}, "", WorkType::MOJI, 1, "", "4.0.0", "", "", 1, false, "", false, "S");
    EXPECT_FALSE(updated.IsNew());
    EXPECT_TRUE(updated.IsUpdate());
    EXPECT_TRUE(updated.IsNewOrUpdate());
}

TEST(VersionNumberText, MajorAndMinorAreReadAndPatchIsZero) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A part that is absent or is no number counts as 0, so "x.2" gives 0.2.0 and "4" gives 4.0.0.
    // The third part of a text is dropped even when it is there: "4.1.7" gives 4.1.0.
    for (const Case& c : {Case{"4.1.7", "4.1.0"}, Case{"4", "4.0.0"}, Case{"x.2", "0.2.0"}, Case{"", "0.0.0"}, Case{"10.20", "10.20.0"}}) {
        EXPECT_EQ(VersionNumber(c.text).ToString(), c.expected) << c.text;
    }
    // Built from numbers, the version keeps its patch part.
    EXPECT_EQ(VersionNumber(1, 2, 3).ToString(), "1.2.3");
    // The badge cases above are written for this version, so raising it means changing them as
    // well.
    EXPECT_EQ(WorkBadgeChecker::VERSION_NUMBER().ToString(), "4.0.0");
}

TEST(WorkTypeNames, TableAndFailuresOutsideTheEnumeration) {
    EXPECT_EQ(WorkTypeExtensionMethods::GetName(WorkType::MOJI), "もじ");
    EXPECT_EQ(WorkTypeExtensionMethods::GetLowerOrEmpty(WorkType::CHIE), "chie");
    EXPECT_EQ(WorkTypeExtensionMethods::GetColorCode(WorkType::MOJI), "#FF8F85");
    EXPECT_EQ(WorkTypeExtensionMethods::IntAll(), (std::vector<int>{0, 1, 2}));
    // IntAll ends at 2, which makes 3 the first value outside the enumeration.
    const auto outside = static_cast<WorkType>(3);
    EXPECT_EQ(WorkTypeExtensionMethods::GetNameOrEmpty(outside), "");
    try {
        WorkTypeExtensionMethods::GetName(outside);
        FAIL();
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        // The message has to name the argument at fault, which EXPECT_THROW alone could not check.
        EXPECT_NE(std::string(e.what()).find("'self'"), std::string::npos);
    }
    EXPECT_THROW(WorkTypeExtensionMethods::GetColorCode(outside), Platform::ArgumentOutOfRangeException);
}

TEST(WorkOverrideRow, WhiteSpaceCountsAsSetAndFirstMatchWins) {
    // Mission 3 is listed in the second and the third row, so the order of the rows decides
    // between them. The first row's voice is a single space.
    const std::vector<WorkOverrideMaster> rows{
        WorkOverrideMaster(WorkId("a"), {MissionNumber(2)}, "", 1, "", " "),
        WorkOverrideMaster(WorkId("a"), {MissionNumber(1), MissionNumber(3)}, "one.png", 0.5f, "いち", ""),
        WorkOverrideMaster(WorkId("a"), {MissionNumber(3)}, "two.png", 1, "", ""),
    };
    EXPECT_TRUE(rows[0].HasVoiceFileName());
    // An override's voice name is used as the full file name: no .ogg is added, unlike in the path
    // of a work.
    EXPECT_EQ(rows[0].VoiceFilePath(), "work_title/ ");
    EXPECT_FALSE(rows[0].HasThumbnail());
    // The result points into the vector that was passed in, so it is valid only as long as that
    // vector lives and is not changed.
    EXPECT_EQ(WorkOverrideMasterExtensionMethods::FindBy(rows, WorkId("a"), MissionNumber(3)), &rows[1]);
    // The work has rows, but none lists mission 4; work id and mission both have to match.
    EXPECT_EQ(WorkOverrideMasterExtensionMethods::FindBy(rows, WorkId("a"), MissionNumber(4)), nullptr);
    EXPECT_EQ(WorkOverrideMasterExtensionMethods::FindBy(rows, WorkId("b"), MissionNumber(1)), nullptr);
    EXPECT_EQ(rows[1].ThumbnailSpriteResourcesPath(), "work_thumbnail/one.png");
}

TEST(WorkCategoryRow, DisplayNameAndNamesToIds) {
    // The first and the third row share a name, which the lookup by name below has to settle.
    const std::vector<WorkCategoryMaster> rows{
        WorkCategoryMaster("c1", "たしざん", "", "", "kazu", "KAZU", false, false, false, false, true, false, ""),
        WorkCategoryMaster("c2", "ひらがな", "h.png", "ひらがなの  ことば", "moji", "MOJI", false, false, false, false, true, true, "v.ogg"),
        WorkCategoryMaster("c3", "たしざん", "", "", "kazu", "KAZU", false, false, false, false, true, true, ""),
    };
    // An empty display text falls back to the category name; a text that is set is shown as it is,
    // with its two spaces.
    EXPECT_EQ(rows[0].DisplayName(), "たしざん");
    EXPECT_EQ(rows[1].DisplayName(), "ひらがなの  ことば");
    EXPECT_EQ(rows[1].SpritePath(), "work_search_icon/h.png");
    EXPECT_FALSE(rows[0].HasSpriteName());
    EXPECT_TRUE(rows[1].HasVoiceFileName());
    EXPECT_FALSE(rows[0].IsListed()) << "both switches are needed";
    const std::vector<std::string> names{"ひらがな", "たしざん", "ない"};
    // The answer follows the order of the names asked for, one entry for each. An unknown name
    // leaves an empty string so that positions still line up, and for たしざん the first row wins,
    // giving c1 and not c3.
    EXPECT_EQ(WorkCategoryMasterExtensionMethods::WorkCategoryToWorkCategoryId(rows, names), (std::vector<std::string>{"c2", "c1", ""}));
}

TEST(WorkCategoryColorRows, FoundByIdOrByHolder) {
    const std::vector<WorkCategoryColorMaster> rows{WorkCategoryColorMaster("moji", Platform::Color(1, 0, 0, 1), {}, {}),
                                                    WorkCategoryColorMaster("kazu", Platform::Color(0, 0, 1, 1), {}, {})};
    const WorkCategoryMaster holder("c", "x", "", "", "kazu", "KAZU", false, false, false, false, true, true, "");
    // The lookup also takes a row that carries a colour id; here the holder's "kazu" leads to the
    // second colour.
    EXPECT_EQ(WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(rows, holder), &rows[1]);
    // Case matters, and an unknown id gives null.
    EXPECT_EQ(WorkCategoryColorMasterExtensionMethods::FindByWorkCategoryColorId(rows, "Kazu"), nullptr);
}

TEST_F(ShippedWorkTables, WorkTableLookupsAndFolderSets) {
    const WorkMaster* work = WorkMasterTable::FindByWorkId(WorkId("select_hiragana_1"));
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->WorkSceneName(), "WorkMixScene");
    EXPECT_EQ(WorkMasterTable::FindByWorkId(WorkId("missing")), nullptr);
    // Both lookups return the same row object, not just an equal one.
    EXPECT_EQ(WorkMasterTable::FindByWorkIdCanBeNull(WorkId("select_hiragana_1")), work);
    ASSERT_FALSE(WorkMasterTable::WorkIds().empty());
    EXPECT_EQ(WorkMasterTable::WorkIds().front(), WorkMasterTable::All().front().WorkIdText());

    const WorkFolderMaster* folder = WorkFolderMasterTable::FindByWorkFolderId("addition_lack");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->WorkCount(), 5);
    // Five works but two levels: a level shared by several works is listed once.
    EXPECT_EQ(folder->WorkLevels(), (std::vector<int>{1, 2}));
    EXPECT_EQ(folder->WorkType(), WorkType::KAZU);
    EXPECT_TRUE(folder->HasWorkId(WorkId("number_addition_lack_5")));
    // This id belongs to a real work outside the folder, so the answer is about membership and not
    // about whether the work exists.
    EXPECT_FALSE(folder->HasWorkId(WorkId("number_addition_and_1")));
    EXPECT_TRUE(folder->HasWorkLevel(2));
    EXPECT_FALSE(folder->HasWorkLevel(3));

    // Works of levels 2, 1, 2, 3: each level once, in order of first occurrence.
    const WorkFolderMaster* mixed = WorkFolderMasterTable::FindByWorkFolderId("kana_fill");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->WorkLevels(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(mixed->WorkType(), WorkType::MOJI) << "the type of the first work";
}

TEST_F(ShippedWorkTables, MenuOrderExpandsFoldersAndDropsDisabledRowsOnlyFromTheEnabledList) {
    // Worked out from the rows: a folder row stands for its works in the folder's order.
    std::vector<WorkId> all, enabled;
    // Builds the expected order by hand, next to the code under test. Disabled rows go into the
    // full list as well, and only the second list asks whether the row is enabled.
    for (const WorkOrderMaster& row : WorkOrderMasterTable::All()) {
        std::vector<WorkId> ids;
        if (!row.IsFolder()) ids.push_back(row.WorkId());
        else
            for (const std::string& id : WorkFolderMasterTable::FindByWorkFolderId(row.WorkFolderId())->WorkIds()) ids.emplace_back(id);
        all.insert(all.end(), ids.begin(), ids.end());
        if (row.IsEnable()) enabled.insert(enabled.end(), ids.begin(), ids.end());
    }
    EXPECT_EQ(enabled, all) << "every shipped row is enabled";
    EXPECT_EQ(WorkOrderMasterTable::WorkIds(), all);
    // GetOrderedWorkIds also drops works that cannot be opened, so this equality holds only while
    // every enabled shipped work is playable.
    EXPECT_EQ(WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll()), enabled);
    EXPECT_FALSE(WorkOrderMasterTable::All()[0].IsFolder());
    EXPECT_EQ(all.front(), WorkId("number_addition_and_1"));
    std::vector<WorkId> lackWorks;
    for (const std::string& id : WorkFolderMasterTable::FindByWorkFolderId("addition_lack")->WorkIds()) lackWorks.emplace_back(id);
    const auto lack = std::find(all.begin(), all.end(), lackWorks.front());
    // Has to come before the slice is copied, which would otherwise read past the end when the
    // folder's works start too late in the list or are not found.
    ASSERT_LE(lack + static_cast<std::ptrdiff_t>(lackWorks.size()), all.end());
    EXPECT_EQ(std::vector<WorkId>(lack, lack + static_cast<std::ptrdiff_t>(lackWorks.size())), lackWorks) << "a folder row's works in its place";
}

TEST(WorkTableFile, DuplicateWrongTypeAndMissingTableFailNamingTheTable) {
    // Sets the resource root to an empty folder of its own, so the tables below see only what this
    // test writes.
    MasterTest::TempMasterFolder folder;
    MasterTest::ErrorLines errors;
    // One complete, valid row serves the whole test, so that each failure comes from a single
    // change to it.
    const std::string row = R"({"a":"same","b":"n","c":[],"d":[],"e":"","f":0,"g":1,"h":"","i":"","j":"","k":"","l":1,"m":false,"n":"","o":true,"q":"S",)"
                            R"("a1":"n","b1":"n","c1":false,"d1":"","e1":"","f1":false,"g1":"n"})";
    // The same row twice gives two rows with the key "same".
    folder.Write("work.json", R"({"m_all":[)" + row + "," + row + "]}");
    KeyedResourceMasterTable<WorkMaster, std::string> works("work", "workId", &WorkMaster::ParseTable, [](const WorkMaster& r) { return r.WorkIdText(); });
    // The duplicate is reported when a row is looked up by key. It throws and logs one line, yet
    // All still returns both rows, since listing them needs no unique key.
    EXPECT_THROW(works.FindBy("same"), MasterDuplicateKeyException);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"work マスタの workId に重複があります"}));
    EXPECT_EQ(works.All().size(), 2u);

    std::string wrong = row;
    // Replaces exactly the five characters of "g":1, which turns the number into a string and
    // leaves the rest of the JSON valid.
    wrong.replace(wrong.find(R"("g":1)"), 5, R"("g":"1")");
    folder.Write("work.json", R"({"m_all":[)" + wrong + "]}");
    // A new table object for each case, so that rows read by an earlier one play no part. Write
    // has already made the resources forget the old file.
    KeyedResourceMasterTable<WorkMaster, std::string> damaged("work", "workId", &WorkMaster::ParseTable, [](const WorkMaster& r) { return r.WorkIdText(); });
    try {
        damaged.All();
        FAIL();
    } catch (const MasterDataException& e) {
        // The message leads to the exact spot: table, row index counted from 0, field and expected
        // type.
        EXPECT_NE(std::string(e.what()).find("work row 0 field 'g': expected a whole number"), std::string::npos) << e.what();
    }

    folder.Remove("work.json");
    KeyedResourceMasterTable<WorkMaster, std::string> missing("work", "workId", &WorkMaster::ParseTable, [](const WorkMaster& r) { return r.WorkIdText(); });
    // With the file gone the lookup throws the exception for a missing table, instead of returning
    // null as for an unknown key.
    EXPECT_THROW(missing.FindBy("same"), MasterTableMissingException);
}

TEST_F(ShippedWorkTables, AnOrderRowNamingAMissingFolderAddsNothingInsteadOfFailingTheMenu) {
    // An empty work id with a folder id makes a folder row. The unknown folder comes first, so the
    // test also shows that the rows after it are still handled.
    const std::vector<WorkOrderMaster> rows{WorkOrderMaster(WorkId(""), "no_such_folder", true, true),
                                            WorkOrderMaster(WorkId("number_addition_and_1"), "", true, true),
                                            WorkOrderMaster(WorkId(""), "subtract_formula", true, true)};
    EXPECT_TRUE(rows[0].IsFolder());
    std::vector<WorkId> expected{WorkId("number_addition_and_1")};
    for (const std::string& id : WorkFolderMasterTable::FindByWorkFolderId("subtract_formula")->WorkIds()) expected.emplace_back(id);
    // Only the single work and the works of subtract_formula remain, in row order; the missing
    // folder leaves no gap or empty id.
    EXPECT_EQ(WorkOrderMasterExtensionMethods::GetOrderedWorkIds(rows), expected);
}

// A card must lead to a work that starts: the flat order leaves out a work without its ten missions or
// with a pattern whose template is not there, alone or inside a folder, and keeps the rest in place.
TEST_F(ShippedWorkTables, TheMenuOrderLeavesOutWorksThatDoNotOpen) {
    const struct {
        const char* workId;
        bool opens;
        const char* why;
    } cases[] = {
        {"number_addition_and_1", true, "ten missions, templates there"},
        {"no_such_work", false, "no rows at all"},
    };
    // IsPlayable answers false for an unknown work and does not throw, so the order can be
    // filtered with it.
    for (const auto& c : cases) EXPECT_EQ(WorkOrderMasterExtensionMethods::IsPlayable(WorkId(c.workId)), c.opens) << c.workId << ": " << c.why;

    const std::vector<WorkOrderMaster> rows{WorkOrderMaster(WorkId("no_such_work"), "", true, true),
                                            WorkOrderMaster(WorkId("number_addition_and_2"), "", true, true),
                                            WorkOrderMaster(WorkId("number_addition_and_3"), "", true, true)};
    // The row for the unknown work is enabled, so it is dropped for not opening and not for being
    // switched off.
    EXPECT_EQ(WorkOrderMasterExtensionMethods::GetOrderedWorkIds(rows), (std::vector<WorkId>{WorkId("number_addition_and_2"), WorkId("number_addition_and_3")}));
}
