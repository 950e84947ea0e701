#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Settings of the layout authoring rules for menu header texts; nothing of them runs in the app.
class MenuHeaderTextRule final : public Platform::Component {
public:
    bool IsIgnorePosition() const { return m_isIgnorePosition; }
    bool IsIgnoreFontSize() const { return m_isIgnoreFontSize; }

private:
    bool m_isIgnorePosition = false;
    bool m_isIgnoreFontSize = false;
    PLATFORM_FIELDS(MenuHeaderTextRule, m_isIgnorePosition, m_isIgnoreFontSize)
};

}  // namespace MyProject
