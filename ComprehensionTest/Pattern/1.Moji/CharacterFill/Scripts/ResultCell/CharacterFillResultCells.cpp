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

PLATFORM_REGISTER_COMPONENT(ResultCell1, CharacterFillResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, CharacterFillResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell3, CharacterFillResultCell3);
PLATFORM_REGISTER_COMPONENT(ResultCell4, CharacterFillResultCell4);

namespace {

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> ResultOf(const ComprehensionTestResultPtr& data) {
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(data);
}

template <class Cell>
void NeedCore(const Cell& core) {
    if (!core) throw Platform::NullReferenceException("a kana fill result cell without its core");
}

size_t At(int index) { return static_cast<size_t>(index); }

}  // namespace

std::string ResultCell1::NameText(const ComprehensionTestResultPtr& data) {
    const auto result = ResultOf<SetupData1>(data);
    const SetupData1& q = result->SetupData();
    return ColorTagExtensionMethods::MarkAsRedAt(q.ChoiceNames().at(At(result->ChoiceIndex())), q.HideIndex());
}

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    NeedCore(m_core);
    const SetupData1 q = ResultOf<SetupData1>(data)->SetupData();
    co_await m_core->SetupAsync(data, resultDialogParent, NameText(data), q.Picture(), q.HideIndex(), q.IsKatakana());
}

std::string ResultCell2::NameText(const ComprehensionTestResultPtr& data) {
    const auto result = ResultOf<SetupData2>(data);
    const SetupData2& q = result->SetupData();
    return ColorTagExtensionMethods::MarkAsRedAt(q.PairNames().at(At(result->ChoiceIndex())), q.HideIndexes().at(At(result->ChoiceIndex())));
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    NeedCore(m_core);
    const auto result = ResultOf<SetupData2>(data);
    const SetupData2 q = result->SetupData();
    co_await m_core->SetupAsync(data, resultDialogParent, NameText(data), *q.Pictures().at(At(result->ChoiceIndex())), q.Pictures(), q.HideIndexes(),
                                q.IsKatakana());
}

std::string ResultCell3::NameText(const ComprehensionTestResultPtr& data) {
    const auto result = ResultOf<SetupData3>(data);
    const SetupData3& q = result->SetupData();
    return Sorvel::StringExtensionMethods::ReplaceAt(q.Picture().GetName(q.IsKatakana()), q.HideIndex(),
                                                     ColorTagExtensionMethods::MarkAsRed(q.ChoiceCharacters().at(At(result->ChoiceIndex()))));
}

Platform::Task<> ResultCell3::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    NeedCore(m_core);
    const SetupData3 q = ResultOf<SetupData3>(data)->SetupData();
    co_await m_core->SetupAsync(data, resultDialogParent, NameText(data), q.Picture(), q.HideIndex(), q.IsKatakana());
}

std::string ResultCell4::NameText(const ComprehensionTestResultPtr& data) {
    const auto result = ResultOf<SetupData4>(data);
    const SetupData4& q = result->SetupData();
    const size_t chosen = At(result->ChoiceIndex());
    return Sorvel::StringExtensionMethods::ReplaceAt(q.Pictures().at(chosen)->GetName(q.IsKatakana()), q.HideIndexes().at(chosen),
                                                     ColorTagExtensionMethods::MarkAsRed(q.AskedCharacter()));
}

Platform::Task<> ResultCell4::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    NeedCore(m_core);
    const auto result = ResultOf<SetupData4>(data);
    const SetupData4 q = result->SetupData();
    co_await m_core->SetupAsync(data, resultDialogParent, NameText(data), *q.Pictures().at(At(result->ChoiceIndex())), q.Pictures(), q.HideIndexes(),
                                q.IsKatakana());
}

}  // namespace MyProject::CharacterFill
