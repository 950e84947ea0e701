#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/ResultCell/NumberSelectResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/ResultDialog/NumberSelectResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/SetupData/NumberSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberSelect {

PLATFORM_REGISTER_COMPONENT(ResultCell1, NumberSelectResultCell1);

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    if (chosen < 0 || static_cast<size_t>(chosen) >= record.m_choiceNumbers.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    if (!m_spriteImageSource) throw Platform::NullReferenceException("NumberSelectResultCell1 has no picture template");
    Platform::Ref<ResultCell1> self(this);
    m_copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_spriteImageSource.Get(), record.m_correctNumber);
    std::vector<const ILoadableSprite*> loadable(record.m_commonSpriteMasters.begin(), record.m_commonSpriteMasters.end());
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadable), this);
    if (!self) throw Platform::OperationCanceledException();
    std::shared_ptr<Platform::TemplateAsset> dialogTemplate = m_resultDialog.Shared();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    ButtonEventExtensionMethods::SetOnClick2(this, [dialogTemplate, parent, record, sprites] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(record.m_choiceNumbers, sprites, record.m_commonLayoutMasters);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    for (auto* copy : m_copies) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(copy, sprites.at(0));
    if (auto* text = m_nameText.Get()) text->SetText(std::to_string(record.m_choiceNumbers[static_cast<size_t>(chosen)]));
}

}  // namespace MyProject::NumberSelect
