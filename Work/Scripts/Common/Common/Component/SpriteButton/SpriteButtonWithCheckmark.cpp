/*
 * Sets up whole lists of picture buttons and adjusts the checkmark button itself. The list forms
 * of Setup all end in Walk, which gives button i its name, picture and click; the forms with one
 * picture per button pass through ByIndex first, which checks the count. Asynchronous click
 * handlers are turned into plain ones by Started, so Walk knows a single kind of click. Names may
 * be missing as a whole, too few or empty one by one, and NameAt evens that out.
 */
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include <stdexcept>
#include "Base/Scripts/Master/Partial/Interface/IHasName.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpriteButtonWithCheckmark, SpriteButtonWithCheckmark);

// Scales the m_scaleBase node and not the button's own node, which is the one the component sits
// on.
void SpriteButtonWithCheckmark::SetButtonLocalScale(float scale) {
    Platform::Node* node = m_scaleBase.Get();
    node->SetLocalScale({scale, scale, node->LocalScale().z});
}

void SpriteButtonWithCheckmark::SetCheckMarkLocalPosition(glm::vec2 position) {
    // The result of the search is used unchecked, so a TweenCheckmark has to be found for this
    // button.
    Platform::Node* mark = TweenSearch::First<TweenCheckmark>(this, true)->GetNode();
    mark->SetLocalPosition({position.x, position.y, mark->LocalPosition().z});
}

namespace SpriteButtonWithCheckmarkExtensionMethods {

namespace {

// Always returns a string, never nullopt: with the one name "a" for three buttons the labels are
// "a", "" and "".
std::optional<std::string> NameAt(const Names& names, size_t i) {
    if (!names || i >= names->size()) return std::string();
    return (*names)[i].value_or(std::string());
}

// The one walk of every list form: picture i from pick(i), click i through onClick.
template <class Pick>
void Walk(const Buttons& self, const Names& names, Pick pick, const OnClick& onClick) {
    for (size_t i = 0; i < self.size(); ++i) {
        SpriteButtonWithCheckmark* button = self[i];
        // The throw comes in the middle of the walk, so the buttons before the null one are
        // already set up.
        if (!button) throw Platform::NullReferenceException();
        std::function<void()> click;
        // An empty onClick leaves click empty, because a wrapper around it would throw when
        // tapped. Index and button are copied, as the click runs long after the loop.
        if (onClick) click = [onClick, index = static_cast<int>(i), button] { onClick(index, button); };
        button->Setup(NameAt(names, i), pick(i), std::move(click));
    }
}

void ByIndex(const Buttons& self, const Names& names, const std::vector<SpritePtr>& sprites, const OnClick& onClick) {
    // Checked before the walk, so too short a list changes no button. Sprites beyond the last
    // button are ignored.
    if (sprites.size() < self.size()) throw std::out_of_range("fewer sprites than buttons");
    Walk(self, names, [&](size_t i) { return sprites[i]; }, onClick);
}

// An empty handler must stay empty, or Walk would take the wrapper for a real click. Forget lets
// the task run on without the click waiting for it.
OnClick Started(OnClickAsync onClickAsync) {
    if (!onClickAsync) return {};
    return [onClickAsync = std::move(onClickAsync)](int i, SpriteButtonWithCheckmark* button) { onClickAsync(i, button).Forget(); };
}

}  // namespace

// Names{} means no names, so each button is handed an empty label; the old text is not kept,
// unlike in SpriteButton's form without a name.
void Setup(const Buttons& self, const SpritePtr& sprite, OnClickAsync onClickAsync) { Setup(self, Names{}, sprite, std::move(onClickAsync)); }
void Setup(const Buttons& self, const Names& names, const SpritePtr& sprite, OnClickAsync onClickAsync) {
    Walk(self, names, [&](size_t) { return sprite; }, Started(std::move(onClickAsync)));
}
void Setup(const Buttons& self, const std::vector<SpritePtr>& sprites, OnClickAsync onClickAsync) {
    ByIndex(self, Names{}, sprites, Started(std::move(onClickAsync)));
}
void Setup(const Buttons& self, const Names& names, const std::vector<SpritePtr>& sprites, OnClickAsync onClickAsync) {
    ByIndex(self, names, sprites, Started(std::move(onClickAsync)));
}
void Setup(const Buttons& self, const Names& names, const std::vector<SpritePtr>& sprites, OnClick onClick) {
    ByIndex(self, names, sprites, onClick);
}
void Setup(const Buttons& self, const std::vector<SpritePtr>& sprites) { ByIndex(self, Names{}, sprites, {}); }
void Setup(const Buttons& self, const std::vector<SpritePtr>& sprites, OnClick onClick) { ByIndex(self, Names{}, sprites, onClick); }
void Setup(const Buttons& self, const Names& names, const std::vector<SpritePtr>& sprites) { ByIndex(self, names, sprites, {}); }

Names NamesOf(const std::vector<const IHasName*>* items) {
    if (!items) return std::nullopt;
    std::vector<std::optional<std::string>> names;
    names.reserve(items->size());
    // A null item keeps its slot, so that name i still belongs to button i: A, null, B gives "A",
    // no name, "B".
    for (const IHasName* item : *items) names.emplace_back(item ? std::optional<std::string>(item->Name()) : std::nullopt);
    return names;
}

// Gives one entry per button in the same order, so indexes match those of self, which must hold no
// null.
std::vector<Platform::SpriteRenderer*> GetSpriteRenderers(const Buttons& self) {
    std::vector<Platform::SpriteRenderer*> renderers;
    renderers.reserve(self.size());
    for (auto* button : self) renderers.push_back(button->SpriteRenderer());
    return renderers;
}
void ApplyScale(const Buttons& self, std::optional<float> scaleRate) {
    TweenSearch::Each(self, [scaleRate](SpriteButtonWithCheckmark* b) { b->ApplyScale(scaleRate); });
}
// Each collider is fitted to its own button's present picture, so the sprites have to be set
// before this.
void RefitBoxCollider2D(const Buttons& self) {
    TweenSearch::Each(self, [](SpriteButtonWithCheckmark* b) { b->RefitBoxCollider2D(); });
}
void SetFlipX(const Buttons& self, bool flipX) {
    TweenSearch::Each(self, [flipX](SpriteButtonWithCheckmark* b) { b->SetFlipX(flipX); });
}

}  // namespace SpriteButtonWithCheckmarkExtensionMethods

}  // namespace MyProject
