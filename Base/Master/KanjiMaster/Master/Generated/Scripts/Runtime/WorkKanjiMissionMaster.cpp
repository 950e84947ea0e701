/*
 * Joins a task's kanji to the word rows that show them, and answers with an empty text where a
 * word has no row.
 */
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
// One lasting string, since callers receive a reference to it.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

// The lookup must read the member, as the parameter has already been moved from.
WorkKanjiMissionData::WorkKanjiMissionData(std::string kanji, std::string kanjiWord)
    : m_kanji(std::move(kanji)), m_kanjiWord(std::move(kanjiWord)), m_kanjiWordMaster(KanjiWordMasterTable::FindByKanjiWord(m_kanjiWord)) {}

const std::string& WorkKanjiMissionData::SpritePath() const { return m_kanjiWordMaster ? m_kanjiWordMaster->SpritePath() : Empty(); }
const std::string& WorkKanjiMissionData::VoiceFileName() const { return m_kanjiWordMaster ? m_kanjiWordMaster->VoiceFileName() : Empty(); }

std::vector<WorkKanjiMissionData> WorkKanjiMissionMaster::GetDatas() const {
    std::vector<WorkKanjiMissionData> out;
    out.reserve(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        // With three kanji and two words this throws at index 2 and no list is returned; surplus
        // words are ignored.
        if (i >= c.size()) throw Platform::IndexOutOfRangeException();
        out.emplace_back(b[i], c[i]);
    }
    return out;
}

}  // namespace MyProject
