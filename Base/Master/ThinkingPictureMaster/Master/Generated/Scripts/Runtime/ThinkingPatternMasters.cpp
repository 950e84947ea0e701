/*
 * Derives the values that pattern rows keep beside their table columns, mainly resource paths,
 * vectors and id lists, and implements the colour slot and road piece lookups. Each Import reads
 * the stored fields and overwrites the derived ones, so the stored fields must be set first.
 */
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include <cstdio>
#include <regex>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

void WorkIroironahikakuPatternMaster::Import() {
    const std::string base = "i" + std::to_string(b) + "_" + std::to_string(c);
    // The loop below appends, so without this a second run would leave six paths. Mission 2, task
    // 5 gives "Sprites/compare/i2_5_1.png" to "i2_5_3.png".
    a1.clear();
    for (const char* suffix : {"_1", "_2", "_3"}) a1.push_back("Sprites/compare/" + base + suffix + ".png");
    char voice[64];
    // File numbers start one below the id and are padded to three digits: id 12 gives
    // "011_work_header_compare.ogg".
    std::snprintf(voice, sizeof voice, "work_header_compare/%03d_work_header_compare.ogg", f - 1);
    a2 = voice;
    // The lazy match stops at the first ">", so "<b>big</b>" becomes "big"; a greedy one would
    // remove the whole text.
    static const std::regex tag("<.*?>");
    a3 = std::regex_replace(d, tag, "");
}

void WorkAppearIllustration1PatternMaster::Import() {
    a1 = {"Sprites/" + b + "/" + c + ".png", "Sprites/" + b + "/" + d + ".png"};
}

void WorkSpotTheDifferenceIllustration1PatternMaster::Import() {
    // Unlike the row above, each picture has its own directory.
    a1 = {"Sprites/" + b + "/" + c + ".png", "Sprites/" + d + "/" + e + ".png"};
}

void WorkSamplePictureMaze1PatternMaster::Import() {
    a1 = {"Sprites/" + b + "/" + c + ".png", "Sprites/" + b + "/" + d + ".png"};
    a2 = glm::vec2(e, f);
    // One factor serves both axes, which keeps the proportions.
    a3 = glm::vec2(g, g);
}
void WorkEraseShadow1PatternMaster::Import() { a1 = "TextAsset/erase_shadow_1/id" + c + ".json"; }
void WorkSelectSameShadow1PatternMaster::Import() { a1 = {b, c, d, e}; }
void WorkShadowSame1PatternMaster::Import() { a1 = {b, c}; }
void WorkShadowPart1PatternMaster::Import() {
    a1 = "Sprites/" + b + "/" + c + ".png";
    b1 = "Sprites/shadow_part_1/" + b;
    // Builds on b1, so it must follow the line above.
    c1 = b1 + "/" + d + ".png";
    d1 = glm::vec2(e, f);
}
std::vector<const CommonSpriteMaster*> WorkShadowSame1PatternMaster::CommonSpriteMasters() const {
    return CommonSpriteMasterTable::FindAllByCommonSpriteId(a1);
}

void WorkWisdomDrawSquare2ColorPatternMaster::Import() {
    a1 = {b, c, d};
    a2.clear();
    // a1 keeps the empty slots and a2 drops them: {X, NONE, Y} gives {X, Y}.
    for (CommonSpriteColorType t : a1)
        if (t != CommonSpriteColorType::NONE) a2.push_back(t);
}

std::vector<CommonSpriteColorType> WorkWisdomDrawSquare2ColorPatternMaster::GetColorTypesPrependNone(int colorCount) const {
    // One place is reserved for the leading NONE: a count of 3 takes two slots, 1 or 0 takes none,
    // and 9 takes all three.
    const size_t take = static_cast<size_t>(std::clamp(colorCount - 1, 0, static_cast<int>(a1.size())));
    std::vector<CommonSpriteColorType> slots(a1.begin(), a1.begin() + static_cast<std::ptrdiff_t>(take));
    Sorvel::EnumerableExtensionMethods::Shuffle(slots);
    // Inserted after the shuffle so that NONE stays first.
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
    // The first match wins, and the entries must not be null.
    for (const WorkRoadPuzzleSpriteMaster* row : rows)
        if (row->GetRoadType() == roadType) return row;
    return nullptr;
}

}  // namespace MyProject
