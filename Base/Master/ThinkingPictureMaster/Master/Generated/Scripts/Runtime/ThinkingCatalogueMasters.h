/*
 * Holds the picture rows that the thinking works choose from, and the static table classes that
 * hand out whole lists or find rows by key. Rows are made by constructors or by ParseTable, and
 * their fields are read through const accessors. Colour, comparison and shape pictures also refer
 * to a row of another table, which they look up when first needed and then remember. The search
 * functions work on lists of row pointers instead of on the tables, and AsRowList builds such a
 * list from stored rows. Those pointers own nothing, so the rows must outlive each list and search
 * result.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Platform/Core/Color.h"

// The picture catalogues of the thinking works, each a resource table loaded once.
namespace MyProject {

// Forward declarations are enough because this header only uses pointers to these two types. Code
// that reads a field of the returned row needs the full definition.
class ChieShapeMaster;
class CommonSpriteColorMaster;

// A picture in one of the named colours.
class ColorSpriteMaster final : public IHasText, public IHasVoiceFileName, public IHasBackground, public ILoadableSprite {
public:
    ColorSpriteMaster(CommonSpriteColorType colorType, std::string spriteFileName);
    CommonSpriteColorType ColorType() const { return a; }
    const std::string& SpriteFileName() const { return b; }
    // The file name doubles as the id, so two rows with the same file name cannot be told apart by
    // id, and renaming a picture also changes the key that callers search with.
    const std::string& ColorSpriteId() const { return b; }
    const std::string& SpritePath() const override { return a1; }
    // The colour-table row, kept after the first non-empty answer.
    const CommonSpriteColorMaster* GetCommonSpriteColorMaster() const;
    // Empty texts and a clear colour when the colour has no row.
    const std::string& Text() const override;
    Platform::Color StrongColor() const;
    const std::string& VoiceFileName() const override;
    // Fixed answer for this row type; no field feeds it, so no table value can turn a background
    // on.
    bool HasBackground() const override { return false; }
    std::string ToString() const;
    static std::vector<ColorSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    // The friend can reach the private default constructor, Import and Fields. Other code cannot
    // create an empty row and has to go through the public constructor or ParseTable.
    friend struct MasterRowAccess;
    ColorSpriteMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Passes each field to the visitor together with its key. Self is deduced as const or
        // non-const, so one list serves both code that reads a row and code that fills it. The
        // comma operator runs the calls from left to right, which fixes the field order. The key
        // strings are separate from the member names as far as the compiler is concerned, so
        // renaming a member does not change its key.
        v("a", s.a), v("b", s.b), v("a1", s.a1);
    }
    CommonSpriteColorType a = CommonSpriteColorType::NONE;
    std::string b, a1;
    // Remembers the related row, with nullptr meaning that none has been found yet. It is mutable
    // so that the const lookup can store it, and it is a plain pointer that this row never
    // deletes. Fields leaves it out, so a visitor never sees it, while copying a row copies the
    // pointer too.
    mutable const CommonSpriteColorMaster* m_colorMaster = nullptr;
};

// A name for a comparison picture type and sub type.
class CompareSpriteTypeMaster final : public IHasVoiceFileName {
public:
    CompareSpriteTypeMaster(int compareSpriteTypeId, int compareSpriteTypeSubId, std::string name, std::string voiceFileName);
    int CompareSpriteTypeId() const { return a; }
    // Only meaningful together with the type id: a comparison picture finds its type row by the
    // pair, so types 1/2 and 2/2 are different entries even though the sub id is the same.
    int CompareSpriteTypeSubId() const { return b; }
    const std::string& Name() const { return c; }
    const std::string& VoiceFileName() const override { return d; }
    std::string ToString() const;
    static std::vector<CompareSpriteTypeMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    CompareSpriteTypeMaster() = default;
    // Nothing is derived in this row, so the step is empty. It still exists so that the row type
    // offers the same set of private members as the types that do derive values.
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
    }
    int a = 0, b = 0;
    std::string c, d;
};

// A comparison picture; its name and voice come from its type row.
class CompareSpriteMaster final : public ILoadableSprite, public IHasVoiceFileName {
public:
    CompareSpriteMaster(std::string compareSpriteId, int compareSpriteGroupId, int compareSpriteTypeId, int compareSpriteTypeSubId);
    const std::string& CompareSpriteId() const { return a; }
    int CompareSpriteGroupId() const { return b; }
    int CompareSpriteTypeId() const { return c; }
    int CompareSpriteTypeSubId() const { return d; }
    const std::string& SpritePath() const override { return a1; }
    // Kept after the first non-empty answer; nullptr when the pair has no type row.
    const CompareSpriteTypeMaster* GetCompareSpriteTypeMaster() const;
    // Returned by reference rather than as a copy. A caller that wants to keep the name longer
    // than the rows live has to copy the string.
    const std::string& Name() const;
    const std::string& VoiceFileName() const override;
    std::string ToString() const;
    static std::vector<CompareSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    CompareSpriteMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("a1", s.a1);
    }
    std::string a;
    int b = 0, c = 0, d = 0;
    std::string a1;
    // Same scheme as the colour picture's pointer: unset until the type row is found, not owned,
    // and absent from Fields.
    mutable const CompareSpriteTypeMaster* m_typeMaster = nullptr;
};

// A group of objects that carry patterns.
class PatternSpriteGroupMaster final : public IHasVoiceFileName {
public:
    PatternSpriteGroupMaster(int patternSpriteGroupId, std::string name, std::string voiceFileName);
    int PatternSpriteGroupId() const { return a; }
    const std::string& Name() const { return b; }
    const std::string& VoiceFileName() const override { return c; }
    std::string ToString() const;
    static std::vector<PatternSpriteGroupMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    PatternSpriteGroupMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0;
    std::string b, c;
};

// One patterned picture. PatternId is a pattern id or one of the markers "ignore" and "none".
class PatternSpriteMaster final : public IHasVoiceFileName, public ILoadableSprite {
public:
    PatternSpriteMaster(int patternSpriteId, int groupId, std::string patternId, bool isPlain, std::string spriteFileName, std::string subPatternId);
    int PatternSpriteId() const { return a; }
    int GroupId() const { return b; }
    const std::string& PatternId() const { return c; }
    bool IsPlain() const { return d; }
    const std::string& SpriteFileName() const { return e; }
    const std::string& SubPatternId() const { return f; }
    // Compares the whole string and respects case, so "Ignore" does not count. A row can match at
    // most one of the two markers, and an empty pattern id matches neither. IsPlain is a separate
    // stored flag and does not follow from these markers.
    bool IsIgnore() const { return c == "ignore"; }
    bool IsNone() const { return c == "none"; }

private:
    // Private in this class, so code holding a PatternSpriteMaster cannot call these two directly.
    // Access is checked against the static type of the call, so a call through the interface
    // follows the interface's own access rule and still lands here.
    const std::string& SpritePath() const override { return a1; }
    const std::string& VoiceFileName() const override;

public:
    std::string ToString() const;
    static std::vector<PatternSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    PatternSpriteMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("a1", s.a1);
    }
    int a = 0, b = 0;
    std::string c;
    bool d = false;
    std::string e, f, a1;
};

// One surface pattern and the groups whose objects carry it.
class PatternSpritePatternMaster final : public IHasVoiceFileName {
public:
    PatternSpritePatternMaster(std::string patternSpritePatternId, std::vector<int> patternSpriteGroupIds, std::string nameWithParticle,
                               std::vector<std::string> excludePatternSpritePatternIds, std::string voiceFileName);
    const std::string& PatternSpritePatternId() const { return a; }
    const std::vector<int>& PatternSpriteGroupIds() const { return b; }
    const std::string& NameWithParticle() const { return c; }
    const std::vector<std::string>& ExcludePatternSpritePatternIds() const { return d; }
    const std::string& VoiceFileName() const override { return e; }
    std::string ToString() const;
    static std::vector<PatternSpritePatternMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    PatternSpritePatternMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // This row mixes strings with a list of ints and a list of strings, so a visitor passed to
        // Fields has to accept all three kinds; one that lacks a case fails to compile.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e);
    }
    std::string a;
    std::vector<int> b;
    std::string c;
    std::vector<std::string> d;
    std::string e;
};

// One picture of a shape in a colour.
class ShapeSpriteMaster final : public IHasColor, public IHasVoiceFileName, public IHasBackground, public ILoadableSprite {
public:
    ShapeSpriteMaster(int shapeSpriteId, ShapeType shapeType, std::string spriteFileName, std::string name, Platform::Color color);
    int ShapeSpriteId() const { return a; }
    // The Get prefix matters: a member called ShapeType would hide the enum of that name inside
    // the class, and the declaration of the field b below could no longer use it.
    ShapeType GetShapeType() const { return b; }
    const std::string& SpriteFileName() const { return c; }
    const std::string& Name() const { return d; }
    Platform::Color Color() const override { return e; }
    const std::string& SpritePath() const override { return a1; }
    // Reads a flag kept beside the name instead of testing the string. The flag is not a
    // constructor argument, and code that changes d has to renew b1 as well or the two drift
    // apart.
    bool HasName() const { return b1; }
    // The shape's row, kept after the first non-empty answer.
    const ChieShapeMaster* ShapeMaster() const;
    const std::string& ShapeName() const;
    const std::string& VoiceFileName() const override;
    bool HasBackground() const override { return false; }
    std::string ToString() const;
    static std::vector<ShapeSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    ShapeSpriteMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("a1", s.a1), v("b1", s.b1);
    }
    int a = 0;
    ShapeType b = ShapeType::NONE;
    std::string c, d;
    Platform::Color e;
    std::string a1;
    bool b1 = false;
    // Not owned and not listed in Fields. It stays nullptr until a shape row has been found, so an
    // unsuccessful lookup leaves it open for another try.
    mutable const ChieShapeMaster* m_shapeMaster = nullptr;
};

// A "wanted" picture with its description and the text read aloud.
class WantedSpriteMaster final : public ILoadableSprite {
public:
    WantedSpriteMaster(std::string wantedSpriteId, std::string wantedSpriteGroupId, std::string description, std::string textToSpeech, bool isUseCorrect,
                       std::string tag, std::vector<std::string> excludeWantedSpriteId);
    const std::string& WantedSpriteId() const { return a; }
    const std::string& WantedSpriteGroupId() const { return b; }
    const std::string& Description() const { return c; }
    const std::string& TextToSpeech() const { return d; }
    bool IsUseCorrect() const { return e; }
    const std::string& Tag() const { return f; }
    const std::vector<std::string>& ExcludeWantedSpriteId() const { return g; }

private:
    // Hidden from direct callers in the same way as the patterned picture's path, and meant to be
    // read through ILoadableSprite.
    const std::string& SpritePath() const override { return a1; }

public:
    std::string ToString() const;
    static std::vector<WantedSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    WantedSpriteMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("a1", s.a1);
    }
    std::string a, b, c, d;
    bool e = false;
    std::string f;
    std::vector<std::string> g;
    std::string a1;
};

// The deleted constructor makes this and the other table classes below pure holders of static
// functions; no table object can be created or passed around.
class ColorSpriteMasterTable final {
public:
    ColorSpriteMasterTable() = delete;
    // Bind the result to a reference. A plain auto variable copies every row, and pointers taken
    // from that copy die with it instead of pointing into the table.
    static const std::vector<ColorSpriteMaster>& All();
};
class CompareSpriteMasterTable final {
public:
    CompareSpriteMasterTable() = delete;
    static const std::vector<CompareSpriteMaster>& All();
};
class CompareSpriteTypeMasterTable final {
public:
    CompareSpriteTypeMasterTable() = delete;
    static const std::vector<CompareSpriteTypeMaster>& All();
};
class PatternSpriteMasterTable final {
public:
    PatternSpriteMasterTable() = delete;
    static const std::vector<PatternSpriteMaster>& All();
};
class WantedSpriteMasterTable final {
public:
    WantedSpriteMasterTable() = delete;
    static const std::vector<WantedSpriteMaster>& All();
};
// "Master/pattern_sprite_group", keyed by group id.
class PatternSpriteGroupMasterTable final {
public:
    PatternSpriteGroupMasterTable() = delete;
    static const std::vector<PatternSpriteGroupMaster>& All();
    static const std::vector<int>& PatternSpriteGroupIds();
    static const PatternSpriteGroupMaster* FindByPatternSpriteGroupId(int id);
    // Forwards unchanged, so both names give the same answer for the same id. The plain name gives
    // no stronger promise about nullptr, and callers of either one have to check the pointer.
    static const PatternSpriteGroupMaster* FindByPatternSpriteGroupIdCanBeNull(int id) { return FindByPatternSpriteGroupId(id); }
};
// "Master/pattern_sprite_pattern", keyed by pattern id.
class PatternSpritePatternMasterTable final {
public:
    PatternSpritePatternMasterTable() = delete;
    static const std::vector<PatternSpritePatternMaster>& All();
    static const std::vector<std::string>& PatternSpritePatternIds();
    static const PatternSpritePatternMaster* FindByPatternSpritePatternId(const std::string& id);
    // Another pure alias, here with a string key; the same null check applies to both names.
    static const PatternSpritePatternMaster* FindByPatternSpritePatternIdCanBeNull(const std::string& id) { return FindByPatternSpritePatternId(id); }
};
// "Master/shape_sprite", keyed by picture id.
class ShapeSpriteMasterTable final {
public:
    ShapeSpriteMasterTable() = delete;
    static const std::vector<ShapeSpriteMaster>& All();
    static const std::vector<int>& ShapeSpriteIds();
    static const ShapeSpriteMaster* FindByShapeSpriteId(int id);
    static const ShapeSpriteMaster* FindByShapeSpriteIdCanBeNull(int id) { return FindByShapeSpriteId(id); }
    // The span accepts a vector or an array of ids without copying it. The result is a new vector,
    // so the caller can reorder or trim it without changing the table.
    static std::vector<const ShapeSpriteMaster*> FindAllByShapeSpriteIds(std::span<const int> ids);
};

// Searches of the given lists; nullptr where nothing matches.
namespace ShapeSpriteMasterExtensionMethods {
using Rows = std::span<const ShapeSpriteMaster* const>;
// Rows is a view, so the pointer list behind it must stay alive for the length of the call. The
// returned pointer refers to the row itself and stays usable after the list is gone.
const ShapeSpriteMaster* FindByShapeSpriteId(Rows rows, int id);
std::vector<const ShapeSpriteMaster*> FindAllByShapeSpriteIds(Rows rows, std::span<const int> ids);
std::vector<int> GetShapeSpriteIds(Rows rows);
// The names are returned as copies, so this result does not depend on the rows staying alive.
std::vector<std::string> GetShapeNames(Rows rows);
// One random row of each shape; the same row may come twice for a repeated shape.
std::vector<const ShapeSpriteMaster*> ElementsAtRandom(Rows rows, std::span<const ShapeType> shapeTypes);
}  // namespace ShapeSpriteMasterExtensionMethods

namespace ColorSpriteMasterExtensionMethods {
using Rows = std::span<const ColorSpriteMaster* const>;
// Rows is declared again in each namespace with another element type, so a list of shape pictures
// cannot be passed to a colour search by mistake.
const ColorSpriteMaster* FindByColorSpriteId(Rows rows, const std::string& colorSpriteId);
std::vector<const ColorSpriteMaster*> FindAllByColorSpriteIds(Rows rows, std::span<const std::string> colorSpriteIds);
std::vector<std::string> GetColorSpriteIds(Rows rows);
std::vector<CommonSpriteColorType> GetColorTypes(Rows rows);
std::vector<Platform::Color> GetColors(Rows rows);
std::vector<Platform::Color> GetStrongColors(Rows rows);
std::vector<const ColorSpriteMaster*> ElementsAtRandom(Rows rows, std::span<const CommonSpriteColorType> colorTypes);
}  // namespace ColorSpriteMasterExtensionMethods

namespace PatternSpriteMasterExtensionMethods {
using Rows = std::span<const PatternSpriteMaster* const>;
// Returns a list because several pictures can carry the same pattern id.
std::vector<const PatternSpriteMaster*> FindAllByPatternId(Rows rows, const std::string& patternId);
std::vector<const PatternSpriteMaster*> FindAllBySubPatternId(Rows rows, const std::string& subPatternId);
}  // namespace PatternSpriteMasterExtensionMethods

// The rows of a table as a list the searches take.
template <class Row>
std::vector<const Row*> AsRowList(std::span<const Row> rows) {
    // Row cannot be deduced from a vector argument, so callers either pass a span or name the
    // type, as in AsRowList<ShapeSpriteMaster>(ShapeSpriteMasterTable::All()). An empty span gives
    // an empty list.
    std::vector<const Row*> out;
    out.reserve(rows.size());
    // The loop variable has to be a reference. With a copy, each stored address would point at a
    // loop variable that is gone after its turn. The pointers also become invalid if the container
    // behind the span reallocates.
    for (const Row& row : rows) out.push_back(&row);
    return out;
}

}  // namespace MyProject
