#pragma once
#include <string>
#include <vector>

namespace MyProject {

class PlayerData;

// The bag the background of each work is drawn from: every background the child chose comes up once
// before any comes again. One bag per engine (so for the
// run of the app), shared by all children; main thread only.
class WorkBackgroundTemplatePathManager final {
public:
    WorkBackgroundTemplatePathManager() = delete;

    // The template path for the next work. An empty bag is filled from the child's chosen ids (ids
    // without a row are skipped), or from the table's default backgrounds when none is chosen.
    static std::string Get(const PlayerData& playerData);
    // The next Get fills the bag anew (the parent changed the choice).
    static void Reset();
    // Paths still in the bag.
    static const std::vector<std::string>& Remaining();
};

}  // namespace MyProject
