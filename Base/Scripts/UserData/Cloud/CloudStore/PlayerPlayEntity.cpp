/*
 * Moves a progress record between its members and a field map, and looks up the count of a single
 * work. The three progress maps pass through whole in both directions, so entries this code does
 * not know are kept.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerPlayEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

using namespace EntityFieldCodec;

int32_t PlayerPlayEntity::ReadProgress(const Map& progress, std::string_view workId) {
    // Work id "12" is looked up as "12_progress"; the caller chooses selection or theme progress
    // by the map it passes.
    auto v = Find(progress, ProgressKey(workId));
    return v ? v->AsInt32() : 0;
}

PlayerPlayEntity PlayerPlayEntity::FromMap(const Map& f) {
    PlayerPlayEntity e;
    Read(f, "selectionWorkProgress", e.selectionWorkProgress);
    Read(f, "themeWorkProgress", e.themeWorkProgress);
    Read(f, "comprehensionTestCorrectAnswerCount", e.comprehensionTestCorrectAnswerCount);
    Read(f, "createdAt", e.createdAt);
    Read(f, "updatedAt", e.updatedAt);
    return e;
}

Map PlayerPlayEntity::ToMap() const {
    return Map{
        {"selectionWorkProgress", selectionWorkProgress},
        {"themeWorkProgress", themeWorkProgress},
        {"comprehensionTestCorrectAnswerCount", comprehensionTestCorrectAnswerCount},
        {"createdAt", createdAt.ToValue()},
        {"updatedAt", updatedAt.ToValue()},
    };
}

}  // namespace MyProject
