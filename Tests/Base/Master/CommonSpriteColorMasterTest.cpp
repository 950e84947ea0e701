/*
 * Checks the colour types, the table row behind each one, and the helpers that wrap text in colour
 * tags. WithColorTag turns a colour into a tag, and the MarkAsRed family takes its colour from the
 * table, so tests of the marks need the shipped root that ShippedColors holds. NONE is the type
 * without a row, and the tests pin down which calls answer null for it and which throw.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/Generated/Scripts/Runtime/WorkCommonSpriteColorMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNameExtensionMethods.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;
using namespace MyProject::ColorTagExtensionMethods;
namespace Ext = MyProject::CommonSpriteColorTypeExtensionMethods;

namespace {
struct ShippedColors : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};
}  // namespace

TEST(CommonSpriteColorType, AllWithoutNoneAndSimpleColours) {
    ASSERT_EQ(CommonSpriteColorTypeUtils::ALL_WITHOUT_NONE.size(), 12u);
    EXPECT_EQ(CommonSpriteColorTypeUtils::ALL_WITHOUT_NONE.front(), CommonSpriteColorType::RED);
    EXPECT_EQ(CommonSpriteColorTypeUtils::ALL_WITHOUT_NONE.back(), CommonSpriteColorType::GRAY);
    EXPECT_TRUE(CommonSpriteColorTypeUtils::IsSimple(CommonSpriteColorType::YELLOW));
    EXPECT_FALSE(CommonSpriteColorTypeUtils::IsSimple(CommonSpriteColorType::ORANGE));
    EXPECT_FALSE(CommonSpriteColorTypeUtils::IsSimple(CommonSpriteColorType::NONE));
}

TEST(ColorTag, SixLowerCaseDigitsAlphaIgnoredTextUnescaped) {
    EXPECT_EQ(WithColorTag("ね", Platform::Color(1, 0, 0, 0.2f)), "<color=#ff0000>ね</color>");
    // Each channel is scaled to 255 and rounded: 0.5 gives 127.5, which becomes 128, or 80 in hex.
    // The tags already in the text pass through as they are.
    EXPECT_EQ(WithColorTag("<b>x</b>", Platform::Color(0, 0.5f, 1)), "<color=#0080ff><b>x</b></color>");
    EXPECT_EQ(WithColorTag(12, Platform::Color(0, 0, 0)), "<color=#000000>12</color>");
}

TEST_F(ShippedColors, EveryColourHasOneRowWithNamesVoiceAndTag) {
    EXPECT_EQ(CommonSpriteColorMasterTable::ColorTypes().size(), 12u);
    std::set<std::string> names, voices;
    for (CommonSpriteColorType type : CommonSpriteColorTypeUtils::ALL_WITHOUT_NONE) {
        const CommonSpriteColorMaster* row = CommonSpriteColorMasterTable::FindByColorType(type);
        ASSERT_NE(row, nullptr) << static_cast<int>(type);
        EXPECT_TRUE(IHasVoiceFileNameExtensionMethods::HasVoiceFileName(*row));
        // The similar colour has to be another real one, or a caller asking for a look-alike would
        // get the same colour back or a type without a row.
        EXPECT_NE(row->SimilarColorType(), type);
        EXPECT_NE(row->SimilarColorType(), CommonSpriteColorType::NONE);
        EXPECT_FALSE(row->ShortName().empty());
        names.insert(row->Name());
        voices.insert(row->VoiceFileName());
        EXPECT_EQ(row->NameWithColor(), WithColorTag(row->Name(), row->Color()));
    }
    // The sets drop repeats, so 12 entries from 12 rows mean that no two colours share a name or a
    // voice file.
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(voices.size(), 12u);
    EXPECT_EQ(Ext::GetName(CommonSpriteColorType::RED), "あか");
    EXPECT_EQ(CommonSpriteColorMasterTable::FindByColorType(CommonSpriteColorType::NONE), nullptr);
    // The pictures' own colours: each names a catalogue picture and one of the simple colours the
    // colour questions ask, and that colour's row.
    EXPECT_FALSE(WorkCommonSpriteColorMasterTable::All().empty());
    for (const WorkCommonSpriteColorMaster& row : WorkCommonSpriteColorMasterTable::All()) {
        EXPECT_NE(CommonSpriteMasterTable::FindByCommonSpriteId(row.CommonSpriteId()), nullptr) << row.CommonSpriteId();
        EXPECT_TRUE(CommonSpriteColorTypeUtils::IsSimple(row.ColorType())) << row.CommonSpriteId();
        EXPECT_NE(CommonSpriteColorMasterTable::FindByColorType(row.ColorType()), nullptr) << row.CommonSpriteId();
    }
}

TEST_F(ShippedColors, MarksUseTheTableColours) {
    EXPECT_EQ(MarkAsRed(5), "<color=#ff0000>5</color>");
    EXPECT_EQ(MarkAsRed(std::vector<int>{1, 2}), (std::vector<std::string>{"<color=#ff0000>1</color>", "<color=#ff0000>2</color>"}));
    EXPECT_EQ(MarkAsRedOrAqua("a", false), WithColorTag("a", Ext::GetColor(CommonSpriteColorType::AQUA)));
    // The index counts characters, not bytes: these kana take three bytes each in UTF-8, and index
    // 1 still marks the whole second one.
    EXPECT_EQ(MarkAsRedAt("あいう", 1), "あ<color=#ff0000>い</color>う");
    EXPECT_EQ(MarkAsRedAt("あいう", -1), "あいう");
    // Neighbouring characters share one tag instead of getting one each.
    EXPECT_EQ(MarkAsRedAt("あいうえ", 1, 2), "あ<color=#ff0000>いう</color>え");
    // The two ends differ: -1 above means mark nothing, while 3, one past the last of three
    // characters, throws.
    EXPECT_THROW(MarkAsRedAt("あいう", 3), Platform::ArgumentOutOfRangeException);
    const std::vector<int> one{0};
    // One index for two texts: the first has its character 0 marked, and the second, with no
    // index, stays plain. A null list below marks nothing.
    EXPECT_EQ(MarkAsRedAt(std::vector<std::string>{"かき", "くけ"}, &one),
              (std::vector<std::string>{"<color=#ff0000>か</color>き", "くけ"}));
    EXPECT_EQ(MarkAsRedAt(std::vector<std::string>{"かき"}, nullptr), (std::vector<std::string>{"かき"}));
}

TEST_F(ShippedColors, TypeWithoutRowFailsEveryRowRead) {
    EXPECT_THROW(Ext::GetColor(CommonSpriteColorType::NONE), Platform::NullReferenceException);
    // Red has a row, so MarkAsRed succeeds and the exception can only come from the NONE half.
    EXPECT_THROW(MarkAsRed("x") + WithColorTag("x", CommonSpriteColorType::NONE), Platform::NullReferenceException);
    // The row lookup itself answers null for NONE; it is reading the colour through that row that
    // throws, so callers of GetColorMaster must check the result.
    EXPECT_EQ(Ext::GetColorMaster(CommonSpriteColorType::NONE), nullptr);
}

TEST(SphereShadow, OnlySixColoursHaveOne) {
    EXPECT_EQ(Ext::GetSphereShadowColorCode(CommonSpriteColorType::PURPLE), "#791A87");
    EXPECT_EQ(Ext::GetSphereShadowColor(CommonSpriteColorType::RED), Platform::Color::FromBytes(0xD9, 0x00, 0x12));
    // The message is examined as well as the type, so the call sits in a try block. ADD_FAILURE is
    // needed there: without it, a call that returned a code would pass unnoticed.
    for (CommonSpriteColorType t : {CommonSpriteColorType::NONE, CommonSpriteColorType::YELLOW, CommonSpriteColorType::GRAY}) {
        try {
            Ext::GetSphereShadowColorCode(t);
            ADD_FAILURE() << static_cast<int>(t);
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("'self'"), std::string::npos);
        }
    }
}
