/*
 * Works out a word row's derived fields from its raw ones, and looks words up by number. Import
 * splits the word into characters, pairs each with its reading, and from the pairs builds the word
 * in readings.
 */
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"

namespace MyProject {

void KanjiWordMaster::Import() {
    a1 = MasterText::Characters(a);
    const std::string* rubies[] = {&b, &c, &d, &e, &f, &g};
    b1.clear();
    // There are six readings at most, so a seventh character gets no entry here and an empty
    // reading below.
    for (size_t n = 0; n < a1.size() && n < 6; ++n) b1.push_back(*rubies[n]);
    c1.clear();
    f1.clear();
    for (size_t n = 0; n < a1.size(); ++n) {
        const std::string ruby = n < b1.size() ? b1[n] : std::string();
        c1.emplace_back(a1[n], ruby);
        // A blank reading falls back to the character itself: 食 with た, then べ with a blank, give
        // たべ.
        const std::string& piece = MasterText::IsNotBlank(ruby) ? ruby : a1[n];
        if (MasterText::IsNotBlank(piece)) f1 += piece;
    }
    d1 = "Sprites/" + h;
    e1 = MasterText::IsNotBlank(h);
}
const KanjiWordMaster* KanjiWordMasterTable::FindByNumber(int number) { return FindByKanjiWord(MyProjectConst::GetKanji(number)); }
std::vector<const KanjiWordMaster*> KanjiWordMasterTable::FindAllByNumber(std::span<const int> numbers) {
    std::vector<const KanjiWordMaster*> out;
    out.reserve(numbers.size());
    for (int n : numbers) out.push_back(FindByNumber(n));
    return out;
}

// The pointers must not be null. FindAllByNumber keeps a null for a word without a row, so drop
// those first.
std::vector<std::vector<KanjiRubyData>> KanjiWordMasterExtensionMethods::GetKanjiRubyDatasArray(std::span<const KanjiWordMaster* const> rows) {
    std::vector<std::vector<KanjiRubyData>> out;
    out.reserve(rows.size());
    for (const KanjiWordMaster* row : rows) out.push_back(row->KanjiRubyDatas());
    return out;
}

std::vector<std::string> KanjiWordMasterExtensionMethods::GetKanjiWords(std::span<const KanjiWordMaster* const> rows) {
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (const KanjiWordMaster* row : rows) out.push_back(row->KanjiWord());
    return out;
}

}  // namespace MyProject
