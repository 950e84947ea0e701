/*
 * Chooses catalogue pictures for a kana in two stages: a candidate function filters the catalogue,
 * then UsedCommonSpriteManager draws from what is left. The picture lists start from DistinctAll
 * and keep one entry per group, while the word lists start from All and limit the length of the
 * name instead. An empty candidate list becomes an exception only on the word path, in PickWord.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceKana/TraceKanaPictures.h"

#include <algorithm>
#include <limits>
#include <set>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"

namespace MyProject::TraceKana::TraceKanaPictures {

namespace {
using Pictures = std::vector<const CommonSpriteMaster*>;

Pictures Usable(const Pictures& pictures) {
    Pictures out;
    for (const CommonSpriteMaster* p : pictures)
        if (WorkMojiExcludeCommonSpriteIds::IsUse(*p)) out.push_back(p);
    return out;
}

// Keeps the first picture of each group in input order, as insert reports true only for a group
// not seen before. Groups A, A, B leave the first A and the B.
Pictures OnePerGroup(const Pictures& pictures) {
    std::set<std::string> groups;
    Pictures out;
    for (const CommonSpriteMaster* p : pictures)
        if (groups.insert(p->CommonSpriteGroupId()).second) out.push_back(p);
    return out;
}

// Counts characters of the hiragana name, for katakana words too, so both word lists measure
// length the same way.
size_t NameLength(const CommonSpriteMaster& picture) { return picture.GetNameCharacters(false).size(); }

// Turns a null pick into an exception that names the kana, which lets the callers return a
// reference.
const CommonSpriteMaster& PickWord(const Pictures& candidates, const std::string& kana) {
    const CommonSpriteMaster* picked = UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
    if (!picked) throw Platform::InvalidOperationException("the picture table has no word to trace for " + kana);
    return *picked;
}
}  // namespace

const std::string& KanaOf(int taskId, bool isKatakana) {
    return isKatakana ? KatakanaUtils::GetKatakanaByNumber(taskId) : HiraganaUtils::GetHiraganaByNumber(taskId);
}

Pictures HiraganaCandidates(const std::string& hiragana) {
    // Exclusions come before the kana filter, which accepts names merely holding the kana only
    // when none begins with it; an excluded picture left in could block that fallback. Grouping
    // comes last, so a group is not represented by a picture that fails the filter.
    return OnePerGroup(CommonSpriteMasterExtensionMethods::WhereByHiragana(Usable(CommonSpriteMasterTable::DistinctAll()), hiragana));
}

Pictures KatakanaCandidates(const std::string& katakana) {
    return OnePerGroup(CommonSpriteMasterExtensionMethods::WhereByKatakana(CommonSpriteMasterTable::DistinctAll(), katakana));
}

Pictures HiraganaWordCandidates(const std::string& hiragana) {
    const Pictures all = Usable(CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All()));
    Pictures out;
    // Name lengths 3, 4 and 5 keep the first two.
    for (const CommonSpriteMaster* p : CommonSpriteMasterExtensionMethods::WhereByHiragana(all, hiragana))
        if (NameLength(*p) < 5) out.push_back(p);
    return out;
}

Pictures KatakanaWordCandidates(const std::string& katakana) {
    const Pictures holding =
        CommonSpriteMasterExtensionMethods::WhereByKatakana(CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All()), katakana);
    // The first pass finds the smallest length, the second keeps every picture of that length: 4,
    // 3, 3 keeps both threes. With no picture holding the kana, the maximum stays and the result
    // is empty.
    size_t shortest = std::numeric_limits<size_t>::max();
    for (const CommonSpriteMaster* p : holding) shortest = std::min(shortest, NameLength(*p));
    Pictures out;
    for (const CommonSpriteMaster* p : holding)
        if (NameLength(*p) == shortest) out.push_back(p);
    return out;
}

Pictures ForHiragana(const std::string& hiragana) { return UsedCommonSpriteManager::UnusedElementsAtRandom(HiraganaCandidates(hiragana), kMaxPictures); }

Pictures ForKatakana(const std::string& katakana) { return UsedCommonSpriteManager::UnusedElementsAtRandom(KatakanaCandidates(katakana), kMaxPictures); }

const CommonSpriteMaster& WordForHiragana(const std::string& hiragana) { return PickWord(HiraganaWordCandidates(hiragana), hiragana); }

const CommonSpriteMaster& WordForKatakana(const std::string& katakana) { return PickWord(KatakanaWordCandidates(katakana), katakana); }

}  // namespace MyProject::TraceKana::TraceKanaPictures
