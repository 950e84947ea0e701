/*
 * Draws a pattern and two picture sets of equal requested size, puts each set on a panel in random
 * order and judges the tap on a panel. SetupAsync goes from the task row to the pick, from the
 * pick to the sets, then loads sprites and layout before it builds any panel. Each panel's click
 * handler carries its own verdict into AnswerAsync, which plays the feedback and awaits the shared
 * finish. The scene pointer stored during setup is used again there, so setup has to come first.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern9/SelectPattern9Controller.h"

#include <memory>
#include <string>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern3Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SameOrDifferentAnswer.h"

namespace MyProject::SelectPattern9 {

PLATFORM_REGISTER_COMPONENT(SelectPattern9Controller, SelectPattern9Controller);

// Outside callers and the TaskRow call in SetupAsync share this value, so a requirement changed
// here reaches both.
SamePattern::Needs SelectPattern9Controller::Needs() { return {}; }

Platform::Task<> SelectPattern9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // The parameter is a reference and the coroutine suspends below, so a copy in its own frame
    // keeps the data valid until the title is set at the end.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    // AnswerAsync dereferences m_scene without a test and relies on this refusal.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkSelectPattern3Master& row = SamePattern::TaskRow(data, Needs());
    // One count serves both sets and the layout, so the two panels can share the same positions.
    const int number = ElementAtRandom(row.TotalCounts());
    m_pick = SamePattern::Draw(row, true);
    m_sets = SamePattern::DrawTwoSets(m_pick, number);

    // Watches the controller itself across the awaits, during which it may be destroyed.
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loadingGathered =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_sets.gathered), this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loadingMixed =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_sets.mixed), this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(number, m_maxColumnRowData.Data());
    std::vector<std::shared_ptr<Platform::Sprite>> gathered = co_await loadingGathered;
    std::vector<std::shared_ptr<Platform::Sprite>> mixed = co_await loadingMixed;
    // Tested after the last await and before any member is touched again. It also precedes the
    // layout check, so a controller that is gone ends quietly instead of reporting a missing
    // layout.
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException("gathered-pattern panels: no layout for " + std::to_string(number) + " pictures");

    // Ties the verdict to its sprites, so that the shuffle moves both together and the right
    // answer can land on either panel.
    struct Set {
        bool isGathered = false;
        std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    };
    std::vector<Set> sets{{true, std::move(gathered)}, {false, std::move(mixed)}};
    Shuffle(sets);

    m_panels = CloneExtensionMethods::Clone(m_spritePanelSource.Get(), static_cast<int>(sets.size()), m_spritePanelColumn, m_spritePanelLayoutSpacing);
    // A thing with fewer pictures than drawn leaves places of the layout empty.
    const std::vector<glm::vec2> positions = layout->GetLocalPositions(m_spriteButtonLayoutSpacing);
    for (size_t i = 0; i < m_panels.size(); ++i) {
        SpritePanel* panel = m_panels[i];
        // Copied out because the handler runs after the local sets are gone. One set alone has the
        // flag, so m_gatheredPanel is assigned once.
        const bool isGathered = sets[i].isGathered;
        if (isGathered) m_gatheredPanel = panel;
        panel->Setup(sets[i].sprites, positions, i == 0, [this, isGathered, panel] { AnswerAsync(isGathered, panel).Forget(); });
    }
    data.SetRowTitle(SamePattern::TitleValues(m_pick));
}

Platform::Task<> SelectPattern9Controller::AnswerAsync(bool isCorrect, SpritePanel* panel) {
    // Held as a named local so that it lives in the coroutine frame until the awaited finish is
    // over; an unnamed result would be destroyed at once.
    auto block = TapBlocker::Block("SelectPattern9.Answer");
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(panel, isCorrect);
    co_await SelectPattern::FinishAnswerAsync(this, *m_scene, panel, isCorrect);
}

}  // namespace MyProject::SelectPattern9
