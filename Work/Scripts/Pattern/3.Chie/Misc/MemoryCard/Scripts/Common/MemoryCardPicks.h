#pragma once
#include <algorithm>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
class CommonSpriteMaster;
class WorkMemoryCard1Master;
}  // namespace MyProject

// The picture memory draws: one picture set per task ("card_1": the wrong choices are pictures of the
// set on no card) or one look-alike group per card ("card_2": the wrong choices look like the hidden one).
namespace MyProject::MemoryCard {

[[noreturn]] inline void Refuse(const std::string& where, const std::string& what) { throw Platform::InvalidOperationException(where + ": " + what); }

// The catalogue rows of a pattern's pictures, in order; a picture the catalogue lacks is refused.
template <class PatternRow>
std::vector<const CommonSpriteMaster*> PicturesOf(const PatternRow& pattern, const std::string& where) {
    std::vector<const CommonSpriteMaster*> pictures;
    for (const std::string& id : pattern.CommonSpriteIds()) {
        const CommonSpriteMaster* picture = CommonSpriteMasterTable::FindByCommonSpriteId(id);
        if (!picture) Refuse(where, "picture " + id + " is not in the catalogue");
        pictures.push_back(picture);
    }
    return pictures;
}

template <class PatternRow>
const PatternRow& PatternOf(const MasterTableObject<PatternRow>& patterns, int id, const std::string& where) {
    const PatternRow* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
    if (!pattern) Refuse(where, "no pattern " + std::to_string(id));
    return *pattern;
}

// Every pattern a task may draw exists and holds `needed` different pictures of the catalogue.
template <class PatternRow>
void CheckPatterns(const std::string& task, std::span<const int> patternIds, int needed, const std::string& forWhat,
                   const MasterTableObject<PatternRow>& patterns) {
    if (patternIds.empty()) Refuse(task, "no pattern");
    for (int id : patternIds) {
        const std::string at = task + " pattern " + std::to_string(id);
        std::vector<const CommonSpriteMaster*> pictures = PicturesOf(PatternOf(patterns, id, task), at);
        std::sort(pictures.begin(), pictures.end());
        pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
        if (static_cast<int>(pictures.size()) < needed)
            Refuse(at, std::to_string(pictures.size()) + " pictures, needs " + std::to_string(needed) + " for " + forWhat);
    }
}

// The task rows the draw could not play, checked before the first task: every pattern a task may draw
// exists and holds enough pictures of the catalogue. InvalidOperationException naming the work, the
// table, the task and the pattern.
template <class PatternRow>
void CheckPictureTasks(const std::string& where, const MasterTableObject<WorkMemoryCard1Master>& tasks, const MasterTableObject<PatternRow>& patterns,
                       bool groupPerCard);

}  // namespace MyProject::MemoryCard
