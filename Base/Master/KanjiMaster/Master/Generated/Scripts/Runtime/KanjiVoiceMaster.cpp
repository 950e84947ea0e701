#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

std::string KanjiVoiceMaster::ToString() const { return MasterJson::ToString(*this); }

std::vector<KanjiVoiceMaster> KanjiVoiceMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<KanjiVoiceMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<KanjiVoiceMaster, std::string>& Core() {
    static KeyedResourceMasterTable<KanjiVoiceMaster, std::string> table("kanji_voice", "kanji", &KanjiVoiceMaster::ParseTable,
                                                                         [](const KanjiVoiceMaster& r) { return r.Kanji(); });
    return table;
}
}  // namespace

const std::vector<KanjiVoiceMaster>& KanjiVoiceMasterTable::All() { return Core().All(); }
const std::vector<std::string>& KanjiVoiceMasterTable::Kanjis() { return Core().Keys(); }
const KanjiVoiceMaster* KanjiVoiceMasterTable::FindByKanji(const std::string& kanji) { return Core().FindBy(kanji); }
std::vector<const KanjiVoiceMaster*> KanjiVoiceMasterTable::FindAllByKanji(std::span<const std::string> kanjis) { return Core().FindAllBy(kanjis); }

std::string KanjiVoiceMasterExtensionMethods::Detail::Numeral(int number) { return MyProjectConst::GetKanji(number); }

void KanjiVoiceMasterExtensionMethods::Detail::NoRowForNumeral(int number) {
    throw Platform::InvalidOperationException("Sequence contains no matching element (" + MyProjectConst::GetKanji(number) + ")");
}

}  // namespace MyProject
