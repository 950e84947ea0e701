/*
 * Implements the colour, compare, pattern and shape sprite rows of the catalogue, plus searches
 * over lists of such rows. Import builds each row's image path, while names, colours and some
 * voice files come from a linked row that is looked up on first use and kept. When that link is
 * missing, the getters fall back to an empty string or a clear colour, so callers need no null
 * check. The list searches work on spans of row pointers, own nothing, and return pointers to the
 * same rows or copied values.
 */
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

namespace {
const std::string& Empty() {
    // Static so that getters returning a const reference have something lasting to refer to when a
    // row is missing.
    static const std::string empty;
    return empty;
}
}  // namespace

void ColorSpriteMaster::Import() { a1 = "Sprites/color/" + b + ".png"; }

const CommonSpriteColorMaster* ColorSpriteMaster::GetCommonSpriteColorMaster() const {
    // Only a found row is kept; while the result is null, each call looks again, so a row that
    // appears later can still be picked up.
    if (!m_colorMaster) m_colorMaster = CommonSpriteColorMasterTable::FindByColorType(a);
    return m_colorMaster;
}
const std::string& ColorSpriteMaster::Text() const {
    const CommonSpriteColorMaster* row = GetCommonSpriteColorMaster();
    return row ? row->Name() : Empty();
}
Platform::Color ColorSpriteMaster::StrongColor() const {
    const CommonSpriteColorMaster* row = GetCommonSpriteColorMaster();
    return row ? row->StrongColor() : Platform::Color(0, 0, 0, 0);
}
const std::string& ColorSpriteMaster::VoiceFileName() const {
    const CommonSpriteColorMaster* row = GetCommonSpriteColorMaster();
    return row ? row->VoiceFileName() : Empty();
}
void CompareSpriteMaster::Import() { a1 = "Sprites/compare/" + a + ".png"; }

const CompareSpriteTypeMaster* CompareSpriteMaster::GetCompareSpriteTypeMaster() const {
    if (!m_typeMaster) {
        for (const CompareSpriteTypeMaster& row : CompareSpriteTypeMasterTable::All()) {
            // Both ids have to match, and the first such row in table order is taken.
            if (row.CompareSpriteTypeId() == c && row.CompareSpriteTypeSubId() == d) {
                m_typeMaster = &row;
                break;
            }
        }
    }
    return m_typeMaster;
}
const std::string& CompareSpriteMaster::Name() const {
    const CompareSpriteTypeMaster* row = GetCompareSpriteTypeMaster();
    return row ? row->Name() : Empty();
}
const std::string& CompareSpriteMaster::VoiceFileName() const {
    const CompareSpriteTypeMaster* row = GetCompareSpriteTypeMaster();
    return row ? row->VoiceFileName() : Empty();
}
void PatternSpriteMaster::Import() { a1 = "Sprites/pattern_sprite/" + e + ".png"; }
// Patterns have no voice of their own: the result is empty for every row.
const std::string& PatternSpriteMaster::VoiceFileName() const { return Empty(); }
void ShapeSpriteMaster::Import() {
    a1 = "Sprites/shape_sprite/" + c + ".png";
    b1 = MasterText::IsNotBlank(d);
}
const ChieShapeMaster* ShapeSpriteMaster::ShapeMaster() const {
    // The link goes by the shape type b, so all sprites of one type share the same shape row.
    if (!m_shapeMaster) m_shapeMaster = ShapeTypeExtensionMethods::GetMaster(b);
    return m_shapeMaster;
}
const std::string& ShapeSpriteMaster::ShapeName() const {
    const ChieShapeMaster* row = ShapeMaster();
    return row ? row->Name() : Empty();
}
// Asks by type directly, without ShapeMaster(), so it neither needs nor fills the kept row.
const std::string& ShapeSpriteMaster::VoiceFileName() const { return ShapeTypeExtensionMethods::GetVoiceFileName(b); }
void WantedSpriteMaster::Import() { a1 = "Sprites/wanted_sprite/" + a + ".png"; }

// ---- tables --------------------------------------------------------------------------------

std::vector<const ShapeSpriteMaster*> ShapeSpriteMasterTable::FindAllByShapeSpriteIds(std::span<const int> ids) { return FindAllByShapeSpriteId(ids); }

// ---- list searches -------------------------------------------------------------------------

namespace {
// Returns the first match in list order, or null. The entries are dereferenced without a check,
// here and in the two helpers below, so a list passed in must hold no null pointers.
template <class Row, class P>
const Row* FirstOf(std::span<const Row* const> rows, P keep) {
    for (const Row* row : rows)
        if (keep(*row)) return row;
    return nullptr;
}
// Keeps the order and duplicates of the input; no match gives an empty vector.
template <class Row, class P>
std::vector<const Row*> AllOf(std::span<const Row* const> rows, P keep) {
    std::vector<const Row*> out;
    for (const Row* row : rows)
        if (keep(*row)) out.push_back(row);
    return out;
}
template <class Row, class F>
auto MapRows(std::span<const Row* const> rows, F f) {
    // decltype does not evaluate rows[0], so an empty list is fine. Stripping const and reference
    // makes the vector hold copies even if f returns a reference.
    std::vector<std::remove_cvref_t<decltype(f(*rows[0]))>> out;
    out.reserve(rows.size());
    for (const Row* row : rows) out.push_back(f(*row));
    return out;
}
}  // namespace

const ShapeSpriteMaster* ShapeSpriteMasterExtensionMethods::FindByShapeSpriteId(Rows rows, int id) {
    return FirstOf(rows, [&](const ShapeSpriteMaster& r) { return r.ShapeSpriteId() == id; });
}
std::vector<const ShapeSpriteMaster*> ShapeSpriteMasterExtensionMethods::FindAllByShapeSpriteIds(Rows rows, std::span<const int> ids) {
    std::vector<const ShapeSpriteMaster*> out;
    out.reserve(ids.size());
    // Gives one entry per id, in the order asked, with null for an unknown one: ids 5, 9, 5
    // without a row 9 give row 5, null, row 5. Drop the nulls before passing the result to another
    // search here.
    for (int id : ids) out.push_back(FindByShapeSpriteId(rows, id));
    return out;
}
std::vector<int> ShapeSpriteMasterExtensionMethods::GetShapeSpriteIds(Rows rows) {
    return MapRows(rows, [](const ShapeSpriteMaster& r) { return r.ShapeSpriteId(); });
}
std::vector<std::string> ShapeSpriteMasterExtensionMethods::GetShapeNames(Rows rows) {
    // A row without a linked shape adds an empty string, so the names stay lined up with the rows.
    return MapRows(rows, [](const ShapeSpriteMaster& r) { return r.ShapeName(); });
}
std::vector<const ShapeSpriteMaster*> ShapeSpriteMasterExtensionMethods::ElementsAtRandom(Rows rows, std::span<const ShapeType> shapeTypes) {
    std::vector<const ShapeSpriteMaster*> out;
    out.reserve(shapeTypes.size());
    for (ShapeType t : shapeTypes) {
        // Collected afresh for each requested type and not reduced after a pick, so a type listed
        // twice can yield the same sprite twice.
        const auto candidates = AllOf(rows, [&](const ShapeSpriteMaster& r) { return r.GetShapeType() == t; });
        out.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates, nullptr));
    }
    return out;
}

const ColorSpriteMaster* ColorSpriteMasterExtensionMethods::FindByColorSpriteId(Rows rows, const std::string& colorSpriteId) {
    // The id compared here is the sprite's file name, not its colour type.
    return FirstOf(rows, [&](const ColorSpriteMaster& r) { return r.SpriteFileName() == colorSpriteId; });
}
std::vector<const ColorSpriteMaster*> ColorSpriteMasterExtensionMethods::FindAllByColorSpriteIds(Rows rows, std::span<const std::string> colorSpriteIds) {
    std::vector<const ColorSpriteMaster*> out;
    out.reserve(colorSpriteIds.size());
    // Results line up with colorSpriteIds by position, so an unknown id leaves a null in its
    // place.
    for (const std::string& id : colorSpriteIds) out.push_back(FindByColorSpriteId(rows, id));
    return out;
}
std::vector<std::string> ColorSpriteMasterExtensionMethods::GetColorSpriteIds(Rows rows) {
    return MapRows(rows, [](const ColorSpriteMaster& r) { return r.SpriteFileName(); });
}
std::vector<CommonSpriteColorType> ColorSpriteMasterExtensionMethods::GetColorTypes(Rows rows) {
    return MapRows(rows, [](const ColorSpriteMaster& r) { return r.ColorType(); });
}
std::vector<Platform::Color> ColorSpriteMasterExtensionMethods::GetColors(Rows rows) {
    const std::vector<CommonSpriteColorType> types = GetColorTypes(rows);
    // Goes from the types straight to colours in one call, whereas GetStrongColors() asks each row
    // and so uses its linked colour row.
    return CommonSpriteColorTypeExtensionMethods::GetColors(types);
}
std::vector<Platform::Color> ColorSpriteMasterExtensionMethods::GetStrongColors(Rows rows) {
    return MapRows(rows, [](const ColorSpriteMaster& r) { return r.StrongColor(); });
}
std::vector<const ColorSpriteMaster*> ColorSpriteMasterExtensionMethods::ElementsAtRandom(Rows rows, std::span<const CommonSpriteColorType> colorTypes) {
    std::vector<const ColorSpriteMaster*> out;
    out.reserve(colorTypes.size());
    for (CommonSpriteColorType t : colorTypes) {
        // Several sprites may share a colour type; the pick is made among those in rows, not in
        // the whole table.
        const auto candidates = AllOf(rows, [&](const ColorSpriteMaster& r) { return r.ColorType() == t; });
        out.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates, nullptr));
    }
    return out;
}

// A pattern can cover several sprites, so this returns all matches rather than the first.
std::vector<const PatternSpriteMaster*> PatternSpriteMasterExtensionMethods::FindAllByPatternId(Rows rows, const std::string& patternId) {
    return AllOf(rows, [&](const PatternSpriteMaster& r) { return r.PatternId() == patternId; });
}
std::vector<const PatternSpriteMaster*> PatternSpriteMasterExtensionMethods::FindAllBySubPatternId(Rows rows, const std::string& subPatternId) {
    // Ignores PatternId(), so sprites of different patterns can come back together; to stay within
    // one pattern, pass in the result of FindAllByPatternId().
    return AllOf(rows, [&](const PatternSpriteMaster& r) { return r.SubPatternId() == subPatternId; });
}

}  // namespace MyProject
