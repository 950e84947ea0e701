/*
 * Describes one work of the catalogue and the static table that finds works by id. Members a to q
 * hold the table's values, while a1 to g1 are worked out from them by Import, so getters for
 * names, paths and flags only return stored results. The badge and type getters are the exception:
 * they ask helpers on each call. Through its interfaces a row can be handled just as something
 * with an id, a level, a thumbnail, an aging flag or a badge.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/ICanAging.h"
#include "Base/Scripts/Master/Partial/Interface/IHasThumbnailSpriteResourcesPath.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkLevel.h"
#include "Base/Scripts/Master/Partial/Interface/IIsNewOrUpdate.h"
#include "Base/Scripts/System/ValueObject/Runtime/IHasWorkId.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// The catalogue row of one selection work, with the scene that runs it.
class WorkMaster final : public IHasWorkId, public ICanAging, public IIsNewOrUpdate, public IHasThumbnailSpriteResourcesPath, public IHasWorkLevel {
public:
    WorkMaster(MyProject::WorkId workId, std::string workName, std::vector<std::string> workTags, std::vector<std::string> workCategories,
               std::string workNameInFolderOverride, MyProject::WorkType workType, int workLevel, std::string newVersion, std::string updateVersion,
               std::string workDetail, std::string thumbnailSpriteFileName, float thumbnailScale, bool isSpeaker,
               std::string voiceFileNameWithoutExtension, bool canAging, std::string workSceneName);

    // Inside the class this method hides the type of the same name, which is why the type is
    // written MyProject::WorkId. Each call builds a new value from the stored text; WorkIdText
    // returns that text by reference without building one.
    MyProject::WorkId WorkId() const { return MyProject::WorkId(a); }
    MyProject::WorkId GetWorkId() const override { return WorkId(); }
    const std::string& WorkIdText() const { return a; }
    const std::string& WorkName() const { return b; }
    const std::vector<std::string>& WorkTags() const { return c; }
    const std::vector<std::string>& WorkCategories() const { return d; }
    const std::string& WorkNameInFolderOverride() const { return e; }
    MyProject::WorkType WorkType() const { return f; }
    int WorkLevel() const override { return g; }
    const std::string& NewVersion() const { return h; }
    const std::string& UpdateVersion() const { return i; }
    const std::string& WorkDetail() const { return j; }
    const std::string& ThumbnailSpriteFileName() const { return k; }
    float ThumbnailScale() const override { return l; }
    bool IsSpeaker() const { return m; }
    const std::string& VoiceFileNameWithoutExtension() const { return n; }
    bool CanAging() const override { return o; }
    const std::string& WorkSceneName() const { return q; }

    const std::string& WorkNameWithoutNewLine() const { return a1; }
    // The folder override when it is not blank, otherwise the plain work name, so callers need no
    // fallback of their own.
    const std::string& WorkNameInFolder() const { return b1; }
    bool HasThumbnail() const override { return c1; }
    // Already holds the folder and the .ogg ending: a voice name "x" gives "work_title/x.ogg".
    const std::string& VoiceFilePath() const { return d1; }
    const std::string& ThumbnailSpriteResourcesPath() const override { return e1; }
    bool HasWorkTags() const { return f1; }
    const std::string& WorkNameWithoutWhiteSpace() const { return g1; }

    bool IsNew() const override;
    bool IsUpdate() const override;
    const std::string& WorkTypeName() const;
    Platform::Color WorkTypeColor() const;

    std::string ToString() const;
    static std::vector<WorkMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WorkMaster() = default;
    void Import();
    // Hands each member to the visitor under the member's own name, derived ones included. A new
    // member has to be added here as well, or visitors pass over it.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j),
            v("k", s.k), v("l", s.l), v("m", s.m), v("n", s.n), v("o", s.o), v("q", s.q), v("a1", s.a1), v("b1", s.b1), v("c1", s.c1),
            v("d1", s.d1), v("e1", s.e1), v("f1", s.f1), v("g1", s.g1);
    }

    std::string a, b;
    std::vector<std::string> c, d;
    std::string e;
    // MOJI, like scale 1 further down, is just the value a default-built row starts with.
    MyProject::WorkType f = MyProject::WorkType::MOJI;
    int g = 0;
    std::string h, i, j, k;
    float l = 1;
    bool m = false;
    std::string n;
    bool o = false;
    std::string q;
    // From here on the members are derived. They go stale if a source member changes without
    // Import running again, for example a1, b1 and g1 after a change to b.
    std::string a1, b1;
    bool c1 = false;
    std::string d1, e1;
    bool f1 = false;
    std::string g1;
};

// "Master/work", keyed by work id.
class WorkMasterTable final {
public:
    WorkMasterTable() = delete;
    // The rows are shared and const; the lookups return pointers, not copies, so nothing here
    // hands ownership to the caller.
    static const std::vector<WorkMaster>& All();
    static const std::vector<std::string>& WorkIds();
    static const WorkMaster* FindByWorkId(const WorkId& workId);
    // The same lookup under a second name; it adds no handling for a missing id.
    static const WorkMaster* FindByWorkIdCanBeNull(const WorkId& workId) { return FindByWorkId(workId); }
    static std::vector<const WorkMaster*> FindAllByWorkId(std::span<const WorkId> workIds);
};

}  // namespace MyProject
