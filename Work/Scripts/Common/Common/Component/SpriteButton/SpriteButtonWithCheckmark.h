#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace Platform {
template <class T>
class Task;
}

namespace MyProject {

class IHasName;

// A sprite button with the checkmark of a right answer below it, hidden until played.
class SpriteButtonWithCheckmark final : public Sorvel::CacheableBehaviour {
public:
    void SetFlipX(bool flipX) { m_spriteButton->SetFlipX(flipX); }
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteButton->SpriteRenderer(); }
    SpriteButton* Button() const { return m_spriteButton.Get(); }

    void Setup(const SpritePtr& sprite) { Setup(sprite, {}); }
    void Setup(const SpritePtr& sprite, std::function<void()> onClick) { m_spriteButton->Setup(std::string(), sprite, std::move(onClick)); }
    void Setup(const std::optional<std::string>& name, const SpritePtr& sprite, std::function<void()> onClick) {
        m_spriteButton->Setup(name, sprite, std::move(onClick));
    }
    void Setup(const std::optional<std::string>& name, const SpritePtr& sprite, const Platform::Color& color, std::function<void()> onClick) {
        m_spriteButton->Setup(name, sprite, color, std::move(onClick));
    }

    void SetButtonLocalScale(float scale);
    // The first TweenCheckmark below, hidden ones included, goes to (value, -value).
    void SetCheckMarkLocalPosition(float value) { SetCheckMarkLocalPosition(glm::vec2(value, -value)); }
    void SetCheckMarkLocalPosition(glm::vec2 position);
    void ApplyScale(std::optional<float> scaleRate = std::nullopt) { m_spriteButton->ApplyScale(scaleRate); }
    void RefitBoxCollider2D() { m_spriteButton->RefitBoxCollider2D(); }

    void SetParts(SpriteButton* spriteButton, Platform::Node* scaleBase) {
        m_spriteButton = spriteButton;
        m_scaleBase = scaleBase;
    }

private:
    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::Node> m_scaleBase;
    PLATFORM_FIELDS(SpriteButtonWithCheckmark, m_spriteButton, m_scaleBase)
};

// Sets up a whole row of checkmark buttons: button i gets label i (empty when the names are none,
// too few or none at i), sprite i or the shared sprite, and a click that calls back with (i, button i).
// An empty callback makes a click do nothing; an async callback is started and not awaited.
namespace SpriteButtonWithCheckmarkExtensionMethods {
using Buttons = std::vector<SpriteButtonWithCheckmark*>;
using Names = std::optional<std::vector<std::optional<std::string>>>;
using OnClick = std::function<void(int, SpriteButtonWithCheckmark*)>;
using OnClickAsync = std::function<Platform::Task<void>(int, SpriteButtonWithCheckmark*)>;

void Setup(const Buttons& self, const SpritePtr& sprite, OnClickAsync onClickAsync);
void Setup(const Buttons& self, const Names& names, const SpritePtr& sprite, OnClickAsync onClickAsync);
void Setup(const Buttons& self, const std::vector<SpritePtr>& sprites, OnClickAsync onClickAsync);
void Setup(const Buttons& self, const Names& names, const std::vector<SpritePtr>& sprites, OnClickAsync onClickAsync);
void Setup(const Buttons& self, const Names& names, const std::vector<SpritePtr>& sprites, OnClick onClick);
void Setup(const Buttons& self, const std::vector<SpritePtr>& sprites);
void Setup(const Buttons& self, const std::vector<SpritePtr>& sprites, OnClick onClick);
void Setup(const Buttons& self, const Names& names, const std::vector<SpritePtr>& sprites);
// The labels of items carrying a name; none gives empty labels.
Names NamesOf(const std::vector<const IHasName*>* items);

std::vector<Platform::SpriteRenderer*> GetSpriteRenderers(const Buttons& self);
void ApplyScale(const Buttons& self, std::optional<float> scaleRate = std::nullopt);
void RefitBoxCollider2D(const Buttons& self);
void SetFlipX(const Buttons& self, bool flipX);
}  // namespace SpriteButtonWithCheckmarkExtensionMethods

}  // namespace MyProject
