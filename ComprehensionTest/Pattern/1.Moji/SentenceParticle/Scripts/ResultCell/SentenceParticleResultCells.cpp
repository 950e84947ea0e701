/*
 * Fills the result cells of three question kinds with a picture and the sentence as it was
 * answered. Each SetupAsync casts the result to its own record type, works out the text, the list
 * of pictures and the index of the one to show, and hands these to the shared FillAsync. That
 * loads the sprites, binds the tap that opens ResultDialog1 and then sets the picture and the
 * name. The cells differ in how the text is derived and in whether there is one picture or
 * several.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/ResultCell/SentenceParticleResultCells.h"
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
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/ResultDialog/SentenceParticleResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/SetupData/SentenceParticleSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::SentenceParticle {

PLATFORM_REGISTER_COMPONENT(ResultCell1, SentenceParticleResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, SentenceParticleResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell5, SentenceParticleResultCell5);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Turns the untyped result into the one for record type T and refuses null up front. The returned
// shared pointer also keeps the record alive while a cell reads it.
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// The cell classes have the same three members but no common base that holds them, so each copies
// its references into this record for FillAsync.
struct Fields {
    Platform::Ref<Platform::UI::Image> image;
    Platform::Ref<Platform::Text> name;
    Platform::AssetRef<Platform::TemplateAsset> dialog;
};

// sentences: the pictures loaded and opened in the dialog; shown: the index of the one on the cell.
Platform::Task<> FillAsync(Platform::Component* cell, Fields fields, ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent,
                           std::vector<SentenceData> sentences, size_t shown, std::string text) {
    // Checked before the load, so a bad index costs no loading; it also refuses an empty list, as
    // index 0 is already out of range there.
    if (shown >= sentences.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex " + std::to_string(shown) + " is none of the pictures");
    // The cell may be destroyed while the sprites load. This reference is tested after the wait,
    // before anything touches the bare pointer again.
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(sentences), cell);
    if (!alive) throw Platform::OperationCanceledException();
    // The tap comes after this coroutine has ended, so the lambda captures sprites and sentences
    // by value. References would point into a finished frame.
    BindResultDialogTap<ResultDialog1>(cell, fields.dialog, resultDialogParent, [sprites, sentences](ResultDialog1& dialog) { dialog.Open(sprites, sentences); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    // Relies on sprites having the order of sentences, as shown counts in both. A cell without an
    // image or a name skips that part.
    if (auto* image = fields.image.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites[shown]);
    if (auto* name = fields.name.Get()) name->SetText(text);
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // A named record: a braced temporary in the awaited call is destroyed twice by the compiler.
    Fields fields{m_spriteImage, m_nameText, m_resultDialog};
    // data shares ownership of the result, so record stays valid after resultData is moved into
    // FillAsync below.
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    // Of the two sentences, the answer's type tells which one was chosen.
    std::string text = record.m_sentenceData.GetMultilineSentence(ComprehensionTestAnswerResultTypeExtensionMethods::IsCorrect(data->AnswerResultType()),
                                                                  record.m_master->IncorrectId());
    // One sentence means one picture, hence the fixed index 0 in the call.
    std::vector<SentenceData> sentences{record.m_sentenceData};
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, std::move(sentences), 0, std::move(text));
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fields fields{m_spriteImage, m_nameText, m_resultDialog};
    const auto data = Cast<SetupData2>(resultData);
    const SetupData2& record = data->SetupData();
    const int index = data->ChoiceIndex();
    // FillAsync checks the range too, but the text is taken by index before that call. With 3
    // pictures, indexes 0 to 2 pass; -1 and 3 throw.
    if (index < 0 || static_cast<size_t>(index) >= record.m_sentenceDatas.size())
        throw Platform::ArgumentOutOfRangeException("ChoiceIndex " + std::to_string(index) + " is none of the pictures");
    std::string text = record.m_sentenceDatas[static_cast<size_t>(index)].GetMultilineSentence(
        ComprehensionTestAnswerResultTypeExtensionMethods::IsCorrect(data->AnswerResultType()), record.m_master->IncorrectId());
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, record.m_sentenceDatas, static_cast<size_t>(index), std::move(text));
}

// Unlike level 2, an index outside the list is a valid answer here and does not throw: with two
// characters, 0 and 1 show the written one, while -1 or 2 shows the ○.
Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fields fields{m_spriteImage, m_nameText, m_resultDialog};
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    const int index = data->ChoiceIndex();
    // The written character in red in its place; writing recognised as neither keeps the ○.
    const bool recognised = index >= 0 && static_cast<size_t>(index) < record.m_choiceCharacters.size();
    // m_hideIndex counts characters within the first particle, not within the whole sentence.
    std::string text = record.m_sentenceData.GetReplacedSentence(
        record.m_hideIndex, recognised ? ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(index)]) : SentenceLevel5Utils::AquaCircle());
    std::vector<SentenceData> sentences{record.m_sentenceData};
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, std::move(sentences), 0, std::move(text));
}

}  // namespace MyProject::SentenceParticle
