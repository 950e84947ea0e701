/*
 * Fills the result cells that show a child's answer again, and opens a ResultDialog1 when a cell
 * is tapped. Every SetupAsync casts the result to its own record type and builds the sentence with
 * the chosen part marked. Cells 1, 4 and 5 then hand over to SetupOneRowAsync, while cell 3 loads
 * two rows itself because its dialog shows both cards. Sprite loading suspends, so a cell is
 * checked for being alive before it is touched again.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/ResultCell/WordParticleHeNoToMoKaraMadeResultCells.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/ResultDialog/WordParticleHeNoToMoKaraMadeResultDialogs.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/SetupData/WordParticleHeNoToMoKaraMadeSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::WordParticleHeNoToMoKaraMade {

PLATFORM_REGISTER_COMPONENT(ResultCell1, WordParticleHeNoToMoKaraMadeResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell3, WordParticleHeNoToMoKaraMadeResultCell3);
PLATFORM_REGISTER_COMPONENT(ResultCell4, WordParticleHeNoToMoKaraMadeResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, WordParticleHeNoToMoKaraMadeResultCell5);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;
using Images = std::vector<Platform::Ref<Platform::UI::Image>>;

// Null is refused here, before the cast, so the SetupAsync methods can use the returned pointer
// without a test of their own.
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// Empty references are dropped, not kept as null, so later images move up: {A, empty, C} gives {A,
// C}, with C now at index 1.
std::vector<Platform::UI::Image*> ImagesOf(const Images& images) {
    std::vector<Platform::UI::Image*> out;
    for (const auto& image : images)
        if (image) out.push_back(image.Get());
    return out;
}

// A fresh dialog under the parent on every tap.
template <class Open>
void BindTap(Platform::Component* cell, const Platform::AssetRef<Platform::TemplateAsset>& resultDialog, Platform::Node* resultDialogParent, Open open) {
    // The template and the parent are captured instead of the cell, so the tap handler never has
    // to read the cell's fields.
    std::shared_ptr<Platform::TemplateAsset> dialogTemplate = resultDialog.Shared();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, open] {
        // Tested at the tap and not at binding, because the parent can be gone by then; the tap
        // then does nothing.
        if (!dialogTemplate || !parent) return;
        open(Platform::Instantiate(dialogTemplate->Get(), parent.Get()));
    });
}

// Cells 1, 4 and 5: the row's pictures fitted to their height, and ResultDialog1 on a tap.
Platform::Task<> SetupOneRowAsync(Platform::Component* cell, ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent, Images images,
                                  Platform::Ref<Platform::Text> nameText, Platform::AssetRef<Platform::TemplateAsset> resultDialog,
                                  const WorkParticle2PatternMaster* row, std::string sentence) {
    // Taken before the await, as the cell can be destroyed while its sprites load. The images, the
    // text and the dialog asset are parameters by value for the same reason: they live in the
    // coroutine's frame and not in the cell.
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<SpritePtr> sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(*row, cell);
    // Everything below touches the cell, so a dead cell ends the setup as a cancellation.
    if (!alive) throw Platform::OperationCanceledException();
    // The handler outlives this coroutine, so it copies the sprite list, which keeps the pictures
    // alive for later taps. The row is a plain pointer, so its table has to outlive the cell.
    BindTap(cell, resultDialog, resultDialogParent, [sprites, row](Platform::Node* node) {
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(sprites, *row);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    if (auto* name = nameText.Get()) name->SetText(sentence);
    Sorvel::UIExtensionMethods::SetSpriteAndFitWidthByHeightAndActive(ImagesOf(images), sprites);
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    // An index outside the choices throws std::out_of_range; -1 turns into the largest size_t and
    // is caught the same way.
    const std::string& chosen = record.m_choiceCharacters.at(static_cast<size_t>(data->ChoiceIndex()));
    std::string sentence = record.m_patternMaster->GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(chosen));
    co_await SetupOneRowAsync(this, resultData, resultDialogParent, m_spriteImages, m_nameText, m_resultDialog, record.m_patternMaster, std::move(sentence));
}

Platform::Task<> ResultCell4::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData4>(resultData);
    const SetupData4& record = data->SetupData();
    std::string joined;
    for (const std::string& character : record.m_choiceCharacters) joined += character;
    // Each entry is one character, so the choice index is also the character position in the
    // joined sentence: for entries A, B, C and index 1, B turns red.
    std::string sentence = ColorTagExtensionMethods::MarkAsRedAt(joined, data->ChoiceIndex());
    // Done after the marking, and one byte for one byte. In UTF-8 the space byte never occurs
    // inside a longer character, so Japanese text is left whole. The loop also passes over the
    // colour tags, which must therefore contain no space.
    for (char& c : sentence)
        if (c == ' ') c = '\n';
    co_await SetupOneRowAsync(this, resultData, resultDialogParent, m_spriteImages, m_nameText, m_resultDialog, record.m_patternMaster, std::move(sentence));
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    // Unlike in the other cells, an index outside the list is an ordinary result here: with three
    // candidates, -1 and 3 both mean no match. That is why it is tested instead of being passed to
    // at().
    const int index = data->ChoiceIndex();
    // Writing that matched none of the candidates keeps the ○.
    const bool inChoices = index >= 0 && index < static_cast<int>(record.m_choiceCharacters.size());
    const std::string written =
        inChoices ? ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(index)]) : SentenceLevel5Utils::AquaCircle();
    // Named before the await: a temporary argument of a coroutine call is not kept alive by this compiler.
    std::string sentence = record.m_patternMaster->GetSentence3(written);
    co_await SetupOneRowAsync(this, resultData, resultDialogParent, m_spriteImages, m_nameText, m_resultDialog, record.m_patternMaster, std::move(sentence));
}

Platform::Task<> ResultCell3::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Platform::Ref<ResultCell3> alive(this);
    // Has to stay a local of the coroutine, because record is read again after both awaits.
    const auto data = Cast<SetupData3>(resultData);
    const SetupData3& record = data->SetupData();
    const size_t chosen = static_cast<size_t>(data->ChoiceIndex());
    const WorkParticle2PatternMaster* row = record.m_choicePatternMasters.at(chosen);
    // A vector of row pointers does not convert to a vector of interface pointers, so the pointers
    // are converted one by one through the range constructor.
    std::vector<const ILoadableSprites*> loadable(record.m_choicePatternMasters.begin(), record.m_choicePatternMasters.end());
    // Both tasks are created before the first await, while this is still known to be alive; after
    // it, the cell could no longer be passed on without a check.
    auto own = ILoadableSpritesExtensionMethods::LoadSpritesAsync(*row, this);
    auto both = ILoadableSpritesExtensionMethods::LoadSpritesArrayAsync(std::move(loadable), this);
    std::vector<SpritePtr> sprites = co_await std::move(own);
    std::vector<std::vector<SpritePtr>> spritesArray = co_await std::move(both);
    // One check after both awaits is enough, since nothing between them touches the cell.
    if (!alive) throw Platform::OperationCanceledException();
    // Copied for the tap handler, which runs long after record has gone.
    std::vector<const WorkParticle2PatternMaster*> rows = record.m_choicePatternMasters;
    BindTap(this, m_resultDialog, resultDialogParent, [spritesArray, rows](Platform::Node* node) {
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(spritesArray, rows);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    // Takes the sentence stored with the question instead of building it again: the wrong particle
    // was drawn at random, and only the record knows which one the card showed.
    if (auto* name = m_nameText.Get()) name->SetText(record.m_pairNames.at(chosen));
    Sorvel::UIExtensionMethods::SetSpriteAndActive(ImagesOf(m_spriteImages), sprites);
}

}  // namespace MyProject::WordParticleHeNoToMoKaraMade
