/*
 * Declares the row types for theme works, their folders, folder colours and stage backgrounds,
 * with one static table class for each. A theme names its backgrounds by id, a folder lists its
 * themes and names a colour row, and the getters follow those ids through the tables. Raw columns
 * and derived fields are stored side by side under short names, and Import turns the first into
 * the second. Rows keep plain pointers to other rows and own none of them, so the tables' vectors
 * must stay in place while any row is in use.
 */
#pragma once
#include <array>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasWorkLevel.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// The rows hold one another only by pointer, so these declarations are enough; code that reads a
// CommonSpriteMaster must include its own header.
class CommonSpriteMaster;
class ThemeWorkFolderMaster;
class ThemeWorkBackgroundMaster;
class ThemeWorkFolderColorMaster;

// A themed course of stages that leads to a certificate.
class ThemeWorkMaster final : public IHasWorkLevel {
public:
    ThemeWorkMaster(std::string themeWorkId, std::string themeWorkName, int workLevel, ThemeWorkType themeWorkType, std::string workBackgroundId1,
                    std::string workBackgroundId2, std::string workBackgroundId3, std::string workBackgroundId4, std::string thumbnailFileName,
                    std::string commonSpriteId, std::string voiceFileName, bool canAging);

    const std::string& ThemeWorkId() const { return a; }
    const std::string& ThemeWorkName() const { return b; }
    int WorkLevel() const override { return c; }
    MyProject::ThemeWorkType ThemeWorkType() const { return d; }
    const std::string& WorkBackgroundId1() const { return e; }
    const std::string& WorkBackgroundId2() const { return f; }
    const std::string& WorkBackgroundId3() const { return g; }
    const std::string& WorkBackgroundId4() const { return h; }
    const std::string& ThumbnailFileName() const { return i; }
    const std::string& CommonSpriteId() const { return j; }
    const std::string& VoiceFileName() const { return k; }
    bool CanAging() const { return l; }
    // Built from k even when k is blank, which gives "theme_work_title/.ogg"; check
    // HasVoiceFileName() before using it.
    const std::string& VoiceFilePath() const { return a1; }
    bool HasVoiceFileName() const { return b1; }
    // The four ids e to h in page order; empty on a default-built row until Import or Fields fills
    // it.
    const std::vector<std::string>& WorkBackgroundIds() const { return c1; }
    const std::string& ThumbnailSpriteResourcesPath() const { return d1; }
    // Comes from j, the same id that CommonSpriteMaster() looks up.
    const std::string& SilhouetteSpriteResourcesPath() const { return e1; }

    // Looked up on first read and kept.
    const std::array<const ThemeWorkBackgroundMaster*, 4>& WorkBackgroundMasters() const;
    const MyProject::ThemeWorkFolderMaster* ThemeWorkFolderMaster() const;
    const MyProject::CommonSpriteMaster* CommonSpriteMaster() const;
    // The folder's flag; false for a theme no folder lists.
    bool IsEnable() const;

    std::string ToString() const;
    static std::vector<ThemeWorkMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    // Leaves the strings and lists empty, so such a row is usable only after its columns are
    // filled and the derived fields are set. Private, so outside the class only MasterRowAccess
    // can make one.
    ThemeWorkMaster() = default;
    // Reads e to k and overwrites a1 to e1, so it must follow the filling of the raw columns. It
    // does not reset the m_ caches; run it before the first lookup.
    void Import();
    // Passes each stored field to the visitor v with its key, from left to right. Self is a
    // template parameter so that one list serves both const and mutable rows. The derived fields
    // are visited too, the m_ caches are not; a new column must be added here or the visitor will
    // not see it.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j),
            v("k", s.k), v("l", s.l), v("a1", s.a1), v("b1", s.b1), v("c1", s.c1), v("d1", s.d1), v("e1", s.e1);
    }

    std::string a, b;
    int c = 0;
    // Qualified because the getter ThemeWorkType() hides the enum's name inside the class.
    MyProject::ThemeWorkType d = MyProject::ThemeWorkType::SOUGOU;
    std::string e, f, g, h, i, j, k;
    bool l = false;
    std::string a1;
    bool b1 = false;
    std::vector<std::string> c1;
    std::string d1, e1;

    // Each flag tells "not looked up yet" apart from "looked up and found nothing", since a null
    // pointer alone could mean either.
    mutable bool m_hasWorkBackgroundMasters = false;
    mutable std::array<const ThemeWorkBackgroundMaster*, 4> m_workBackgroundMasters{};
    mutable bool m_hasThemeWorkFolderMaster = false;
    // Points at an element of ThemeWorkFolderMasterTable::All(), so it would dangle if that vector
    // were rebuilt or moved its rows. Copying a theme copies this pointer and its flag as well.
    mutable const MyProject::ThemeWorkFolderMaster* m_themeWorkFolderMaster = nullptr;
    mutable bool m_hasCommonSpriteMaster = false;
    mutable const MyProject::CommonSpriteMaster* m_commonSpriteMaster = nullptr;
};

// A folder of theme works.
class ThemeWorkFolderMaster final {
public:
    ThemeWorkFolderMaster(std::string themeWorkFolderId, std::string themeWorkFolderName, std::vector<std::string> themeWorkIds, int workLevel,
                          std::string detail, ThemeWorkType themeWorkType, std::string themeWorkFolderColorId, bool isEnable);

    const std::string& ThemeWorkFolderId() const { return a; }
    const std::string& ThemeWorkFolderName() const { return b; }
    // Keeps the table's order and any duplicates; use HasThemeWorkId() for membership tests, which
    // does not scan the list on every call.
    const std::vector<std::string>& ThemeWorkIds() const { return c; }
    int WorkLevel() const { return d; }
    const std::string& Detail() const { return e; }
    MyProject::ThemeWorkType ThemeWorkType() const { return f; }
    const std::string& ThemeWorkFolderColorId() const { return g; }
    bool IsEnable() const { return h; }
    // Computed by Import from b; the plain name stays available through ThemeWorkFolderName().
    const std::string& ThemeWorkFolderNameWithoutWhiteSpace() const { return a1; }
    // The first call copies c into a hash set and later calls only probe it. ThemeWorkMaster asks
    // folder after folder this way to find its own.
    bool HasThemeWorkId(const std::string& themeWorkId) const;
    // nullptr when the colour id has no row; the colours then read as clear.
    const ThemeWorkFolderColorMaster* ColorMaster() const;
    // Reads the colour row through ColorMaster(), so the first call may trigger the table lookup.
    Platform::Color BackgroundColor() const;
    Platform::Color TextColor() const;

    std::string ToString() const;
    static std::vector<ThemeWorkFolderMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    ThemeWorkFolderMaster() = default;
    // Needs b to be filled first, and touches no field but a1.
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Eight raw columns, then the derived a1; the lookup caches are left out because they can
        // be rebuilt from c and g.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("a1", s.a1);
    }

    std::string a, b;
    std::vector<std::string> c;
    int d = 0;
    std::string e;
    MyProject::ThemeWorkType f = MyProject::ThemeWorkType::SOUGOU;
    std::string g;
    bool h = false;
    std::string a1;

    // Set after the first lookup whatever its result, so an unknown colour id is searched for only
    // once.
    mutable bool m_hasColorMaster = false;
    mutable const ThemeWorkFolderColorMaster* m_colorMaster = nullptr;
    // Holds its own copies of the ids in c, without order or duplicates.
    mutable std::unordered_set<std::string> m_themeWorkIdHashSet;
    mutable bool m_hasThemeWorkIdHashSet = false;
};

// The colours of a theme-work folder.
class ThemeWorkFolderColorMaster final {
public:
    // Sets every field of the row; nothing is derived, so no Import has to follow.
    ThemeWorkFolderColorMaster(std::string themeWorkFolderColorId, Platform::Color backgroundColor, Platform::Color textColor)
        : a(std::move(themeWorkFolderColorId)), b(backgroundColor), c(textColor) {}
    const std::string& ThemeWorkFolderColorId() const { return a; }
    Platform::Color BackgroundColor() const { return b; }
    Platform::Color TextColor() const { return c; }

    std::string ToString() const;
    static std::vector<ThemeWorkFolderColorMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    ThemeWorkFolderColorMaster() = default;
    // Empty because no field here is computed from another; it gives this row the same set of
    // private members as the other row classes.
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    std::string a;
    Platform::Color b, c;
};

// The look of one stage page (ten stages) of a theme's map.
class ThemeWorkBackgroundMaster final {
public:
    ThemeWorkBackgroundMaster(std::string workBackgroundId, std::string templateName, std::string groundSpriteName, std::string skySpriteName,
                              Platform::Color backgroundColor, float bottom, float multiplier, int themeWorkMapId, std::vector<int> sealIds);

    const std::string& WorkBackgroundId() const { return a; }
    const std::string& TemplateName() const { return b; }
    const std::string& GroundSpriteName() const { return c; }
    const std::string& SkySpriteName() const { return d; }
    // The background row's own colour, unrelated to the folder's BackgroundColor(), which comes
    // from a colour row.
    Platform::Color BackgroundColor() const { return e; }
    float Bottom() const { return f; }
    float Multiplier() const { return g; }
    // Also the number in ThemeWorkMapTextAssetPath(), so changing it there needs a map file of the
    // matching name: 7 leads to "007.json".
    int ThemeWorkMapId() const { return h; }
    const std::vector<int>& SealIds() const { return i; }
    // Import puts this path and the sky path in the same directory, so equal values in c and d
    // name the same image.
    const std::string& GroundSpritePath() const { return a1; }
    const std::string& SkySpritePath() const { return b1; }
    const std::string& ThemeWorkMapTextAssetPath() const { return d1; }

    std::string ToString() const;
    static std::vector<ThemeWorkBackgroundMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    ThemeWorkBackgroundMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The derived keys are a1, b1 and d1, with no c1; each key matches its member's name.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("a1", s.a1),
            v("b1", s.b1), v("d1", s.d1);
    }

    std::string a, b, c, d;
    Platform::Color e;
    float f = 0, g = 0;
    int h = 0;
    std::vector<int> i;
    std::string a1, b1, d1;
};

// Stage n (from 1) lies on page (n - 1) / 10, at most the last page.
int ThemeWorkStagePageIndex(int stageNumber);

// Static access only: the deleted constructor stops anyone from creating an instance. The
// single-row finders return pointers, not copies, so callers must not delete what they get.
class ThemeWorkMasterTable final {
public:
    ThemeWorkMasterTable() = delete;
    static const std::vector<ThemeWorkMaster>& All();
    static const std::vector<std::string>& ThemeWorkIds();
    static const ThemeWorkMaster* FindByThemeWorkId(const std::string& id);
    // Forwards to FindByThemeWorkId, so both behave alike for an unknown id.
    static const ThemeWorkMaster* FindByThemeWorkIdCanBeNull(const std::string& id) { return FindByThemeWorkId(id); }
    // Takes a span, so a vector or an array can be passed without copying the ids.
    static std::vector<const ThemeWorkMaster*> FindAllByThemeWorkId(std::span<const std::string> ids);
};

// The order of All() matters: when two folders list the same theme, the theme belongs to the
// earlier one.
class ThemeWorkFolderMasterTable final {
public:
    ThemeWorkFolderMasterTable() = delete;
    static const std::vector<ThemeWorkFolderMaster>& All();
    static const std::vector<std::string>& ThemeWorkFolderIds();
    static const ThemeWorkFolderMaster* FindByThemeWorkFolderId(const std::string& id);
    static const ThemeWorkFolderMaster* FindByThemeWorkFolderIdCanBeNull(const std::string& id) { return FindByThemeWorkFolderId(id); }
    static std::vector<const ThemeWorkFolderMaster*> FindAllByThemeWorkFolderId(std::span<const std::string> ids);
};

// Folders come here through ColorMaster() with the id in their column g.
class ThemeWorkFolderColorMasterTable final {
public:
    ThemeWorkFolderColorMasterTable() = delete;
    static const std::vector<ThemeWorkFolderColorMaster>& All();
    static const std::vector<std::string>& ThemeWorkFolderColorIds();
    // A null result is allowed for by the folder getters, which then return Color(0, 0, 0, 0).
    static const ThemeWorkFolderColorMaster* FindByThemeWorkFolderColorId(const std::string& id);
    static const ThemeWorkFolderColorMaster* FindByThemeWorkFolderColorIdCanBeNull(const std::string& id) { return FindByThemeWorkFolderColorId(id); }
    static std::vector<const ThemeWorkFolderColorMaster*> FindAllByThemeWorkFolderColorId(std::span<const std::string> ids);
};

// Each theme asks this table for its four backgrounds on the first WorkBackgroundMasters() call
// and keeps the pointers.
class ThemeWorkBackgroundMasterTable final {
public:
    ThemeWorkBackgroundMasterTable() = delete;
    static const std::vector<ThemeWorkBackgroundMaster>& All();
    static const std::vector<std::string>& WorkBackgroundIds();
    // The position of the id within the theme, not the id itself, decides which stage page the
    // background serves.
    static const ThemeWorkBackgroundMaster* FindByWorkBackgroundId(const std::string& id);
    static const ThemeWorkBackgroundMaster* FindByWorkBackgroundIdCanBeNull(const std::string& id) { return FindByWorkBackgroundId(id); }
    static std::vector<const ThemeWorkBackgroundMaster*> FindAllByWorkBackgroundId(std::span<const std::string> ids);
};

}  // namespace MyProject
