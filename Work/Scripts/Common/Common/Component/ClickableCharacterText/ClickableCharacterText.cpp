/*
 * Wraps one text mesh with its button, tap box and checkmark, and adds list versions of the same
 * operations for a whole sentence. Text calls go through TextRef, which throws when the text is
 * unset, while the button is optional and its calls are skipped without one. Sizes are measured at
 * the moment of the call, so text and font size must be final before the tap box, the checkmark or
 * the left edge is computed. The free functions at the end apply a call to a list of pieces, play
 * the reaction to a tap, or even out font sizes one frame later.
 */
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include <algorithm>
#include <optional>
#include <utility>
#include <glm/gtc/quaternion.hpp>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClickableCharacterText, ClickableCharacterText);

Platform::TextMesh* ClickableCharacterText::Text() const { return m_text.Get(); }

// Turns an unset text into a NullReferenceException in one place for the accessors below; Text()
// returns the null pointer instead.
Platform::TextMesh& ClickableCharacterText::TextRef() const {
    Platform::TextMesh* text = m_text.Get();
    if (!text) throw Platform::NullReferenceException();
    return *text;
}

float ClickableCharacterText::FontSize() const { return TextRef().fontSize(); }
void ClickableCharacterText::SetFontSize(float fontSize) { TextRef().SetFontSize(fontSize); }
void ClickableCharacterText::SetFontSizeMax(float fontSizeMax) { TextRef().SetFontSizeMax(fontSizeMax); }
void ClickableCharacterText::SetEnableAutoSizing(bool enableAutoSizing) { TextRef().SetEnableAutoSizing(enableAutoSizing); }
glm::vec2 ClickableCharacterText::PreferredSize() const { return TextRef().GetPreferredValues(); }
// Takes the node's x as the middle of the text: a node at x = 10 with a preferred width of 4 has
// its left edge at 8.
float ClickableCharacterText::LocalEdgeLeft() const { return GetNode()->LocalPosition().x - PreferredSize().x * 0.5f; }

void ClickableCharacterText::Setup(const std::string& character, std::function<void()> onClick) {
    SetText(character);
    // Without a button the text is still shown and onClick is dropped without an error.
    if (ButtonEvent* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

void ClickableCharacterText::Setup(const int& number, std::function<void()> onClick) { Setup(std::to_string(number), std::move(onClick)); }

void ClickableCharacterText::SetText(const std::string& text) { TextRef().SetText(text); }
void ClickableCharacterText::SetText(int number) { SetText(std::to_string(number)); }

void ClickableCharacterText::SetCollider2DEnabled(bool enabled) {
    if (ButtonEvent* button = m_button.Get()) button->SetCollider2DEnabled(enabled);
}

void ClickableCharacterText::SetTextAngle(float angle) {
    Platform::Node* node = TextRef().GetNode();
    glm::vec3 euler = node->LocalEulerAngles();
    // The angle is absolute, so setting 180 twice leaves 180. x and z are written back as they
    // were read.
    euler.y = angle;
    node->SetLocalEulerAngles(euler);
}

void ClickableCharacterText::RemoveTag() { Sorvel::TextExtensionMethods::RemoveTag(&TextRef()); }

void ClickableCharacterText::UpdateBoxCollider2DSize(glm::vec2 offset) {
    Platform::BoxCollider2D* box = m_boxCollider2D.Get();
    if (!box) throw Platform::NullReferenceException();
    // The offset is added to the whole size, not to each side: a preferred size of 3 by 2 with
    // offset (1, 0.5) gives a box of 4 by 2.5. SetText and SetFontSize do not resize the box, so
    // call this again after them.
    box->SetSize(PreferredSize() + offset);
}

void ClickableCharacterText::UpdateTweenCheckmarkLocalPosition(glm::vec2 offset) {
    TweenCheckmark* checkmark = m_tweenCheckmark.Get();
    if (!checkmark) throw Platform::NullReferenceException();
    Platform::TextMesh& text = TextRef();
    // The offset starts from the bottom right corner, so a positive x moves the mark away from the
    // text and a positive y moves it up.
    const float x = Sorvel::TextExtensionMethods::GetLocalEdgeRight(&text) + offset.x;
    const float y = Sorvel::TextExtensionMethods::GetLocalEdgeBottom(&text) + offset.y;
    checkmark->SetLocalPosition(x, y);
}

namespace ClickableCharacterTextExtensionMethods {

void PlayTapped(const Platform::Component* owner, ClickableCharacterText* button, const std::string& kana, bool isCorrect, IWorkMixScene* scene) {
    VoiceUtils::Play(owner, kana, scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Miss is called without a null check, so a wrong tap needs a scene.
    if (!isCorrect) scene->Miss();
}


void SetCollider2DEnabled(const std::vector<ClickableCharacterText*>& pieces, bool enabled) {
    for (auto* piece : pieces) piece->SetCollider2DEnabled(enabled);
}
void SetFontSize(const std::vector<ClickableCharacterText*>& pieces, float fontSize) {
    for (auto* piece : pieces) piece->SetFontSize(fontSize);
}
void SetEnableAutoSizing(const std::vector<ClickableCharacterText*>& pieces, bool enableAutoSizing) {
    for (auto* piece : pieces) piece->SetEnableAutoSizing(enableAutoSizing);
}
// A piece without a box throws and ends the loop, with the pieces before it already resized.
void UpdateBoxCollider2DSize(const std::vector<ClickableCharacterText*>& pieces, glm::vec2 offset) {
    for (auto* piece : pieces) piece->UpdateBoxCollider2DSize(offset);
}
void UpdateTweenCheckmarkLocalPosition(const std::vector<ClickableCharacterText*>& pieces, glm::vec2 offset) {
    for (auto* piece : pieces) piece->UpdateTweenCheckmarkLocalPosition(offset);
}
void RemoveTag(const std::vector<ClickableCharacterText*>& pieces) {
    for (auto* piece : pieces) piece->RemoveTag();
}

// The list is taken by value because the coroutine goes on using it after the caller has returned.
Platform::Task<> UpdateMinFontSizeDelay(std::vector<Platform::TextBase*> texts) {
    if (texts.empty()) co_return;
    // A text lives as long as its component; a text gone by the next frame is left out.
    std::vector<std::pair<Platform::Ref<Platform::Component>, Platform::TextBase*>> held;
    // The refs are taken before the wait, while the texts are alive. Afterwards the ref tells
    // whether the raw pointer beside it may still be used.
    for (Platform::TextBase* text : texts) held.emplace_back(text->AsComponent(), text);
    // The wait is tied to the first text's node; the other texts are covered by the refs checked
    // below.
    co_await Platform::NextFrame(texts.front()->AsComponent()->GetNode()->DestroyToken());
    std::optional<float> smallest;
    for (const auto& [owner, text] : held) {
        // Sizes are read only after the wait, when auto-sizing has settled them. The first live
        // text seeds the minimum: sizes 36, 28 and 32 end at 28.
        if (owner.Get()) smallest = smallest ? std::min(*smallest, text->fontSize()) : text->fontSize();
    }
    for (const auto& [owner, text] : held) {
        if (!owner.Get()) continue;
        // Auto-sizing goes off first, otherwise it could replace the size set on the next line.
        text->SetEnableAutoSizing(false);
        // The optional holds a value here: nothing is awaited between the two loops, so an owner
        // alive now also counted in the first one. With no owner left, this line is not reached.
        text->SetFontSize(*smallest);
    }
}

Platform::Task<> UpdateMinFontSizeDelay(const std::vector<ClickableCharacterText*>& pieces) {
    std::vector<Platform::TextBase*> texts;
    texts.reserve(pieces.size());
    for (auto* piece : pieces) texts.push_back(piece->Text());
    // This overload is not a coroutine itself: pieces is read completely before it returns, and
    // the local list is copied into the task's own parameter.
    return UpdateMinFontSizeDelay(texts);
}

}  // namespace ClickableCharacterTextExtensionMethods

}  // namespace MyProject
