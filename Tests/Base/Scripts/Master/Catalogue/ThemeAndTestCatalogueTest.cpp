/*
 * Checks the values that theme and comprehension test rows derive from their fields, then the
 * links between the shipped tables. Tests on hand-made rows pin down names, paths and flags
 * without any resource folder, and the fixture tests set the shipped root first because their
 * lookups read real tables. Links are followed from theme to pages, folder and picture, and from
 * test folder to levels and on to the recommended work category.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;

namespace {
// The root is a member, so it is set before the test body runs and put in scope anew for each
// test.
struct ShippedThemeAndTestTables : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

// Only the id, the name override and the question count vary. The "T" and "R" given here come back
// as the last part of the two template paths.
ComprehensionTestMaster Level(const std::string& id, const std::string& nameOverride, int questionCount) {
    return ComprehensionTestMaster(id, nameOverride, WorkType::MOJI, questionCount, "c", "moji", "T", "R", 5, true, true);
}
// The name carries a line break on purpose, so that the variant without one can be checked on the
// same row.
ComprehensionTestFolderMaster Folder(const std::string& voice) {
    return ComprehensionTestFolderMaster("f", "ひらがな\nテスト", WorkType::MOJI, "", 1, {"a"}, "moji", voice, true);
}
}  // namespace

TEST(ThemeWorkRows, DerivedPathsAndAlwaysFourBackgroundIds) {
    const ThemeWorkMaster theme("t", "テーマ", 1, ThemeWorkType::KAZU, "b1", "", "b3", "", "t.png", "9", "", true);
    // Blank ids keep their slots, so an index always means the same page position.
    EXPECT_EQ(theme.WorkBackgroundIds(), (std::vector<std::string>{"b1", "", "b3", ""}));
    // The path is built even from an empty voice name, so it does not tell whether there is a
    // voice; HasVoiceFileName does.
    EXPECT_EQ(theme.VoiceFilePath(), "theme_work_title/.ogg");
    EXPECT_FALSE(theme.HasVoiceFileName());
    EXPECT_EQ(theme.ThumbnailSpriteResourcesPath(), "theme_work_thumbnail/t.png");
    EXPECT_EQ(theme.SilhouetteSpriteResourcesPath(), "silhouette/9");

    struct Case {
        int mapId;
        const char* path;
    };
    // The map id is padded with zeros to at least three digits: 12 becomes 012 and 7 becomes 007,
    // while 1234 is kept whole and not cut.
    for (const Case& c : {Case{12, "TextAsset/theme_work_map_data/012.json"}, Case{1234, "TextAsset/theme_work_map_data/1234.json"},
                          Case{7, "TextAsset/theme_work_map_data/007.json"}}) {
        const ThemeWorkBackgroundMaster page("p", "forest", "g", "s", {}, 0, 0, c.mapId, {});
        EXPECT_EQ(page.ThemeWorkMapTextAssetPath(), c.path);
        EXPECT_EQ(page.GroundSpritePath(), "Sprites/theme_work_stage_background/g.png");
    }
    const ThemeWorkFolderMaster folder("f", "もじ の　テーマ", {"t"}, 1, "", ThemeWorkType::MOJI, "none", true);
    EXPECT_EQ(folder.ThemeWorkFolderNameWithoutWhiteSpace(), "もじの　テーマ") << "the full-width space stays";
    EXPECT_TRUE(folder.HasThemeWorkId("t"));
    // Ids are compared with regard to case.
    EXPECT_FALSE(folder.HasThemeWorkId("T"));
}

TEST(ThemeWorkRows, StagePagesAndTypeNames) {
    struct Case {
        int stage, page;
    };
    // Stages count from 1 and pages from 0, ten stages to a page. The results agree with (stage -
    // 1) / 10 in whole numbers: 10 gives 9 / 10 = 0, 11 gives 10 / 10 = 1 and 40 gives 39 / 10 =
    // 3.
    for (const Case& c : {Case{1, 0}, Case{10, 0}, Case{11, 1}, Case{31, 3}, Case{40, 3}}) EXPECT_EQ(ThemeWorkStagePageIndex(c.stage), c.page) << c.stage;
    EXPECT_EQ(ThemeWorkTypeExtensionMethods::GetName(ThemeWorkType::SOUGOU), "そうごう");
    EXPECT_EQ(ThemeWorkTypeExtensionMethods::GetLowerOrEmpty(ThemeWorkType::CHIE), "chie");
    EXPECT_EQ(static_cast<int>(ThemeWorkType::MOJI), 1) << "numbered apart from WorkType";
    // For a value outside the enumeration the OrEmpty variant returns an empty string, where
    // GetName throws.
    EXPECT_EQ(ThemeWorkTypeExtensionMethods::GetNameOrEmpty(static_cast<ThemeWorkType>(4)), "");
    EXPECT_THROW(ThemeWorkTypeExtensionMethods::GetName(static_cast<ThemeWorkType>(-1)), Platform::ArgumentOutOfRangeException);
}

TEST_F(ShippedThemeAndTestTables, ThemeResolvesItsPagesFolderColoursAndPicture) {
    const ThemeWorkMaster* theme = ThemeWorkMasterTable::FindByThemeWorkId("theme_kazu_1");
    ASSERT_NE(theme, nullptr);
    const auto& pages = theme->WorkBackgroundMasters();
    ASSERT_NE(pages[0], nullptr);
    EXPECT_EQ(pages[0]->WorkBackgroundId(), "kazu_1");
    EXPECT_EQ(pages[2], nullptr) << "a blank page id has no row";
    // The blank third id does not move the fourth page forward, so it is still found at index 3.
    EXPECT_EQ(pages[3]->ThemeWorkMapTextAssetPath(), "TextAsset/theme_work_map_data/004.json");
    ASSERT_NE(theme->ThemeWorkFolderMaster(), nullptr);
    EXPECT_EQ(theme->ThemeWorkFolderMaster()->ThemeWorkFolderId(), "kazu");
    EXPECT_TRUE(theme->IsEnable()) << "its folder is on";
    const ThemeWorkMaster* letters = ThemeWorkMasterTable::FindByThemeWorkId("theme_moji_1");
    EXPECT_EQ(letters->ThemeWorkFolderMaster()->ThemeWorkFolderId(), "moji") << "the folder that lists it";
    EXPECT_TRUE(letters->IsEnable());
    // This colour and the ids around it are shipped data, so a change to the tables has to be
    // repeated here.
    EXPECT_EQ(theme->ThemeWorkFolderMaster()->TextColor(), Platform::Color(0.1f, 0.4f, 0.5f, 1));
    ASSERT_NE(theme->CommonSpriteMaster(), nullptr);
    EXPECT_EQ(theme->CommonSpriteMaster(), theme->CommonSpriteMaster()) << "looked up once and kept";
    EXPECT_EQ(ThemeWorkBackgroundMasterTable::FindByWorkBackgroundId("moji_1")->SealIds().size(), 22u);
    EXPECT_EQ(ThemeWorkFolderColorMasterTable::FindByThemeWorkFolderColorId("none"), nullptr);
}

TEST(ComprehensionTestRows, DefaultNamesTaskNumbersAndPaths) {
    // Without an override the name is made from the number in the id: hiragana_3 gives レベル 3.
    EXPECT_EQ(Level("hiragana_3", "", 5).Name(), "レベル 3");
    EXPECT_EQ(Level("hiragana_3", " ", 5).Name(), "レベル 3") << "a blank override is no name";
    const ComprehensionTestMaster named = Level("x1", "たしざん\nテスト", 5);
    EXPECT_EQ(named.Name(), "たしざん\nテスト");
    // One line break turns into two spaces, not one.
    EXPECT_EQ(named.NameWithoutNewLine(), "たしざん  テスト");
    // Task numbers run from 1 up to the question count, and a count of 0 gives an empty list.
    EXPECT_EQ(named.TaskNumbers(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Level("x1", "", 0).TaskNumbers().empty());
    EXPECT_EQ(named.TemplatePath(), "ComprehensionTest/Controller/T");
    EXPECT_EQ(named.ResultCellTemplatePath(), "ComprehensionTest/ResultCell/R");
    EXPECT_EQ(Level("", "", 1).Name(), "レベル ") << "an empty id gives no digit, and no crash";
}

TEST(ComprehensionTestRows, FolderVoicePathFollowsTheVoiceFileLayout) {
    struct Case {
        const char* voice;
        const char* path;
        bool canPlay;
    };
    // The folder part is what follows the first underscore of the voice name: 040_common goes to
    // common/. With nothing after the underscore, or no underscore at all, that part is empty and
    // the path starts with a slash. A blank name still gets a path, and only CanPlayVoice turns it
    // down.
    for (const Case& c : {Case{"040_common", "common/040_common.ogg", true}, Case{"001_", "/001_.ogg", true}, Case{"", "/.ogg", false},
                          Case{" ", "/ .ogg", false}}) {
        const auto folder = Folder(c.voice);
        EXPECT_EQ(folder.VoiceFileName(), c.path) << c.voice;
        EXPECT_EQ(folder.CanPlayVoice(), c.canPlay) << c.voice;
    }
    EXPECT_EQ(Folder("").FolderNameWithoutNewLine(), "ひらがな  テスト");
    EXPECT_FALSE(Folder("").HasThumbnail());
    EXPECT_FLOAT_EQ(Folder("").ThumbnailScale(), 1.0f);
}

TEST_F(ShippedThemeAndTestTables, TestLevelsAndFoldersAreFoundByIdAndBelongToTheirFolder) {
    const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId("character_fill_2");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->TaskNumbers(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(level->Name(), "レベル 2");
    EXPECT_EQ(ComprehensionTestMasterTable::FindByComprehensionTestId("none"), nullptr);
    // Each id a folder lists has to lead to a level, since a lookup that fails returns null.
    for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMasterTable::All())
        for (const std::string& id : folder.ComprehensionTestIds()) EXPECT_NE(ComprehensionTestMasterTable::FindByComprehensionTestId(id), nullptr) << id;
    // The split is at the first underscore, so the later ones stay in the folder name:
    // 001_comprehension_test_folder gives comprehension_test_folder/.
    EXPECT_EQ(ComprehensionTestFolderMasterTable::FindByComprehensionTestFolderId("hiragana")->VoiceFileName(),
              "comprehension_test_folder/001_comprehension_test_folder.ogg");
}

// The folder screen files a folder under its type's tab and the cells paint their plates in its colour:
// a thinking test typed as letters shows among the letter tests. The result screen recommends the works of
// the level's category: one the search does not know falls back to the first, the letters'.
TEST_F(ShippedThemeAndTestTables, EveryTestLevelAndFolderIsTypedAsItsColourSaysAndRecommendsWorksOfItsType) {
    for (const ComprehensionTestFolderMaster& folder : ComprehensionTestFolderMasterTable::All()) {
        // The colour id is the type's lower-case name, so a MOJI folder has to carry "moji".
        EXPECT_EQ(WorkTypeExtensionMethods::GetLowerOrEmpty(folder.WorkType()), folder.WorkCategoryColorId()) << folder.ComprehensionTestFolderId();
        for (const std::string& id : folder.ComprehensionTestIds()) {
            const ComprehensionTestMaster* level = ComprehensionTestMasterTable::FindByComprehensionTestId(id);
            // A fatal check, because the level is dereferenced below. It ends the whole test, so
            // the folders after a broken id are not looked at.
            ASSERT_NE(level, nullptr) << id;
            EXPECT_EQ(level->WorkType(), folder.WorkType()) << id << " in " << folder.ComprehensionTestFolderId();
            EXPECT_EQ(WorkTypeExtensionMethods::GetLowerOrEmpty(level->WorkType()), level->WorkCategoryColorId()) << id;
            // The variant that may return null is used so that an unknown category id shows up as
            // a failure here.
            const WorkCategoryMaster* recommended = WorkCategoryMasterTable::FindByWorkCategoryIdCanBeNull(level->WorkCategoryId());
            ASSERT_NE(recommended, nullptr) << id << " recommends " << level->WorkCategoryId();
            // The level's colour was matched to its type above, so an equal colour here means that
            // the recommended category belongs to that type too.
            EXPECT_EQ(recommended->WorkCategoryColorId(), level->WorkCategoryColorId()) << id << " recommends " << level->WorkCategoryId();
        }
    }
}
