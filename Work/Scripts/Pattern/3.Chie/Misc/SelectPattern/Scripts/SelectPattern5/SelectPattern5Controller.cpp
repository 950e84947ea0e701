/*
 * Builds a line-drawing task from three pictures of one group and judges the lines. SetupAsync
 * checks the panels, draws and loads the pictures, fills both sides and hands two callbacks to the
 * drag component. A hit leads to AnswerAsync, which plays the feedback and then reports a miss or
 * finishes the task. Both callbacks use m_scene, so it has to be set before they are registered.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern5/SelectPattern5Controller.h"

#include <functional>
#include <memory>
#include <string>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"

namespace MyProject::SelectPattern5 {

PLATFORM_REGISTER_COMPONENT(SelectPattern5Controller, SelectPattern5Controller);

namespace {
constexpr int kHintTask = 6;
}  // namespace

// The bound on pictures is the number of left panels set on this instance, which is why this
// method is not static.
SelectPattern::Needs SelectPattern5Controller::Needs() const {
    return {{.plain = true}, 3, false, true, static_cast<int>(m_leftSpritePanels.size())};
}

Platform::Task<> SelectPattern5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    // The code below uses fixed indices: 0 and 1 for the left panels, 2 and 3 for the right ones.
    // The check comes before Needs(), which takes its bound from the left list.
    if (m_spritePanels.size() != 4 || m_leftSpritePanels.size() != 2 || m_rightSpritePanels.size() != 2)
        throw Platform::InvalidOperationException("same-picture lines need two left and two right panels");
    const SelectPattern::Needs needs = Needs();
    const WorkSelectPattern1Master& row = SelectPattern::TaskRow(data, needs);
    const SelectPattern::Draw draw = SelectPattern::DrawGroup(row, needs.leaves);
    // A: on both sides; B: its neighbour at the left; C: at the right.
    const std::vector<const PatternSpriteMaster*> abc = RandomElements(draw.candidates, 3);
    const int total = ElementAtRandom(row.TotalCounts());
    // True for task ids 6, 56, 106 and so on.
    const bool isHintTask = data.TaskId() % 50 == kHintTask;

    // Loading can outlast this component; the reference is tested after the wait, before any
    // member is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(abc.begin(), abc.end()), this);
    if (!alive) co_return;

    std::vector<SpritePanelData> left{{true, abc[0], sprites[0]}, {true, abc[1], sprites[1]}};
    // With one picture at the left it is the one that has a partner.
    ShuffleIf(left, total > 1);
    // Visibility goes by position after the shuffle. With a total of 1 nothing was shuffled, so A
    // stays visible in the first panel and B is hidden; with 2 both are visible in either order.
    for (size_t i = 0; i < left.size(); ++i) left[i] = SpritePanelData(static_cast<int>(i) < total, left[i].PatternSpriteMaster(), left[i].Sprite());
    std::vector<SpritePanelData> right{{true, abc[0], sprites[0]}, {true, abc[2], sprites[2]}};
    Shuffle(right);
    // m_spritePanels lists the left pair first, so i + 2 reaches the right pair: right[0] goes to
    // panel 2 and right[1] to panel 3.
    for (size_t i = 0; i < 2; ++i) {
        m_spritePanels[i]->Setup(left[i]);
        m_spritePanels[i + 2]->Setup(right[i]);
    }

    std::function<void(SpritePanel*)> onBegin = [this](SpritePanel*) { IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene); };
    std::function<Platform::Task<>(SpritePanel*, SpritePanel*, DragConnectComponentLine*, bool)> onHit =
        [this](SpritePanel* start, SpritePanel* end, DragConnectComponentLine* line, bool isCorrect) { return AnswerAsync(start, end, line, isCorrect); };
    m_dragConnectComponent->Setup<SpritePanel>(m_scene, onBegin, onHit);

    if (isHintTask) {
        // The first left picture that has a partner: the first panel, unless a row gives the hint task two
        // pictures and the shuffle put the one without a partner first.
        for (const auto& from : m_leftSpritePanels) {
            // CanConnect compares picture rows and does not look at visibility, so hidden panels
            // are skipped here.
            if (!from->GetNode()->ActiveSelf()) continue;
            const Platform::Ref<SpritePanel>* to = nullptr;
            for (const auto& candidate : m_rightSpritePanels)
                if (!to && from->CanConnect(candidate.Get())) to = &candidate;
            // The picture without a partner is passed over. With B, A at the left and C, A at the
            // right, the first turn finds nothing and the second links left panel 2 to right panel
            // 2.
            if (!to) continue;
            m_dragTutorial->Setup(from->GetDragConnectDot(), (*to)->GetDragConnectDot());
            break;
        }
    }
    data.SetRowTitle({SelectPattern::NameValue(*draw.group)});
}

// Gives feedback for one finished line. Both ends get the same right or wrong effect; a miss ends
// the method there, while a right line waits out the delay before the scene is told.
Platform::Task<> SelectPattern5Controller::AnswerAsync(SpritePanel* start, SpritePanel* end, DragConnectComponentLine* line, bool isCorrect) {
    // The block is a local of the coroutine, so it is held through the delay and the scene's
    // Answer, or until the early return on a miss.
    auto block = TapBlocker::Block("SelectPattern5.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // Effects from an earlier line are stopped on all panels first, so that only the two ends of
    // this line show a result.
    for (const auto& panel : m_spritePanels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(start, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(end, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(start);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(end);
    // The line may be null, in which case only the panels play.
    if (line) line->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may be gone after the delay, and m_scene is one of its members.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectPattern5
