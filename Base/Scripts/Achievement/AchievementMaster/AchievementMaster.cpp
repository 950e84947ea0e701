/*
 * Turns a row of the achievement table into progress numbers, display texts and card sprites.
 * Import comes first: it works out the derived fields that the counting methods, the clear checks
 * and ReplaceFormat read later. GetCurrentProgress picks one count by condition type b, and
 * completion, highlight and progress share all compare that number with the row's own thresholds.
 * Progress is counted again on each call, while the texts are built on first request and kept in
 * the row.
 */
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include <algorithm>
#include <cstdio>
#include <regex>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDatas.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

namespace {

using Type = AchievementConditionType;

// Enumeration names as the table writes them; the first value when the text is none of them.
WorkType ParseWorkType(const std::string& text) {
    if (text == "KAZU") return WorkType::KAZU;
    if (text == "CHIE") return WorkType::CHIE;
    return WorkType::MOJI;
}

// The fallback is SOUGOU, so that name, an empty text and a plain id all give the same value. The
// result has a meaning only where c holds a theme work type name.
ThemeWorkType ParseThemeWorkType(const std::string& text) {
    if (text == "MOJI") return ThemeWorkType::MOJI;
    if (text == "KAZU") return ThemeWorkType::KAZU;
    if (text == "CHIE") return ThemeWorkType::CHIE;
    return ThemeWorkType::SOUGOU;
}

// The %c behind the number catches trailing text: "3" converts one item and gives 3, "3a" converts
// two and gives 0, "abc" converts none and gives 0. Import calls this whatever the condition type
// is, so a text that is no number must not fail.
int ParseIntOrZero(const std::string& text) {
    int value = 0;
    char rest = 0;
    return std::sscanf(text.c_str(), "%d%c", &value, &rest) == 1 ? value : 0;
}

// Pads the number to at least three digits: "f_" and 7 give Sprites/achievement_card/f_007.png,
// and 1234 keeps its four digits.
std::string CardPath(const char* prefix, int cardNumber) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", cardNumber);
    return std::string("Sprites/achievement_card/") + prefix + digits + ".png";
}

// The title and condition getters need a format for the row's type, so a missing type row throws
// with the type's number instead of yielding a null to dereference.
const AchievementConditionTypeMaster& TypeRow(Type type) {
    const AchievementConditionTypeMaster* row = AchievementConditionTypeMasterTable::FindByAchievementConditionType(type);
    if (!row) throw Platform::KeyNotFoundException("no achievement_condition_type row for " + std::to_string(static_cast<int>(type)));
    return *row;
}

}  // namespace

ModeSelectType AchievementConditionTypeExtensionMethods::ToModeSelectType(AchievementConditionType self) {
    const int value = static_cast<int>(self);
    // The ranges rest on the enum's numbering: 1 to 6 are the SELECTION kinds, 7 to 10 the THEME
    // kinds. A kind numbered 11 would throw until a range takes it in.
    if (value >= 1 && value <= 6) return ModeSelectType::WORK;
    if (value >= 7 && value <= 10) return ModeSelectType::THEME_WORK;
    throw Platform::ArgumentOutOfRangeException("self");
}

// The condition string c is parsed in each form, whatever the condition type b is, so a form that
// does not fit holds its fallback: c = "3" gives a1 = 3, a3 = MOJI and a6 = SOUGOU. Readers must
// therefore choose the field by b.
void AchievementMaster::Import() {
    a1 = ParseIntOrZero(c);
    a2 = h == 5;
    a3 = ParseWorkType(c);
    a4 = c;
    a6 = ParseThemeWorkType(c);
    a10 = std::to_string(d);
    a13 = AchievementConditionTypeExtensionMethods::HasWorkId(b);
    a14 = AchievementConditionTypeExtensionMethods::HasWorkCategoryId(b);
    a15 = AchievementConditionTypeExtensionMethods::HasThemeWorkFolderId(b);
    a21 = CardPath("f_", f);
    a22 = CardPath("b_", f);
    // Emptied first because only category rows fill it; otherwise a repeated Import could keep an
    // earlier value.
    a23.clear();
    if (a14) {
        const WorkCategoryMaster* category = WorkCategoryMasterTable::FindByWorkCategoryId(c);
        // An unknown category id stops the import here, with both ids in the message.
        if (!category) throw Platform::KeyNotFoundException("achievement " + a + ": no work category " + c);
        a23 = category->WorkType();
    }
    // True for a category row whose category names a work type. Such a row counts by that type
    // instead of by the category id.
    a24 = a14 && MasterText::IsNotBlank(a23);
    a25 = a2 && !g;
}

// Stricter than ParseWorkType: an unknown text throws instead of passing as MOJI. A blank a23
// throws too, so callers test a24 first.
WorkType AchievementMaster::WorkCategoryWorkType() const {
    if (a23 == "MOJI") return WorkType::MOJI;
    if (a23 == "KAZU") return WorkType::KAZU;
    if (a23 == "CHIE") return WorkType::CHIE;
    throw Platform::ArgumentOutOfRangeException("WorkCategoryWorkType");
}

// The raw count, which may lie above the target d. Each kind reads just one of the two
// collections. NONE or an unknown value throws, and so do the methods that build on this count.
int AchievementMaster::GetCurrentProgress(const WorkDatas& workDatas, const ThemeWorkDatas& themeWorkDatas) const {
    switch (b) {
        case Type::SELECTION_WORK_SEAL: return workDatas.TotalSealCount();
        case Type::SELECTION_WORK_MEDAL: return workDatas.TotalMedalCount();
        case Type::SELECTION_WORK_LEVEL_SEAL: return workDatas.GetTotalSealCountByWorkLevel(a1);
        case Type::SELECTION_WORK_TYPE_SEAL: return workDatas.GetTotalSealCountByWorkType(a3);
        case Type::SELECTION_WORK_ID_MEDAL: return workDatas.GetProgressByWorkId(WorkId());
        case Type::SELECTION_WORK_CATEGORY_SEAL:
            // With a23 = "KAZU" the seals of all KAZU works count; with a blank a23 only those of
            // category c do.
            return a24 ? workDatas.GetTotalSealCountByWorkType(WorkCategoryWorkType()) : workDatas.GetTotalSealCountByWorkCategoryId(c);
        case Type::THEME_WORK_SEAL: return themeWorkDatas.TotalSealCount();
        case Type::THEME_WORK_CERTIFICATE: return themeWorkDatas.TotalCertificateCount();
        case Type::THEME_WORK_TYPE_SEAL: return themeWorkDatas.GetTotalSealCountByThemeWorkType(a6);
        case Type::THEME_WORK_FOLDER_ID_COMPLETE: return themeWorkDatas.GetCompletedCountByThemeWorkFolderId(c);
        default: throw Platform::ArgumentOutOfRangeException("AchievementConditionType");
    }
}

// With d = 10, a count of 12 gives 10 and a count of 4 stays 4.
int AchievementMaster::GetClampedCurrentProgress(const WorkDatas& workDatas, const ThemeWorkDatas& themeWorkDatas) const {
    return std::min(GetCurrentProgress(workDatas, themeWorkDatas), d);
}

float AchievementMaster::GetProgressAmount(const WorkDatas& workDatas, const ThemeWorkDatas& themeWorkDatas) const {
    // A target of 0 counts as reached rather than dividing by nothing.
    if (d <= 0) return 1.0f;
    // With d = 8, a count of 2 gives 0.25, and 12 gives 1.5, cut to 1. The casts come before the
    // division because 2 / 8 in integers would be 0.
    return std::clamp(static_cast<float>(GetCurrentProgress(workDatas, themeWorkDatas)) / static_cast<float>(d), 0.0f, 1.0f);
}

bool AchievementMaster::IsCompleted(const PlayerData& playerData) const { return IsCompleted(playerData.WorkDatas(), playerData.ThemeWorkDatas2()); }

// Reaching the target exactly is enough: with d = 10, a count of 10 completes and 9 does not.
bool AchievementMaster::IsCompleted(const WorkDatas& workDatas, const ThemeWorkDatas& themeWorkDatas) const {
    return GetCurrentProgress(workDatas, themeWorkDatas) >= d;
}

// Measured against e, not d, so a row with e below d is highlighted before it is completed.
bool AchievementMaster::IsHighlight(const WorkDatas& workDatas, const ThemeWorkDatas& themeWorkDatas) const {
    return GetCurrentProgress(workDatas, themeWorkDatas) >= e;
}

// The status holds the addresses of this row and of the player's two collections, so all of them
// must outlive it.
AchievementStatus AchievementMaster::GetStatus(const PlayerData& playerData) const {
    return AchievementStatus(this, &playerData.WorkDatas(), &playerData.ThemeWorkDatas2());
}

// Tells whether clearing this work can matter to the achievement, without counting anything. The
// cases must match those of GetCurrentProgress: a kind missing here would never be reported after
// a clear. Theme kinds fall to the default and give false.
bool AchievementMaster::IsCheckOnSelectionWorkClear(const WorkData& workData) const {
    switch (b) {
        case Type::SELECTION_WORK_SEAL:
        case Type::SELECTION_WORK_MEDAL: return true;
        case Type::SELECTION_WORK_LEVEL_SEAL: return workData.WorkLevel() == a1;
        case Type::SELECTION_WORK_TYPE_SEAL: return workData.WorkType() == a3;
        case Type::SELECTION_WORK_ID_MEDAL: return workData.WorkId().Value() == a4;
        // Makes the same a24 choice as the count. Testing the category id alone would miss a work
        // of the right type outside the category, although its seals count.
        case Type::SELECTION_WORK_CATEGORY_SEAL: return a24 ? workData.WorkType() == WorkCategoryWorkType() : workData.ContainsWorkCategoryId(c);
        default: return false;
    }
}

// The counterpart for theme works; here the SELECTION kinds give false.
bool AchievementMaster::IsCheckOnThemeWorkClear(const ThemeWorkData& themeWorkData) const {
    switch (b) {
        case Type::THEME_WORK_SEAL:
        case Type::THEME_WORK_CERTIFICATE: return true;
        case Type::THEME_WORK_TYPE_SEAL: return themeWorkData.ThemeWorkType() == a6;
        case Type::THEME_WORK_FOLDER_ID_COMPLETE: return themeWorkData.ThemeWorkFolderId() == c;
        default: return false;
    }
}

// Rows are looked up only where c is an id of that table; otherwise the pointer stays null.
// Placeholders replaced under a null check then remain in the text as written, so a format should
// use only those that suit its condition type.
std::string AchievementMaster::ReplaceFormat(std::string format) const {
    using MasterText::ReplaceAll;
    const WorkMaster* work = a13 ? WorkMasterTable::FindByWorkId(WorkId()) : nullptr;
    const WorkCategoryMaster* category = a14 ? WorkCategoryMasterTable::FindByWorkCategoryId(c) : nullptr;
    const ThemeWorkFolderMaster* folder = a15 ? ThemeWorkFolderMasterTable::FindByThemeWorkFolderId(c) : nullptr;
    std::string s = std::move(format);
    // a10 is the target d as text, so the medal, seal and certificate placeholders all show the
    // goal, not the child's count: d = 20 turns %SEAL_COUNT% into 20.
    s = ReplaceAll(std::move(s), "%MEDAL_COUNT%", a10);
    s = ReplaceAll(std::move(s), "%SEAL_COUNT%", a10);
    // The percent signs at both ends keep similar names apart: %WORK_LEVEL% matches neither
    // %WORK_LEVEL_VALUE% nor %THEME_WORK_LEVEL%, so the shorter name can go first.
    s = ReplaceAll(std::move(s), "%WORK_LEVEL%", MyProjectUtils::GetWorkLevelText(a1));
    s = ReplaceAll(std::move(s), "%WORK_LEVEL_VALUE%", c);
    s = ReplaceAll(std::move(s), "%WORK_TYPE%", WorkTypeExtensionMethods::GetNameOrEmpty(a3));
    s = ReplaceAll(std::move(s), "%WORK_TYPE_VALUE%", WorkTypeExtensionMethods::GetLowerOrEmpty(a3));
    if (category) {
        s = ReplaceAll(std::move(s), "%WORK_CATEGORY%", category->DisplayName());
        s = ReplaceAll(std::move(s), "%WORK_CATEGORY_VALUE%", category->WorkCategoryId());
    }
    if (work) s = ReplaceAll(std::move(s), "%WORK_ID%", work->WorkNameWithoutWhiteSpace());
    s = ReplaceAll(std::move(s), "%CERTIFICATE_COUNT%", a10);
    // Unlike the other folder placeholders, this one is replaced by nothing when there is no
    // folder.
    s = ReplaceAll(std::move(s), "%THEME_WORK_LEVEL_VALUE%", folder ? std::to_string(folder->WorkLevel()) : std::string());
    s = ReplaceAll(std::move(s), "%THEME_WORK_TYPE%", ThemeWorkTypeExtensionMethods::GetNameOrEmpty(a6));
    s = ReplaceAll(std::move(s), "%THEME_WORK_TYPE_VALUE%", ThemeWorkTypeExtensionMethods::GetLowerOrEmpty(a6));
    if (folder) {
        s = ReplaceAll(std::move(s), "%THEME_WORK_LEVEL%", MyProjectUtils::GetWorkLevelText(folder->WorkLevel()));
        s = ReplaceAll(std::move(s), "%THEME_WORK_FOLDER_NAME%", folder->ThemeWorkFolderNameWithoutWhiteSpace());
    }
    return s;
}

// A non-blank i takes the place of the type's format and has its placeholders filled in the same
// way. The finished text is kept and not rebuilt, so Import must come before the first read.
const std::string& AchievementMaster::AchievementTitle() const {
    if (!m_title) m_title = ReplaceFormat(MasterText::IsNotBlank(i) ? i : TypeRow(b).TitleFormat());
    return *m_title;
}

// The row has no say in this format: i replaces the first title only.
const std::string& AchievementMaster::AchievementTitle2() const {
    if (!m_title2) m_title2 = ReplaceFormat(TypeRow(b).TitleFormat2());
    return *m_title2;
}

const std::string& AchievementMaster::Condition() const {
    if (!m_condition) m_condition = ReplaceFormat(TypeRow(b).ConditionFormat());
    return *m_condition;
}

// Each line break becomes two spaces, which keeps the words on either side apart on a single line.
const std::string& AchievementMaster::AchievementTitleWithoutNewLine() const {
    if (!m_titleWithoutNewLine) m_titleWithoutNewLine = MasterText::ReplaceAll(AchievementTitle(), "\n", "  ");
    return *m_titleWithoutNewLine;
}

const std::string& AchievementMaster::AchievementTitleWithoutTag() const {
    if (!m_titleWithoutTag) {
        // The lazy match ends a tag at its first closing bracket; a greedy one would also take the
        // words between an opening and a closing tag. The dot does not match a line break, so the
        // title without breaks is used. Being static, the pattern is compiled once.
        static const std::regex tag("<.*?>");
        m_titleWithoutTag = std::regex_replace(AchievementTitleWithoutNewLine(), tag, "");
    }
    return *m_titleWithoutTag;
}

Platform::Task<std::shared_ptr<Platform::Sprite>> AchievementMaster::LoadFrontSpriteAsync(const Platform::Component* owner) const {
    return ILoadableSpriteExtensionMethods::LoadSpriteAsync(a21, owner);
}

Platform::Task<std::shared_ptr<Platform::Sprite>> AchievementMaster::LoadBackSpriteAsync(const Platform::Component* owner) const {
    return ILoadableSpriteExtensionMethods::LoadSpriteAsync(a22, owner);
}

Platform::Task<std::pair<std::shared_ptr<Platform::Sprite>, std::shared_ptr<Platform::Sprite>>> AchievementMaster::LoadSpritesAsync(
    const Platform::Component* owner) const {
    // Both loads are requested before either is awaited. The pair holds the front first; if the
    // front load throws, the exception leaves here before the back is awaited.
    auto front = LoadFrontSpriteAsync(owner);
    auto back = LoadBackSpriteAsync(owner);
    auto frontSprite = co_await front;
    auto backSprite = co_await back;
    co_return std::make_pair(std::move(frontSprite), std::move(backSprite));
}

// The share for one step short of the target: a target of 10 gives 0.9 and a target of 1 gives 0.
// A target of 0 gives 1, as in GetProgressAmount, which avoids the division.
float AchievementStatus::NearlyCompleteProgressAmount() const {
    const int target = TargetProgress();
    if (target <= 0) return 1.0f;
    return std::clamp(static_cast<float>(target - 1) / static_cast<float>(target), 0.0f, 1.0f);
}

}  // namespace MyProject
