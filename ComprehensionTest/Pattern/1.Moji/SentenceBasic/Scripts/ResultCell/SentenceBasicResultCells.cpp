#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/ResultCell/SentenceBasicResultCells.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/ResultDialog/SentenceBasicResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupData/SentenceBasicSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::SentenceBasic {

PLATFORM_REGISTER_COMPONENT(ResultCell1, SentenceBasicResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, SentenceBasicResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell5, SentenceBasicResultCell5);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;
using Rows = std::vector<const WorkVerbPatternMaster*>;

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

size_t Chosen(const IChoiceIndexResultData& data, size_t count) {
    const int index = data.ChoiceIndex();
    if (index < 0 || static_cast<size_t>(index) >= count) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    return static_cast<size_t>(index);
}

struct Shown {
    size_t picture = 0;  // which of the loaded pictures the cell shows
    std::string sentence;
};

// Loads the rows' pictures, opens a fresh dialog of them on every tap and shows one picture and the sentence.
Platform::Task<> SetupCellAsync(Platform::Component* cell, ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent,
                                Platform::Ref<Platform::UI::Image> spriteImage, Platform::Ref<Platform::Text> nameText,
                                Platform::AssetRef<Platform::TemplateAsset> resultDialog, Rows rows, Shown shown) {
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), cell);
    if (!alive) throw Platform::OperationCanceledException();
    std::shared_ptr<Platform::TemplateAsset> dialogTemplate = resultDialog.Shared();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, sprites, rows] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(sprites, rows);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    if (auto* image = spriteImage.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites.at(shown.picture));
    if (auto* name = nameText.Get()) name->SetText(shown.sentence);
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    // Named before the await: a temporary argument of a coroutine call is not kept alive by this compiler.
    Shown shown{Chosen(*data, record.m_choicePatternMasters.size()), TwoLines(*record.m_correctPatternMaster)};
    Rows rows = record.m_choicePatternMasters;
    co_await SetupCellAsync(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const size_t chosen = Chosen(*data, record.m_choicePatternMasters.size());
    Shown shown{static_cast<size_t>(record.m_correctIndex), TwoLines(*record.m_choicePatternMasters[chosen])};
    Rows rows = record.m_choicePatternMasters;
    co_await SetupCellAsync(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    const size_t chosen = Chosen(*data, record.m_choiceSentences.size());
    Shown shown{chosen, record.m_choiceSentences[chosen]};
    Rows rows = record.m_patternMasters;
    co_await SetupCellAsync(this, resultData, resultDialogParent, m_spriteImage, m_nameText, m_resultDialog, std::move(rows), std::move(shown));
}

}  // namespace MyProject::SentenceBasic
