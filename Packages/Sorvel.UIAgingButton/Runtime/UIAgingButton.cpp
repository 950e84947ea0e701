/*
 * Keeps the app's hooks for the automatic-play test in one bundle per run and hands out references
 * into it, so a hook is set by assigning through its accessor. The marker's graphic and collider
 * are stored as plain components and cast back here, where their full types are included.
 */
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/UI/Graphic.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(UIAgingButton, UIAgingButton);
PLATFORM_REGISTER_COMPONENT(UIAgingButtonIgnore, UIAgingButtonIgnore);

namespace {

struct Hooks {
    std::map<std::string, bool> isEnableTable;
    std::vector<std::string> tags;
    // These start empty, and calling an empty std::function throws, so test one before calling it.
    std::function<bool()> canClick;
    std::function<void(Platform::IEventSystemHandler*, const Platform::PointerEventData&)> onClick;
    std::function<bool(Platform::Node*)> isClick;
};

// Each run starts with no hook set and an empty table.
Platform::EngineLocal<Hooks> s_hooks;

}  // namespace

// An unset reference or a component of another type gives nullptr.
Platform::Graphic* UIAgingButton::Graphic() const { return dynamic_cast<Platform::Graphic*>(m_graphic.Get()); }
Platform::Collider2D* UIAgingButton::Collider2D() const { return dynamic_cast<Platform::Collider2D*>(m_collider2D.Get()); }

std::map<std::string, bool>& UIAgingButton::IsEnableTable() { return s_hooks.Mutable().isEnableTable; }
std::vector<std::string>& UIAgingButton::Tags() { return s_hooks.Mutable().tags; }
std::function<bool()>& UIAgingButton::CanClick() { return s_hooks.Mutable().canClick; }
std::function<void(Platform::IEventSystemHandler*, const Platform::PointerEventData&)>& UIAgingButton::OnClick() { return s_hooks.Mutable().onClick; }
std::function<bool(Platform::Node*)>& UIAgingButton::IsClick() { return s_hooks.Mutable().isClick; }

}  // namespace Sorvel
