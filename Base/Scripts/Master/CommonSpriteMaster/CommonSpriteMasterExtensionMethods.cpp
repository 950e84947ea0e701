/*
 * Filters, searches and draws from lists of pointers to catalogue pictures. The filters share
 * Where, which copies matching pointers into a new list, and the two random picks share one helper
 * that differs only in which name it reads. No function copies or owns a picture, so results are
 * valid only while the table rows behind them live.
 */
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject::CommonSpriteMasterExtensionMethods {

namespace {
// Drops null entries as well as rejected ones, so keep can take a reference.
template <class Keep>
Pictures Where(const Pictures& self, Keep keep) {
    Pictures out;
    for (const CommonSpriteMaster* p : self)
        if (p && keep(*p)) out.push_back(p);
    return out;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned. An empty prefix matches any text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// With か and the names いか, かさ and かめ, the draw is between かさ and かめ; いか gets a chance only when no
// name starts with か.
template <class Name>
const CommonSpriteMaster* PickStartsWithOrContains(const Pictures& self, const std::string& kana, Name name) {
    // The typed null lets the template deduce a pointer element, and it is the result when the
    // list is empty.
    const auto* none = static_cast<const CommonSpriteMaster*>(nullptr);
    const Pictures starts = Where(self, [&](const CommonSpriteMaster& p) { return StartsWith(name(p), kana); });
    if (!starts.empty()) return Sorvel::EnumerableExtensionMethods::ElementAtRandom(starts, none);
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(Where(self, [&](const CommonSpriteMaster& p) { return Contains(name(p), kana); }), none);
}
}  // namespace

Pictures WhereByHiragana(const Pictures& self, const std::string& hiragana) {
    // The whole first character is compared, so a longer text finds nothing here and falls through
    // to the search inside names.
    Pictures first = Where(self, [&](const CommonSpriteMaster& p) { return p.FirstCharacter() == hiragana; });
    if (!first.empty()) return first;
    return Where(self, [&](const CommonSpriteMaster& p) { return Contains(p.Name(), hiragana); });
}

Pictures WhereByKatakana(const Pictures& self, const std::string& katakana) {
    return Where(self, [&](const CommonSpriteMaster& p) { return Contains(p.KatakanaName(), katakana); });
}

Pictures WhereByCategory(const Pictures& self, const CommonSpriteCategoryMaster& category) {
    return Where(self, [&](const CommonSpriteMaster& p) { return p.SpriteCategoryId() == category.CommonSpriteCategoryId(); });
}

Pictures WhereNotByGroup(const Pictures& self, const CommonSpriteMaster& picture) {
    return Where(self, [&](const CommonSpriteMaster& p) { return p.CommonSpriteGroupId() != picture.CommonSpriteGroupId(); });
}

// With duplicate names the earliest in the list wins.
const CommonSpriteMaster* FindByName(const Pictures& self, const std::string& name) {
    for (const CommonSpriteMaster* p : self)
        if (p && p->Name() == name) return p;
    return nullptr;
}

Pictures FindAllByName(const Pictures& self, const std::vector<std::string>& names) {
    Pictures out;
    out.reserve(names.size());
    // A name not found adds nullptr, so result i still belongs to name i.
    for (const std::string& name : names) out.push_back(FindByName(self, name));
    return out;
}

const CommonSpriteMaster* ElementAtRandomByHiraganaStartsWithOrContains(const Pictures& self, const std::string& hiragana) {
    return PickStartsWithOrContains(self, hiragana, [](const CommonSpriteMaster& p) -> const std::string& { return p.Name(); });
}

const CommonSpriteMaster* ElementAtRandomByKatakanaStartsWithOrContains(const Pictures& self, const std::string& katakana) {
    return PickStartsWithOrContains(self, katakana, [](const CommonSpriteMaster& p) -> const std::string& { return p.KatakanaName(); });
}

std::vector<std::string> GetNames(const Pictures& self, bool isKatakana) {
    std::vector<std::string> out;
    out.reserve(self.size());
    // Entries must not be null here; filter a FindAllByName result first if a name may be unknown.
    for (const CommonSpriteMaster* p : self) out.push_back(p->GetName(isKatakana));
    return out;
}

Pictures AsPictures(const std::vector<CommonSpriteMaster>& rows) {
    Pictures out;
    out.reserve(rows.size());
    // Stores addresses of the vector's elements, so rows must outlive the list and must not be
    // resized meanwhile.
    for (const CommonSpriteMaster& row : rows) out.push_back(&row);
    return out;
}

}  // namespace MyProject::CommonSpriteMasterExtensionMethods
