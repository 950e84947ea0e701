/*
 * Fills a panel with a counted group of pictures through shared helpers, then lets a caller reset
 * them and count them on.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount2/Panel.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountPictures.h"

namespace MyProject::NumberSelectTotalCount2 {

PLATFORM_REGISTER_COMPONENT(Panel, NumberSelectTotalCount2Panel);

namespace {
constexpr int kColumns = 3;
}

void Panel::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, IWorkMixScene* workMixScene) {
    // Setup has to run before the two methods below, which work on this list. The single spacing
    // serves both axes: 1.3 becomes (1.3, 1.3).
    m_spriteButtons =
        NumberSelectTotalCount::MakeCountedGroup(m_spriteButtonSource.Get(), count, m_base.Get(), kColumns, glm::vec2(layoutSpacing), sprite, workMixScene);
}

void Panel::Ready() { SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons)); }

// Not a coroutine itself: the helper's task is handed straight back for the caller to await.
Platform::Task<> Panel::PlayCorrectAsync(int startNumber) { return NumberSelectTotalCount::CountOnAsync(this, m_spriteButtons, startNumber); }

}  // namespace MyProject::NumberSelectTotalCount2
