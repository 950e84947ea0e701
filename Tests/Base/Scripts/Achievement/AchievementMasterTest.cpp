/*
 * Checks the achievement table, the texts and pictures derived from its rows, and the progress a
 * row reads from a child's finished works. The table tests run over the shipped master data and
 * look for gaps between rows, works and categories, while the single-row tests build their rows by
 * hand through one helper. The progress tests write seal counts into a child's stored works, then
 * ask rows for their state and AchievementUtils for the ids that a cleared work announces.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <cctype>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/Achievement/AchievementUtils/AchievementUtils.h"
#include "Base/Scripts/System/Data/ThemeWorkDatas.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Core/Exceptions.h"
#include <glm/geometric.hpp>
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;
using Type = AchievementConditionType;
using CollectionsTest::StoreFixture;

// Gives target and highlight the same number, so a test sets one threshold. The 7 is the card
// number that the sprite paths are made from, and an empty override title leaves the row to its
// generated title.
AchievementMaster Row(Type type, std::string condition, int target, std::string overrideTitle = "") {
    return AchievementMaster("test", type, std::move(condition), target, target, 7, false, 1, std::move(overrideTitle), "achievement/001_achievement.ogg");
}

TEST(AchievementMasterTable, ShippedRowsCoverEveryConditionAndReadWithoutPlaceholders) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::set<int> types;
    std::set<std::string> ids;
    for (const AchievementMaster& row : AchievementMasterTable::All()) {
        types.insert(static_cast<int>(row.AchievementConditionType()));
        EXPECT_TRUE(ids.insert(row.AchievementId()).second) << row.AchievementId();
        EXPECT_GT(row.TargetProgress(), 0) << row.AchievementId();
        EXPECT_LE(row.HighlightProgress(), row.TargetProgress()) << row.AchievementId();
        for (const std::string* text : {&row.AchievementTitle(), &row.AchievementTitle2(), &row.Condition()}) {
            EXPECT_EQ(text->find('%'), std::string::npos) << row.AchievementId() << ": " << *text;
            // A child knows a level by the stars on its tab; the level's inner name is no seal they chose.
            for (int level = 1; level <= MyProjectConst::MAX_WORK_LEVEL; ++level)
                EXPECT_EQ(text->find(MyProjectUtils::GetWorkLevelText(level) + "の シール"), std::string::npos) << row.AchievementId() << ": " << *text;
        }
        EXPECT_EQ(row.AchievementTitleWithoutNewLine().find('\n'), std::string::npos);
    }
    EXPECT_GE(ids.size(), 60u);
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(AchievementConditionTypeMasterTable::All().size(), 10u);
}

namespace CardPictures {
// The distinct colours (four bits a channel) of the opaque pixels of a picture's rows [y0, y1) (shares
// of its height, from the top).
std::set<uint32_t> Colours(const Platform::Sprite& sprite, float y0, float y1) {
    std::set<uint32_t> colours;
    const Platform::Rect r = sprite.rect();
    // Texture rows count from the bottom, so the shares from the top are turned round and y1 gives
    // the lower bound. With a rect from 0 to 100, the band 0.1 to 0.55 covers rows 45 to 89.
    for (int y = static_cast<int>(r.yMax() - y1 * r.height); y < static_cast<int>(r.yMax() - y0 * r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            const Platform::Color32 p = sprite.texture()->GetPixel32(x, y);
            // The top four bits of each channel are packed into twelve bits, so slight shading
            // does not add a colour: (255, 128, 16) becomes 0xF81. Pixels with an alpha of 200 or
            // less, such as soft edges, are left out.
            if (p.a > 200) colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4));
        }
    return colours;
}
// The share of the card's upper middle (inside its rim, above its count) that is neither its fill nor a
// white label over it: a plain numbered card has none of it, a picture of a thing a good part.
float PictureShare(const Platform::Sprite& sprite) {
    const Platform::Rect r = sprite.rect();
    const auto at = [&](float u, float v) {  // v from the top
        // yMax() is one past the top row, hence the 1 taken off: in a rect from 0 to 100, v = 0
        // reads row 99 and v = 0.5 reads row 49.
        return sprite.texture()->GetPixel32(static_cast<int>(r.x + u * r.width), static_cast<int>(r.yMax() - 1 - v * r.height));
    };
    // The fill: the commonest opaque colour there.
    std::map<uint32_t, int> counts;
    for (float v = 0.12f; v < 0.55f; v += 0.01f)
        for (float u = 0.2f; u < 0.8f; u += 0.01f)
            if (const Platform::Color32 p = at(u, v); p.a > 200) ++counts[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b];
    // Without this return a band with no opaque pixel would leave the map empty, and max_element
    // would give its end, which must not be dereferenced.
    if (counts.empty()) return 0.0f;
    const uint32_t f = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    const glm::vec3 fill(float(f >> 16), float((f >> 8) & 255), float(f & 255)), white(255.0f);
    int picture = 0, all = 0;
    for (float v = 0.12f; v < 0.55f; v += 0.01f)
        for (float u = 0.2f; u < 0.8f; u += 0.01f) {
            const Platform::Color32 p = at(u, v);
            if (p.a <= 200) continue;
            const glm::vec3 c(p.r, p.g, p.b);
            // Distance from the line between the fill and white.
            const float t = std::clamp(glm::dot(c - fill, white - fill) / std::max(glm::dot(white - fill, white - fill), 1.0f), 0.0f, 1.0f);
            // The pixel is compared with the nearest point between fill and white, so the blended
            // edges of a white label do not count. With a red fill (255, 0, 0), pink (255, 128,
            // 128) lies on the line and scores 0, while blue (0, 0, 255) is about 312 away and
            // counts. The max() above keeps a white fill, where the line has no length, from
            // dividing by zero.
            picture += glm::distance(c, fill + t * (white - fill)) > 60.0f;
            ++all;
        }
    return all == 0 ? 0.0f : static_cast<float>(picture) / static_cast<float>(all);
}
bool SamePixels(const Platform::Sprite& a, const Platform::Sprite& b) {
    // Sizes must match first, or the loop could read outside the smaller sprite. Pixels are then
    // taken relative to each rect, so the two may sit at different places in their textures.
    if (a.rect().width != b.rect().width || a.rect().height != b.rect().height) return false;
    for (int y = 0; y < static_cast<int>(a.rect().height); ++y)
        for (int x = 0; x < static_cast<int>(a.rect().width); ++x)
            if (a.texture()->GetPixel32(static_cast<int>(a.rect().x) + x, static_cast<int>(a.rect().y) + y) !=
                b.texture()->GetPixel32(static_cast<int>(b.rect().x) + x, static_cast<int>(b.rect().y) + y))
                return false;
    return true;
}
}  // namespace CardPictures

// The album's cards are pictures of what is collected, not plain numbered squares: every front carries a
// picture above its count, differs from its back, and a seal card and a medal card of one count differ.
TEST(AchievementMasterTable, EveryCardFrontPicturesWhatIsCountedAndDiffersFromItsBack) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    // Card paths end in .png while the loader is asked for names without an extension, so the last
    // four characters are cut: "Sprites/achievement_card/dummy.png" asks for
    // "Sprites/achievement_card/dummy".
    const auto load = [](const std::string& path) { return Platform::Resources::Load<Platform::Sprite>(path.substr(0, path.size() - 4)); };
    const auto dummy = load("Sprites/achievement_card/dummy.png");
    ASSERT_TRUE(dummy);
    std::map<int, std::map<int, std::shared_ptr<Platform::Sprite>>> byTypeAndCount;
    for (const AchievementMaster& row : AchievementMasterTable::All()) {
        SCOPED_TRACE(row.AchievementId());
        const auto front = load(row.CardFrontSpritePath()), back = load(row.CardBackSpritePath());
        ASSERT_TRUE(front) << row.CardFrontSpritePath() << " was not rendered";
        ASSERT_TRUE(back) << row.CardBackSpritePath() << " was not rendered";
        EXPECT_GT(CardPictures::PictureShare(*front), 0.05f) << "no picture above the count";
        EXPECT_FALSE(CardPictures::SamePixels(*front, *back));
        EXPECT_FALSE(CardPictures::SamePixels(*front, *dummy));
        // The front is kept by type and target; when two rows share both, the later one replaces
        // the earlier.
        byTypeAndCount[static_cast<int>(row.AchievementConditionType())][row.TargetProgress()] = front;
    }
    int pairs = 0;
    // operator[] adds an empty entry for a type without rows, so the loop then finds no pairs and
    // the check after it fails. Adding the medal entry while walking the seals is allowed, because
    // std::map keeps references to its other elements valid.
    for (const auto& [count, seal] : byTypeAndCount[static_cast<int>(AchievementConditionType::SELECTION_WORK_SEAL)])
        if (auto medal = byTypeAndCount[static_cast<int>(AchievementConditionType::SELECTION_WORK_MEDAL)].find(count);
            medal != byTypeAndCount[static_cast<int>(AchievementConditionType::SELECTION_WORK_MEDAL)].end()) {
            EXPECT_NE(CardPictures::Colours(*seal, 0.1f, 0.55f), CardPictures::Colours(*medal->second, 0.1f, 0.55f)) << count;
            ++pairs;
        }
    EXPECT_GT(pairs, 0) << "no seal and medal cards of one count to compare";
    Platform::Resources::UnloadUnusedAssets();
}

TEST(AchievementMaster, DerivedFieldsAndTexts) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const AchievementMaster level = Row(Type::SELECTION_WORK_LEVEL_SEAL, "2", 30);
    EXPECT_EQ(level.WorkLevel(), 2);
    // The card number is padded to at least three digits: 7 gives 007, while 1000 further down
    // stays as it is.
    EXPECT_EQ(level.CardFrontSpritePath(), "Sprites/achievement_card/f_007.png");
    EXPECT_EQ(level.CardBackSpritePath(), "Sprites/achievement_card/b_007.png");
    EXPECT_EQ(level.ReplaceFormat("%WORK_LEVEL%で %SEAL_COUNT%まい"), "うさぎで 30まい");
    EXPECT_EQ(level.AchievementTitle(), "★2の シールを\n30まい") << "the level as its tab shows it";
    EXPECT_EQ(&level.AchievementTitle(), &level.AchievementTitle()) << "built once and kept";

    const AchievementMaster seals = Row(Type::SELECTION_WORK_SEAL, "", 5, "   ");
    EXPECT_EQ(seals.ReplaceFormat("%WORK_CATEGORY%と%SEAL_COUNT%"), "%WORK_CATEGORY%と5") << "only a category row fills the category";
    EXPECT_EQ(seals.AchievementTitle(), "シールを\n5まい あつめた") << "an override of spaces is ignored";
    // A line break turns into two spaces, so the halves of the title stay apart on one line.
    EXPECT_EQ(seals.AchievementTitleWithoutNewLine(), "シールを  5まい あつめた");

    const AchievementMaster tagged = Row(Type::SELECTION_WORK_SEAL, "", 5, "<color=red>すごい</color>\nシール");
    EXPECT_EQ(tagged.AchievementTitleWithoutTag(), "すごい  シール");
    EXPECT_EQ(tagged.AchievementTitle2(), "シールを 5まい あつめたね！") << "the second title never takes the override";

    const AchievementMaster work = Row(Type::SELECTION_WORK_ID_MEDAL, "number_addition_lack_1", 10);
    EXPECT_TRUE(work.HasWorkId());
    EXPECT_EQ(work.ReplaceFormat("%WORK_ID%"), "あといくつ") << "the work's name on one line, without spaces";
    const AchievementMaster folder = Row(Type::THEME_WORK_FOLDER_ID_COMPLETE, "kazu", 1);
    EXPECT_EQ(folder.ReplaceFormat("%THEME_WORK_FOLDER_NAME% %THEME_WORK_LEVEL% %THEME_WORK_LEVEL_VALUE%"), "かずのテーマ ひよこ 1");
    EXPECT_EQ(Row(Type::SELECTION_WORK_SEAL, "", 1).ReplaceFormat("[%THEME_WORK_LEVEL_VALUE%]"), "[]") << "removed without a folder";
    const AchievementMaster rare("r", Type::SELECTION_WORK_SEAL, "", 1, 1, 1000, false, 5, "", "");
    EXPECT_TRUE(rare.IsGold());
    EXPECT_EQ(rare.CardFrontSpritePath(), "Sprites/achievement_card/f_1000.png");
    // Only the constructor runs here, so the category is looked up when a row is built, and a bad
    // name fails at once instead of at the first count.
    EXPECT_THROW(Row(Type::SELECTION_WORK_CATEGORY_SEAL, "no_such_category", 1), Platform::KeyNotFoundException);
    using AchievementConditionTypeExtensionMethods::ToModeSelectType;
    EXPECT_EQ(ToModeSelectType(Type::SELECTION_WORK_CATEGORY_SEAL), ModeSelectType::WORK);
    EXPECT_EQ(ToModeSelectType(Type::THEME_WORK_SEAL), ModeSelectType::THEME_WORK);
    EXPECT_THROW(ToModeSelectType(Type::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ToModeSelectType(static_cast<Type>(11)), Platform::ArgumentOutOfRangeException);
}

class AchievementProgressTest : public StoreFixture {};

TEST_F(AchievementProgressTest, CountsFollowTheChildsLiveProgress) {
    // Both references are taken before any progress is written, yet the counts below follow each
    // change; the test relies on these being the child's live collections, not copies.
    const WorkDatas& works = child->WorkDatas();
    const ThemeWorkDatas& themes = child->ThemeWorkDatas2();
    const AchievementMaster ten = Row(Type::SELECTION_WORK_SEAL, "", 10);
    const AchievementMaster missing = Row(Type::SELECTION_WORK_ID_MEDAL, "no_such_work", 1);
    const AchievementMaster addition = Row(Type::SELECTION_WORK_CATEGORY_SEAL, "addition", 5);
    const AchievementMaster one = Row(Type::SELECTION_WORK_SEAL, "", 1);

    SetWorkProgress("select_hiragana_1", 6);
    EXPECT_FALSE(ten.IsCompleted(*child));
    EXPECT_FLOAT_EQ(ten.GetProgressAmount(works, themes), 0.6f);
    SetWorkProgress("number_addition_lack_1", 4);
    EXPECT_TRUE(ten.IsCompleted(*child)) << "ten missions over any works";
    // The helper sets the progress and does not add to it, so the sum is 10 + 4 = 14. The raw
    // count may pass the target; the status holds it at 10 and the amount at 1.
    SetWorkProgress("select_hiragana_1", 10);
    EXPECT_EQ(ten.GetCurrentProgress(works, themes), 14);
    EXPECT_EQ(ten.GetStatus(*child).ClampedCurrentProgress(), 10);
    EXPECT_FLOAT_EQ(ten.GetStatus(*child).ProgressAmount(), 1.0f);

    // An unknown work id counts as no progress, unlike an unknown category, which throws when the
    // row is built.
    EXPECT_EQ(missing.GetCurrentProgress(works, themes), 0);
    EXPECT_FALSE(missing.IsCompleted(*child));
    EXPECT_FALSE(addition.HasWorkCategoryWorkType()) << "the addition family is not every number work";
    EXPECT_EQ(addition.GetCurrentProgress(works, themes), 4) << "the category counts the works that list it";
    EXPECT_TRUE(addition.IsCheckOnSelectionWorkClear(works[WorkId("number_addition_lack_1")]));
    EXPECT_FALSE(addition.IsCheckOnSelectionWorkClear(works[WorkId("select_hiragana_1")]));
    // A row with a target of 1 has no stage just before completion, so its nearly complete
    // progress is 0 and the amount comes out as 0 too.
    EXPECT_EQ(one.GetStatus(*child).NearlyCompleteProgress(), 0);
    EXPECT_FLOAT_EQ(one.GetStatus(*child).NearlyCompleteProgressAmount(), 0.0f);
    EXPECT_THROW(Row(Type::NONE, "", 1).GetCurrentProgress(works, themes), Platform::ArgumentOutOfRangeException);
}

TEST_F(AchievementProgressTest, AClearAnnouncesWhatItCompletedAndNotWhatWasShown) {
    SetWorkProgress("select_hiragana_1", 1);
    const WorkData& hiragana = child->WorkDatas()[WorkId("select_hiragana_1")];
    const WorkData& shape = child->WorkDatas()[WorkId("janken_1")];
    const auto first = AchievementUtils::GetCompletedAchievementIds(*child, hiragana);
    ASSERT_FALSE(first.empty());
    for (const std::string& id : first) EXPECT_TRUE(AchievementMasterTable::FindByAchievementId(id)->IsCompleted(*child)) << id;
    EXPECT_EQ(first.front(), "achievement_001") << "table order; the first seal";

    // Recording the id as viewed is what takes it out of the next result; the child's progress
    // does not change in between.
    EXPECT_TRUE(Finish(child->AddUnlockEffectViewedAchievementIdsAsync(owner, std::vector<std::string>{"achievement_001"})));
    const auto again = AchievementUtils::GetCompletedAchievementIds(*child, hiragana);
    EXPECT_EQ(std::count(again.begin(), again.end(), "achievement_001"), 0) << "already announced";

    // The moji seals row completed long ago but never shown comes with the next moji clear only.
    SetWorkProgress("select_hiragana_1", 5);
    // Finds the row by its type and target instead of its id, so renumbering the table does not
    // break the test. The ids passed in come from that same table, so the lookup has a row for
    // each.
    auto isMojiFive = [](const std::string& id) {
        const AchievementMaster* row = AchievementMasterTable::FindByAchievementId(id);
        return row->AchievementConditionType() == Type::SELECTION_WORK_TYPE_SEAL && row->WorkType() == WorkType::MOJI && row->TargetProgress() == 5;
    };
    // Five moji seals are in place, but the work asked about is of another type, so the row is
    // held back although it is complete.
    const auto onShape = AchievementUtils::GetCompletedAchievementIds(*child, shape);
    EXPECT_TRUE(std::none_of(onShape.begin(), onShape.end(), isMojiFive));
    const auto onHiragana = AchievementUtils::GetCompletedAchievementIds(*child, hiragana);
    EXPECT_TRUE(std::any_of(onHiragana.begin(), onHiragana.end(), isMojiFive));
}

// A family is the works that list one category. The family and type achievements count a child's seals
// by it, so every work of a family must be of the family's type, and a category row names a work type
// only when it stands for every work of that type.
TEST(AchievementMasterTable, ShippedFamiliesHoldWorksOfOneTypeAndNoCategoryClaimsATypeItDoesNotHold) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // A family card asks every cleared work whether it lists the card's category, and a name without
    // a category row fails that question (and the album's count with it).
    for (const WorkMaster& work : WorkMasterTable::All())
        for (const std::string& name : work.WorkCategories())
            EXPECT_TRUE(std::any_of(WorkCategoryMasterTable::All().begin(), WorkCategoryMasterTable::All().end(),
                                    [&](const WorkCategoryMaster& row) { return row.WorkCategory() == name; }))
                << work.WorkIdText() << " lists " << name << ", which has no category row";
    // Collects the works that list this category, then checks two things: the members share one
    // type, and a category that names a type leaves no work of it out. A category without members
    // passes the first check.
    for (const WorkCategoryMaster& category : WorkCategoryMasterTable::All()) {
        SCOPED_TRACE(category.WorkCategoryId());
        std::set<std::string> members;
        std::set<int> types;
        for (const WorkMaster& work : WorkMasterTable::All()) {
            const auto& names = work.WorkCategories();
            if (std::find(names.begin(), names.end(), category.WorkCategory()) == names.end()) continue;
            members.insert(work.WorkIdText());
            types.insert(static_cast<int>(work.WorkType()));
        }
        EXPECT_LE(types.size(), 1u) << "a family of works of several types";
        if (category.WorkType().empty()) continue;
        std::vector<std::string> outside;
        for (const WorkMaster& work : WorkMasterTable::All()) {
            // The type name comes in lower case while the category row holds it in capitals, so it
            // is raised before comparing. The lambda takes unsigned char because toupper() is
            // undefined for most negative values.
            std::string type = WorkTypeExtensionMethods::GetLowerOrEmpty(work.WorkType());
            std::transform(type.begin(), type.end(), type.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
            if (type == category.WorkType() && !members.contains(work.WorkIdText())) outside.push_back(work.WorkIdText());
        }
        // The message is built only when the check fails, so front() is reached only with at least
        // one work in the list.
        EXPECT_TRUE(outside.empty()) << "the category names the type " << category.WorkType() << " but leaves out " << outside.size()
                                     << " of its works, " << outside.front() << " first";
    }
}

// What the seals of a few families announce, through the shipped rows.
TEST_F(AchievementProgressTest, OnlyAFamilysOwnSealsCountTowardsItsCards) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> seals;
        std::string cleared;  // the work whose clear is asked about
        std::vector<std::string> announced, notAnnounced;
    };
    // 003: 5 seals; 035: 5 number seals; 049: 3 addition seals; 047: 3 katakana seals.
    const std::vector<Case> cases{
        {"an addition, a money and a clock seal",
         {{"number_addition_lack_1", 1}, {"money_coin_select_1", 1}, {"clock_analog_1", 1}},
         "clock_analog_1",
         {"achievement_002"},
         {"achievement_049"}},
        {"two letter mazes, a rock-paper-scissors, an addition and a subtraction seal",
         {{"character_maze_1", 1}, {"character_sample_maze_1", 1}, {"janken_1", 1}, {"number_addition_lack_1", 1}, {"number_subtract_formula_1", 1}},
         "number_subtract_formula_1",
         {"achievement_003"},
         {"achievement_035", "achievement_049"}},
        {"three addition seals",
         {{"number_addition_lack_1", 2}, {"number_addition_and_1", 1}},
         "number_addition_and_1",
         {"achievement_049"},
         {"achievement_035", "achievement_047"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All seals of the case are written before asking, so the answer reflects the full counts.
        // In the second case five works with one seal each reach the 5 of 003, while just one of
        // them is an addition, short of the 3 for 049.
        for (const auto& [work, progress] : c.seals) SetWorkProgress(work, progress);
        const auto ids = AchievementUtils::GetCompletedAchievementIds(*child, child->WorkDatas()[WorkId(c.cleared)]);
        for (const std::string& id : c.announced) EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
        for (const std::string& id : c.notAnnounced) {
            EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 0) << id;
            // Absence from the list is not proof by itself, since a row is also left out when the
            // cleared work does not belong to it; this checks that the row's own count falls
            // short.
            EXPECT_FALSE(AchievementMasterTable::FindByAchievementId(id)->IsCompleted(*child)) << id;
        }
        // The cases share one child, so the seals are taken back. Otherwise the money and clock
        // seals of the first case would still count in the second and make 7 seals instead of 5.
        for (const auto& [work, progress] : c.seals) SetWorkProgress(work, 0);
    }
}

}  // namespace
