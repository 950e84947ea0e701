/*
 * Fills the result cells of the time-word levels. Each SetupAsync casts the result to its own
 * record type and builds the sentence with the given answer in red, then leaves the common work to
 * FillAsync. That loads the picture, binds the tap that opens the dialog, and sets the shared
 * items, image and text. The cell shows what was answered, while the dialog behind it shows the
 * right sentence.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/ResultCell/SentenceTimeResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/ResultDialog/SentenceTimeResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::SentenceTime {

// The registered names carry the pattern's name, unlike the bare class names, which are only
// distinct within their namespace.
PLATFORM_REGISTER_COMPONENT(ChoiceResultCell, SentenceTimeChoiceResultCell);
PLATFORM_REGISTER_COMPONENT(ResultCell5, SentenceTimeResultCell5);

namespace {

// T is the record type of the level: SetupData1 for the choice levels, SetupData5 for the written
// one. A null result is refused here, before anything is read from it.
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// The references both cell types share, gathered so that one FillAsync serves them.
struct Fields {
    Platform::Ref<Platform::UI::Image> image;
    Platform::Ref<Platform::Text> name;
    Platform::AssetRef<Platform::TemplateAsset> dialog;
};

// The fields, result and text are taken by value so that they live in the coroutine frame across
// the load. The row is only pointed to and must outlive both the load and the tap handler.
Platform::Task<> FillAsync(Platform::Component* cell, Fields fields, ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent,
                           const PatternRow* row, std::string text) {
    Platform::Ref<Platform::Component> alive(cell);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*row, cell);
    // The cell may be gone when the load ends; nothing may be bound to it or written through it
    // then.
    if (!alive) throw Platform::OperationCanceledException();
    // The handler keeps the loaded sprite, so a tap opens the dialog without loading the picture
    // again.
    BindResultDialogTap<ResultDialog1>(cell, fields.dialog, resultDialogParent, [sprite, row](ResultDialog1& dialog) { dialog.Open(sprite, *row); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    // Image and name are optional: a cell without one of them simply leaves it out.
    if (auto* image = fields.image.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprite);
    if (auto* name = fields.name.Get()) name->SetText(text);
}

}  // namespace

Platform::Task<> ChoiceResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // A named record: a braced temporary in the awaited call is destroyed twice by the compiler.
    Fields fields{m_spriteImage, m_nameText, m_resultDialog};
    // Holds its own share of the result, so record stays valid after resultData is moved into
    // FillAsync below.
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const int index = data->ChoiceIndex();
    // With two choices, 0 and 1 pass while -1 and 2 throw. The written level is different: there
    // an index outside the list is a normal outcome.
    if (index < 0 || static_cast<size_t>(index) >= record.m_choicePatternMasters.size())
        throw Platform::ArgumentOutOfRangeException("ChoiceIndex " + std::to_string(index) + " is none of the two choices");
    const PatternRow& row = *record.m_correctPatternMaster;
    const PatternRow& chosen = *record.m_choicePatternMasters[static_cast<size_t>(index)];
    // Every part but the marked one is the question row's.
    std::string text = m_markTime ? TwoLineSentence(ColorTagExtensionMethods::MarkAsRed(TimeWord(chosen)), row, row.Verb())
                                  : TwoLineSentence(TimeWord(row), row, ColorTagExtensionMethods::MarkAsRed(chosen.Verb()));
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, &row, std::move(text));
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fields fields{m_spriteImage, m_nameText, m_resultDialog};
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    // With two candidates, 1 shows the second one in red, while -1 or 2 shows the circle.
    const int index = data->ChoiceIndex();
    // The written character in red in its place; writing recognised as neither keeps the ○.
    const bool recognised = index >= 0 && static_cast<size_t>(index) < record.m_choiceCharacters.size();
    const std::string character = recognised ? ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(index)]) : SentenceLevel5Utils::AquaCircle();
    const PatternRow& row = *record.m_patternMaster;
    // The mark is put on the character before it goes in. m_hideIndex counts characters of the
    // plain word, so tags already inside the word would shift it.
    std::string text = TwoLineSentence(Sorvel::StringExtensionMethods::ReplaceAt(TimeWord(row), record.m_hideIndex, character), row, row.Verb());
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, &row, std::move(text));
}

}  // namespace MyProject::SentenceTime
