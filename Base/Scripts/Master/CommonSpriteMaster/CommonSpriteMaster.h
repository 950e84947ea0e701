/*
 * Holds one row of the picture catalogue as letter columns and derived values, and answers
 * questions about it through const methods. A row is made either by the public constructor or by
 * MasterRowAccess, which creates an empty row, fills it through Fields and, for authored text,
 * then runs Import. The same Fields list gives each stored value its name in the table file. Many
 * getters return references into the row, so they last only as long as the row does. Category and
 * colour rows are looked up on demand and remembered in mutable members outside the stored data.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteMaster/NamePositionType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/IHasName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasSprite.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// Pointers are the only use of these two types here, so a declaration is enough; code that reads a
// category or colour row must include its header.
class CommonSpriteCategoryMaster;
class WorkCommonSpriteColorMaster;

// One picture of the shared picture catalogue: a thing with its names, category, sizes, voice and colour.
class CommonSpriteMaster final : public IHasSprite, public IHasName, public IHasColor, public IHasBackground {
public:
    // (index, character of the name, character of the other form) at the first place they differ.
    using CharacterData = std::tuple<int, std::string, std::string>;

    // Parameters follow the order of columns a to q. Seven strings stand side by side, as do three
    // flags, so swapped arguments still compile. Derived values such as SpritePath are not
    // parameters.
    CommonSpriteMaster(std::string commonSpriteId, std::string commonSpriteGroupId, std::string name, std::string longVowelName,
                       std::string smallCharacterNameHiragana, std::string smallCharacterNameKatakana, std::string katakanaName,
                       int spriteCategoryId, std::vector<int> spriteSubCategoryIds, bool isUseWorkNumber, bool isSmall, bool isSmallWidth,
                       std::string voiceFileName, std::string spriteDirectoryName, Platform::Color color, bool hasBackground,
                       bool isLoanword = false);

    const std::string& CommonSpriteId() const { return a; }
    const std::string& CommonSpriteGroupId() const { return b; }
    const std::string& Name() const override { return c; }
    const std::string& LongVowelName() const { return d; }
    const std::string& SmallCharacterNameHiragana() const { return e; }
    const std::string& SmallCharacterNameKatakana() const { return f; }
    const std::string& KatakanaName() const { return g; }
    int SpriteCategoryId() const { return h; }
    const std::vector<int>& SpriteSubCategoryIds() const { return i; }
    bool IsUseWorkNumber() const { return j; }
    bool IsSmall() const { return k; }
    bool IsSmallWidth() const { return l; }
    const std::string& VoiceFileName() const override { return m; }
    const std::string& SpriteDirectoryName() const { return n; }
    Platform::Color Color() const override { return o; }
    bool HasBackground() const override { return p; }
    bool IsLoanword() const { return q; }

    const std::string& SpritePath() const override { return a1; }
    const std::string& LastCharacter() const { return b1; }
    const std::string& CenterCharacter() const { return c1; }
    // A one-character text; the character with code 0 when there is no katakana name.
    const std::string& KatakanaCapital() const { return d1; }
    bool HasLongVowelName() const { return e1; }
    bool HasKatakanaName() const { return f1; }
    const std::string& FirstCharacter() const { return g1; }
    // Shares g1 with FirstCharacter, so the two cannot differ.
    const std::string& Capital() const { return g1; }
    const std::vector<std::string>& NameCharacters() const { return h1; }
    const std::vector<std::string>& KatakanaNameCharacters() const { return i1; }

    // The category id -1 means no category, and it is also the value of h before a row is filled.
    bool IsIndependent() const { return h == -1; }
    const std::string& Text() const override { return c; }
    int SizeId() const override { return 1; }

    // The flag picks one form with no fallback to the other, so ask HasKatakanaName before passing
    // true.
    const std::string& GetName(bool isKatakana) const { return isKatakana ? g : c; }
    bool ContainsName(bool isKatakana, const std::string& value) const;
    const std::vector<std::string>& GetNameCharacters(bool isKatakana) const { return isKatakana ? i1 : h1; }
    // Without a katakana name the result for true is still one character long (code 0), so testing
    // it with empty() gives false.
    const std::string& GetCapital(bool isKatakana) const { return isKatakana ? d1 : g1; }
    // ArgumentOutOfRangeException for a value outside the enumeration.
    const std::string& GetNameAtPosition(NamePositionType namePositionType) const;
    // Returned by value, unlike GetNameAtPosition, so the text does not depend on the row's
    // lifetime.
    std::string GetEmName(NamePositionType namePositionType) const;
    // InvalidOperationException when the two forms do not differ within the length of Name.
    CharacterData GetLongVowelData() const;
    CharacterData GetSmallCharacterData(bool isKatakana) const;
    const std::string& GetSmallCharacterName(bool isKatakana) const { return isKatakana ? f : e; }
    bool HasSmallCharacterName(bool isKatakana) const;
    bool ContainsSmallCharacterName(bool isKatakana, const std::string& value) const;
    bool IsKatakanaNameStartsWith(const std::string& katakana) const;
    bool IsKatakanaNameContains(const std::string& katakana) const;
    bool HasDakutenOrHandakuten(bool isKatakana) const;
    bool HasProlongedSoundMark(bool isKatakana) const;

    // Looked up on first read and kept; nullptr for a picture outside every category.
    const CommonSpriteCategoryMaster* CategoryMaster() const;
    // The picture's colour row, looked up on first read and kept; nullptr when it has none.
    const WorkCommonSpriteColorMaster* CommonSpriteColorMaster() const;
    CommonSpriteColorType GetCommonSpriteColorType() const;

    std::string ToString() const;
    // The stored rows of a table file, derived values as stored.
    static std::vector<CommonSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    // Reading and writing rows needs the private default constructor, Import and Fields.
    friend struct MasterRowAccess;
    CommonSpriteMaster() = default;
    // Must run after the columns are filled; ReadSourceRow calls it once its visit of Fields is
    // over.
    void Import();
    // Self is deduced, so one list serves both filling a row and reading a const one. A member
    // left out here is neither read nor written.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // These names are the keys in the table file. They hold no digit, so authored text that
        // lacks one of them is refused.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j);
        v("k", s.k), v("l", s.l), v("m", s.m), v("n", s.n), v("o", s.o), v("p", s.p), v("q", s.q);
        // A digit in the name marks a derived value: authored text may omit a1, but not a.
        v("a1", s.a1), v("b1", s.b1), v("c1", s.c1), v("d1", s.d1), v("e1", s.e1), v("f1", s.f1), v("g1", s.g1), v("h1", s.h1), v("i1", s.i1);
    }

    std::string a, b, c, d, e, f, g;
    int h = -1;
    std::vector<int> i;
    bool j = false, k = false, l = false;
    std::string m, n;
    Platform::Color o;
    bool p = false;
    bool q = false;

    std::string a1, b1, c1, d1;
    bool e1 = false, f1 = false;
    std::string g1;
    std::vector<std::string> h1, i1;

    // The flag is separate from the pointer because nullptr is a valid answer; without it, a
    // picture with no category would be looked up on each read.
    mutable bool m_categoryLooked = false;
    mutable const CommonSpriteCategoryMaster* m_category = nullptr;
    // Same pattern for the colour row. None of these four members is in Fields, so they stay out
    // of table files.
    mutable bool m_colorLooked = false;
    mutable const WorkCommonSpriteColorMaster* m_color = nullptr;
};

}  // namespace MyProject
