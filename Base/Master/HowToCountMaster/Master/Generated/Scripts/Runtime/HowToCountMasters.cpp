/*
 * Derives the parts of a counted reading and resolves the name, voice, path and width of a counted
 * picture. Number rows are split once in Import, while picture rows look up the shared catalogue
 * on each read. The lookups at the end find readings by counter and number in rows given by the
 * caller.
 */
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void HowToCountTypeNumberMaster::Import() {
    // With number 3, text "さんぼん", suffix "ぼん" and a character count of 2, this gives "3 ぼん", and
    // the loops below give the indexes 0, 1 and 2, 3.
    a1 = std::to_string(b) + " " + d;
    a2 = MasterText::Characters(c);
    // Cleared first, so running Import again does not append the indexes twice.
    a3.clear();
    a4.clear();
    // Not limited by the text length, so f must lie between 0 and the number of characters for the
    // indexes to be valid in a2.
    for (int i = 0; i < f; ++i) a3.push_back(i);
    for (int i = f; i < static_cast<int>(a2.size()); ++i) a4.push_back(i);
}

std::string HowToCountTypeNumberMaster::GetNumberText(CommonSpriteColorType colorType) const {
    return ColorTagExtensionMethods::WithColorTag(std::to_string(b), colorType) + " " + d;
}
std::string HowToCountTypeNumberMaster::GetNumberText(const Platform::Color& color) const {
    return ColorTagExtensionMethods::WithColorTag(std::to_string(b), color) + " " + d;
}

// A row counts as a catalogue picture when its id is not blank; the getters below branch on this
// flag.
void HowToCountSpriteMaster::Import() { a1 = MasterText::IsNotBlank(a); }

const CommonSpriteMaster* HowToCountSpriteMaster::GetCommonSpriteMaster() const {
    if (!a1) return nullptr;
    // A linear search, so a caller that needs several properties does better to fetch the row
    // once.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.CommonSpriteId() == a) return &row;
    return nullptr;
}

namespace {
const std::string& Empty() {
    // The getters return references, so the empty text needs an object that outlives the call.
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
    // Own pictures have no width field and always count as small, unlike a catalogue id without a
    // row.
    if (!a1) return true;
    const CommonSpriteMaster* row = GetCommonSpriteMaster();
    return row ? row->IsSmallWidth() : false;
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
    // A counter without a reading adds a null entry, so entry i always answers howToCountTypes[i];
    // callers must check each one.
    for (HowToCountType type : howToCountTypes) out.push_back(FindBy(rows, type, number));
    return out;
}

}  // namespace MyProject
