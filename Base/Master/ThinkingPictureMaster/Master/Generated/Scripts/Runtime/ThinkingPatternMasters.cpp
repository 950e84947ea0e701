#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include <cstdio>
#include <regex>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

#define MYPROJECT_PATTERN_ROW_IO(Row)                                                                                                     \
    std::string Row::ToString() const { return MasterJson::ToString(*this); }                                                            \
    std::vector<Row> Row::ParseTable(const std::string& text, const std::string& tableName) { return MasterJson::ParseRows<Row>(text, tableName); } \
    std::shared_ptr<MasterTableObject<Row>> Row::LoadTableObject(const std::string& resourceName) {                                     \
        return LoadReferencedMasterTable<Row>(resourceName, &ParseTable);                                                                 \
    }

MYPROJECT_PATTERN_ROW_IO(WorkDrawPointOverlap1PatternMaster)
MYPROJECT_PATTERN_ROW_IO(WorkIroironahikakuPatternMaster)
MYPROJECT_PATTERN_ROW_IO(WorkOverlapGrid1PatternMaster)
MYPROJECT_PATTERN_ROW_IO(WorkRoadPuzzleSpriteMaster)
MYPROJECT_PATTERN_ROW_IO(WorkSamplePictureMaze1PatternMaster)
MYPROJECT_PATTERN_ROW_IO(WorkSelectSameShadow1PatternMaster)
MYPROJECT_PATTERN_ROW_IO(WorkShadowSame1PatternMaster)
MYPROJECT_PATTERN_ROW_IO(WorkShadowSameDouble1Master)
MYPROJECT_PATTERN_ROW_IO(WorkWiredShapeSpritePatternMaster)
MYPROJECT_PATTERN_ROW_IO(WorkWisdomDrawSquare2ColorPatternMaster)
#undef MYPROJECT_PATTERN_ROW_IO

namespace ThinkingPatternDetail {
template <int Kind>
std::string DrawSquarePatternMaster<Kind>::ToString() const {
    return MasterJson::ToString(*this);
}
template <int Kind>
std::vector<DrawSquarePatternMaster<Kind>> DrawSquarePatternMaster<Kind>::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<DrawSquarePatternMaster<Kind>>(text, tableName);
}
template <int Kind>
std::shared_ptr<MasterTableObject<DrawSquarePatternMaster<Kind>>> DrawSquarePatternMaster<Kind>::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<DrawSquarePatternMaster<Kind>>(resourceName, &ParseTable);
}
template class DrawSquarePatternMaster<1>;
template class DrawSquarePatternMaster<3>;
}  // namespace ThinkingPatternDetail

// ---- comparison tasks ----------------------------------------------------------------------

WorkIroironahikakuPatternMaster::WorkIroironahikakuPatternMaster(int patternId, int missionNumber, int taskNumber, std::string title, std::string title2,
                                                                 int voiceFileNameId, bool hasBackground)
    : a(patternId), b(missionNumber), c(taskNumber), d(std::move(title)), e(std::move(title2)), f(voiceFileNameId), g(hasBackground) {
    Import();
}

void WorkIroironahikakuPatternMaster::Import() {
    const std::string base = "i" + std::to_string(b) + "_" + std::to_string(c);
    a1.clear();
    for (const char* suffix : {"_1", "_2", "_3"}) a1.push_back("Sprites/compare/" + base + suffix + ".png");
    char voice[64];
    std::snprintf(voice, sizeof voice, "work_header_compare/%03d_work_header_compare.ogg", f - 1);
    a2 = voice;
    static const std::regex tag("<.*?>");
    a3 = std::regex_replace(d, tag, "");
}

// ---- find-the-difference mazes -------------------------------------------------------------

WorkSamplePictureMaze1PatternMaster::WorkSamplePictureMaze1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName1,
                                                                         std::string spriteFileName2, float offsetU, float offsetV, float uvScale,
                                                                         DifferentType differentType)
    : a(patternId),
      b(std::move(spriteDirectoryName)),
      c(std::move(spriteFileName1)),
      d(std::move(spriteFileName2)),
      e(offsetU),
      f(offsetV),
      g(uvScale),
      h(differentType) {
    Import();
}

void WorkSamplePictureMaze1PatternMaster::Import() {
    a1 = {"Sprites/" + b + "/" + c + ".png", "Sprites/" + b + "/" + d + ".png"};
    a2 = glm::vec2(e, f);
    a3 = glm::vec2(g, g);
}

// ---- shadows -------------------------------------------------------------------------------

WorkSelectSameShadow1PatternMaster::WorkSelectSameShadow1PatternMaster(int patternId, std::string commonSpriteId1, std::string commonSpriteId2,
                                                                       std::string commonSpriteId3, std::string commonSpriteId4)
    : a(patternId), b(std::move(commonSpriteId1)), c(std::move(commonSpriteId2)), d(std::move(commonSpriteId3)), e(std::move(commonSpriteId4)) {
    Import();
}
void WorkSelectSameShadow1PatternMaster::Import() { a1 = {b, c, d, e}; }

WorkShadowSame1PatternMaster::WorkShadowSame1PatternMaster(int patternId, std::string commonSpriteId1, std::string commonSpriteId2, float scale1,
                                                           float scale2, int column2, float scale3, int column3)
    : a(patternId), b(std::move(commonSpriteId1)), c(std::move(commonSpriteId2)), d(scale1), e(scale2), f(column2), g(scale3), h(column3) {
    Import();
}
void WorkShadowSame1PatternMaster::Import() { a1 = {b, c}; }
std::vector<const CommonSpriteMaster*> WorkShadowSame1PatternMaster::CommonSpriteMasters() const {
    return CommonSpriteMasterTable::FindAllByCommonSpriteId(a1);
}

// ---- square colours ------------------------------------------------------------------------

WorkWisdomDrawSquare2ColorPatternMaster::WorkWisdomDrawSquare2ColorPatternMaster(int colorCount, CommonSpriteColorType colorType1,
                                                                                 CommonSpriteColorType colorType2, CommonSpriteColorType colorType3,
                                                                                 bool isUseWhite)
    : a(colorCount), b(colorType1), c(colorType2), d(colorType3), e(isUseWhite) {
    Import();
}

void WorkWisdomDrawSquare2ColorPatternMaster::Import() {
    a1 = {b, c, d};
    a2.clear();
    for (CommonSpriteColorType t : a1)
        if (t != CommonSpriteColorType::NONE) a2.push_back(t);
}

std::vector<CommonSpriteColorType> WorkWisdomDrawSquare2ColorPatternMaster::GetColorTypesPrependNone(int colorCount) const {
    const size_t take = static_cast<size_t>(std::clamp(colorCount - 1, 0, static_cast<int>(a1.size())));
    std::vector<CommonSpriteColorType> slots(a1.begin(), a1.begin() + static_cast<std::ptrdiff_t>(take));
    Sorvel::EnumerableExtensionMethods::Shuffle(slots);
    slots.insert(slots.begin(), CommonSpriteColorType::NONE);
    return slots;
}

// ---- road pieces ---------------------------------------------------------------------------

std::vector<const WorkRoadPuzzleSpriteMaster*> WorkRoadPuzzleSpriteMasterExtensionMethods::FindAllByGroupId(
    std::span<const WorkRoadPuzzleSpriteMaster* const> rows, int groupId) {
    std::vector<const WorkRoadPuzzleSpriteMaster*> out;
    for (const WorkRoadPuzzleSpriteMaster* row : rows)
        if (row->GroupId() == groupId) out.push_back(row);
    return out;
}

const WorkRoadPuzzleSpriteMaster* WorkRoadPuzzleSpriteMasterExtensionMethods::FindByRoadType(std::span<const WorkRoadPuzzleSpriteMaster* const> rows,
                                                                                             RoadType roadType) {
    for (const WorkRoadPuzzleSpriteMaster* row : rows)
        if (row->GetRoadType() == roadType) return row;
    return nullptr;
}

}  // namespace MyProject
