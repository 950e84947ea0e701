#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

WorkCorrectHiragana1PatternMaster::WorkCorrectHiragana1PatternMaster(int patternId, std::string text, std::string correct, std::string incorrect,
                                                                     std::string spritePath, bool isDraw, std::string voiceFileName, bool hasBackground,
                                                                     bool isWideSprite)
    : a(patternId),
      b(std::move(text)),
      c(std::move(correct)),
      d(std::move(incorrect)),
      e(std::move(spritePath)),
      f(isDraw),
      g(std::move(voiceFileName)),
      h(hasBackground),
      a9(isWideSprite) {
    Import();
}

void WorkCorrectHiragana1PatternMaster::Import() {
    a1 = MasterText::ReplaceAll(b, "  ", " ");
    b1 = MasterText::ReplaceAll(b, "  ", "\n");
    c1 = MasterText::IndexOf(a1, MARKER);
    a10 = MasterText::IndexOf(b, MARKER);
    d1 = {c, d};
    std::sort(d1.begin(), d1.end(), MasterText::KanaLess);
    e1 = MasterText::ReplaceAll(a1, MARKER, c);
    f1 = MasterText::Characters(e1);
    a8 = MasterText::ReplaceAll(b1, MARKER, ColorTagExtensionMethods::MarkAsRed(c));
}

std::string WorkCorrectHiragana1PatternMaster::GetReplacedSentence(const std::string& newValue) const { return MasterText::ReplaceAll(a1, MARKER, newValue); }
std::string WorkCorrectHiragana1PatternMaster::GetReplacedMultilineSentence(const std::string& newValue) const {
    return MasterText::ReplaceAll(b1, MARKER, newValue);
}

std::string WorkCorrectHiragana1PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkCorrectHiragana1PatternMaster> WorkCorrectHiragana1PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkCorrectHiragana1PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkCorrectHiragana1PatternMaster>> WorkCorrectHiragana1PatternMaster::LoadTableObject(
    const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkCorrectHiragana1PatternMaster>(resourceName, &ParseTable);
}

}  // namespace MyProject
