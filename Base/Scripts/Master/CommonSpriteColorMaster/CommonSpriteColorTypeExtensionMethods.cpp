/*
 * Answers questions about a colour type, such as its name, voice or shades, by reading its row in
 * the colour table. The single reads go through Row, which turns a missing row into an exception,
 * and the list reads go through Map, which calls Row for each type. GetColorMaster and
 * GetColorMasters bypass that check and pass on what the table finds. Sphere shadows stand apart:
 * their codes are fixed in a switch here and need no row.
 */
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::CommonSpriteColorTypeExtensionMethods {

namespace {

const CommonSpriteColorMaster& Row(CommonSpriteColorType type) {
    const CommonSpriteColorMaster* row = CommonSpriteColorMasterTable::FindByColorType(type);
    // The message carries the number of the type, because a missing row is a gap in the master
    // data and the number tells which row to add.
    if (!row) throw Platform::NullReferenceException("common_sprite_color マスタに colorType " + std::to_string(static_cast<int>(type)) + " の行がありません");
    return *row;
}

// Applies f to the row of each type, keeping order and repeats. One type without a row makes the
// whole call throw, so no partial list comes back. T is given by the caller because it cannot be
// deduced from the arguments.
template <class T, class F>
std::vector<T> Map(std::span<const CommonSpriteColorType> types, F f) {
    std::vector<T> out;
    out.reserve(types.size());
    for (CommonSpriteColorType t : types) out.push_back(f(Row(t)));
    return out;
}

}  // namespace

// The one single lookup that does not throw for a missing row: callers get nullptr and must test
// for it.
const CommonSpriteColorMaster* GetColorMaster(CommonSpriteColorType self) { return CommonSpriteColorMasterTable::FindByColorType(self); }
std::vector<const CommonSpriteColorMaster*> GetColorMasters(std::span<const CommonSpriteColorType> self) {
    return CommonSpriteColorMasterTable::FindAllByColorType(self);
}

// Needs a row for self only; whether the similar type has a row of its own is not checked here.
CommonSpriteColorType GetSimilarColorType(CommonSpriteColorType self) { return Row(self).SimilarColorType(); }
// Returns a reference, as do GetShortName and GetVoiceFileName, so a caller that wants to change
// the text must copy it first.
const std::string& GetName(CommonSpriteColorType self) { return Row(self).Name(); }
const std::string& GetShortName(CommonSpriteColorType self) { return Row(self).ShortName(); }
const std::string& GetVoiceFileName(CommonSpriteColorType self) { return Row(self).VoiceFileName(); }
std::vector<std::string> GetNames(std::span<const CommonSpriteColorType> self) {
    // The lambda returns by value, so the list holds its own copies of the names and does not
    // depend on the table.
    return Map<std::string>(self, [](const CommonSpriteColorMaster& r) { return r.Name(); });
}
std::vector<std::string> GetShortNames(std::span<const CommonSpriteColorType> self) {
    return Map<std::string>(self, [](const CommonSpriteColorMaster& r) { return r.ShortName(); });
}

// This and the other shade reads below differ only in the column they take from the row, and all
// share the failure in Row.
Platform::Color GetColor(CommonSpriteColorType self) { return Row(self).Color(); }
Platform::Color GetStrongColor(CommonSpriteColorType self) { return Row(self).StrongColor(); }
Platform::Color GetStrongColor2(CommonSpriteColorType self) { return Row(self).StrongColor2(); }
Platform::Color GetSealBackgroundColor(CommonSpriteColorType self) { return Row(self).SealBackgroundColor(); }
Platform::Color GetPuzzleColor(CommonSpriteColorType self) { return Row(self).PuzzleColor(); }
Platform::Color GetLightPuzzleColor(CommonSpriteColorType self) { return Row(self).LightPuzzleColor(); }
Platform::Color GetLightColor(CommonSpriteColorType self) { return Row(self).LightColor(); }
Platform::Color GetMostLightColor(CommonSpriteColorType self) { return Row(self).MostLightColor(); }

// Each list read takes the same column as the single read of that shade, so the two should be
// changed together.
std::vector<Platform::Color> GetColors(std::span<const CommonSpriteColorType> self) {
    return Map<Platform::Color>(self, [](const CommonSpriteColorMaster& r) { return r.Color(); });
}
std::vector<Platform::Color> GetStrongColors(std::span<const CommonSpriteColorType> self) {
    return Map<Platform::Color>(self, [](const CommonSpriteColorMaster& r) { return r.StrongColor(); });
}
std::vector<Platform::Color> GetStrongColors2(std::span<const CommonSpriteColorType> self) {
    return Map<Platform::Color>(self, [](const CommonSpriteColorMaster& r) { return r.StrongColor2(); });
}
std::vector<Platform::Color> GetPuzzleColors(std::span<const CommonSpriteColorType> self) {
    return Map<Platform::Color>(self, [](const CommonSpriteColorMaster& r) { return r.PuzzleColor(); });
}
std::vector<Platform::Color> GetLightPuzzleColors(std::span<const CommonSpriteColorType> self) {
    return Map<Platform::Color>(self, [](const CommonSpriteColorMaster& r) { return r.LightPuzzleColor(); });
}
std::vector<Platform::Color> GetLightColors(std::span<const CommonSpriteColorType> self) {
    return Map<Platform::Color>(self, [](const CommonSpriteColorMaster& r) { return r.LightColor(); });
}
std::vector<Platform::Color> GetMostLightColors(std::span<const CommonSpriteColorType> self) {
    return Map<Platform::Color>(self, [](const CommonSpriteColorMaster& r) { return r.MostLightColor(); });
}

// The colour is looked up before the target is touched, so a type without a row throws and leaves
// the graphic as it was.
void SetColor(Platform::IColorTarget& graphic, CommonSpriteColorType type) { graphic.SetColor(GetColor(type)); }

// Returns text in "#RRGGBB" form, which GetSphereShadowColor turns into a colour. A new sphere
// colour needs its own case here, whatever the table holds.
std::string GetSphereShadowColorCode(CommonSpriteColorType self) {
    switch (self) {
        case CommonSpriteColorType::RED: return "#D90012";
        case CommonSpriteColorType::GREEN: return "#008C4C";
        case CommonSpriteColorType::BLUE: return "#0066B8";
        case CommonSpriteColorType::ORANGE: return "#FA6F00";
        case CommonSpriteColorType::AQUA: return "#37A6DB";
        case CommonSpriteColorType::PURPLE: return "#791A87";
        // Takes in NONE and also numbers that are no named type.
        default:
            throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'self') Actual value was " +
                                                        std::to_string(static_cast<int>(self)) + ".");
    }
}
Platform::Color GetSphereShadowColor(CommonSpriteColorType self) { return Sorvel::ColorUtils::FromRGB(GetSphereShadowColorCode(self)); }
// Does not use Map, since no row is read. The first type without a shadow ends the call with the
// exception from the switch.
std::vector<Platform::Color> GetSphereShadowColors(std::span<const CommonSpriteColorType> self) {
    std::vector<Platform::Color> out;
    for (CommonSpriteColorType t : self) out.push_back(GetSphereShadowColor(t));
    return out;
}

}  // namespace MyProject::CommonSpriteColorTypeExtensionMethods

namespace MyProject::CommonSpriteColorMasterExtensionMethods {
// Works on rows already looked up, so the table is not searched again. Each pointer is
// dereferenced, so rows must hold no nullptr; GetColorMaster, for one, can return it.
std::vector<Platform::Color> GetColors(const std::vector<const CommonSpriteColorMaster*>& rows) {
    std::vector<Platform::Color> out;
    out.reserve(rows.size());
    for (const CommonSpriteColorMaster* r : rows) out.push_back(r->Color());
    return out;
}
}  // namespace MyProject::CommonSpriteColorMasterExtensionMethods
