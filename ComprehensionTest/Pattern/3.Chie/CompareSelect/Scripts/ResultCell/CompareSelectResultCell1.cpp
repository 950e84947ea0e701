/*
 * Fills the result cell of one answered comparison question. SetupAsync checks the stored answer
 * and the cell's parts, loads the pictures, makes sure the cell still exists, and then binds the
 * dialog and fills in text, marker and pictures. The loaded sprites are handed on to the dialog,
 * which does not load them again.
 */
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/ResultCell/CompareSelectResultCell1.h"
#include <memory>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/ResultDialog/CompareSelectResultDialog1.h"
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/SetupData/CompareSelectSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CompareSelectResultCell1, CompareSelectResultCell1);

Platform::Task<> CompareSelectResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<CompareSelect::SetupData1>>(resultData);
    const CompareSelect::SetupData1& record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    // The test for a negative index comes first, because the cast would turn it into a huge
    // number. With three pictures, 0 to 2 pass and 3 is refused.
    if (chosen < 0 || static_cast<size_t>(chosen) >= record.m_spritePaths.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    // More image slots than pictures are accepted; the surplus ones are left untouched by the loop
    // at the end.
    if (m_spriteImages.size() < record.m_spritePaths.size() || !m_nameText || !m_choiceCursor)
        throw Platform::NullReferenceException("CompareSelectResultCell1 lacks a picture, its text or its marker");
    // The cell may be destroyed while the sprites load. No member may be used after the wait until
    // this reference has been tested.
    Platform::Ref<CompareSelectResultCell1> self(this);
    auto load = SpritePathExtensionMethods::LoadSpritesAsync(record.m_spritePaths, this);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await load;
    if (!self) co_return;
    // The tap handler outlives this method, so it captures the index and the sprite list by value;
    // the row is a bare pointer and must stay valid until the tap.
    BindResultDialogTap<CompareSelectResultDialog1>(this, m_resultDialog, resultDialogParent,
                                                    [correctIndex = record.m_correctIndex, sprites, row = record.m_patternMaster](CompareSelectResultDialog1& dialog) {
                                                        dialog.Open(correctIndex, sprites, row);
                                                    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
    m_nameText->SetText(record.m_patternMaster->Title());
    // A local position is copied, so the marker lines up only if its parent and the pictures'
    // parent share the same coordinate space.
    m_choiceCursor->GetNode()->SetLocalPosition(m_spriteImages[static_cast<size_t>(chosen)]->GetNode()->LocalPosition());
    for (size_t i = 0; i < record.m_spritePaths.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(m_spriteImages[i].Get(), sprites[i]);
}

}  // namespace MyProject
