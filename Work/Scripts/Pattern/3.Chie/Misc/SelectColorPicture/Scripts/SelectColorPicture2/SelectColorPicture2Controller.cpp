/*
 * Fills a line-drawing round and scores it. Setup shuffles the pair's two rows onto the left
 * panels, gives the right panels the same rows in a separate order, and hands the drag component
 * one callback for the start of a line and one for its end. A line is right when both panels hold
 * the same row pointer, so both sides must be filled from the same two rows. The count of right
 * lines, cleared in setup, decides when the scene is answered.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/SelectColorPicture2/SelectColorPicture2Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetMaterialComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Master/Generated/Scripts/Runtime/WorkSelectColorPicture1PatternMaster.h"

namespace MyProject::SelectColorPicture::SelectColorPicture2 {

PLATFORM_REGISTER_COMPONENT(SpritePanel, SelectColorPicture2SpritePanel);
PLATFORM_REGISTER_COMPONENT(SelectColorPicture2Controller, SelectColorPicture2Controller);

namespace {
// The task of each fifty whose hand hint shows the first line.
constexpr int kHintTask = 1;
// One right line for each picture, so this must agree with the two panels a side that setup
// demands.
constexpr int kRightLines = 2;

const Platform::Component* DotOf(const SpritePanel* panel) { return panel->GetNode()->GetComponentInChildren<DragConnectDot>(true); }
}  // namespace

Platform::Task<> SelectColorPicture2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied into the coroutine's own frame: the title and the hint read it after the load, when
    // the caller's object behind the reference may be gone.
    const WorkMixPatternSetupData data = setupData;
    // Tested before anything is drawn, because the loop below reads elements 0 and 1 of both sides
    // without a further check.
    if (m_spritePanels.size() != 4 || m_leftSpritePanels.size() != 2 || m_rightSpritePanels.size() != 2)
        throw Platform::InvalidOperationException(data.Row().Id() + ": the template needs two picture panels and two colour panels");
    Draw(data, true, true);
    std::vector<const ColorPattern*> pictures{Asked(), Partner()};
    Sorvel::EnumerableExtensionMethods::Shuffle(pictures);
    // One material, the crop of the first picture's pair, serves both pictures.
    const std::shared_ptr<Platform::Material> material = MaterialOf(*pictures[0]);
    m_correctCount = 0;
    std::vector<std::string> paths{PathOf(*pictures[0]), PathOf(*pictures[1])};
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAsync(paths);
    // It may come out in the pictures' order.
    const std::vector<const ColorPattern*> colors = Sorvel::EnumerableExtensionMethods::ShuffleSafe(pictures);

    // Index i ties picture, sprite and left panel together, while the colours follow their own
    // order. With pictures {A, B} and colours {B, A}, left panel 0 belongs to right panel 1.
    for (size_t i = 0; i < 2; ++i) {
        SpritePanel* picture = m_leftSpritePanels[i].Get();
        // The panel keeps the row's address, not a copy, so the row must outlive it.
        picture->Setup(*pictures[i]);
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(picture, sprites[i]);
        SetMaterialComponentExtensionMethods::SetMaterial2(picture, material);
        SpritePanel* color = m_rightSpritePanels[i].Get();
        color->Setup(*colors[i]);
        SetTextComponentExtensionMethods::SetText2(color, CommonSpriteColorTypeExtensionMethods::GetName(colors[i]->ColorType()));
        SetColorComponentExtensionMethods::SetColor2(color, colors[i]->Color());
    }
    m_dragConnectComponent->Setup<SpritePanel>(
        &Scene(),
        [this](SpritePanel* start) {
            // A start panel that is null or has no row yet stays silent.
            if (start && start->Row())
                VoicePlayer().PlayAsync(CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(start->Row()->ColorType()), true).Forget();
        },
        [this](SpritePanel* start, SpritePanel* end, DragConnectComponentLine* line, bool isCorrect) { return AnswerAsync(isCorrect, start, end, line); });
    data.SetRowTitle({});
    // Tasks 1, 51 and 101 pass: 51 % 50 is 1.
    if (data.TaskId() % 50 == kHintTask) {
        // Both sides hold the same two rows, so if the first colour panel lacks this row the
        // second must have it.
        const SpritePanel* same = m_rightSpritePanels[0]->Row() == pictures[0] ? m_rightSpritePanels[0].Get() : m_rightSpritePanels[1].Get();
        m_dragTutorial->Setup(DotOf(m_leftSpritePanels[0].Get()), DotOf(same));
    }
}

Platform::Task<> SelectColorPicture2Controller::AnswerAsync(bool isCorrect, SpritePanel* startPanel, SpritePanel* endPanel, DragConnectComponentLine* line) {
    // A local of the coroutine: it ends at once after a miss or the first right line, but lasts
    // through the delay and the scene's answer after the second.
    auto block = TapBlocker::Block("SelectColorPicture2.Answer");
    const Platform::Ref<SelectColorPicture2Controller> self(this);
    SeTypeExtensionMethods::Play(isCorrect);
    if (startPanel) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(startPanel, isCorrect);
    if (endPanel) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(endPanel, isCorrect);
    // A miss leaves the count alone, so right lines already drawn still stand.
    if (!isCorrect) {
        Scene().Miss();
        co_return;
    }
    if (line) line->PlayCorrect();
    // Counts before comparing: the first right line gives 1 and returns, the second gives 2 and
    // goes on to answer.
    if (++m_correctCount < kRightLines) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The screen may have gone during the delay, and Scene() is called on this object, so the
    // reference is tested first.
    if (!self.Get()) co_return;
    co_await Scene().Answer();
}

}  // namespace MyProject::SelectColorPicture::SelectColorPicture2
