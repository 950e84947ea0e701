#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

// ---- HowToCountTypeMaster ------------------------------------------------------------------

HowToCountTypeMaster::HowToCountTypeMaster(HowToCountType howToCountType, std::vector<HowToCountType> excludeHowToCountTypes)
    : a(howToCountType), b(std::move(excludeHowToCountTypes)) {}

std::string HowToCountTypeMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<HowToCountTypeMaster> HowToCountTypeMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<HowToCountTypeMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<HowToCountTypeMaster, HowToCountType>& TypeCore() {
    static KeyedResourceMasterTable<HowToCountTypeMaster, HowToCountType> table(
        "how_to_count_type", "howToCountType", &HowToCountTypeMaster::ParseTable, [](const HowToCountTypeMaster& r) { return r.GetHowToCountType(); });
    return table;
}
}  // namespace

const std::vector<HowToCountTypeMaster>& HowToCountTypeMasterTable::All() { return TypeCore().All(); }
const std::vector<HowToCountType>& HowToCountTypeMasterTable::HowToCountTypes() { return TypeCore().Keys(); }
const HowToCountTypeMaster* HowToCountTypeMasterTable::FindByHowToCountType(HowToCountType howToCountType) { return TypeCore().FindBy(howToCountType); }
std::vector<const HowToCountTypeMaster*> HowToCountTypeMasterTable::FindAllByHowToCountType(std::span<const HowToCountType> howToCountTypes) {
    return TypeCore().FindAllBy(howToCountTypes);
}

// ---- HowToCountTypeNumberMaster ------------------------------------------------------------

HowToCountTypeNumberMaster::HowToCountTypeNumberMaster(HowToCountType howToCountType, int number, std::string text, std::string suffix,
                                                       std::string voiceFileName, int numberCharacterCount)
    : a(howToCountType), b(number), c(std::move(text)), d(std::move(suffix)), e(std::move(voiceFileName)), f(numberCharacterCount) {
    Import();
}

void HowToCountTypeNumberMaster::Import() {
    a1 = std::to_string(b) + " " + d;
    a2 = MasterText::Characters(c);
    a3.clear();
    a4.clear();
    for (int i = 0; i < f; ++i) a3.push_back(i);
    for (int i = f; i < static_cast<int>(a2.size()); ++i) a4.push_back(i);
}

std::string HowToCountTypeNumberMaster::GetNumberText(CommonSpriteColorType colorType) const {
    return ColorTagExtensionMethods::WithColorTag(std::to_string(b), colorType) + " " + d;
}
std::string HowToCountTypeNumberMaster::GetNumberText(const Platform::Color& color) const {
    return ColorTagExtensionMethods::WithColorTag(std::to_string(b), color) + " " + d;
}

std::string HowToCountTypeNumberMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<HowToCountTypeNumberMaster> HowToCountTypeNumberMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<HowToCountTypeNumberMaster>(text, tableName);
}

const std::vector<HowToCountTypeNumberMaster>& HowToCountTypeNumberMasterTable::All() {
    static ResourceMasterTable<HowToCountTypeNumberMaster> table("how_to_count_type_number", &HowToCountTypeNumberMaster::ParseTable);
    return table.All();
}

// ---- HowToCountSpriteMaster ----------------------------------------------------------------

HowToCountSpriteMaster::HowToCountSpriteMaster(std::string commonSpriteId, std::vector<HowToCountType> howToCountTypes,
                                               std::vector<HowToCountType> excludeHowToCountTypes, std::string nameOverride,
                                               std::string voiceFileNameOverride, std::string spritePathOverride)
    : a(std::move(commonSpriteId)),
      b(std::move(howToCountTypes)),
      c(std::move(excludeHowToCountTypes)),
      d(std::move(nameOverride)),
      e(std::move(voiceFileNameOverride)),
      f(std::move(spritePathOverride)) {
    Import();
}

void HowToCountSpriteMaster::Import() { a1 = MasterText::IsNotBlank(a); }

const CommonSpriteMaster* HowToCountSpriteMaster::GetCommonSpriteMaster() const {
    if (!a1) return nullptr;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.CommonSpriteId() == a) return &row;
    return nullptr;
}

namespace {
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

// A common picture missing from the catalogue answers empty texts and a normal width.
const std::string& HowToCountSpriteMaster::Name() const {
    if (!a1) return d;
    const CommonSpriteMaster* row = GetCommonSpriteMaster();
    return row ? row->Name() : Empty();
}
const std::string& HowToCountSpriteMaster::VoiceFileName() const {
    if (!a1) return e;
    const CommonSpriteMaster* row = GetCommonSpriteMaster();
    return row ? row->VoiceFileName() : Empty();
}
const std::string& HowToCountSpriteMaster::SpritePath() const {
    if (!a1) return f;
    const CommonSpriteMaster* row = GetCommonSpriteMaster();
    return row ? row->SpritePath() : Empty();
}
bool HowToCountSpriteMaster::IsSmallWidth() const {
    if (!a1) return true;
    const CommonSpriteMaster* row = GetCommonSpriteMaster();
    return row ? row->IsSmallWidth() : false;
}

std::string HowToCountSpriteMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<HowToCountSpriteMaster> HowToCountSpriteMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<HowToCountSpriteMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<HowToCountSpriteMaster, std::string>& SpriteCore() {
    static KeyedResourceMasterTable<HowToCountSpriteMaster, std::string> table(
        "how_to_count_sprite", "commonSpriteId", &HowToCountSpriteMaster::ParseTable, [](const HowToCountSpriteMaster& r) { return r.CommonSpriteId(); });
    return table;
}
}  // namespace

const std::vector<HowToCountSpriteMaster>& HowToCountSpriteMasterTable::All() { return SpriteCore().All(); }
const std::vector<std::string>& HowToCountSpriteMasterTable::CommonSpriteIds() { return SpriteCore().Keys(); }
const HowToCountSpriteMaster* HowToCountSpriteMasterTable::FindByCommonSpriteId(const std::string& commonSpriteId) {
    return SpriteCore().FindBy(commonSpriteId);
}
std::vector<const HowToCountSpriteMaster*> HowToCountSpriteMasterTable::FindAllByCommonSpriteId(std::span<const std::string> commonSpriteIds) {
    return SpriteCore().FindAllBy(commonSpriteIds);
}

// ---- lookups -------------------------------------------------------------------------------

const HowToCountTypeNumberMaster* HowToCountTypeMasterExtensionMethods::FindBy(std::span<const HowToCountTypeNumberMaster> rows,
                                                                               HowToCountType howToCountType, int number) {
    for (const HowToCountTypeNumberMaster& row : rows)
        if (row.GetHowToCountType() == howToCountType && row.Number() == number) return &row;
    return nullptr;
}

std::vector<const HowToCountTypeNumberMaster*> HowToCountTypeMasterExtensionMethods::FindAllBy(std::span<const HowToCountTypeNumberMaster> rows,
                                                                                               std::span<const HowToCountType> howToCountTypes, int number) {
    std::vector<const HowToCountTypeNumberMaster*> out;
    out.reserve(howToCountTypes.size());
    for (HowToCountType type : howToCountTypes) out.push_back(FindBy(rows, type, number));
    return out;
}

}  // namespace MyProject
