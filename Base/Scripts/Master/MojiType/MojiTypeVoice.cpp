/*
 * Chooses where a character's voice file name comes from: the kanji voice table for a kanji, the
 * caller's function for any other type.
 */
#include "Base/Scripts/Master/MojiType/MojiTypeVoice.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::MojiTypeExtensionMethods {

std::string GetVoiceFileName(MojiType self, const std::string& character, const std::function<std::string(const std::string&)>& getVoiceFileName) {
    if (self == MojiType::KANJI) {
        const KanjiVoiceMaster* row = KanjiVoiceMasterTable::FindByKanji(character);
        // A named failure instead of reading through a missing row.
        if (!row) throw Platform::InvalidOperationException("kanji_voice マスタに " + character + " がありません");
        return row->VoiceFileName();
    }
    // The function is called only on this path; an empty one makes std::function throw here, but
    // does no harm for a kanji.
    return getVoiceFileName(character);
}

}  // namespace MyProject::MojiTypeExtensionMethods
