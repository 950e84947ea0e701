/*
 * Represents one picture with the several spellings of its name and answers questions about their
 * characters. The constructor stores the given values and calls Import, which derives the path,
 * the split characters and the flags that later reads use. Methods that compare or mark characters
 * work on those split lists, so positions count characters and not bytes. The category and colour
 * rows are looked up on first use and remembered. Reading from and writing to JSON is left to
 * MasterJson.
 */
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"

#include "Base/Master/Generated/Scripts/Runtime/WorkCommonSpriteColorMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {

// [[noreturn]] lets GetNameAtPosition end on this call without a return statement.
[[noreturn]] void ThrowPosition(NamePositionType t) {
    throw Platform::ArgumentOutOfRangeException("namePositionType: " + std::to_string(static_cast<int>(t)));
}

CommonSpriteMaster::CharacterData FirstDifference(const std::vector<std::string>& name, const std::vector<std::string>& other, size_t length,
                                                  const std::string& what) {
    // Stops at the first position where the two differ: "abc" against "abd" gives index 2 with "c"
    // and "d". Later differences are not reported.
    for (size_t index = 0; index < length; ++index) {
        // A form shorter than the name has no character to compare: the same plain failure.
        if (index >= name.size() || index >= other.size()) break;
        if (name[index] != other[index]) return {static_cast<int>(index), name[index], other[index]};
    }
    // Reached both when the forms are equal and when one ends too early; what tells the reader
    // which form of which name it was.
    throw Platform::InvalidOperationException(what + " に名前と違う文字がありません");
}
}  // namespace

CommonSpriteMaster::CommonSpriteMaster(std::string commonSpriteId, std::string commonSpriteGroupId, std::string name, std::string longVowelName,
                                       std::string smallCharacterNameHiragana, std::string smallCharacterNameKatakana, std::string katakanaName,
                                       int spriteCategoryId, std::vector<int> spriteSubCategoryIds, bool isUseWorkNumber, bool isSmall,
                                       bool isSmallWidth, std::string voiceFileName, std::string spriteDirectoryName, Platform::Color color,
                                       bool hasBackground, bool isLoanword)
    : a(std::move(commonSpriteId)),
      b(std::move(commonSpriteGroupId)),
      c(std::move(name)),
      d(std::move(longVowelName)),
      e(std::move(smallCharacterNameHiragana)),
      f(std::move(smallCharacterNameKatakana)),
      g(std::move(katakanaName)),
      h(spriteCategoryId),
      i(std::move(spriteSubCategoryIds)),
      j(isUseWorkNumber),
      k(isSmall),
      l(isSmallWidth),
      m(std::move(voiceFileName)),
      n(std::move(spriteDirectoryName)),
      o(color),
      p(hasBackground),
      q(isLoanword) {
    // Runs last, because it reads members that the initialiser list has just filled.
    Import();
}

void CommonSpriteMaster::Import() {
    // A directory "x" and id "12" give "x/id12.png".
    a1 = n + "/id" + a + ".png";
    // Split once here, since the methods below index and walk these lists repeatedly. They and the
    // values derived from them are not refreshed if c or g changes, unless Import runs again.
    h1 = Sorvel::StringExtensionMethods::SplitByOneCharacter(c);
    i1 = Sorvel::StringExtensionMethods::SplitByOneCharacter(g);
    b1 = h1.empty() ? std::string() : h1.back();
    // For an even length this is the later of the two middle characters: 4 characters give index
    // 2, 3 give index 1.
    c1 = h1.empty() ? std::string() : h1[h1.size() / 2];
    // Without a katakana name this is a string of one NUL character, not an empty one, so empty()
    // is false for it.
    d1 = i1.empty() ? std::string(1, '\0') : i1.front();
    e1 = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(d);
    f1 = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(g);
    g1 = h1.empty() ? std::string() : h1.front();
}

// An empty value is found in every name, so it gives true.
bool CommonSpriteMaster::ContainsName(bool isKatakana, const std::string& value) const { return GetName(isKatakana).find(value) != std::string::npos; }

const std::string& CommonSpriteMaster::GetNameAtPosition(NamePositionType t) const {
    // The three characters were picked in Import; for an empty name they are empty strings. There
    // is no default, so a value outside the enum falls through to the throw.
    switch (t) {
        case NamePositionType::FIRST: return g1;
        case NamePositionType::CENTER: return c1;
        case NamePositionType::LAST: return b1;
    }
    ThrowPosition(t);
}

std::string CommonSpriteMaster::GetEmName(NamePositionType t) const {
    size_t index = 0;
    switch (t) {
        case NamePositionType::FIRST: index = 0; break;
        // Must pick the same positions as Import does, or the marked character would differ from
        // the one GetNameAtPosition returns.
        case NamePositionType::CENTER: index = h1.size() / 2; break;
        case NamePositionType::LAST: index = h1.empty() ? 0 : h1.size() - 1; break;
        default: ThrowPosition(t);
    }
    std::string out;
    // Only the chosen character is wrapped in the em style. An empty name never enters the loop
    // and gives an empty string.
    for (size_t k2 = 0; k2 < h1.size(); ++k2) out += k2 == index ? "<style=em>" + h1[k2] + "</style>" : h1[k2];
    return out;
}

CommonSpriteMaster::CharacterData CommonSpriteMaster::GetLongVowelData() const {
    // Throws if the picture has no long-vowel form, as there is then no character to compare with.
    return FirstDifference(h1, Sorvel::StringExtensionMethods::SplitByOneCharacter(d), h1.size(), "「" + c + "」の伸ばす音の名前");
}

CommonSpriteMaster::CharacterData CommonSpriteMaster::GetSmallCharacterData(bool isKatakana) const {
    // Both forms are compared over the length of the hiragana name.
    const std::vector<std::string> small = Sorvel::StringExtensionMethods::SplitByOneCharacter(GetSmallCharacterName(isKatakana));
    // A katakana name longer than the hiragana one is compared only up to the hiragana length. If
    // it is shorter and no difference comes before its end, the call throws. HasSmallCharacterName
    // tells beforehand whether there is a form at all.
    return FirstDifference(isKatakana ? i1 : h1, small, h1.size(), "「" + c + "」の小さい文字の名前");
}

bool CommonSpriteMaster::HasSmallCharacterName(bool isKatakana) const {
    return Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(GetSmallCharacterName(isKatakana));
}

bool CommonSpriteMaster::ContainsSmallCharacterName(bool isKatakana, const std::string& value) const {
    return GetSmallCharacterName(isKatakana).find(value) != std::string::npos;
}

// rfind from position 0 can match only at the very start, so the rest of the name is not searched.
// An empty argument gives true.
bool CommonSpriteMaster::IsKatakanaNameStartsWith(const std::string& katakana) const { return g.rfind(katakana, 0) == 0; }
bool CommonSpriteMaster::IsKatakanaNameContains(const std::string& katakana) const { return g.find(katakana) != std::string::npos; }

bool CommonSpriteMaster::HasDakutenOrHandakuten(bool isKatakana) const {
    // One marked character is enough; the walk ends at the first.
    for (const std::string& ch : GetNameCharacters(isKatakana))
        if (DakutenHandakutenUtils::IsDakutenOrHandakuten(ch)) return true;
    return false;
}

bool CommonSpriteMaster::HasProlongedSoundMark(bool isKatakana) const { return GetName(isKatakana).find("ー") != std::string::npos; }

const CommonSpriteCategoryMaster* CommonSpriteMaster::CategoryMaster() const {
    // A separate flag is needed because nullptr is a valid answer: a picture outside the nine
    // categories would otherwise be looked up on every call.
    if (!m_categoryLooked) {
        m_category = CommonSpriteCategoryMasterTable::FindBy(h);
        m_categoryLooked = true;
    }
    return m_category;
}

const WorkCommonSpriteColorMaster* CommonSpriteMaster::CommonSpriteColorMaster() const {
    // Uses the same pattern as CategoryMaster. The colour table is not read while the picture is
    // constructed, only when its colour is first asked for.
    if (!m_colorLooked) {
        m_color = WorkCommonSpriteColorMasterTable::FindByCommonSpriteIdCanBeNull(a);
        m_colorLooked = true;
    }
    return m_color;
}

CommonSpriteColorType CommonSpriteMaster::GetCommonSpriteColorType() const {
    const auto* row = CommonSpriteColorMaster();
    // A picture without a colour row counts as NONE, so callers need not handle a nullptr.
    return row ? row->ColorType() : CommonSpriteColorType::NONE;
}

std::string CommonSpriteMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<CommonSpriteMaster> CommonSpriteMaster::ParseTable(const std::string& text, const std::string& tableName) {
    // tableName is handed on with the text. Every row built through the constructor has its
    // derived values ready, as Import runs there.
    return MasterJson::ParseRows<CommonSpriteMaster>(text, tableName);
}

}  // namespace MyProject
