#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"

namespace MyProject {

KanjiWordMaster::KanjiWordMaster(std::string kanjiWord, std::string ruby1, std::string ruby2, std::string ruby3, std::string ruby4, std::string ruby5,
                                 std::string ruby6, std::string spriteFileName, std::string voiceFileName, bool hasBackground, bool isLargeSprite)
    : a(std::move(kanjiWord)),
      b(std::move(ruby1)),
      c(std::move(ruby2)),
      d(std::move(ruby3)),
      e(std::move(ruby4)),
      f(std::move(ruby5)),
      g(std::move(ruby6)),
      h(std::move(spriteFileName)),
      i(std::move(voiceFileName)),
      j(hasBackground),
      g1(isLargeSprite) {
    Import();
}

void KanjiWordMaster::Import() {
    a1 = MasterText::Characters(a);
    const std::string* rubies[] = {&b, &c, &d, &e, &f, &g};
    b1.clear();
    for (size_t n = 0; n < a1.size() && n < 6; ++n) b1.push_back(*rubies[n]);
    c1.clear();
    f1.clear();
    for (size_t n = 0; n < a1.size(); ++n) {
        const std::string ruby = n < b1.size() ? b1[n] : std::string();
        c1.emplace_back(a1[n], ruby);
        const std::string& piece = MasterText::IsNotBlank(ruby) ? ruby : a1[n];
        if (MasterText::IsNotBlank(piece)) f1 += piece;
    }
    d1 = "Sprites/" + h;
    e1 = MasterText::IsNotBlank(h);
}

std::string KanjiWordMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<KanjiWordMaster> KanjiWordMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<KanjiWordMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<KanjiWordMaster, std::string>& Core() {
    static KeyedResourceMasterTable<KanjiWordMaster, std::string> table("kanji_word", "kanjiWord", &KanjiWordMaster::ParseTable,
                                                                        [](const KanjiWordMaster& r) { return r.KanjiWord(); });
    return table;
}
}  // namespace

const std::vector<KanjiWordMaster>& KanjiWordMasterTable::All() { return Core().All(); }
const std::vector<std::string>& KanjiWordMasterTable::KanjiWords() { return Core().Keys(); }
const KanjiWordMaster* KanjiWordMasterTable::FindByKanjiWord(const std::string& kanjiWord) { return Core().FindBy(kanjiWord); }
std::vector<const KanjiWordMaster*> KanjiWordMasterTable::FindAllByKanjiWord(std::span<const std::string> kanjiWords) {
    return Core().FindAllBy(kanjiWords);
}
const KanjiWordMaster* KanjiWordMasterTable::FindByNumber(int number) { return FindByKanjiWord(MyProjectConst::GetKanji(number)); }
std::vector<const KanjiWordMaster*> KanjiWordMasterTable::FindAllByNumber(std::span<const int> numbers) {
    std::vector<const KanjiWordMaster*> out;
    out.reserve(numbers.size());
    for (int n : numbers) out.push_back(FindByNumber(n));
    return out;
}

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
