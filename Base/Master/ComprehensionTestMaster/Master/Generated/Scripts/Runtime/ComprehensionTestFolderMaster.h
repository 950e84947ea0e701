/*
 * Holds the folders of test levels and declares the static table that finds them by id. Members a
 * to i are the folder's own columns, and Import derives a1 to a5 from them: the thumbnail flag and
 * path, the one-line name, and the voice path and flag. The getters only return stored values, so
 * the derived ones are meaningful once Import has run.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasThumbnailSpriteResourcesPath.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkCategoryColorId.h"

namespace MyProject {

// A folder of test levels on the folder-select screen.
class ComprehensionTestFolderMaster final : public IHasThumbnailSpriteResourcesPath, public IHasVoiceFileName, public IHasWorkCategoryColorId {
public:
    // Takes the nine columns only; the derived members have no parameters.
    ComprehensionTestFolderMaster(std::string comprehensionTestFolderId, std::string folderName, MyProject::WorkType workType,
                                  std::string thumbnailFileName, int workLevel, std::vector<std::string> comprehensionTestIds,
                                  std::string workCategoryColorId, std::string voiceFileNameWithoutExtension, bool isEnable);

    const std::string& ComprehensionTestFolderId() const { return a; }
    const std::string& FolderName() const { return b; }
    // The getter shares its name with the enum and hides it inside the class, so the enum is
    // written with its namespace here.
    MyProject::WorkType WorkType() const { return c; }
    const std::string& ThumbnailFileName() const { return d; }
    int WorkLevel() const { return e; }
    const std::vector<std::string>& ComprehensionTestIds() const { return f; }
    const std::string& WorkCategoryColorId() const override { return g; }
    const std::string& VoiceFileNameWithoutExtension() const { return h; }
    bool IsEnable() const { return i; }
    // False for a blank thumbnail file name. Check it before using the path, which is composed
    // either way and is then no more than the folder prefix and the blank name.
    bool HasThumbnail() const override { return a1; }
    const std::string& ThumbnailSpriteResourcesPath() const override { return a2; }
    // Each line break of the folder name becomes two spaces, so a name on two lines reads as one.
    const std::string& FolderNameWithoutNewLine() const { return a3; }
    // The folder part is h without its first four characters, and the file part is all of h:
    // "040_common" gives "common/040_common.ogg".
    const std::string& VoiceFileName() const override { return a4; }
    // Tells only that h is not blank, not that the file exists. An empty h still yields the path
    // "/.ogg", so ask this first.
    bool CanPlayVoice() const { return a5; }
    // The same for every folder; it is not read from the table.
    float ThumbnailScale() const override { return 1; }

    std::string ToString() const;
    static std::vector<ComprehensionTestFolderMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    ComprehensionTestFolderMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The names passed are the member names, so a new member needs its own entry here to be
        // seen by visitors.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("a1", s.a1),
            v("a2", s.a2), v("a3", s.a3), v("a4", s.a4), v("a5", s.a5);
    }

    std::string a, b;
    MyProject::WorkType c = MyProject::WorkType::MOJI;
    std::string d;
    int e = 0;
    std::vector<std::string> f;
    std::string g, h;
    bool i = false;
    bool a1 = false;
    std::string a2, a3, a4;
    bool a5 = false;
};

// "Master/comprehension_test_folder", keyed by folder id.
class ComprehensionTestFolderMasterTable final {
public:
    ComprehensionTestFolderMasterTable() = delete;
    static const std::vector<ComprehensionTestFolderMaster>& All();
    static const std::vector<std::string>& ComprehensionTestFolderIds();
    static const ComprehensionTestFolderMaster* FindByComprehensionTestFolderId(const std::string& id);
    // Forwards unchanged, so a missing id has the same outcome through either name.
    static const ComprehensionTestFolderMaster* FindByComprehensionTestFolderIdCanBeNull(const std::string& id) {
        return FindByComprehensionTestFolderId(id);
    }
    static std::vector<const ComprehensionTestFolderMaster*> FindAllByComprehensionTestFolderId(std::span<const std::string> ids);
};

}  // namespace MyProject
