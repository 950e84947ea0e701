/*
 * Lays out a board of tappable pictures, some of which carry the pattern asked for. SetupAsync
 * draws the board, loads layout and sprites, makes one button per picture and sets the title. A
 * tap goes to SamePairAnswer, with the right or wrong verdict taken from the drawn pick. Pictures,
 * sprites, names and buttons share one index, so their order must stay the same.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern6/SelectPattern6Controller.h"

#include <memory>
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SamePairAnswer.h"

namespace MyProject::SelectPattern6 {

PLATFORM_REGISTER_COMPONENT(SelectPattern6Controller, SelectPattern6Controller);

SamePattern::Needs SelectPattern6Controller::Needs() { return {.readsCorrectCounts = true, .inFull = true}; }

Platform::Task<> SelectPattern6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData data = setupData;
    // The board is a member because the click callback still reads it after SetupAsync has
    // returned.
    m_board = SamePattern::DrawFindAll(data, Needs());
    const int rightCount = m_board.rightCount;

    const int count = static_cast<int>(m_board.shown.size());
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_board.shown), this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    // This test comes before the layout check, so a component destroyed during loading ends
    // quietly instead of throwing.
    if (!alive) co_return;
    // Without a layout for this number of pictures there are no positions to place buttons at, so
    // setup stops before any is made.
    if (!layout) throw Platform::InvalidOperationException("same-pattern taps: no layout for " + std::to_string(count) + " pictures");

    // The single spacing value serves both axes: 3.0 becomes (3.0, 3.0).
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count,
                                                                               layout->GetLocalPositions(glm::vec2(m_layoutSpacing)));
    // The answer board is built anew at each tap, but its pointer leads to the same
    // m_board.toFind, so what is left to find carries over between taps.
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark*) {
        const SamePairAnswer::Board board{this, m_board.scene, nullptr, {m_spriteButtons.begin(), m_spriteButtons.end()}, &*m_board.toFind, false,
                                          true, {}};
        return SamePairAnswer::AnswerAsync(board, index, m_board.pick.IsRight(*m_board.shown.at(static_cast<size_t>(index))), std::string());
    };
    // A tapped picture pops the name of its pattern (none for the plain picture).
    std::vector<std::optional<std::string>> names;
    for (const PatternSpriteMaster* picture : m_board.shown) {
        // A picture without a pattern entry still adds a name, an empty one; skipping it would
        // shift the later names onto the wrong buttons.
        const PatternSpritePatternMaster* pattern = PatternSpritePatternMasterTable::FindByPatternSpritePatternId(picture->PatternId());
        names.emplace_back(pattern ? pattern->NameWithParticle() : std::string());
    }
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_spriteButtons, names, sprites, onClick);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, true);
    // A right count of 1 picks the "one" title, 2 or more the "many" title.
    data.SetRowTitle(rightCount > 1 ? "many" : "one", SamePattern::TitleValues(m_board.pick));
}

}  // namespace MyProject::SelectPattern6
