/*
 * Fills the result list's cells with what was answered. Each SetupAsync casts the result to its
 * level's record, checks the stored choice against the record's lists and passes both to a shared
 * helper. The helpers load the pictures first, then wire the tap and fill in the picture and text.
 * The cell shows the chosen spelling, right or wrong, while the dialog opened by a tap is given
 * the word masters themselves and so shows the proper words.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/ResultCell/KanjiFillResultCells.h"
#include <memory>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/ResultDialog/KanjiFillResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/SetupData/KanjiFillSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::KanjiFill {

// Other families have cells of the same short name.
PLATFORM_REGISTER_COMPONENT(ResultCell1, KanjiFillResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, KanjiFillResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell3, KanjiFillResultCell3);
PLATFORM_REGISTER_COMPONENT(ResultCell4, KanjiFillResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, KanjiFillResultCell5);

namespace {

// The returned record pointer reaches into the object that result owns, which is why result is
// handed back through a parameter. The caller has to keep it for as long as it uses the record;
// each SetupAsync holds it in a local, which its coroutine preserves across the waits.
template <class Record>
std::pair<const Record*, int> RecordAndChoice(const ComprehensionTestResultPtr& resultData, std::shared_ptr<const ChoiceIndexResultData<Record>>& result) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    result = CastExtensionMethods::To<ChoiceIndexResultData<Record>>(resultData);
    return {&result->SetupData(), result->ChoiceIndex()};
}

// A cell of several words: all their pictures loaded, the chosen one shown, a tap that opens them all.
Platform::Task<> ShowChosenWordAsync(Platform::Component* cell, Platform::UI::Image* image, UIKanjiRubyText* text,
                                     std::shared_ptr<Platform::TemplateAsset> dialogTemplate, const IComprehensionTestWorkPatternResultData& resultData,
                                     Platform::Node* resultDialogParent, std::vector<const KanjiWordMaster*> words, std::vector<int> hideIndexes, int choice,
                                     KanjiRubyDatas shown) {
    // The lists are read by the same index here and in the dialog, so a difference in length is
    // refused before anything is loaded.
    if (hideIndexes.size() != words.size()) throw Platform::ArgumentException("one asked place per word");
    Platform::Ref<Platform::Component> alive(cell);
    // The cell shows one picture, but the dialog needs them all, and loading them now lets a tap
    // open it without a wait.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(words), cell);
    // The list may have closed during the load; the cell must not be touched before this test.
    if (!alive) throw Platform::OperationCanceledException();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    // The tap comes after this coroutine has ended, so the handler owns copies of the lists, and
    // its shared pointers keep the pictures and the template alive. The parent is held as a Ref
    // because it may be gone by then; without a parent or template the tap does nothing.
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, sprites, words, hideIndexes] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(sprites, words, hideIndexes);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, resultData);
    // One index picks both picture and asked place: choice 1 takes sprites[1] and hideIndexes[1].
    // The image and the text are each optional.
    if (image) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites.at(static_cast<size_t>(choice)));
    if (text) text->Setup(shown, hideIndexes.at(static_cast<size_t>(choice)));
}

// One word's cell: its picture loaded, a tap that opens the word written right, the answer shown.
Platform::Task<> ShowOneWordAsync(Platform::Component* cell, Platform::UI::Image* image, UIKanjiRubyText* text,
                                  std::shared_ptr<Platform::TemplateAsset> dialogTemplate, const IComprehensionTestWorkPatternResultData& resultData,
                                  Platform::Node* resultDialogParent, const KanjiWordMaster& word, int hideIndex, KanjiRubyDatas shown) {
    Platform::Ref<Platform::Component> alive(cell);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(word, cell);
    if (!alive) throw Platform::OperationCanceledException();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    // Capturing word by reference binds to the master object, not to this function's parameter, so
    // it holds after the coroutine ends as long as the master data does. The dialog gets word and
    // not shown, so a wrong answer appears in the cell only.
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, sprite, &word, hideIndex] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(sprite, word, hideIndex);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, resultData);
    if (image) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprite);
    if (text) text->Setup(shown, hideIndex);
}

// The word with the chosen kanji in the asked place; the reading stays the word's.
Platform::Task<> ShowKanjiInWordAsync(Platform::Component* cell, Platform::UI::Image* image, UIKanjiRubyText* text,
                                      std::shared_ptr<Platform::TemplateAsset> dialogTemplate, const IComprehensionTestWorkPatternResultData& resultData,
                                      Platform::Node* resultDialogParent, const KanjiWordMaster* word, int hideIndex, const std::vector<std::string>& choices,
                                      int choice) {
    if (!word || choice < 0 || choice >= static_cast<int>(choices.size())) throw Platform::ArgumentOutOfRangeException("resultData.ChoiceIndex");
    // A copy, because the kanji is replaced below and the master's own data must stay as it is for
    // other users of the word.
    KanjiRubyDatas shown = word->KanjiRubyDatas();
    if (hideIndex < 0 || hideIndex >= static_cast<int>(shown.size())) throw Platform::ArgumentOutOfRangeException("record.m_hideIndex");
    // For 学校 with hideIndex 1 and choices 枚, 校, 板, choice 0 shows 学枚, with the reading of 校 still
    // above the second kanji.
    shown[static_cast<size_t>(hideIndex)].SetKanji(choices[static_cast<size_t>(choice)]);
    // The unchanged word goes along for the picture and the dialog, the altered copy for the
    // cell's text.
    co_await ShowOneWordAsync(cell, image, text, std::move(dialogTemplate), resultData, resultDialogParent, *word, hideIndex, std::move(shown));
}

}  // namespace

// Level 1: the spelling the child tapped, its asked place red, under the word's picture; the dialog the word alone.
template <>
Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData1>> result;
    const auto [record, choice] = RecordAndChoice<SetupData1>(resultData, result);
    // The choice counts spellings here, since the level has one word, and m_hideIndex holds for
    // whichever spelling was tapped.
    if (!record->m_kanjiWordMaster || choice < 0 || choice >= static_cast<int>(record->m_kanjiRubyDatasArray.size()))
        throw Platform::ArgumentOutOfRangeException("resultData.ChoiceIndex");
    co_await ShowOneWordAsync(this, m_spriteImage.Get(), m_kanjiRubyText.Get(), m_resultDialog.Shared(), *resultData, resultDialogParent,
                              *record->m_kanjiWordMaster, record->m_hideIndex, record->m_kanjiRubyDatasArray[static_cast<size_t>(choice)]);
}

// Level 2: the tapped word's picture and the spelling it was shown with; the dialog every word of the question.
template <>
Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData2>> result;
    const auto [record, choice] = RecordAndChoice<SetupData2>(resultData, result);
    // The choice is checked against the words but also indexes the spellings, so both lists must
    // be equally long. The length of m_hideIndexes is left to ShowChosenWordAsync.
    if (choice < 0 || choice >= static_cast<int>(record->m_choiceKanjiWordMasters.size()) || record->m_kanjiRubyDatasArray.size() != record->m_choiceKanjiWordMasters.size())
        throw Platform::ArgumentOutOfRangeException("resultData.ChoiceIndex");
    co_await ShowChosenWordAsync(this, m_spriteImage.Get(), m_kanjiRubyText.Get(), m_resultDialog.Shared(), *resultData, resultDialogParent,
                                 record->m_choiceKanjiWordMasters, record->m_hideIndexes, choice, record->m_kanjiRubyDatasArray[static_cast<size_t>(choice)]);
}

// Level 4: the tapped word with the sample kanji in its circle, whether it fits or not; the dialog every word.
template <>
Platform::Task<> ResultCell4::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData4>> result;
    const auto [record, choice] = RecordAndChoice<SetupData4>(resultData, result);
    const int count = static_cast<int>(record->m_choiceKanjiWordMasters.size());
    // The tapped index reads the words, spellings and asked places, so those lists must agree in
    // length. The correct index reads only m_hideCharacters and is checked against that list
    // alone.
    if (choice < 0 || choice >= count || static_cast<int>(record->m_kanjiRubyDatasArray.size()) != count ||
        static_cast<int>(record->m_hideIndexes.size()) != count || record->m_correctIndex < 0 ||
        record->m_correctIndex >= static_cast<int>(record->m_hideCharacters.size()))
        throw Platform::ArgumentOutOfRangeException("resultData.ChoiceIndex");
    // The sample kanji put into the tapped word's circle.
    KanjiRubyDatas shown = record->m_kanjiRubyDatasArray[static_cast<size_t>(choice)];
    // Two indexes meet here: the place comes from the tapped word, the kanji from the right one.
    // With choice 2 and correct index 0, hideCharacters[0] goes to position hideIndexes[2] of the
    // third word. After a right tap both indexes are the same.
    const int place = record->m_hideIndexes[static_cast<size_t>(choice)];
    if (place < 0 || place >= static_cast<int>(shown.size())) throw Platform::ArgumentOutOfRangeException("record.m_hideIndexes");
    shown[static_cast<size_t>(place)].SetKanji(record->m_hideCharacters[static_cast<size_t>(record->m_correctIndex)]);
    co_await ShowChosenWordAsync(this, m_spriteImage.Get(), m_kanjiRubyText.Get(), m_resultDialog.Shared(), *resultData, resultDialogParent,
                                 record->m_choiceKanjiWordMasters, record->m_hideIndexes, choice, std::move(shown));
}

// Level 3: the word with the tapped kanji in the circle's place, under the word's own reading.
template <>
Platform::Task<> ResultCell3::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData3>> result;
    const auto [record, choice] = RecordAndChoice<SetupData3>(resultData, result);
    // No checks are needed before this call: ShowKanjiInWordAsync refuses a null word and a choice
    // or asked place out of range. Passing *resultData by reference works because this coroutine
    // owns the pointer until the call has finished.
    co_await ShowKanjiInWordAsync(this, m_spriteImage.Get(), m_kanjiRubyText.Get(), m_resultDialog.Shared(), *resultData, resultDialogParent,
                                  record->m_kanjiWordMaster, record->m_hideIndex, record->m_choiceCharacters, choice);
}

// Level 5: the same with the recognised kanji (the handwriting level stores its candidate's index).
template <>
Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    std::shared_ptr<const ChoiceIndexResultData<SetupData5>> result;
    const auto [record, choice] = RecordAndChoice<SetupData5>(resultData, result);
    // The choice indexes m_choiceCharacters just as a tapped button's would, so both levels can
    // share the helper.
    co_await ShowKanjiInWordAsync(this, m_spriteImage.Get(), m_kanjiRubyText.Get(), m_resultDialog.Shared(), *resultData, resultDialogParent,
                                  record->m_patternMaster, record->m_hideIndex, record->m_choiceCharacters, choice);
}

}  // namespace MyProject::KanjiFill
