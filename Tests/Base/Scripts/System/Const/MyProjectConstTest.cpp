/*
 * Pins the fixed tables, range checks and path cutting of the constants, the sign rule for ids,
 * and the app id records built from loaded settings. The constant and id tests call static
 * functions and need no set-up. The app id tests work through settings that the whole process
 * shares, so a load has to come before the lookups, and loading an empty object afterwards blanks
 * the ids for the next test. The build's own record is compared with the build's own flags, so
 * those checks name no platform.
 */
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include <gtest/gtest.h>
#include <optional>
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/Const/IDValidator.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
namespace {

TEST(MyProjectConst, TablesHoldTheirFixedEntries) {
    EXPECT_EQ(MyProjectConst::KANJIS().size(), 80u);
    EXPECT_EQ(MyProjectConst::DefaultSealIds().size(), 22u);
    // Counting from 2 to 21 would give 20 entries, not 22, so the list is no plain run of numbers
    // and its two ends are pinned separately.
    EXPECT_EQ(MyProjectConst::DefaultSealIds().front(), 2);
    EXPECT_EQ(MyProjectConst::DefaultSealIds().back(), 21);
    // Fatal on a wrong size, because the lines below index into this list and step two entries
    // past its start.
    ASSERT_EQ(MyProjectConst::ExcludeNames2().size(), 12u);
    EXPECT_EQ(MyProjectConst::ExcludeNames2()[1], "4_2_2_a2");
    // The second list is the first one with two more names in front. This form of std::equal reads
    // as many entries from the second range as the first has, so the first list may hold at most
    // 12 - 2 = 10.
    EXPECT_TRUE(std::equal(MyProjectConst::ExcludeNames().begin(), MyProjectConst::ExcludeNames().end(),
                           MyProjectConst::ExcludeNames2().begin() + 2));
    EXPECT_EQ(&MyProjectConst::WorkLevels(), &MyProjectConst::WorkLevels()) << "one instance";
    EXPECT_NEAR(MyProjectConst::ProgressTextDefaultColor().r, 0.8392157f, 1e-6f);
    EXPECT_FLOAT_EQ(MyProjectConst::CorrectionVoiceVolume(), 0.6f);
}

TEST(MyProjectConst, IsKanjiWantsExactlyOneFirstGradeKanji) {
    struct Case { const char* text; bool expected; };
    // Being a single kanji is not enough: 万 is one, but it is not in the table. 山川 fails although
    // both parts are kanji, since the whole text has to be one entry.
    for (const Case& c : {Case{"山", true}, Case{"村", true}, Case{"一", true}, Case{"山川", false}, Case{"万", false},
                          Case{"", false}, Case{"a", false}}) {
        EXPECT_EQ(MyProjectConst::IsKanji(c.text), c.expected) << c.text;
    }
    EXPECT_FALSE(MyProjectConst::IsKanji(nullptr));
}

TEST(MyProjectConst, NumberedLookupsRejectValuesOutOfRange) {
    // Numbers start at 1, so 1 gives the first numeral and 10 the last; 0 and 11 are the nearest
    // values that throw.
    EXPECT_EQ(MyProjectConst::GetKanji(1), "一");
    EXPECT_EQ(MyProjectConst::GetKanji(10), "十");
    EXPECT_EQ(MyProjectConst::GetLevelIconResourcesPath(5), "level/5");
    for (int bad : {0, 11, -1}) EXPECT_THROW(MyProjectConst::GetKanji(bad), Platform::ArgumentOutOfRangeException) << bad;
    // Caught by hand because the message is read as well: it has to carry both the parameter name
    // and the refused value.
    try {
        MyProjectConst::GetLevelIconResourcesPath(6);
        FAIL();
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("workLevel"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find('6'), std::string::npos);
    }
    EXPECT_THROW(MyProjectConst::GetLevelIconResourcesPath(0), Platform::ArgumentOutOfRangeException);
}

TEST(MyProjectConst, WorkLevelsUpToAMaximum) {
    EXPECT_EQ(MyProjectConst::CreateWorkLevelsFromMaxWorkLevel(3), (std::vector<int>{1, 2, 3}));
    // Zero is a legal maximum and gives an empty list; only a negative one throws.
    EXPECT_TRUE(MyProjectConst::CreateWorkLevelsFromMaxWorkLevel(0).empty());
    EXPECT_THROW(MyProjectConst::CreateWorkLevelsFromMaxWorkLevel(-1), Platform::ArgumentOutOfRangeException);
}

TEST(MyProjectConst, AssetBundleRootIsCutFromPaths) {
    struct Case { const char* path; const char* expected; };
    // What is cut is the root together with its trailing slash, wherever it stands: "x/" + root +
    // "/" + "y" leaves "x/y". The bare root has no trailing slash and so comes back unchanged.
    for (const Case& c : {Case{"Assets/@Project/Base/AssetInAssetBundle/voice/a.ogg", "voice/a.ogg"},
                          Case{"common/apple", "common/apple"},
                          Case{"Assets/@Project/Base/AssetInAssetBundle", "Assets/@Project/Base/AssetInAssetBundle"},
                          Case{"x/Assets/@Project/Base/AssetInAssetBundle/y", "x/y"}}) {
        EXPECT_EQ(MyProjectConst::GetPathFromAssetBundleDirectory(c.path), c.expected) << c.path;
    }
}

TEST(IDValidator, OnlyPositiveIdsAreReal) {
    EXPECT_FALSE(IDValidator::IsValidId(0));
    EXPECT_TRUE(IDValidator::IsValidId(1));
    EXPECT_TRUE(IDValidator::IsInvalidId(-1));
    EXPECT_TRUE(IDValidator::IsInvalidId(0));
    EXPECT_FALSE(IDValidator::IsInvalidId(1));
}

// Ids as a settings file gives them; the build's own record is the one whose flags match.
class AppIdUtilsTest : public ::testing::Test {
protected:
    // The five ids all differ, so a lookup by id can match only one record.
    void SetUp() override {
        AppSettings::Load(R"({"appIds": {"androidRelease": "1:and:rel", "androidDevelopment": "1:and:dev",
            "iPhoneRelease": "1:ios:rel", "iPhoneDevelopment": "1:ios:dev", "iPhoneEducationRelease": "1:ios:edu"}})");
    }
    void TearDown() override { AppSettings::Load("{}"); }
};

TEST_F(AppIdUtilsTest, RecordsFollowTheSettingsInOrder) {
    const auto& records = AppIdUtils::APP_ID_DATAS();
    // Fatal, because index 4 is read below. The order is Android release and development, then
    // iPhone release, development and education.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_TRUE(records[0].IsAndroid() && records[0].IsRelease() && !records[0].IsEducation());
    EXPECT_EQ(records[1].AppId(), "1:and:dev");
    EXPECT_TRUE(records[4].IsEducation() && records[4].IsRelease() && !records[4].IsAndroid());
    const auto& own = AppIdUtils::GetAppIdData();
    EXPECT_EQ(own.IsAndroid(), AppIdUtils::IsAndroid());
    EXPECT_EQ(own.IsRelease(), AppIdUtils::IsRelease());
}

TEST_F(AppIdUtilsTest, BlankIdsPassAndOthersMustMatchExactly) {
    const std::string own = AppIdUtils::GetAppIdData().AppId();
    // Null, empty and all-space ids count as valid, so a true result does not prove that an id was
    // given.
    EXPECT_TRUE(AppIdUtils::IsValidAppId(nullptr));
    EXPECT_TRUE(AppIdUtils::IsValidAppId(""));
    EXPECT_TRUE(AppIdUtils::IsValidAppId("   "));
    EXPECT_TRUE(AppIdUtils::IsValidAppId(own));
    std::string upper = own;
    // The id "1:and:rel" turns into "1:AND:REL", which must be refused. The cast keeps
    // std::toupper defined where char is signed.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_FALSE(AppIdUtils::IsValidAppId(upper)) << "case matters";
    EXPECT_FALSE(AppIdUtils::IsValidAppId("1:unknown"));
}

TEST_F(AppIdUtilsTest, VersionPrefixNamesTheProjectKind) {
    // Release kinds, education included, give "p" and development gives "d"; null or an unknown id
    // falls back to "x".
    EXPECT_EQ(AppIdUtils::GetVersionPrefix("1:and:rel"), "p");
    EXPECT_EQ(AppIdUtils::GetVersionPrefix("1:and:dev"), "d");
    EXPECT_EQ(AppIdUtils::GetVersionPrefix("1:ios:edu"), "p");
    EXPECT_EQ(AppIdUtils::GetVersionPrefix(nullptr), "x");
    EXPECT_EQ(AppIdUtils::GetVersionPrefix("1:other"), "x");
}

TEST(AppIdUtilsSettings, UnsetIdsNameNoProjectAndBadFilesAreRefused) {
    // One id is set and the other four stay empty. This test has no fixture, so it has to blank
    // the settings itself before it ends.
    AppSettings::Load(R"({"appIds": {"androidRelease": "only"}})");
    EXPECT_EQ(AppIdUtils::GetVersionPrefix(""), "x") << "an empty id must not match an unset record";
    EXPECT_EQ(AppIdUtils::GetVersionPrefix("only"), "p");
    EXPECT_THROW(AppSettings::Load("not json"), Platform::FormatException);
    EXPECT_THROW(AppSettings::Load(R"({"appIds": {"androidRelease": 5}})"), Platform::FormatException);
    AppSettings::Load("{}");
    for (const auto& r : AppIdUtils::APP_ID_DATAS()) EXPECT_EQ(r.AppId(), "");
}

}  // namespace
}  // namespace MyProject
