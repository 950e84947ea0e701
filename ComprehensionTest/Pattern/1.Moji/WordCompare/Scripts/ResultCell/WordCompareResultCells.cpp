/*
 * Fills the result list's cells for levels 1, 2 and 5. Each SetupAsync casts the result to its
 * level's data, works out the two words to show and the rows behind them, and hands these to
 * FillAsync. FillAsync loads the pictures, binds the tap that opens the dialog and writes the
 * texts. The levels thus differ only in how a choice index becomes a Shown.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/ResultCell/WordCompareResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/ResultDialog/WordCompareResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::WordCompare {

PLATFORM_REGISTER_COMPONENT(ResultCell1, WordCompareResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, WordCompareResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell5, WordCompareResultCell5);

namespace {

// Takes the level's set-up type as T, which must be the type the result was created with. A null
// result throws before the cast.
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// What a cell shows, in one form for the three levels. The words are copies, but the rows are
// plain pointers that the cell doesn't own.
struct Shown {
    std::string first;
    std::string second;
    const PatternRow* patternMaster = nullptr;
    const SpriteRow* spriteMaster = nullptr;
};

// The common part of the three set-ups. The cell's texts and tap are set only after the pictures
// have loaded.
Platform::Task<> FillAsync(Platform::Component* cell, std::vector<Platform::Ref<Platform::Text>> texts, std::shared_ptr<Platform::TemplateAsset> dialogTemplate,
                           ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent, Shown shown) {
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(*shown.spriteMaster, cell);
    // Stops before the cell is touched if it was destroyed during the load.
    if (!alive) throw Platform::OperationCanceledException();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    const PatternRow* row = shown.patternMaster;
    const SpriteRow* pair = shown.spriteMaster;
    // The loaded pictures are captured, so opening the dialog needs no second load. The row
    // pointers are read at the time of the tap, so the rows must still exist then.
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, sprites, row, pair] {
        // The parent is held as a Ref because it may be gone by the time of the tap; the tap then
        // does nothing, as it does without a template.
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(sprites, *row, *pair);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    const std::string words[] = {shown.first, shown.second};
    // Stops at the shorter of the two lists, so a cell with one text shows the first word only.
    for (size_t i = 0; i < texts.size() && i < 2; ++i)
        if (auto* text = texts[i].Get()) text->SetText(words[i]);
}

// Turns a stored choice into an index that can be used. With three choices 0 to 2 pass, while -1
// and 3 throw. The sign is tested first, since a negative int cast to size_t would become a huge
// number.
size_t Chosen(int index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    return static_cast<size_t>(index);
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const size_t chosen = Chosen(data->ChoiceIndex(), record.m_choiceWords.size());
    // Shows the chosen word, right or wrong, while the pictures and the dialog rows stay those of
    // the question.
    Shown shown{record.m_patternMaster->Word(), record.m_choiceWords[chosen]->Word(), record.m_patternMaster, record.m_spriteMaster};
    co_await FillAsync(this, m_wordTexts, m_resultDialog.Shared(), std::move(resultData), resultDialogParent, std::move(shown));
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData2>(resultData);
    const SetupData2& record = data->SetupData();
    const size_t chosen = Chosen(data->ChoiceIndex(), record.m_patternMasters.size());
    // All four parts come from the chosen pair: choice 1 shows the word, partner and pictures of
    // pair 1, even if pair 0 was right.
    Shown shown{record.m_patternMasters[chosen]->Word(), record.m_pairWords.at(chosen), record.m_patternMasters[chosen], record.m_spriteMasters.at(chosen)};
    co_await FillAsync(this, m_wordTexts, m_resultDialog.Shared(), std::move(resultData), resultDialogParent, std::move(shown));
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    // Not passed through Chosen, because here an index out of range is a valid result. With two
    // choice characters, 0 and 1 show a kana, and -1 keeps the circle.
    const int chosen = data->ChoiceIndex();
    // The recognised kana in red where the ○ stood, right or wrong; writing recognised as neither keeps the ○.
    const bool recognised = chosen >= 0 && static_cast<size_t>(chosen) < record.m_choiceCharacters.size();
    // Only the hidden place is replaced, so the rest of the opposite stays as it is. The colour
    // tag goes in together with the kana.
    const std::string answered = Sorvel::StringExtensionMethods::ReplaceAt(
        record.m_patternMaster->CorrectWord(), record.m_hideIndex,
        recognised ? ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(chosen)]) : SentenceLevel5Utils::AquaCircle());
    Shown shown{record.m_patternMaster->Word(), answered, record.m_patternMaster, record.m_spriteMaster};
    co_await FillAsync(this, m_wordTexts, m_resultDialog.Shared(), std::move(resultData), resultDialogParent, std::move(shown));
}

}  // namespace MyProject::WordCompare
