#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class Collider2D;
class Graphic;
class IEventSystemHandler;
class Node;
class PointerEventData;
}  // namespace Platform

namespace Sorvel {

// Marks a control the automatic-play test may tap while this component is enabled; disabled, the test
// leaves it alone. Screens only switch it on and off. The fields are what a driver of such a run is
// given; the hooks are set by the app, per run.
class UIAgingButton final : public Platform::Component {
public:
    static constexpr const char* UNTAGGED = "Untagged";
    static constexpr const char* ANY = "Any";

    const std::string& Tag() const { return m_tag; }
    void Tag(std::string tag) { m_tag = std::move(tag); }
    // What a tap hits: the control's graphic or its 2D collider.
    Platform::Graphic* Graphic() const;
    Platform::Collider2D* Collider2D() const;
    bool IsOnce() const { return m_isOnce; }
    int RandomWeight() const { return m_randomWeight; }
    int DelayFrame() const { return m_delayFrame; }
    // The enable table's entry for this marker's tag, read once.
    std::optional<bool>& IsEnableTableCache() { return m_isEnableTableCache; }

    // Which tags are enabled: one map per run, made empty on the first read.
    static std::map<std::string, bool>& IsEnableTable();
    static std::vector<std::string>& Tags();
    // Whether the test may tap now.
    static std::function<bool()>& CanClick();
    // Run for each tap of the test on a control's handler.
    static std::function<void(Platform::IEventSystemHandler*, const Platform::PointerEventData&)>& OnClick();
    // Whether that node may be tapped.
    static std::function<bool(Platform::Node*)>& IsClick();

private:
    std::string m_tag;
    // Held as components so that the marker's header stays light.
    Platform::Ref<Platform::Component> m_graphic;
    Platform::Ref<Platform::Component> m_collider2D;
    bool m_isOnce = false;
    int m_randomWeight = 1;
    int m_delayFrame = 0;
    std::optional<bool> m_isEnableTableCache;

public:
    PLATFORM_FIELDS(UIAgingButton, m_tag, m_graphic, m_collider2D, m_isOnce, m_randomWeight, m_delayFrame)
};

// Marks a node the automatic-play test must not tap, nor anything under it.
class UIAgingButtonIgnore final : public Platform::Component {};

}  // namespace Sorvel
