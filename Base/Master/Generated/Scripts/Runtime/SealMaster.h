/*
 * Describes a seal and gives access to the table of them. A row keeps its plain and outlined file
 * names and, beside them, the resource paths that Import builds from these; the path getters just
 * return the stored strings.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"

namespace MyProject {

// A seal a child affixes to a cleared mission or stage.
class SealMaster final {
public:
    // The two file names are adjacent strings, so swapping them compiles but exchanges the plain
    // and outlined pictures.
    SealMaster(int sealId, bool isDefault, std::string fileName, std::string outlinedFileName, CommonSpriteColorType colorType, std::string categoryTag);

    int SealId() const { return a; }
    bool IsDefault() const { return b; }
    const std::string& FileName() const { return c; }
    const std::string& OutlinedFileName() const { return d; }
    CommonSpriteColorType ColorType() const { return e; }
    const std::string& CategoryTag() const { return f; }
    const std::string& SpriteResourcesPath() const { return a1; }
    const std::string& OutlinedSpriteResourcesPath() const { return b1; }
    // Both paths are built beforehand, so this returns a reference into the row, valid only while
    // the row lives.
    const std::string& GetSpriteResourcesPath(bool isOutline) const { return isOutline ? b1 : a1; }

    std::string ToString() const;
    static std::vector<SealMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    SealMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The paths a1 and b1 are not visited; they come from c and d through Import.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f);
    }

    int a = 0;
    bool b = false;
    std::string c, d;
    CommonSpriteColorType e = CommonSpriteColorType::NONE;
    std::string f;
    std::string a1, b1;
};

// "Master/seal", keyed by seal id.
class SealMasterTable final {
public:
    SealMasterTable() = delete;
    static const std::vector<SealMaster>& All();
    static const std::vector<int>& SealIds();
    static const SealMaster* FindBySealId(int sealId);
    // Behaves exactly like FindBySealId.
    static const SealMaster* FindBySealIdCanBeNull(int sealId) { return FindBySealId(sealId); }
    static std::vector<const SealMaster*> FindAllBySealId(std::span<const int> sealIds);
};

}  // namespace MyProject
