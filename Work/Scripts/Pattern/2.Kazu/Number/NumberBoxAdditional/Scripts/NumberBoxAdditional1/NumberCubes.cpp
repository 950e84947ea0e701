/*
 * Gives a box its cube count and passes its drag and tray callbacks on to the move-object core.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Scripts/NumberBoxAdditional1/NumberCubes.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberBoxAdditional {

PLATFORM_REGISTER_COMPONENT(NumberCubes, NumberCubes);
PLATFORM_REGISTER_COMPONENT(NumberCube, NumberCube);

void NumberCubes::Setup(int number, std::function<void()> onBeginDrag, std::function<void()> onEndDrag, std::function<void()> onEnterTray,
                        std::function<void()> onExitTray) {
    m_number = number;
    MoveObjectCore::MoveObjectCore* core = m_core.Get();
    // A box without its core fails here, at setup, before it could lie on the table unable to
    // move.
    if (!core) throw Platform::NullReferenceException("NumberCubes: m_core is not set");
    // The wrappers drop the collider, which the tray callbacks do not take, and allow those two to
    // be empty; the drag callbacks are passed on untested.
    core->Setup(std::move(onBeginDrag), std::move(onEndDrag), [enter = std::move(onEnterTray)](Platform::Collider2D*) { if (enter) enter(); },
                [exit = std::move(onExitTray)](Platform::Collider2D*) { if (exit) exit(); });
}

}  // namespace MyProject::NumberBoxAdditional
