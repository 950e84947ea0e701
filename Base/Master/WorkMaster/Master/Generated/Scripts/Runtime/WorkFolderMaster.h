/*
 * Describes one folder of works and the static table that finds folders by id. A row carries its
 * table values in short-named members and hands them out through getters, mostly by const
 * reference, so those references live only as long as the row. Level, type and membership answers
 * are kept in mutable caches beside the values, which lets const rows fill them late. The menu
 * order code looks a folder up here and walks WorkIds() to replace a folder row by its works.
 */
#pragma once
#include <span>
#include <string>
#include <unordered_set>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasThumbnailSpriteResourcesPath.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

// A folder of works on the work-select screen.
class WorkFolderMaster final : public IHasThumbnailSpriteResourcesPath {
public:
    WorkFolderMaster(std::string workFolderId, std::string workFolderName, std::vector<std::string> workCategories, std::vector<std::string> workIds,
                     std::string thumbnailSpriteFileName, float thumbnailScale, bool canAging);

    const std::string& WorkFolderId() const { return a; }
    const std::string& WorkFolderName() const { return b; }
    const std::vector<std::string>& WorkCategories() const { return c; }
    const std::vector<std::string>& WorkIds() const { return d; }
    const std::string& ThumbnailSpriteFileName() const { return e; }
    float ThumbnailScale() const override { return f; }
    bool CanAging() const { return g; }
    const std::string& WorkFolderNameWithoutNewLine() const { return a1; }
    const std::string& ThumbnailSpriteResourcesPath() const override { return b1; }
    bool HasThumbnail() const override { return c1; }

    // Worked out from the work table on first use.
    int WorkCount() const { return static_cast<int>(d.size()); }
    // Unlike WorkCount, which just counts the listed ids (an id listed twice counts twice), these
    // four are backed by the caches at the end of the class.
    const std::vector<int>& WorkLevels() const;
    MyProject::WorkType WorkType() const;
    bool HasWorkId(const WorkId& workId) const;
    bool HasWorkLevel(int workLevel) const;

    std::string ToString() const;
    static std::vector<WorkFolderMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    // The default constructor, Import and Fields are private; this friend is the one outside type
    // that can reach them.
    friend struct MasterRowAccess;
    WorkFolderMaster() = default;
    void Import();
    // Const so that const getters can call it on the rows the table hands out; it can therefore
    // write only the mutable members.
    void Initialize() const;
    // Self is deduced as const or non-const from the row passed, so one field list serves both
    // reading and writing visitors. A member left out of the list, as the caches are, stays unseen
    // by them.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("a1", s.a1), v("b1", s.b1), v("c1", s.c1);
    }

    std::string a, b;
    std::vector<std::string> c, d;
    std::string e;
    // A default-built row starts at scale 1, not 0.
    float f = 1;
    bool g = false;
    std::string a1, b1;
    bool c1 = false;

    mutable bool m_isInitialize = false;
    mutable std::vector<int> m_workLevels;
    mutable MyProject::WorkType m_workType = MyProject::WorkType::MOJI;
    mutable std::unordered_set<std::string> m_workIdHashSet;
    mutable std::unordered_set<int> m_workLevelHashSet;
};

// "Master/work_folder", keyed by folder id.
class WorkFolderMasterTable final {
public:
    WorkFolderMasterTable() = delete;
    static const std::vector<WorkFolderMaster>& All();
    static const std::vector<std::string>& WorkFolderIds();
    static const WorkFolderMaster* FindByWorkFolderId(const std::string& workFolderId);
    // Forwards unchanged, so both names give the same pointer for the same id; callers must be
    // ready for nullptr under either.
    static const WorkFolderMaster* FindByWorkFolderIdCanBeNull(const std::string& workFolderId) { return FindByWorkFolderId(workFolderId); }
    static std::vector<const WorkFolderMaster*> FindAllByWorkFolderId(std::span<const std::string> workFolderIds);
};

}  // namespace MyProject
