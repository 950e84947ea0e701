#pragma once
#include <functional>

namespace MyProject {

class CommonSpriteCategoryMaster;
class CommonSpriteColorMaster;

// Remembers the picture category used last, for the whole run, so that the next one differs.
class UsedCommonSpriteCategoryMasterManager final {
public:
    using Predicate = std::function<bool(const CommonSpriteCategoryMaster&)>;
    UsedCommonSpriteCategoryMasterManager() = delete;

    static const CommonSpriteCategoryMaster* UsedMaster();
    static void SetUsedMaster(const CommonSpriteCategoryMaster* master);
    static bool CanUse(const CommonSpriteCategoryMaster* master) { return master != UsedMaster(); }
    // A category other than the last among those the predicate accepts, remembered; nullptr when none.
    static const CommonSpriteCategoryMaster* Find(const Predicate& predicate = {});
};

// Remembers the colour used last, for the whole run; callers draw and store their pick themselves.
class UsedCommonSpriteColorMasterManager final {
public:
    UsedCommonSpriteColorMasterManager() = delete;

    static const CommonSpriteColorMaster* UsedMaster();
    static void SetUsedMaster(const CommonSpriteColorMaster* master);
    static bool CanUse(const CommonSpriteColorMaster* master) { return master != UsedMaster(); }
};

}  // namespace MyProject
