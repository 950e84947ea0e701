#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/ResultCell/CharacterFillResultCells.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupData/CharacterFillSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CharacterFill {

PLATFORM_REGISTER_COMPONENT(CharacterFillResultCell, CharacterFillResultCell);

namespace {

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> As(const ComprehensionTestResultPtr& data) {
    return std::dynamic_pointer_cast<const ChoiceIndexResultData<T>>(data);
}

size_t At(int index) { return static_cast<size_t>(index); }

}  // namespace

std::string CharacterFillResultCell::NameText(const ComprehensionTestResultPtr& data) {
    if (auto result = As<SetupData1>(data)) {
        const SetupData1& q = result->SetupData();
        return ColorTagExtensionMethods::MarkAsRedAt(q.ChoiceNames().at(At(result->ChoiceIndex())), q.HideIndex());
    }
    if (auto result = As<SetupData2>(data)) {
        const SetupData2& q = result->SetupData();
        return ColorTagExtensionMethods::MarkAsRedAt(q.PairNames().at(At(result->ChoiceIndex())), q.HideIndexes().at(At(result->ChoiceIndex())));
    }
    if (auto result = As<SetupData3>(data)) {
        const SetupData3& q = result->SetupData();
        return Sorvel::StringExtensionMethods::ReplaceAt(q.Picture().GetName(q.IsKatakana()), q.HideIndex(),
                                                         ColorTagExtensionMethods::MarkAsRed(q.ChoiceCharacters().at(At(result->ChoiceIndex()))));
    }
    // Level 4, or another family's result: the cast names both types.
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData4>>(data);
    const SetupData4& q = result->SetupData();
    const size_t chosen = At(result->ChoiceIndex());
    return Sorvel::StringExtensionMethods::ReplaceAt(q.Pictures().at(chosen)->GetName(q.IsKatakana()), q.HideIndexes().at(chosen),
                                                     ColorTagExtensionMethods::MarkAsRed(q.AskedCharacter()));
}

Platform::Task<> CharacterFillResultCell::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    if (!m_core) throw Platform::NullReferenceException("a kana fill result cell without its core");
    const std::string name = NameText(data);
    if (auto result = As<SetupData1>(data)) {
        const SetupData1 q = result->SetupData();
        co_await m_core->SetupAsync(data, resultDialogParent, name, q.Picture(), q.HideIndex(), q.IsKatakana());
        co_return;
    }
    if (auto result = As<SetupData2>(data)) {
        const SetupData2 q = result->SetupData();
        co_await m_core->SetupAsync(data, resultDialogParent, name, *q.Pictures().at(At(result->ChoiceIndex())), q.Pictures(), q.HideIndexes(), q.IsKatakana());
        co_return;
    }
    if (auto result = As<SetupData3>(data)) {
        const SetupData3 q = result->SetupData();
        co_await m_core->SetupAsync(data, resultDialogParent, name, q.Picture(), q.HideIndex(), q.IsKatakana());
        co_return;
    }
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData4>>(data);
    const SetupData4 q = result->SetupData();
    co_await m_core->SetupAsync(data, resultDialogParent, name, *q.Pictures().at(At(result->ChoiceIndex())), q.Pictures(), q.HideIndexes(), q.IsKatakana());
}

}  // namespace MyProject::CharacterFill
