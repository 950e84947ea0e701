// How a long-vowel result shows in the kana cell: the name as the child answered, the answered kana in red
// (1 and 3: the one picture, 2 and 4: the tapped one of the two). Which record the result carries says which
// name is built; levels 3 and 5 share theirs. The reader adds itself to the kana cell at load.
#include <memory>
#include <optional>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/SetupData/CharacterLongVowelSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::CharacterLongVowel {

namespace {

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> As(const ComprehensionTestResultPtr& result) {
    return std::dynamic_pointer_cast<const ChoiceIndexResultData<T>>(result);
}

std::optional<KanaCellView> View(const ComprehensionTestResultPtr& resultData) {
    namespace Tag = ColorTagExtensionMethods;
    if (auto result = As<SetupData1>(resultData)) {
        const SetupData1& r = result->SetupData();
        return KanaCellView{Tag::MarkAsRedAt(r.m_choiceNames.at(static_cast<size_t>(result->ChoiceIndex())), r.m_hideIndex), r.m_commonSpriteMaster,
                            {r.m_commonSpriteMaster}, {r.m_hideIndex}, r.m_isKatakana};
    }
    if (auto result = As<SetupData2>(resultData)) {
        const SetupData2& r = result->SetupData();
        const size_t k = static_cast<size_t>(result->ChoiceIndex());
        return KanaCellView{Tag::MarkAsRedAt(r.m_pairNames.at(k), r.m_hideIndexes.at(k)), r.m_choiceCommonSpriteMasters.at(k), r.m_choiceCommonSpriteMasters,
                            r.m_hideIndexes, r.m_isKatakana};
    }
    if (auto result = As<SetupData3>(resultData)) {
        const SetupData3& r = result->SetupData();
        const std::string name = Sorvel::StringExtensionMethods::ReplaceAt(
            r.m_commonSpriteMaster->GetName(r.m_isKatakana), r.m_hideIndex, Tag::MarkAsRed(r.m_choiceCharacters.at(static_cast<size_t>(result->ChoiceIndex()))));
        return KanaCellView{name, r.m_commonSpriteMaster, {r.m_commonSpriteMaster}, {r.m_hideIndex}, r.m_isKatakana};
    }
    if (auto result = As<SetupData4>(resultData)) {
        const SetupData4& r = result->SetupData();
        const size_t k = static_cast<size_t>(result->ChoiceIndex());
        const CommonSpriteMaster* chosen = r.m_choiceCommonSpriteMasters.at(k);
        const std::string name = Sorvel::StringExtensionMethods::ReplaceAt(chosen->GetName(r.m_isKatakana), r.m_hideIndexes.at(k),
                                                                           Tag::MarkAsRed(r.m_hideCharacters.at(static_cast<size_t>(r.m_correctIndex))));
        return KanaCellView{name, chosen, r.m_choiceCommonSpriteMasters, r.m_hideIndexes, r.m_isKatakana};
    }
    return std::nullopt;
}

[[maybe_unused]] const bool kRead = KanaCellViews::Add(&View);

}  // namespace

}  // namespace MyProject::CharacterLongVowel
