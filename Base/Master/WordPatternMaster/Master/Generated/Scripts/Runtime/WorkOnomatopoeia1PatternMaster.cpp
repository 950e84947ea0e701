#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

WorkOnomatopoeia1PatternMaster::WorkOnomatopoeia1PatternMaster(int patternId, std::string text1, std::string onomatopoeia, std::string text2,
                                                               std::string text3, int category, std::string spritePath, std::string shortVoiceFileName,
                                                               std::string voiceFileName, bool hasBackground, std::pair<int, int> textureSize)
    : a(patternId),
      b(std::move(text1)),
      c(std::move(onomatopoeia)),
      d(std::move(text2)),
      e(std::move(text3)),
      f(category),
      g(std::move(spritePath)),
      h(std::move(shortVoiceFileName)),
      i(std::move(voiceFileName)),
      j(hasBackground),
      a1{textureSize.first, textureSize.second} {
    Import();
}

void WorkOnomatopoeia1PatternMaster::Import() {
    if (a1.size() != 2) a1.resize(2, 0);
    a2 = a1[0] >= LARGE_SPRITE_WIDTH;
    a3 = f == ANIMAL_CATEGORY;
    a5 = MasterText::Characters(c);
}

std::string WorkOnomatopoeia1PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkOnomatopoeia1PatternMaster> WorkOnomatopoeia1PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkOnomatopoeia1PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkOnomatopoeia1PatternMaster>> WorkOnomatopoeia1PatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkOnomatopoeia1PatternMaster>(resourceName, &ParseTable);
}

std::vector<std::string> WorkOnomatopoeia1PatternMasterExtensionMethods::GetOnomatopoeias(std::span<const WorkOnomatopoeia1PatternMaster* const> rows) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.push_back(row->Onomatopoeia());
    return out;
}
std::vector<std::string> WorkOnomatopoeia1PatternMasterExtensionMethods::GetShortVoiceFileNames(
    std::span<const WorkOnomatopoeia1PatternMaster* const> rows) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.push_back(row->ShortVoiceFileName());
    return out;
}

}  // namespace MyProject
