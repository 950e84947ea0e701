/*
 * Turns a name into a voice file by comparing normalised keys, in two linear passes with the first
 * match winning.
 */
#include "Base/Scripts/Master/NameVoiceGetter/NameVoiceGetter.h"
#include "Base/Master/NameVoiceMaster/Master/Generated/Scripts/Runtime/NameVoiceMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Platform/Core/Log.h"

namespace MyProject {

std::string NameVoiceGetter::GetVoiceFileName(const std::string& name) {
    return GetVoiceFileName(name, CommonSpriteMasterTable::All(), NameVoiceMasterTable::All());
}

std::string NameVoiceGetter::GetVoiceFileName(const std::string& name, std::span<const CommonSpriteMaster> pictures,
                                              std::span<const NameVoiceMaster> names) {
    // The key is made once for the name, but again for every row visited, so a miss costs a pass
    // over both tables.
    const std::string key = MasterText::IgnoreSymbolsAndKanaTypeKey(name);
    // A matching picture ends the search even if its voice file name is blank; the name rows are
    // then not consulted.
    for (const CommonSpriteMaster& picture : pictures)
        if (MasterText::IgnoreSymbolsAndKanaTypeKey(picture.Name()) == key) return picture.VoiceFileName();
    for (const NameVoiceMaster& row : names)
        if (MasterText::IgnoreSymbolsAndKanaTypeKey(row.Name()) == key) return row.VoiceFileName();
    // Logs the name as given, not its key.
    Platform::Log::Error("`" + name + "` に紐付くボイスファイル名が見つかりませんでした");
    return "";
}

}  // namespace MyProject
