#pragma once
#include <functional>
#include <string>
#include <utility>

namespace Sorvel {

// One entry of a debug panel: its button's label and what a click runs.
class DebugPanelData final {
public:
    DebugPanelData(std::string text, std::function<void()> onClick) : m_text(std::move(text)), m_onClick(std::move(onClick)) {}

    const std::string& Text() const { return m_text; }
    const std::function<void()>& OnClick() const { return m_onClick; }

private:
    std::string m_text;
    std::function<void()> m_onClick;
};

}  // namespace Sorvel
