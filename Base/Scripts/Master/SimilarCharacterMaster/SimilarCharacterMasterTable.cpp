/*
 * Holds the pair lists of both scripts and the lookups over them. Build turns a list into a map
 * numbered by position, All() keeps that map in a static, and the public finders of both tables
 * pass it to the shared Find and FindAll.
 */
#include <initializer_list>
#include "Base/Scripts/Master/SimilarCharacterMaster/SimilarCharacterMaster.h"

namespace MyProject {

namespace {
// Ids come from the position in the list, starting at 1: く/し is tenth among the hiragana and so
// has id 10. A pair put in the middle would shift the ids of all pairs after it, while one added
// at the end leaves them alone.
std::map<int, SimilarCharacterMaster> Build(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::map<int, SimilarCharacterMaster> m;
    int id = 1;
    for (const auto& [c1, c2] : pairs) m.emplace(id++, SimilarCharacterMaster(c1, c2));
    return m;
}

const SimilarCharacterMaster* Find(const std::map<int, SimilarCharacterMaster>& all, int id) {
    auto it = all.find(id);
    return it == all.end() ? nullptr : &it->second;
}

// Unknown ids keep their place as nullptr and repeated ids repeat: 2, 99, 2 gives pair 2, nullptr,
// pair 2. Callers can match results to ids by index but must check each pointer.
std::vector<const SimilarCharacterMaster*> FindAll(const std::map<int, SimilarCharacterMaster>& all, std::span<const int> ids) {
    std::vector<const SimilarCharacterMaster*> out;
    out.reserve(ids.size());
    for (int id : ids) out.push_back(Find(all, id));
    return out;
}
}  // namespace

// The order matters beyond the ids: where a name fits several pairs, the similar-name derivation
// takes the one with the lowest id.
const std::map<int, SimilarCharacterMaster>& SimilarHiraganaMasterTable::All() {
    static const std::map<int, SimilarCharacterMaster> all = Build({
        {"あ", "お"}, {"あ", "め"}, {"あ", "ぬ"}, {"い", "こ"}, {"い", "り"}, {"う", "つ"}, {"う", "ら"}, {"か", "や"}, {"き", "さ"}, {"く", "し"},
        {"く", "へ"}, {"け", "は"}, {"け", "ほ"}, {"こ", "て"}, {"し", "へ"}, {"す", "む"}, {"そ", "ろ"}, {"た", "に"}, {"ち", "ら"}, {"ぬ", "め"},
        {"ね", "れ"}, {"ね", "わ"}, {"の", "め"}, {"は", "ほ"}, {"ま", "も"}, {"ま", "よ"}, {"ゆ", "わ"}, {"る", "ろ"}, {"れ", "わ"},
    });
    return all;
}
const SimilarCharacterMaster* SimilarHiraganaMasterTable::FindBySimilarHiraganaId(int similarHiraganaId) { return Find(All(), similarHiraganaId); }
std::vector<const SimilarCharacterMaster*> SimilarHiraganaMasterTable::FindAllBySimilarHiraganaId(std::span<const int> similarHiraganaIds) {
    return FindAll(All(), similarHiraganaIds);
}

const std::map<int, SimilarCharacterMaster>& SimilarKatakanaMasterTable::All() {
    static const std::map<int, SimilarCharacterMaster> all = Build({
        {"ア", "マ"}, {"ウ", "ヌ"}, {"ウ", "ワ"}, {"キ", "チ"}, {"ク", "タ"}, {"ク", "ワ"}, {"コ", "ユ"}, {"シ", "ソ"}, {"シ", "ツ"},
        {"シ", "ン"}, {"ス", "ヌ"}, {"セ", "ソ"}, {"セ", "ヒ"}, {"セ", "ヤ"}, {"ソ", "ツ"}, {"ソ", "ン"}, {"ソ", "リ"}, {"タ", "ワ"},
        {"チ", "テ"}, {"ツ", "ン"}, {"ナ", "メ"}, {"ナ", "ラ"}, {"ヌ", "ヲ"}, {"フ", "ラ"}, {"ラ", "ヲ"},
    });
    return all;
}
const SimilarCharacterMaster* SimilarKatakanaMasterTable::FindBySimilarKatakanaId(int similarKatakanaId) { return Find(All(), similarKatakanaId); }
std::vector<const SimilarCharacterMaster*> SimilarKatakanaMasterTable::FindAllBySimilarKatakanaId(std::span<const int> similarKatakanaIds) {
    return FindAll(All(), similarKatakanaIds);
}

}  // namespace MyProject
