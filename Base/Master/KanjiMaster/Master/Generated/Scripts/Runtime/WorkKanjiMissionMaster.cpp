#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

WorkKanjiMissionData::WorkKanjiMissionData(std::string kanji, std::string kanjiWord)
    : m_kanji(std::move(kanji)), m_kanjiWord(std::move(kanjiWord)), m_kanjiWordMaster(KanjiWordMasterTable::FindByKanjiWord(m_kanjiWord)) {}

const std::string& WorkKanjiMissionData::SpritePath() const { return m_kanjiWordMaster ? m_kanjiWordMaster->SpritePath() : Empty(); }
const std::string& WorkKanjiMissionData::VoiceFileName() const { return m_kanjiWordMaster ? m_kanjiWordMaster->VoiceFileName() : Empty(); }

std::vector<WorkKanjiMissionData> WorkKanjiMissionMaster::GetDatas() const {
    std::vector<WorkKanjiMissionData> out;
    out.reserve(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        if (i >= c.size()) throw Platform::IndexOutOfRangeException();
        out.emplace_back(b[i], c[i]);
    }
    return out;
}

std::string WorkKanjiMissionMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkKanjiMissionMaster> WorkKanjiMissionMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkKanjiMissionMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkKanjiMissionMaster>> WorkKanjiMissionMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkKanjiMissionMaster>(resourceName, &ParseTable);
}

std::string WorkKanjiCrosswordIncorrectPatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkKanjiCrosswordIncorrectPatternMaster> WorkKanjiCrosswordIncorrectPatternMaster::ParseTable(const std::string& text,
                                                                                                             const std::string& tableName) {
    return MasterJson::ParseRows<WorkKanjiCrosswordIncorrectPatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkKanjiCrosswordIncorrectPatternMaster>> WorkKanjiCrosswordIncorrectPatternMaster::LoadTableObject(
    const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkKanjiCrosswordIncorrectPatternMaster>(resourceName, &ParseTable);
}

}  // namespace MyProject
