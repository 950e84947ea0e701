/*
 * Holds the data for counting exercises: counters with their exclusions, the reading of each
 * number with a counter, and the pictures to be counted. A HowToCountType value links the three
 * row types, as no row points to another. Number and picture rows carry derived fields that Import
 * fills from the authored ones, so it has to run before those are read.
 */
#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// A forward declaration is enough here because the header only names a pointer to it.
class CommonSpriteMaster;

// A counter and the counters never offered beside it as wrong choices.
class HowToCountTypeMaster final {
public:
    HowToCountTypeMaster(HowToCountType howToCountType, std::vector<HowToCountType> excludeHowToCountTypes);

    HowToCountType GetHowToCountType() const { return a; }
    // Stored in one direction: excluding B for counter A does not by itself exclude A for counter
    // B.
    const std::vector<HowToCountType>& ExcludeHowToCountTypes() const { return b; }

    std::string ToString() const;
    static std::vector<HowToCountTypeMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    HowToCountTypeMaster() = default;
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Visits the counter and its exclusion list, which is all this row holds.
        v("a", s.a), v("b", s.b);
    }

    HowToCountType a = HowToCountType::NONE;
    std::vector<HowToCountType> b;
};

// "Master/how_to_count_type", keyed by counter.
class HowToCountTypeMasterTable final {
public:
    HowToCountTypeMasterTable() = delete;
    static const std::vector<HowToCountTypeMaster>& All();
    static const std::vector<HowToCountType>& HowToCountTypes();
    static const HowToCountTypeMaster* FindByHowToCountType(HowToCountType howToCountType);
    // Only another name for FindByHowToCountType, with the same result.
    static const HowToCountTypeMaster* FindByHowToCountTypeCanBeNull(HowToCountType howToCountType) { return FindByHowToCountType(howToCountType); }
    static std::vector<const HowToCountTypeMaster*> FindAllByHowToCountType(std::span<const HowToCountType> howToCountTypes);
};

// The reading of one number with one counter ("さんぼん": the first two characters spell the number).
class HowToCountTypeNumberMaster final : public IHasText, public IHasVoiceFileName {
public:
    HowToCountTypeNumberMaster(HowToCountType howToCountType, int number, std::string text, std::string suffix, std::string voiceFileName,
                               int numberCharacterCount);

    HowToCountType GetHowToCountType() const { return a; }
    int Number() const { return b; }
    const std::string& Text() const override { return c; }
    const std::string& Suffix() const { return d; }
    const std::string& VoiceFileName() const override { return e; }
    // Counts characters of the reading, not digits: 3 read as "さん" has a count of 2.
    int NumberCharacterCount() const { return f; }
    // Number and suffix joined by a space, without colour; GetNumberText gives the same text with
    // the number tagged.
    const std::string& NumberText() const { return a1; }
    const std::vector<std::string>& TextCharacters() const { return a2; }
    // Positions in TextCharacters that spell the number. Together with TypeCharacterIndexes they
    // cover the whole reading without overlap, as long as the character count lies within it.
    const std::vector<int>& NumberCharacterIndexes() const { return a3; }
    // The remaining positions, which spell the counter; empty when the number takes up the whole
    // text.
    const std::vector<int>& TypeCharacterIndexes() const { return a4; }

    // Only the number is coloured: "<color=#..>3</color> ぼん".
    std::string GetNumberText(CommonSpriteColorType colorType) const;
    // For a colour that is not in the colour table; otherwise the same as the overload above.
    std::string GetNumberText(const Platform::Color& color) const;

    std::string ToString() const;
    static std::vector<HowToCountTypeNumberMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    HowToCountTypeNumberMaster() = default;
    // Splits the reading at f. It has to run again if the text, number, suffix or count changes,
    // as the getters return the stored results.
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The derived fields a1 to a4 are visited as well, after the authored ones they are
        // computed from.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3), v("a4", s.a4);
    }

    HowToCountType a = HowToCountType::NONE;
    int b = 0;
    std::string c, d, e;
    int f = 0;
    std::string a1;
    std::vector<std::string> a2;
    std::vector<int> a3, a4;
};

// "Master/how_to_count_type_number": read through All only.
class HowToCountTypeNumberMasterTable final {
public:
    HowToCountTypeNumberMasterTable() = delete;
    // A counter and number together identify a reading, so pass this list to FindBy with both.
    static const std::vector<HowToCountTypeNumberMaster>& All();
};

// A picture and the counters it is counted with: a picture of the shared catalogue, or one of its own.
class HowToCountSpriteMaster final : public ILoadableSprite {
public:
    // The overrides matter only when commonSpriteId is blank; with an id set, the getters read the
    // catalogue and ignore them.
    HowToCountSpriteMaster(std::string commonSpriteId, std::vector<HowToCountType> howToCountTypes, std::vector<HowToCountType> excludeHowToCountTypes,
                           std::string nameOverride, std::string voiceFileNameOverride, std::string spritePathOverride);

    const std::string& CommonSpriteId() const { return a; }
    const std::vector<HowToCountType>& HowToCountTypes() const { return b; }
    // Exclusions for this picture alone, kept apart from those of its counters in
    // HowToCountTypeMaster.
    const std::vector<HowToCountType>& ExcludeHowToCountTypes() const { return c; }
    // The raw field, whichever kind of picture this is; Name gives the resolved value.
    const std::string& NameOverride() const { return d; }
    const std::string& VoiceFileNameOverride() const { return e; }
    const std::string& SpritePathOverride() const { return f; }
    bool IsCommonSprite() const { return a1; }

    // Searched in the catalogue on every read; nullptr for an own picture or an id without a row.
    const CommonSpriteMaster* GetCommonSpriteMaster() const;
    // Returns a reference into this row, the catalogue row or a shared empty string, so it must
    // not be kept longer than the row and the catalogue.
    const std::string& Name() const;
    const std::string& VoiceFileName() const;
    // Resolved before it reaches the ILoadableSprite interface, so a loader need not know which
    // kind of picture it has.
    const std::string& SpritePath() const override;
    // True for an own picture; otherwise taken from the catalogue, and false if the id has no row
    // there.
    bool IsSmallWidth() const;

    std::string ToString() const;
    static std::vector<HowToCountSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    HowToCountSpriteMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // a1 is visited too, although Import derives it from a.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("a1", s.a1);
    }

    std::string a;
    std::vector<HowToCountType> b, c;
    std::string d, e, f;
    // Starts as false, so a row is treated as an own picture until Import has looked at its id.
    bool a1 = false;
};

// "Master/how_to_count_sprite", keyed by picture id. Own pictures share the empty id, so the works read All.
class HowToCountSpriteMasterTable final {
public:
    HowToCountSpriteMasterTable() = delete;
    static const std::vector<HowToCountSpriteMaster>& All();
    static const std::vector<std::string>& CommonSpriteIds();
    // Useful for catalogue pictures only: an empty id cannot tell one own picture from another.
    static const HowToCountSpriteMaster* FindByCommonSpriteId(const std::string& commonSpriteId);
    static const HowToCountSpriteMaster* FindByCommonSpriteIdCanBeNull(const std::string& commonSpriteId) { return FindByCommonSpriteId(commonSpriteId); }
    static std::vector<const HowToCountSpriteMaster*> FindAllByCommonSpriteId(std::span<const std::string> commonSpriteIds);
};

namespace HowToCountTypeMasterExtensionMethods {
// First row with that counter and number; nullptr when none.
const HowToCountTypeNumberMaster* FindBy(std::span<const HowToCountTypeNumberMaster> rows, HowToCountType howToCountType, int number);
// Returns one entry per requested counter, in the given order and with repeats kept. Each entry is
// the result of FindBy, so it may be null and points into rows.
std::vector<const HowToCountTypeNumberMaster*> FindAllBy(std::span<const HowToCountTypeNumberMaster> rows, std::span<const HowToCountType> howToCountTypes,
                                                         int number);
}  // namespace HowToCountTypeMasterExtensionMethods

}  // namespace MyProject
