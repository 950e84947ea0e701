#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/ResultCell/NumberWhatResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/ResultDialog/NumberWhatResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/SetupData/NumberWhatSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberWhat {

PLATFORM_REGISTER_COMPONENT(ResultCell1, NumberWhatResultCell1);

std::string OrderText(bool isRight, int number) {
    return ColorTagExtensionMethods::MarkAsRed(std::string(isRight ? "みぎ" : "ひだり")) + "から  " + ColorTagExtensionMethods::MarkAsRed(std::to_string(number)) +
           " ばんめ";
}

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 question = data->SetupData();
    const int chosen = data->ChoiceIndex();
    if (chosen < 0 || static_cast<size_t>(chosen) >= question.m_choiceNumbers.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    if (!m_imageTransformSource || !question.m_master) throw Platform::NullReferenceException("NumberWhatResultCell1 has no picture template or level row");
    m_pictures = CloneExtensionMethods::Clone(m_imageTransformSource.Get(), static_cast<int>(question.m_commonSpriteMasters.size()), m_layoutSpacing);
    const Platform::UI::Image* cursorPicture = m_pictures.at(static_cast<size_t>(question.m_commonSpriteIndex));
    const std::string order = OrderText(question.m_master->IsRight(), question.m_choiceNumbers[static_cast<size_t>(chosen)]);
    const std::vector<const ILoadableSprite*> loadable(question.m_commonSpriteMasters.begin(), question.m_commonSpriteMasters.end());
    const auto loadSprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadable, this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loadSprites;
    auto open = [question](ResultDialog1& dialog) { dialog.Open(*question.m_master, question.m_commonSpriteIndex, question.m_commonSpriteMasters); };
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (auto* cursor = m_choiceCursor.Get()) Sorvel::NodeExtensionMethods::SetLocalPositionX(cursor->GetNode(), cursorPicture->GetNode()->LocalPosition().x);
    SetSpriteComponentExtensionMethods::SetSprite2(std::vector<const Platform::Component*>(m_pictures.begin(), m_pictures.end()), sprites);
    if (auto* text = m_orderText.Get()) text->SetText(order);
}

}  // namespace MyProject::NumberWhat
