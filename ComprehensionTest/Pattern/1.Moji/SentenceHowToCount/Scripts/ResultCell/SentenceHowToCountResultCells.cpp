/*
 * Fills the result cells with a picture and the sentence as it was answered. Each cell casts the
 * result to its own record type, checks the choice index and works out the text, then hands over
 * to the shared FillAsync. That loads the pictures, binds the tap that opens the dialog and sets
 * the image and text. An index outside the choices does not stop a cell: it falls back to the
 * question with its asked part open.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/ResultCell/SentenceHowToCountResultCells.h"
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/ResultDialog/SentenceHowToCountResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/SetupData/SentenceHowToCountSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::SentenceHowToCount {

PLATFORM_REGISTER_COMPONENT(ResultCell1, SentenceHowToCountResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell4, SentenceHowToCountResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, SentenceHowToCountResultCell5);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

// T must be the record type of the level that made the result. A null result throws here, so the
// code after the cast can dereference it.
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// Whether the index is one of the choices; one that is not is logged.
bool IsChoice(const char* cell, int index, size_t count) {
    // With 3 choices the indexes 0 to 2 pass, while -1 and 3 are logged and refused.
    if (index >= 0 && static_cast<size_t>(index) < count) return true;
    Platform::Log::Warning(std::string(cell) + ": choice index " + std::to_string(index) + " is none of the " + std::to_string(count) +
                           " choices; the question is shown unanswered");
    return false;
}

// The row's sentence with its counted word open, as the question asked it.
std::string Unanswered(const PatternRow& row) {
    // Built with the row's own counter, but only the subject and the verb are used, so the right
    // counted word is not given away. The two spaces and the line break repeat the layout of
    // MultilineSentence.
    const SentenceData sentence(row);
    return sentence.Subject() + "  " + ColorTagExtensionMethods::MarkAsAqua("？") + "\n" + sentence.Verb();
}

// The cell's references gathered in one value, so that the free function FillAsync can serve all
// three cells without reaching their private members.
struct Fields {
    Platform::Ref<Platform::UI::Image> image;
    Platform::Ref<Platform::Text> name;
    Platform::AssetRef<Platform::TemplateAsset> dialog;
};

// rows: the pictures loaded and opened in the dialog; shown: the index of the one on the cell.
Platform::Task<> FillAsync(Platform::Component* cell, Fields fields, ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent,
                           std::vector<const PatternRow*> rows, size_t shown, std::string text) {
    // Guards the cell over the wait: it can be destroyed while the pictures load, and then the
    // fill ends as cancelled before anything is bound or set.
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), cell);
    if (!alive) throw Platform::OperationCanceledException();
    // The pictures and rows are captured by value because a tap comes after this task has ended;
    // the shared pointers keep the pictures alive until then.
    BindResultDialogTap<ResultDialog1>(cell, fields.dialog, resultDialogParent, [sprites, rows](ResultDialog1& dialog) { dialog.Open(sprites, rows); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    // The image and the name are each optional: a reference that is not set is skipped, and the
    // rest of the cell is still filled.
    if (auto* image = fields.image.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites.at(shown));
    if (auto* name = fields.name.Get()) name->SetText(text);
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // A named record: a braced temporary in the awaited call is destroyed twice by the compiler.
    Fields fields{m_spriteImage, m_nameText, m_resultDialog};
    // This pointer stays in the coroutine for its whole run, so the record it refers to remains
    // valid after resultData is moved into FillAsync.
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const PatternRow& row = *record.m_patternMaster;
    const int index = data->ChoiceIndex();
    // The chosen counter's counted word and its own verb.
    std::string text = IsChoice("SentenceHowToCountResultCell1", index, record.m_choiceHowToCountTypes.size())
                           ? SentenceData(row, record.m_choiceHowToCountTypes[static_cast<size_t>(index)]).MultilineSentence()
                           : Unanswered(row);
    // There is a single row, so the picture on the cell is at index 0 and the dialog opens with
    // that one picture.
    std::vector<const PatternRow*> rows{&row};
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, std::move(rows), 0, std::move(text));
}

Platform::Task<> ResultCell4::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fields fields{m_spriteImage, m_nameText, m_resultDialog};
    const auto data = Cast<SetupData4>(resultData);
    const SetupData4& record = data->SetupData();
    const int index = data->ChoiceIndex();
    // The index is used on both the sentences and the rows, so it must fit the shorter of the two
    // lists.
    const bool chosen = IsChoice("SentenceHowToCountResultCell4", index, std::min(record.m_choiceSentences.size(), record.m_patternMasters.size()));
    // Without a valid choice the right picture is shown. With a choice index of -1 and a right
    // index of 2, the cell shows picture 2 with its counted word open.
    const size_t shown = static_cast<size_t>(chosen ? index : record.m_correctIndex);
    std::string text = chosen ? record.m_choiceSentences[shown] : Unanswered(*record.m_patternMasters.at(shown));
    // All the rows are passed, not just the shown one, so the dialog opens every picture of the
    // question.
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, record.m_patternMasters, shown, std::move(text));
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fields fields{m_spriteImage, m_nameText, m_resultDialog};
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    const PatternRow& row = *record.m_patternMaster;
    // Points into the offered characters, not into the counted word; the place in the word is
    // m_hideIndex.
    const int index = data->ChoiceIndex();
    // The written character in red in its place; writing recognised as neither keeps the ○.
    const std::string character = IsChoice("SentenceHowToCountResultCell5", index, record.m_choiceCharacters.size())
                                      ? ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(index)])
                                      : SentenceLevel5Utils::AquaCircle();
    // The row's own counter is used here, so the rest of the word is always right and only the
    // written character can differ. With さんびき, hidden index 2 and ひ chosen, the cell reads さんひき
    // with ひ in red.
    std::string text = SentenceData(row).GetReplacedSentence(record.m_hideIndex, character);
    std::vector<const PatternRow*> rows{&row};
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, std::move(rows), 0, std::move(text));
}

}  // namespace MyProject::SentenceHowToCount
