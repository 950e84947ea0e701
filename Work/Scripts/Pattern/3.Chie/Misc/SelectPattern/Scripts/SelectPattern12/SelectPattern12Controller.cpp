/*
 * Shows two panels of pictures, one with copies of a single picture and one with a stranger among
 * them, and takes a tap on a panel as the answer. SetupAsync loads two sprites and a layout,
 * builds both sets from them, shuffles the sets and clones one panel for each. Each panel's
 * callback carries its own verdict into AnswerAsync, which gives the feedback and leaves the end
 * of the answer to the shared code.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern12/SelectPattern12Controller.h"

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
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SameOrDifferentAnswer.h"

namespace MyProject::SelectPattern9 {

PLATFORM_REGISTER_COMPONENT(SelectPattern12Controller, SelectPattern12Controller);

// The bound follows the serialized layout area, since each panel must fit the whole count on one
// layout. Two candidates are the least that give a picture and a stranger.
SelectPattern::Needs SelectPattern12Controller::Needs() const {
    return {{.ignored = true}, 2, false, true, m_maxColumnRowData.Data().Count()};
}

Platform::Task<> SelectPattern12Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // A copy that survives the suspensions; the row title still needs it at the end.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    const SelectPattern::Needs needs = Needs();
    const WorkSelectPattern1Master& row = SelectPattern::TaskRow(data, needs);
    // The count for each panel, not for both together: 4 means eight pictures on screen.
    const int number = ElementAtRandom(row.TotalCounts());
    const SelectPattern::Draw draw = SelectPattern::DrawGroup(row, needs.leaves);
    const PatternSpriteMaster* picture = ElementAtRandom(draw.candidates);
    const PatternSpriteMaster* other = ElementAtRandomWithout(draw.candidates, picture);

    const Platform::Ref<Platform::Component> alive(this);
    // Loads each picture once, in the order picture, other; the sets below repeat these two shared
    // sprites rather than loading one for every place.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>{picture, other}, this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(number, m_maxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> loaded = co_await loading;
    // The component is checked before the layout, so a scene closed while loading raises no error.
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException("same-picture panels: no layout for " + std::to_string(number) + " pictures");

    // Keeps the verdict with its sprites, so shuffling the sets cannot part them.
    struct Set {
        bool isSame = false;
        std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    };
    Set same{true, std::vector<std::shared_ptr<Platform::Sprite>>(static_cast<size_t>(number), loaded[0])};
    // With number 4 and pictures A and B, the same set is A A A A and this one A A A, with B added
    // next.
    Set mixed{false, std::vector<std::shared_ptr<Platform::Sprite>>(static_cast<size_t>(number - 1), loaded[0])};
    mixed.sprites.push_back(loaded[1]);
    // Moves the stranger to a random place in its panel; the second shuffle decides which panel
    // comes first.
    Shuffle(mixed.sprites);
    std::vector<Set> sets{std::move(same), std::move(mixed)};
    Shuffle(sets);

    m_panels = CloneExtensionMethods::Clone(m_spritePanelSource.Get(), static_cast<int>(sets.size()), m_spritePanelColumn, m_spritePanelLayoutSpacing);
    // Both sets have number sprites, so one list of positions serves both panels.
    const std::vector<glm::vec2> positions = layout->GetLocalPositions(m_spriteButtonLayoutSpacing);
    for (size_t i = 0; i < m_panels.size(); ++i) {
        SpritePanel* panel = m_panels[i];
        // Copied per panel and captured by value, as the sets are gone when a tap comes.
        const bool isSame = sets[i].isSame;
        if (isSame) m_samePanel = panel;
        panel->Setup(sets[i].sprites, positions, i == 0, [this, isSame, panel] { AnswerAsync(isSame, panel).Forget(); });
    }
    data.SetRowTitle({SelectPattern::NameValue(*draw.group)});
}

// Serves both verdicts: the sound, the panel's tween and the finishing step all take isCorrect.
Platform::Task<> SelectPattern12Controller::AnswerAsync(bool isCorrect, SpritePanel* panel) {
    auto block = TapBlocker::Block("SelectPattern12.Answer");
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(panel, isCorrect);
    // Awaited rather than returned, so the local tap block is held until the shared finish is
    // done.
    co_await SelectPattern::FinishAnswerAsync(this, *m_scene, panel, isCorrect);
}

}  // namespace MyProject::SelectPattern9
