/*
 * Describes how chosen missions of a work get another thumbnail, name or voice, and declares the
 * search for the row that applies. A caller passes rows, a work and a mission to FindBy, then asks
 * the Has getters which parts are replaced, because each part may be left empty on its own. Flags
 * and paths are derived once by Import and merely returned afterwards.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

// How a theme-work stage shows some missions of a work instead of the work's own look.
class WorkOverrideMaster final {
public:
    WorkOverrideMaster(MyProject::WorkId workId, std::vector<MissionNumber> missionNumbers, std::string thumbnailFileName, float thumbnailScale,
                       std::string workNameWithoutNewLine, std::string voiceFileName);

    MyProject::WorkId WorkId() const { return MyProject::WorkId(a); }
    // Builds a new vector on each call; HasMissionNumber searches the stored ints and is the
    // cheaper way to test one mission.
    std::vector<MissionNumber> MissionNumbers() const;
    bool HasMissionNumber(MissionNumber missionNumber) const;
    const std::string& ThumbnailFileName() const { return c; }
    float ThumbnailScale() const { return d; }
    const std::string& WorkNameWithoutNewLine() const { return e; }
    const std::string& VoiceFileName() const { return f; }
    // White space counts as set here.
    bool HasThumbnail() const { return a1; }
    bool HasWorkNameWithoutNewLine() const { return b1; }
    bool HasVoiceFileName() const { return c1; }
    // Both paths are built even without a file name, leaving just the folder part, such as
    // "work_thumbnail/". Check HasThumbnail or HasVoiceFileName first.
    const std::string& ThumbnailSpriteResourcesPath() const { return d1; }
    const std::string& VoiceFilePath() const { return e1; }

    std::string ToString() const;
    static std::vector<WorkOverrideMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkOverrideMaster() = default;
    void Import();
    // Visits stored and derived members alike, each under its member name, so the list has to keep
    // step with the members below.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("a1", s.a1), v("b1", s.b1), v("c1", s.c1), v("d1", s.d1),
            v("e1", s.e1);
    }

    std::string a;
    std::vector<int> b;
    std::string c;
    float d = 1;
    std::string e, f;
    // Each flag tells whether one source text is non-empty: a1 for c, b1 for e, c1 for f.
    bool a1 = false, b1 = false, c1 = false;
    std::string d1, e1;
};

// "Master/work_override", without a key.
class WorkOverrideMasterTable final {
public:
    WorkOverrideMasterTable() = delete;
    // With no key there is no lookup by id here; pass these rows to FindBy instead.
    static const std::vector<WorkOverrideMaster>& All();
};

namespace WorkOverrideMasterExtensionMethods {
// The first row for the work whose missions hold the number; nullptr when none.
const WorkOverrideMaster* FindBy(std::span<const WorkOverrideMaster> rows, const WorkId& workId, MissionNumber missionNumber);
}  // namespace WorkOverrideMasterExtensionMethods

}  // namespace MyProject
