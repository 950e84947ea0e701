#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/ResultCell/CharacterLongVowelResultCell.h"
#include <memory>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/SetupData/CharacterLongVowelSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CharacterLongVowel {

PLATFORM_REGISTER_COMPONENT(CharacterLongVowelResultCell, CharacterLongVowelResultCell);

namespace {

template <class Core>
Core& CoreOf(Platform::Component* core) {
    auto* typed = dynamic_cast<Core*>(core);
    if (!typed) throw Platform::InvalidOperationException("CharacterLongVowelResultCell: the template's cell core does not fit the result");
    return *typed;
}

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> As(const ComprehensionTestResultPtr& result) {
    return std::dynamic_pointer_cast<const ChoiceIndexResultData<T>>(result);
}

}  // namespace

Platform::Task<> CharacterLongVowelResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    namespace Tag = ColorTagExtensionMethods;
    Platform::Component* core = m_core.Get();
    if (auto result = As<SetupData1>(resultData)) {
        const SetupData1& r = result->SetupData();
        const std::string name = Tag::MarkAsRedAt(r.m_choiceNames.at(static_cast<size_t>(result->ChoiceIndex())), r.m_hideIndex);
        co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, *r.m_commonSpriteMaster, r.m_hideIndex,
                                                                       r.m_isKatakana);
        co_return;
    }
    if (auto result = As<SetupData2>(resultData)) {
        const SetupData2& r = result->SetupData();
        const size_t k = static_cast<size_t>(result->ChoiceIndex());
        const std::string name = Tag::MarkAsRedAt(r.m_pairNames.at(k), r.m_hideIndexes.at(k));
        co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, *r.m_choiceCommonSpriteMasters.at(k),
                                                                       r.m_choiceCommonSpriteMasters, r.m_hideIndexes, r.m_isKatakana);
        co_return;
    }
    if (auto result = As<SetupData3>(resultData)) {
        const SetupData3& r = result->SetupData();
        const std::string name = Sorvel::StringExtensionMethods::ReplaceAt(
            r.m_commonSpriteMaster->GetName(r.m_isKatakana), r.m_hideIndex, Tag::MarkAsRed(r.m_choiceCharacters.at(static_cast<size_t>(result->ChoiceIndex()))));
        co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, *r.m_commonSpriteMaster, r.m_hideIndex,
                                                                       r.m_isKatakana);
        co_return;
    }
    // Level 4, or another family's result: the cast names both types.
    auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData4>>(resultData);
    const SetupData4& r = result->SetupData();
    const size_t k = static_cast<size_t>(result->ChoiceIndex());
    const CommonSpriteMaster& chosen = *r.m_choiceCommonSpriteMasters.at(k);
    const std::string name = Sorvel::StringExtensionMethods::ReplaceAt(chosen.GetName(r.m_isKatakana), r.m_hideIndexes.at(k),
                                                                       Tag::MarkAsRed(r.m_hideCharacters.at(static_cast<size_t>(r.m_correctIndex))));
    co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, chosen, r.m_choiceCommonSpriteMasters, r.m_hideIndexes,
                                                                   r.m_isKatakana);
}

}  // namespace MyProject::CharacterLongVowel
