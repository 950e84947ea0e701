#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/ResultCell/CharacterSmallResultCell.h"
#include <memory>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/SetupData/CharacterSmallSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CharacterSmall {

PLATFORM_REGISTER_COMPONENT(CharacterSmallResultCell, CharacterSmallResultCell);

namespace {

namespace Tag = ColorTagExtensionMethods;

template <class Core>
Core& CoreOf(Platform::Component* core) {
    auto* typed = dynamic_cast<Core*>(core);
    if (!typed) throw Platform::InvalidOperationException("CharacterSmallResultCell: the template's cell core does not fit the result");
    return *typed;
}

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> As(const ComprehensionTestResultPtr& result) {
    return std::dynamic_pointer_cast<const ChoiceIndexResultData<T>>(result);
}

size_t At(int index) { return static_cast<size_t>(index); }

}  // namespace

std::string CharacterSmallResultCell::NameText(const ComprehensionTestResultPtr& resultData) {
    if (auto result = As<SetupData1>(resultData)) {
        const SetupData1& r = result->SetupData();
        return Tag::MarkAsRedAt(r.m_commonSpriteMaster->GetName(r.m_isKatakana), result->ChoiceIndex());
    }
    if (auto result = As<SetupData2>(resultData)) {
        const SetupData2& r = result->SetupData();
        return Tag::MarkAsRedAt(r.m_choiceNames.at(At(result->ChoiceIndex())), r.m_hideIndex);
    }
    if (auto result = As<SetupData3>(resultData)) {
        const SetupData3& r = result->SetupData();
        const size_t k = At(result->ChoiceIndex());
        return Tag::MarkAsRedAt(r.m_pairNames.at(k), r.m_hideIndexes.at(k));
    }
    if (auto result = As<SetupData4>(resultData)) {
        const SetupData4& r = result->SetupData();
        return Sorvel::StringExtensionMethods::ReplaceAt(r.m_commonSpriteMaster->GetName(r.m_isKatakana), r.m_hideIndex,
                                                         Tag::MarkAsRed(r.m_choiceCharacters.at(At(result->ChoiceIndex()))));
    }
    // Level 5, or another family's result: the cast names both types.
    auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData5>>(resultData);
    const SetupData5& r = result->SetupData();
    const size_t k = At(result->ChoiceIndex());
    return Sorvel::StringExtensionMethods::ReplaceAt(r.m_choiceCommonSpriteMasters.at(k)->GetName(r.m_isKatakana), r.m_hideIndexes.at(k),
                                                     Tag::MarkAsRed(r.AskedCharacter()));
}

Platform::Task<> CharacterSmallResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Platform::Component* core = m_core.Get();
    const std::string name = NameText(resultData);
    if (auto result = As<SetupData1>(resultData)) {
        const SetupData1& r = result->SetupData();
        co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, *r.m_commonSpriteMaster, r.m_correctIndex,
                                                                       r.m_isKatakana);
        co_return;
    }
    if (auto result = As<SetupData2>(resultData)) {
        const SetupData2& r = result->SetupData();
        co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, *r.m_commonSpriteMaster, r.m_hideIndex,
                                                                       r.m_isKatakana);
        co_return;
    }
    if (auto result = As<SetupData3>(resultData)) {
        const SetupData3& r = result->SetupData();
        co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, *r.m_choiceCommonSpriteMasters.at(At(result->ChoiceIndex())),
                                                                       r.m_choiceCommonSpriteMasters, r.m_hideIndexes, r.m_isKatakana);
        co_return;
    }
    if (auto result = As<SetupData4>(resultData)) {
        const SetupData4& r = result->SetupData();
        co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, *r.m_commonSpriteMaster, r.m_hideIndex,
                                                                       r.m_isKatakana);
        co_return;
    }
    auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData5>>(resultData);
    const SetupData5& r = result->SetupData();
    co_await CoreOf<CharacterFillResultCellCore>(core).SetupAsync(resultData, resultDialogParent, name, *r.m_choiceCommonSpriteMasters.at(At(result->ChoiceIndex())),
                                                                   r.m_choiceCommonSpriteMasters, r.m_hideIndexes, r.m_isKatakana);
}

}  // namespace MyProject::CharacterSmall
