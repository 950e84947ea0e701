/*
 * Defines the problem rows of single thinking works, each a set of table columns plus, for some
 * types, values derived from them by Import. ParseTable turns table text into rows, while
 * LoadTableObject returns a shared MasterTableObject for a resource name, so a table lives as long
 * as someone holds it. The constructors of rows without derived values are written inline. Some
 * rows only hold ids that lead elsewhere, such as the shadow rows, whose picture ids refer to the
 * shared catalogue. Road pieces are searched through two free functions at the end.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprites.h"
#include "Platform/Core/Color.h"

// The problem tables of single thinking works, held by the works that use them.
namespace MyProject {

class CommonSpriteMaster;

// Material settings of a wire-drawn shape.
class IHasWiredMaterialParameter {
public:
    // Virtual so that a row can be destroyed correctly through a pointer to this interface.
    virtual ~IHasWiredMaterialParameter() = default;
    virtual Platform::Color Color() const = 0;
    virtual float Threshold() const = 0;
};

// Declares the text, parsing and loading functions that each row type below has in common. The
// macro sets no access level of its own, so it has to stand in a public section. It is undefined
// after the last row class, which keeps the name out of the files that include this header.
#define MYPROJECT_PATTERN_ROW_IO(Row)                                                           \
    std::string ToString() const;                                                               \
    static std::vector<Row> ParseTable(const std::string& text, const std::string& tableName);  \
    static std::shared_ptr<MasterTableObject<Row>> LoadTableObject(const std::string& resourceName);

// Two dot-drawing stages shown laid over each other.
class WorkDrawPointOverlap1PatternMaster final : public IHasPatternIdMaster {
public:
    // Sets every field directly, since nothing in this row is derived and Import has no work to
    // do.
    WorkDrawPointOverlap1PatternMaster(int patternId, int patternId1, int patternId2) : a(patternId), b(patternId1), c(patternId2) {}
    int PatternId() const override { return a; }
    int PatternId1() const { return b; }
    int PatternId2() const { return c; }
    MYPROJECT_PATTERN_ROW_IO(WorkDrawPointOverlap1PatternMaster)
private:
    friend struct MasterRowAccess;
    WorkDrawPointOverlap1PatternMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // A new column has to be added here as well as to the members, or visitors will pass over
        // it without any compile error. The keys must stay distinct within a row for a visitor to
        // tell the fields apart.
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0, b = 0, c = 0;
};

namespace ThinkingPatternDetail {
// A shape to paint, as grid text; two works share this row shape.
template <int Kind>
class DrawSquarePatternMaster final : public IHasPatternIdMaster {
public:
    // Kind is not used by any member. Its one effect is that DrawSquarePatternMaster<1> and <3>
    // are unrelated types, so a row or table object of one work cannot be handed to the other,
    // although the two hold the same data.
    DrawSquarePatternMaster(int patternId, std::string stage) : a(patternId), b(std::move(stage)) {}
    int PatternId() const override { return a; }
    const std::string& Stage() const { return b; }
    MYPROJECT_PATTERN_ROW_IO(DrawSquarePatternMaster)
private:
    // The full qualification is needed because this class sits in a nested namespace. An
    // unqualified friend declaration would introduce a new ThinkingPatternDetail::MasterRowAccess,
    // and the real one would have no access to the private members.
    friend struct ::MyProject::MasterRowAccess;
    DrawSquarePatternMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b);
    }
    int a = 0;
    std::string b;
};
}  // namespace ThinkingPatternDetail
using WorkDrawSquare1PatternMaster = ThinkingPatternDetail::DrawSquarePatternMaster<1>;
using WorkDrawSquare3PatternMaster = ThinkingPatternDetail::DrawSquarePatternMaster<3>;

// A comparison task of a mission: three pictures, the first the right one.
class WorkIroironahikakuPatternMaster final : public ILoadableSprites, public IHasVoiceFileName, public IHasPatternIdMaster, public IHasBackground {
public:
    WorkIroironahikakuPatternMaster(int patternId, int missionNumber, int taskNumber, std::string title, std::string title2, int voiceFileNameId,
                                    bool hasBackground);
    int PatternId() const override { return a; }
    int MissionNumber() const { return b; }
    int TaskNumber() const { return c; }
    const std::string& Title() const { return d; }
    const std::string& Title2() const { return e; }
    int VoiceFileNameId() const { return f; }
    bool HasBackground() const override { return g; }
    bool HasNotBackground() const { return !g; }
    const std::vector<std::string>& SpritePaths() const override { return a1; }
    // The correct picture is found by position, so the order in which Import adds the paths must
    // not change, and the list must be shuffled only in a copy. On a row whose paths have not been
    // built yet, at throws std::out_of_range instead of reading past the end.
    const std::string& CorrectSpritePath() const { return a1.at(0); }
    const std::string& VoiceFileName() const override { return a2; }
    // Only the first title has a tag-free form; Title2 is returned just as it is stored, with any
    // tags it contains.
    const std::string& TitleWithoutTag() const { return a3; }
    MYPROJECT_PATTERN_ROW_IO(WorkIroironahikakuPatternMaster)
private:
    friend struct MasterRowAccess;
    WorkIroironahikakuPatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The derived values a1 to a3 are visited too, after the seven stored columns. Import
        // computes them from b, c, d and f, so changing one of those fields later leaves the
        // derived values stale until Import runs again.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3);
    }
    int a = 0, b = 0, c = 0;
    std::string d, e;
    int f = 0;
    bool g = false;
    std::vector<std::string> a1;
    std::string a2, a3;
};

// Two grids laid over each other.
class WorkOverlapGrid1PatternMaster final : public IHasPatternIdMaster {
public:
    WorkOverlapGrid1PatternMaster(int patternId, std::string left, std::string right) : a(patternId), b(std::move(left)), c(std::move(right)) {}
    int PatternId() const override { return a; }
    const std::string& Left() const { return b; }
    const std::string& Right() const { return c; }
    MYPROJECT_PATTERN_ROW_IO(WorkOverlapGrid1PatternMaster)
private:
    friend struct MasterRowAccess;
    WorkOverlapGrid1PatternMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0;
    std::string b, c;
};

// One road picture of a set drawn alike.
class WorkRoadPuzzleSpriteMaster final {
public:
    WorkRoadPuzzleSpriteMaster(int groupId, RoadType roadType, std::string spriteName, int angle)
        : a(groupId), b(roadType), c(std::move(spriteName)), d(angle) {}
    int GroupId() const { return a; }
    // Named with Get because a member called RoadType would hide the enum inside the class and
    // break the declaration of the field b.
    RoadType GetRoadType() const { return b; }
    const std::string& SpriteName() const { return c; }
    int Angle() const { return d; }
    MYPROJECT_PATTERN_ROW_IO(WorkRoadPuzzleSpriteMaster)
private:
    friend struct MasterRowAccess;
    WorkRoadPuzzleSpriteMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
    }
    int a = 0;
    RoadType b = RoadType::NONE;
    std::string c;
    int d = 0;
};

// A find-the-difference maze: two pictures and the part of them shown.
class WorkSamplePictureMaze1PatternMaster final : public IHasPatternIdMaster {
public:
    WorkSamplePictureMaze1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName1, std::string spriteFileName2,
                                        float offsetU, float offsetV, float uvScale, DifferentType differentType);
    int PatternId() const override { return a; }
    const std::string& SpriteDirectoryName() const { return b; }
    const std::string& SpriteFileName1() const { return c; }
    const std::string& SpriteFileName2() const { return d; }
    float OffsetU() const { return e; }
    float OffsetV() const { return f; }
    // Differs from UVScale below only in the case of one letter. This one is the stored number,
    // while the other is the same number on both axes as a vector: 0.5 here gives (0.5, 0.5)
    // there.
    float UvScale() const { return g; }
    DifferentType GetDifferentType() const { return h; }
    const std::vector<std::string>& SpritePaths() const { return a1; }
    // Combines OffsetU and OffsetV as x and y.
    glm::vec2 UVOffset() const { return a2; }
    glm::vec2 UVScale() const { return a3; }
    MYPROJECT_PATTERN_ROW_IO(WorkSamplePictureMaze1PatternMaster)
private:
    friend struct MasterRowAccess;
    WorkSamplePictureMaze1PatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("a1", s.a1), v("a2", s.a2),
            v("a3", s.a3);
    }
    int a = 0;
    std::string b, c, d;
    float e = 0, f = 0, g = 0;
    DifferentType h = DifferentType::NONE;
    std::vector<std::string> a1;
    // The explicit zeros matter because the default constructor of glm::vec2 may leave its
    // components unset. A row has defined vectors even before Import has run.
    glm::vec2 a2{0, 0}, a3{0, 0};
};

// Four pictures of the shared catalogue, one of them matching a shadow.
class WorkSelectSameShadow1PatternMaster final : public IHasPatternIdMaster {
public:
    WorkSelectSameShadow1PatternMaster(int patternId, std::string commonSpriteId1, std::string commonSpriteId2, std::string commonSpriteId3,
                                       std::string commonSpriteId4);
    int PatternId() const override { return a; }
    const std::string& CommonSpriteId1() const { return b; }
    const std::string& CommonSpriteId2() const { return c; }
    const std::string& CommonSpriteId3() const { return d; }
    const std::string& CommonSpriteId4() const { return e; }
    // The four ids in column order, so index 0 is CommonSpriteId1 and index 3 is CommonSpriteId4.
    // Blank ids are kept, and the list therefore always has four entries once Import has run.
    const std::vector<std::string>& CommonSpriteIds() const { return a1; }
    MYPROJECT_PATTERN_ROW_IO(WorkSelectSameShadow1PatternMaster)
private:
    friend struct MasterRowAccess;
    WorkSelectSameShadow1PatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("a1", s.a1);
    }
    int a = 0;
    std::string b, c, d, e;
    std::vector<std::string> a1;
};

// Two pictures of the shared catalogue and how their shadows are laid out.
class WorkShadowSame1PatternMaster final : public IHasPatternIdMaster {
public:
    WorkShadowSame1PatternMaster(int patternId, std::string commonSpriteId1, std::string commonSpriteId2, float scale1, float scale2, int column2,
                                 float scale3, int column3);
    int PatternId() const override { return a; }
    const std::string& CommonSpriteId1() const { return b; }
    const std::string& CommonSpriteId2() const { return c; }
    // The first scale has no column count beside it; only the second and third scales come with
    // one.
    float Scale1() const { return d; }
    float Scale2() const { return e; }
    int Column2() const { return f; }
    float Scale3() const { return g; }
    int Column3() const { return h; }
    // Holds the two ids in column order, and CommonSpriteMasters passes this list to the
    // catalogue. It is filled by Import, so the lookup has nothing to search for before that.
    const std::vector<std::string>& CommonSpriteIds() const { return a1; }
    // Looked up in the catalogue on every read; nullptr for an id without a row.
    std::vector<const CommonSpriteMaster*> CommonSpriteMasters() const;
    MYPROJECT_PATTERN_ROW_IO(WorkShadowSame1PatternMaster)
private:
    friend struct MasterRowAccess;
    WorkShadowSame1PatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("a1", s.a1);
    }
    int a = 0;
    std::string b, c;
    float d = 0, e = 0;
    int f = 0;
    float g = 0;
    int h = 0;
    std::vector<std::string> a1;
};

// A shadow task: how many shadows and the patterns it draws from.
class WorkShadowSameDouble1Master final : public IHasTaskIdMaster {
public:
    WorkShadowSameDouble1Master(int taskId, int shadowCount, std::vector<int> patternIds, std::vector<int> otherPatternIds)
        : a(taskId), b(shadowCount), c(std::move(patternIds)), d(std::move(otherPatternIds)) {}
    int TaskId() const override { return a; }
    int ShadowCount() const { return b; }
    // The two id lists are kept apart and may differ in length. Nothing in this row checks them
    // against each other or against ShadowCount, so a reader of the row cannot assume that the
    // numbers match.
    const std::vector<int>& PatternIds() const { return c; }
    const std::vector<int>& OtherPatternIds() const { return d; }
    MYPROJECT_PATTERN_ROW_IO(WorkShadowSameDouble1Master)
private:
    friend struct MasterRowAccess;
    WorkShadowSameDouble1Master() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d);
    }
    int a = 0, b = 0;
    std::vector<int> c, d;
};

// The wire material of one shape picture.
class WorkWiredShapeSpritePatternMaster final : public IHasWiredMaterialParameter {
public:
    WorkWiredShapeSpritePatternMaster(int shapeSpriteId, Platform::Color color, float threshold) : a(shapeSpriteId), b(color), c(threshold) {}
    // The row stores only the picture's id, not a pointer, so the picture itself has to be looked
    // up separately, for example through ShapeSpriteMasterTable.
    int ShapeSpriteId() const { return a; }
    // The return type is written as Platform::Color, which keeps the type reachable even though
    // this method has the name Color as well.
    Platform::Color Color() const override { return b; }
    float Threshold() const override { return c; }
    MYPROJECT_PATTERN_ROW_IO(WorkWiredShapeSpritePatternMaster)
private:
    friend struct MasterRowAccess;
    WorkWiredShapeSpritePatternMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c);
    }
    int a = 0;
    Platform::Color b;
    float c = 0;
};

// The colours offered for painting squares; NONE marks an empty slot.
class WorkWisdomDrawSquare2ColorPatternMaster final {
public:
    WorkWisdomDrawSquare2ColorPatternMaster(int colorCount, CommonSpriteColorType colorType1, CommonSpriteColorType colorType2,
                                            CommonSpriteColorType colorType3, bool isUseWhite);
    // The stored count is independent of the slots and is not compared with them.
    // GetColorTypesPrependNone ignores it and uses its own argument, so a caller who wants this
    // row's count has to pass it in.
    int ColorCount() const { return a; }
    CommonSpriteColorType ColorType1() const { return b; }
    CommonSpriteColorType ColorType2() const { return c; }
    CommonSpriteColorType ColorType3() const { return d; }
    bool IsUseWhite() const { return e; }
    // Keeps the empty slots, so an index here matches the column number less one: index 2 is
    // always ColorType3.
    const std::vector<CommonSpriteColorType>& ColorTypes() const { return a1; }
    // May be shorter than ColorTypes, or empty when the three slots are all NONE. The order is
    // kept, but an index no longer tells which slot a colour came from. Repeated colours are not
    // merged.
    const std::vector<CommonSpriteColorType>& ColorTypesWithoutNone() const { return a2; }
    // NONE, then the first colorCount - 1 slots (empty ones included) shuffled.
    std::vector<CommonSpriteColorType> GetColorTypesPrependNone(int colorCount) const;
    MYPROJECT_PATTERN_ROW_IO(WorkWisdomDrawSquare2ColorPatternMaster)
private:
    friend struct MasterRowAccess;
    WorkWisdomDrawSquare2ColorPatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("a1", s.a1), v("a2", s.a2);
    }
    int a = 0;
    // The slots start as NONE, so a column that is never filled counts as empty and is left out of
    // ColorTypesWithoutNone.
    CommonSpriteColorType b = CommonSpriteColorType::NONE, c = CommonSpriteColorType::NONE, d = CommonSpriteColorType::NONE;
    bool e = false;
    std::vector<CommonSpriteColorType> a1, a2;
};

#undef MYPROJECT_PATTERN_ROW_IO

using WorkDrawPointOverlap1PatternMasterTableObject = MasterTableObject<WorkDrawPointOverlap1PatternMaster>;
using WorkDrawSquare1PatternMasterTableObject = MasterTableObject<WorkDrawSquare1PatternMaster>;
using WorkDrawSquare3PatternMasterTableObject = MasterTableObject<WorkDrawSquare3PatternMaster>;
using WorkIroironahikakuPatternMasterTableObject = MasterTableObject<WorkIroironahikakuPatternMaster>;
using WorkOverlapGrid1PatternMasterTableObject = MasterTableObject<WorkOverlapGrid1PatternMaster>;
using WorkRoadPuzzleSpriteMasterTableObject = MasterTableObject<WorkRoadPuzzleSpriteMaster>;
using WorkSamplePictureMaze1PatternMasterTableObject = MasterTableObject<WorkSamplePictureMaze1PatternMaster>;
using WorkSelectSameShadow1PatternMasterTableObject = MasterTableObject<WorkSelectSameShadow1PatternMaster>;
using WorkShadowSame1PatternMasterTableObject = MasterTableObject<WorkShadowSame1PatternMaster>;
using WorkShadowSameDouble1MasterTableObject = MasterTableObject<WorkShadowSameDouble1Master>;
using WorkWiredShapeSpritePatternMasterTableObject = MasterTableObject<WorkWiredShapeSpritePatternMaster>;
using WorkWisdomDrawSquare2ColorPatternMasterTableObject = MasterTableObject<WorkWisdomDrawSquare2ColorPatternMaster>;

namespace WorkRoadPuzzleSpriteMasterExtensionMethods {
// Keeps the order of the given rows and returns an empty list for an unknown group. The result can
// be passed straight on to FindByRoadType.
std::vector<const WorkRoadPuzzleSpriteMaster*> FindAllByGroupId(std::span<const WorkRoadPuzzleSpriteMaster* const> rows, int groupId);
// Looks at the road type alone and ignores the group. With pieces of several groups in the list,
// it returns whichever matching piece comes first, so narrow the list with FindAllByGroupId to
// stay within one set. The result is nullptr when the set has no such piece.
const WorkRoadPuzzleSpriteMaster* FindByRoadType(std::span<const WorkRoadPuzzleSpriteMaster* const> rows, RoadType roadType);
}  // namespace WorkRoadPuzzleSpriteMasterExtensionMethods

}  // namespace MyProject
