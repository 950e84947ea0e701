/*
 * Sets up three panels, a sample and two candidates, and lets the child join them with a line.
 * Each panel holds its sprite pointer as its identity, and SpritePanel::CanConnect accepts a line
 * when both ends hold the same pointer. SetupAsync deals the sprites out and hands its callbacks
 * to the drag component, which reports a joined line to HitAsync together with the verdict.
 * HitAsync then either counts a miss or finishes the task.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSamePicture/Scripts/SelectSamePicture2/SelectSamePicture2Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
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
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SelectSamePicture::SelectSamePicture2 {

// The registered name differs from the class name here, so templates must refer to the panel by
// the longer one.
PLATFORM_REGISTER_COMPONENT(SpritePanel, SelectSamePicture2SpritePanel);
PLATFORM_REGISTER_COMPONENT(SelectSamePicture2Controller, SelectSamePicture2Controller);

namespace {
// The task of each fifty whose hand hint shows the first line.
constexpr int kHintTask = 6;

const Platform::Component* FirstDot(const SpritePanel* panel) { return panel->GetNode()->GetComponentInChildren<DragConnectDot>(true); }
}  // namespace

Platform::Task<> SelectSamePicture2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData data = setupData;
    // The sizes are checked first because the code below depends on them: shown has exactly three
    // entries, indexed by panel, and the hint reads right panels 0 and 1.
    if (m_spritePanels.size() != 3 || m_rightSpritePanels.size() != 2)
        throw Platform::InvalidOperationException(data.Row().Id() + ": the template needs the sample panel and two right panels");
    const Pair pair = co_await DrawPairAsync(data);
    // The sample's picture is the pair's first; the right panels show both in an order of their own.
    const std::vector<std::shared_ptr<Platform::Sprite>> right =
        Sorvel::EnumerableExtensionMethods::ShuffleSafe(std::vector<std::shared_ptr<Platform::Sprite>>{pair.sprites[0], pair.sprites[1]});
    // The sample's sprite pointer stands here twice, at 0 and at either 1 or 2. That shared
    // pointer is what makes exactly one right panel match, so the sprites must not be replaced by
    // equal copies.
    const std::vector<std::shared_ptr<Platform::Sprite>> shown{pair.sprites[0], right[0], right[1]};
    for (size_t k = 0; k < m_spritePanels.size(); ++k) {
        SpritePanel* panel = m_spritePanels[k].Get();
        // Setup stores the identity used for matching, while the next call only draws the picture.
        // Both must get the same sprite, or the panel would be judged by a picture it does not
        // show.
        panel->Setup(shown[k]);
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(panel, shown[k]);
        panel->GetNode()->GetComponentInChildren<SetSpriteComponent>()->GetNode()->GetComponent<Platform::SpriteRenderer>()->SetMaterial(pair.material);
    }
    m_dragConnectComponent->Setup<SpritePanel>(
        &Scene(), [this](SpritePanel*) { IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene()); },
        [this](SpritePanel* start, SpritePanel* end, DragConnectComponentLine* line, bool isCorrect) { return HitAsync(start, end, line, isCorrect); });
    data.SetRowTitle({});
    // The remainder picks tasks 6, 56, 106 and so on.
    if (data.TaskId() % 50 == kHintTask) {
        // Only two right panels exist and one holds the sample's sprite, so if the first does not,
        // the second must. This needs the right panels to be the same objects as the last two of
        // m_spritePanels, which received their sprites above.
        const SpritePanel* same = m_rightSpritePanels[0]->Sprite() == pair.sprites[0] ? m_rightSpritePanels[0].Get() : m_rightSpritePanels[1].Get();
        m_dragTutorial->Setup(FirstDot(m_leftSpritePanel.Get()), FirstDot(same));
    }
}

Platform::Task<> SelectSamePicture2Controller::HitAsync(SpritePanel* start, SpritePanel* end, DragConnectComponentLine* line, bool isCorrect) {
    auto block = TapBlocker::Block("SelectSamePicture2.Hit");
    // Taken before the delay so that the code after it can tell whether the controller still
    // exists.
    const Platform::Ref<SelectSamePicture2Controller> self(this);
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
    // Either end may be null, and the effect is then played on the other one alone.
    if (start) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(start, isCorrect);
    if (end) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(end, isCorrect);
    // A wrong line ends here without the delay. Leaving the coroutine releases the tap block, so
    // the child can try again.
    if (!isCorrect) {
        Scene().Miss();
        co_return;
    }
    if (line) line->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The controller may have been destroyed during the delay, and Scene() must not be called on
    // it then.
    if (!self.Get()) co_return;
    co_await Scene().Answer();
}

}  // namespace MyProject::SelectSamePicture::SelectSamePicture2
