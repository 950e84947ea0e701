/*
 * Checks the picture catalogues for shapes, colours, comparisons and patterns, and the task rows
 * that build paths, titles and colour lists from their columns. Tests on the ShippedPictures
 * fixture read the shipped tables, because many rows take their name or voice from another table.
 * The others use rows made on the spot or a fixture folder with a duplicate key. List searches
 * work on pointers to rows, and the tests watch that order, gaps and repeats of a request are
 * kept.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Resources/Resources.h"
#include <nlohmann/json.hpp>

using namespace MyProject;
using Strings = std::vector<std::string>;
using Colors = std::vector<CommonSpriteColorType>;

namespace {
// The test framework makes a new object for each test, so the shipped root is in force before the
// test body starts and is released after it ends.
struct ShippedPictures : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};
}  // namespace

TEST_F(ShippedPictures, ShapePictureNamesComeFromTheShapeUnlessItHasItsOwn) {
    // The name is a single space, which counts as no name at all. The voice is not given here
    // either and comes from the shape type.
    const ShapeSpriteMaster plain(1, ShapeType::CIRCLE, "circle_red", " ", Platform::Color(1, 0, 0, 1));
    EXPECT_FALSE(plain.HasName());
    EXPECT_EQ(plain.ShapeName(), "まる");
    EXPECT_EQ(plain.VoiceFileName(), "common/015_common.ogg");
    EXPECT_EQ(plain.SpritePath(), "Sprites/shape_sprite/circle_red.png");
    EXPECT_FALSE(plain.HasBackground());
    // Even with a name of its own, ShapeName gives the word for the shape. Code that wants to show
    // the picture's own name cannot get it from there.
    const ShapeSpriteMaster named(2, ShapeType::STAR, "star_moon", "おつきさま", Platform::Color());
    EXPECT_TRUE(named.HasName());
    EXPECT_EQ(named.ShapeName(), "ほし");
}

TEST_F(ShippedPictures, ShapeCatalogueIsKeyedAndListSearchesKeepOrder) {
    ASSERT_FALSE(ShapeSpriteMasterTable::All().empty());
    const ShapeSpriteMaster* first = ShapeSpriteMasterTable::FindByShapeSpriteId(1);
    ASSERT_NE(first, nullptr);
    // For an unknown id both forms of the lookup give nullptr, so the result of either has to be
    // checked before use.
    EXPECT_EQ(ShapeSpriteMasterTable::FindByShapeSpriteIdCanBeNull(999), nullptr);
    EXPECT_EQ(ShapeSpriteMasterTable::FindByShapeSpriteId(999), nullptr);
    // The order is reversed and has an unknown id in the middle, so a result in table order, or
    // one that drops the gap, would fail.
    const std::vector<int> ids{2, 999, 1};
    const auto found = ShapeSpriteMasterTable::FindAllByShapeSpriteIds(ids);
    EXPECT_EQ(found, (std::vector<const ShapeSpriteMaster*>{ShapeSpriteMasterTable::FindByShapeSpriteId(2), nullptr, first}));
    // The table search and the search over a pointer list must agree. They are compared as
    // pointers, so both have to reach the same row objects.
    const auto rows = AsRowList<ShapeSpriteMaster>(ShapeSpriteMasterTable::All());
    EXPECT_EQ(ShapeSpriteMasterExtensionMethods::FindAllByShapeSpriteIds(rows, ids), found);
    EXPECT_EQ(ShapeSpriteMasterExtensionMethods::GetShapeSpriteIds(rows).size(), rows.size());
    // Each wanted type gets one pick, and a type may be asked for twice. NONE has no picture and
    // leaves a nullptr in its place.
    const std::vector<ShapeType> wanted{ShapeType::HEART, ShapeType::NONE, ShapeType::HEART};
    const auto picks = ShapeSpriteMasterExtensionMethods::ElementsAtRandom(rows, wanted);
    ASSERT_EQ(picks.size(), 3u);
    // The pick is random among the rows of that type, so only the type can be checked and not
    // which picture came out.
    EXPECT_EQ(picks[0]->GetShapeType(), ShapeType::HEART);
    EXPECT_EQ(picks[1], nullptr);
    EXPECT_EQ(picks[2]->ShapeName(), "はーと");
}

TEST_F(ShippedPictures, ColourPicturesReadTheColourTable) {
    const auto rows = AsRowList<ColorSpriteMaster>(ColorSpriteMasterTable::All());
    ASSERT_GE(rows.size(), 12u) << "a picture of each colour at least";
    const ColorSpriteMaster* red = ColorSpriteMasterExtensionMethods::FindByColorSpriteId(rows, "color_red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Text(), "あか");
    EXPECT_EQ(red->VoiceFileName(), CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(CommonSpriteColorType::RED));
    EXPECT_EQ(red->StrongColor(), CommonSpriteColorTypeExtensionMethods::GetStrongColor(CommonSpriteColorType::RED));
    // Asking twice must lead to the same row in the colour table and not to a fresh copy.
    EXPECT_EQ(red->GetCommonSpriteColorMaster(), red->GetCommonSpriteColorMaster());
    // The rows are taken out of order, so the checks below show that the results follow the given
    // list: entry 1 belongs to the first table row.
    const std::vector<const ColorSpriteMaster*> two{rows[2], rows[0]};
    EXPECT_EQ(ColorSpriteMasterExtensionMethods::GetColorTypes(two), (Colors{rows[2]->ColorType(), rows[0]->ColorType()}));
    EXPECT_EQ(ColorSpriteMasterExtensionMethods::GetColors(two)[1], CommonSpriteColorTypeExtensionMethods::GetColor(rows[0]->ColorType()));
    const Strings ids{"color_blue", "nothing"};
    const auto found = ColorSpriteMasterExtensionMethods::FindAllByColorSpriteIds(rows, ids);
    EXPECT_EQ(found[0]->ColorType(), CommonSpriteColorType::BLUE);
    EXPECT_EQ(found[1], nullptr);
}

// A colour's short name heads the colour tables and fills the titles that its voice says, so it says what
// the voice says: みず, ちゃ and はい would be water, tea and "yes" to a child who hears みずいろ.
TEST_F(ShippedPictures, AColoursShortNameIsTheWordItsVoiceSays) {
    // Reads the raw JSON and goes around the table classes, so the two files are compared as they
    // are on disk.
    auto read = [](const std::string& path) {
        std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / path, std::ios::binary);
        return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    const nlohmann::json colours = read("Master/common_sprite_color.json");
    const nlohmann::json voices = read("Voice/voice_table.json").at("voices");
    ASSERT_GE(colours.at("m_all").size(), 12u);
    for (const nlohmann::json& row : colours.at("m_all")) {
        std::string voice = row.at("k").get<std::string>();
        // Voice files are named with an extension in the colour table but listed without one in
        // the voice table. Only the part after the last dot is cut off, so the folder stays in the
        // key.
        voice = voice.substr(0, voice.rfind('.'));
        // Checked first because the at call below would throw on an unknown key, and the message
        // here names the missing voice.
        ASSERT_TRUE(voices.contains(voice)) << voice;
        EXPECT_EQ(row.at("n").get<std::string>(), voices.at(voice).get<std::string>()) << "colour " << row.at("a");
    }
}

// Each picture finds its type through two numbers, the type id and the sub id. Both are compared,
// since a match on the type id alone could bring the name of the wrong sub type.
TEST_F(ShippedPictures, ComparisonPicturesTakeNameAndVoiceFromTheirType) {
    for (const CompareSpriteMaster& row : CompareSpriteMasterTable::All()) {
        const CompareSpriteTypeMaster* type = row.GetCompareSpriteTypeMaster();
        ASSERT_NE(type, nullptr) << row.CompareSpriteId();
        EXPECT_EQ(type->CompareSpriteTypeId(), row.CompareSpriteTypeId());
        EXPECT_EQ(type->CompareSpriteTypeSubId(), row.CompareSpriteTypeSubId());
        EXPECT_EQ(row.Name(), type->Name());
        EXPECT_EQ(row.SpritePath(), "Sprites/compare/" + row.CompareSpriteId() + ".png");
    }
    // A picture whose type is not in the table can still be made. It has no type row, and its name
    // falls back to empty text instead of failing.
    const CompareSpriteMaster orphan("x", 1, 99, 1);
    EXPECT_EQ(orphan.GetCompareSpriteTypeMaster(), nullptr);
    EXPECT_EQ(orphan.Name(), "");
}

TEST_F(ShippedPictures, PatternCataloguesAndMarkers) {
    // The group ids held in the patterns must all lead to an existing group, because a wrong id
    // would only show up later as a null row.
    for (const PatternSpritePatternMaster& p : PatternSpritePatternMasterTable::All())
        for (int group : p.PatternSpriteGroupIds()) EXPECT_NE(PatternSpriteGroupMasterTable::FindByPatternSpriteGroupId(group), nullptr);
    EXPECT_NE(PatternSpritePatternMasterTable::FindByPatternSpritePatternId("dot"), nullptr);
    EXPECT_EQ(PatternSpritePatternMasterTable::FindByPatternSpritePatternIdCanBeNull("plaid"), nullptr);
    // The words ignore and none in the pattern id column mark special rows. They lie in the same
    // table as real patterns such as dot, so code that walks the rows has to ask IsIgnore and
    // IsNone.
    const PatternSpriteMaster ignore(1, 1, "ignore", false, "f", ""), none(2, 1, "none", true, "f", ""), dot(3, 1, "dot", false, "f", "s");
    EXPECT_TRUE(ignore.IsIgnore());
    EXPECT_FALSE(ignore.IsNone());
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(none.IsIgnore());
    EXPECT_FALSE(dot.IsIgnore() || dot.IsNone());
    const ILoadableSprite& loadable = dot;
    EXPECT_EQ(loadable.SpritePath(), "Sprites/pattern_sprite/f.png");
    const IHasVoiceFileName& voiced = dot;
    EXPECT_EQ(voiced.VoiceFileName(), "");
    const std::vector<const PatternSpriteMaster*> rows{&ignore, &dot, &none};
    EXPECT_EQ(PatternSpriteMasterExtensionMethods::FindAllByPatternId(rows, "dot"), (std::vector<const PatternSpriteMaster*>{&dot}));
    // An empty sub id is compared like any other value and does not mean "match all". It finds the
    // two rows whose last column is empty and leaves out dot, which has s there.
    EXPECT_EQ(PatternSpriteMasterExtensionMethods::FindAllBySubPatternId(rows, ""), (std::vector<const PatternSpriteMaster*>{&ignore, &none}));
}

// Reading the list works with a repeated id, but both ways of using the keys fail. The message is
// logged again for each attempt, so two calls leave two equal lines.
TEST(ThinkingCatalogues, DuplicateShapeIdLogsAndFailsEveryLookup) {
    MasterTest::RootScope root{MasterTest::FixtureRoot() + "/NumberThinking"};
    MasterTest::ErrorLines errors;
    KeyedResourceMasterTable<ShapeSpriteMaster, int> table("shape_sprite", "shapeSpriteId", &ShapeSpriteMaster::ParseTable,
                                                           [](const ShapeSpriteMaster& r) { return r.ShapeSpriteId(); });
    EXPECT_EQ(table.All().size(), 2u);
    EXPECT_THROW(table.FindBy(7), MasterDuplicateKeyException);
    EXPECT_THROW(table.Keys(), MasterDuplicateKeyException);
    EXPECT_EQ(errors.lines, (Strings{"shape_sprite マスタの shapeSpriteId に重複があります", "shape_sprite マスタの shapeSpriteId に重複があります"}));
}

// The three picture names are built from the second and third number of the row, followed by 1 to
// 3. The correct picture is the one that ends in 1. The voice is counted from 0 in its file name,
// so number 5 leads to clip 004.
TEST(ThinkingPatterns, ComparisonTaskBuildsPicturesVoiceAndPlainTitle) {
    const WorkIroironahikakuPatternMaster row(1, 1, 1, "<style=em>ながい</style>  ほうは  どれ？", "", 5, false);
    EXPECT_EQ(row.SpritePaths(), (Strings{"Sprites/compare/i1_1_1.png", "Sprites/compare/i1_1_2.png", "Sprites/compare/i1_1_3.png"}));
    EXPECT_EQ(row.CorrectSpritePath(), "Sprites/compare/i1_1_1.png");
    EXPECT_EQ(row.VoiceFileName(), "work_header_compare/004_work_header_compare.ogg");
    // Only the tags are taken out. The text between them and the double spaces stay as they were.
    EXPECT_EQ(row.TitleWithoutTag(), "ながい  ほうは  どれ？");
    EXPECT_TRUE(row.HasNotBackground());
    EXPECT_EQ(WorkIroironahikakuPatternMaster(2, 3, 2, "たかい", "", 1, true).TitleWithoutTag(), "たかい");
    // The first three numbers are 2, 3 and 2 here, which shows that the 3 and the last 2 make the
    // name: i3_2 and then picture 3.
    EXPECT_EQ(WorkIroironahikakuPatternMaster(2, 3, 2, "たかい", "", 1, true).SpritePaths()[2], "Sprites/compare/i3_2_3.png");
}

// The result starts with an added NONE and is filled up from the row's own colours. A NONE stored
// in the row is kept as well, so it can appear twice. Asking for 0 still gives the one added
// entry.
TEST(ThinkingPatterns, SquareColoursPutNoneFirst) {
    const WorkWisdomDrawSquare2ColorPatternMaster row(3, CommonSpriteColorType::RED, CommonSpriteColorType::NONE, CommonSpriteColorType::BLUE, false);
    EXPECT_EQ(row.ColorTypes(), (Colors{CommonSpriteColorType::RED, CommonSpriteColorType::NONE, CommonSpriteColorType::BLUE}));
    EXPECT_EQ(row.ColorTypesWithoutNone(), (Colors{CommonSpriteColorType::RED, CommonSpriteColorType::BLUE}));
    EXPECT_EQ(row.GetColorTypesPrependNone(1), Colors{CommonSpriteColorType::NONE});
    EXPECT_EQ(row.GetColorTypesPrependNone(0), Colors{CommonSpriteColorType::NONE});
    // The order after the first entry is not fixed, so the check is repeated to give a wrong order
    // or choice more chances to show.
    for (int i = 0; i < 10; ++i) {
        Colors three = row.GetColorTypesPrependNone(3);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_EQ(three[0], CommonSpriteColorType::NONE);
        // Only the part after the first entry is sorted, which keeps the check on the leading NONE
        // meaningful. For a size of 3 the rest must be the first two colours of the row, RED and
        // NONE, so BLUE does not appear.
        std::sort(three.begin() + 1, three.end());
        EXPECT_EQ(three, (Colors{CommonSpriteColorType::NONE, CommonSpriteColorType::NONE, CommonSpriteColorType::RED}));
    }
    EXPECT_EQ(row.GetColorTypesPrependNone(4).size(), 4u);
    // The size is capped at the added NONE plus the three stored colours, so asking for 9 gives 4.
    EXPECT_EQ(row.GetColorTypesPrependNone(9).size(), 4u);
}

TEST(ThinkingPatterns, DerivedPathsListsAndRoadLookups) {
    // One scale number is used for both directions, so 2.0 becomes (2, 2), while the offset has a
    // value for each. The numbers chosen can be held exactly as floats, which lets the text
    // comparison at the end of this test succeed without rounding.
    const WorkSamplePictureMaze1PatternMaster maze(1, "maze", "a", "b", 0.25f, 0.5f, 2.0f, DifferentType::COLOR);
    EXPECT_EQ(maze.SpritePaths(), (Strings{"Sprites/maze/a.png", "Sprites/maze/b.png"}));
    EXPECT_EQ(maze.UVOffset(), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(maze.UVScale(), glm::vec2(2.0f, 2.0f));
    const WorkSelectSameShadow1PatternMaster shadow(1, "1", "2", "3", "4");
    EXPECT_EQ(shadow.CommonSpriteIds(), (Strings{"1", "2", "3", "4"}));
    const WorkRoadPuzzleSpriteMaster straight(1, RoadType::LEFT_RIGHT, "road_1", 0), bend(1, RoadType::LEFT_TOP, "road_2", 90),
        other(2, RoadType::LEFT_RIGHT, "road_3", 0);
    // The road type LEFT_RIGHT occurs in both groups. FindByRoadType does not look at the group
    // and returns the first match, so a caller who needs a certain group must narrow the list with
    // FindAllByGroupId first.
    const std::vector<const WorkRoadPuzzleSpriteMaster*> roads{&straight, &bend, &other};
    const auto groupOne = WorkRoadPuzzleSpriteMasterExtensionMethods::FindAllByGroupId(roads, 1);
    EXPECT_EQ(groupOne, (std::vector<const WorkRoadPuzzleSpriteMaster*>{&straight, &bend}));
    // A type that is not in the list gives nullptr, while an unknown group gives an empty list.
    EXPECT_EQ(WorkRoadPuzzleSpriteMasterExtensionMethods::FindByRoadType(groupOne, RoadType::TOP_BOTTOM), nullptr);
    EXPECT_EQ(WorkRoadPuzzleSpriteMasterExtensionMethods::FindByRoadType(roads, RoadType::LEFT_RIGHT), &straight);
    EXPECT_TRUE(WorkRoadPuzzleSpriteMasterExtensionMethods::FindAllByGroupId(roads, 9).empty());
    const auto back = WorkSamplePictureMaze1PatternMaster::ParseTable("{\"m_all\": [" + maze.ToString() + "]}", "t");
    EXPECT_EQ(back.at(0).ToString(), maze.ToString());
}
