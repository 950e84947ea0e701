/*
 * Checks that a voice file is found for a name, and that the shipped similar-name tables hold
 * distinct rows whose pictures exist. The lookup test passes its own rows in, while the table test
 * needs the shipped resource root in place before it first reads a table.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/NameVoiceMaster/Master/Generated/Scripts/Runtime/NameVoiceMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/NameVoiceGetter/NameVoiceGetter.h"
#include "Base/Scripts/Master/SelectSimilarNameMasterTable/SelectSimilarNameMasterTable.h"

using namespace MyProject;

namespace {
CommonSpriteMaster Picture(const std::string& id, const std::string& name, const std::string& voice) {
    return CommonSpriteMaster(id, id, name, "", "", "", "", 1, {}, true, false, false, voice, "animal", {}, false);
}
}  // namespace

TEST(NameVoiceGetterLookup, KanaTypeAndSymbolsIgnoredPicturesFirst) {
    // Collects from here on, so the three hits can be shown to log nothing before the miss logs
    // its line.
    MasterTest::ErrorLines errors;
    const std::vector<CommonSpriteMaster> pictures{Picture("1", "いぬ", "common_sprite/001.ogg"), Picture("2", "ほし", "common_sprite/002.ogg")};
    const std::vector<NameVoiceMaster> names{NameVoiceMaster("ほし", "name/001_name.ogg"), NameVoiceMaster("まる", "name/003_name.ogg")};
    EXPECT_EQ(NameVoiceGetter::GetVoiceFileName("イヌ", pictures, names), "common_sprite/001.ogg");
    EXPECT_EQ(NameVoiceGetter::GetVoiceFileName("ほし", pictures, names), "common_sprite/002.ogg") << "a picture row wins";
    // No picture is called まる, so the search goes on to the name rows: マル！ matches まる once the
    // kana type and the mark are ignored.
    EXPECT_EQ(NameVoiceGetter::GetVoiceFileName("マル！", pictures, names), "name/003_name.ogg");
    EXPECT_TRUE(errors.lines.empty());
    // A miss is no exception: it returns an empty string and logs one line with the name as it was
    // asked for.
    EXPECT_EQ(NameVoiceGetter::GetVoiceFileName("くるま", pictures, names), "");
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"`くるま` に紐付くボイスファイル名が見つかりませんでした"}));
}

TEST(SimilarNameTables, DerivedFromTheShippedCatalogue) {
    MasterTest::RootScope root(MasterTest::ShippedRoot());
    for (const auto* table : {&SelectSimilarNameHiraganaMasterTable::All(), &SelectSimilarNameKatakanaMasterTable::All()}) {
        ASSERT_FALSE(table->empty());
        std::set<std::string> names;
        for (const SelectSimilarNameMaster& row : *table) {
            EXPECT_TRUE(names.insert(row.CorrectName()).second) << row.CorrectName();
            // The character to be swapped has to occur in the correct name.
            EXPECT_NE(row.CorrectName().find(row.SimilarCharacter1()), std::string::npos) << row.CorrectName();
            EXPECT_NE(FindCommonSpriteMaster(row), nullptr) << row.CommonSpriteId();
        }
    }
    // Comparing addresses shows that repeated calls hand out the same table object.
    EXPECT_EQ(&SelectSimilarNameHiraganaMasterTable::All(), &SelectSimilarNameHiraganaMasterTable::All());
}
