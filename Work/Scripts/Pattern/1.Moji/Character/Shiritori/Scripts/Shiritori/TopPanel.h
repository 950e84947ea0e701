#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"

namespace Platform {
class Sprite;
}

namespace MyProject::Shiritori {

// One picture of the chain's top row: a picture the child may tap to hear its name, or the hidden
// place, a question mark over the drop target, whose name shows once the right card is in.
class TopPanel final : public Sorvel::CacheableBehaviour {
public:
    static constexpr float NAME_FADE_IN_SECONDS = 0.25f;

    void Setup(bool isEmpty, const std::string& name, std::shared_ptr<Platform::Sprite> sprite, std::function<void()> onClick);
    Platform::Task<> PlayNameTextFadeInAsync();
    void PlayCharTweenerJump(float duration);

    bool IsEmpty() const { return m_isEmpty; }
    const std::string& Name() const;

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<Platform::Node> m_droppableCollider;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;

private:
    bool m_isEmpty = false;

public:
    PLATFORM_FIELDS(TopPanel, m_button, m_spriteRenderer, m_nameText, m_questionText, m_droppableCollider, m_charTweenerJump)
};

}  // namespace MyProject::Shiritori
