#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"

namespace MyProject {

WorkVerbPatternMaster::WorkVerbPatternMaster(int verbPatternId, std::string sentence, std::string text, std::string spriteFileName, bool hasBackground,
                                             int sizeId, std::vector<int> incorrectVerbPatternIds, std::vector<int> incorrectVerbPatternIds2,
                                             std::string voiceFileName, std::string sentenceVoiceFileName, std::string longVoiceFileName,
                                             std::pair<int, int> textureSize)
    : a(verbPatternId),
      b(std::move(sentence)),
      c(std::move(text)),
      d(std::move(spriteFileName)),
      e(hasBackground),
      f(sizeId),
      g(std::move(incorrectVerbPatternIds)),
      h(std::move(incorrectVerbPatternIds2)),
      i(std::move(voiceFileName)),
      j(std::move(sentenceVoiceFileName)),
      k(std::move(longVoiceFileName)),
      a4{textureSize.first, textureSize.second} {
    Import();
}

void WorkVerbPatternMaster::Import() {
    a1 = b + "  " + c;
    a2 = "Sprites/ugokino_kotoba/" + d + ".png";
    a3 = {j, i};
    if (a4.size() != 2) a4.resize(2, 0);
    a5 = a4[0] >= LARGE_SPRITE_WIDTH;
}

std::vector<const WorkVerbPatternMaster*> WorkVerbPatternMaster::IncorrectMixVerbPatternMasters() const {
    const std::vector<WorkVerbPatternMaster>& all = WorkVerbPatternMasterTable::All();
    std::vector<const WorkVerbPatternMaster*> out;
    out.reserve(g.size());
    for (int id : g) {
        const WorkVerbPatternMaster* found = nullptr;
        for (const WorkVerbPatternMaster& row : all)
            if (row.VerbPatternId() == id) {
                found = &row;
                break;
            }
        out.push_back(found);
    }
    return out;
}

std::string WorkVerbPatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkVerbPatternMaster> WorkVerbPatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkVerbPatternMaster>(text, tableName);
}

namespace {
KeyedResourceMasterTable<WorkVerbPatternMaster, int>& Core() {
    static KeyedResourceMasterTable<WorkVerbPatternMaster, int> table("work_verb_pattern", "verbPatternId", &WorkVerbPatternMaster::ParseTable,
                                                                      [](const WorkVerbPatternMaster& r) { return r.VerbPatternId(); });
    return table;
}
}  // namespace

const std::vector<WorkVerbPatternMaster>& WorkVerbPatternMasterTable::All() { return Core().All(); }
const std::vector<int>& WorkVerbPatternMasterTable::VerbPatternIds() { return Core().Keys(); }
const WorkVerbPatternMaster* WorkVerbPatternMasterTable::FindByVerbPatternId(int id) { return Core().FindBy(id); }
std::vector<const WorkVerbPatternMaster*> WorkVerbPatternMasterTable::FindAllByVerbPatternId(std::span<const int> ids) { return Core().FindAllBy(ids); }

const WorkVerbPatternMaster* WorkVerbPatternMasterExtensionMethods::FindByVerbPatternId(std::span<const WorkVerbPatternMaster* const> rows,
                                                                                       int verbPatternId) {
    for (const auto* row : rows)
        if (row && row->VerbPatternId() == verbPatternId) return row;
    return nullptr;
}
std::vector<std::string> WorkVerbPatternMasterExtensionMethods::GetSentenceVoiceFileNames(std::span<const WorkVerbPatternMaster* const> rows) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.insert(out.end(), row->SentenceVoiceFileNames().begin(), row->SentenceVoiceFileNames().end());
    return out;
}
std::vector<std::string> WorkVerbPatternMasterExtensionMethods::GetLongVoiceFileNames(std::span<const WorkVerbPatternMaster* const> rows) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.push_back(row->LongVoiceFileName());
    return out;
}

}  // namespace MyProject
