/*
 * Maps a position text to an enum value and shows the one highlight stored under that value.
 * ParseCorrectPositionType touches no node; Setup first hides the listed nodes, then fades the
 * chosen one in. The enum values double as indices into m_hintObjects, so the order of that list
 * has to follow the enum.
 */
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintSprites.h"
#include <array>
#include <utility>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::Work::Machigaisagashi2Controller {

PLATFORM_REGISTER_COMPONENT(HintSprites, HintSprites);

HintSprites::CorrectPositionType HintSprites::ParseCorrectPositionType(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, CorrectPositionType>, 6> kNames{{{"UP", CorrectPositionType::UP},
                                                                                           {"DOWN", CorrectPositionType::DOWN},
                                                                                           {"LEFT", CorrectPositionType::LEFT},
                                                                                           {"RIGHT", CorrectPositionType::RIGHT},
                                                                                           {"CENTER", CorrectPositionType::CENTER},
                                                                                           {"NONE", CorrectPositionType::NONE}}};
    for (const auto& [name, type] : kNames) {
        if (name == text) return type;
    }
    // The comparison is exact and case-sensitive, so "up" or an empty text ends here as NONE,
    // without an error.
    return CorrectPositionType::NONE;
}

void HintSprites::Setup(CorrectPositionType correctPositionType) {
    for (const auto& object : m_hintObjects) {
        if (Platform::Node* node = object.Get()) node->SetActive(false);
    }
    // UP picks entry 0 and CENTER entry 4. With five entries NONE is 5, fails the range check
    // below and leaves every highlight hidden; a sixth entry would be shown for NONE.
    const auto index = static_cast<size_t>(correctPositionType);
    if (index >= m_hintObjects.size()) return;
    Platform::Node* shown = m_hintObjects[index].Get();
    if (!shown) return;
    shown->SetActive(true);
    for (Platform::SpriteRenderer* sprite : shown->GetComponentsInChildren<Platform::SpriteRenderer>()) {
        // Only alpha is reset, so each sprite keeps its own tint and a repeated Setup fades from
        // transparent again.
        Platform::Color color = sprite->color();
        color.a = 0.0f;
        sprite->SetColor(color);
        Platform::DOFade(sprite, m_endValue, m_duration).SetEase(m_ease).SetLink(GetNode());
    }
}

}  // namespace MyProject::Work::Machigaisagashi2Controller
