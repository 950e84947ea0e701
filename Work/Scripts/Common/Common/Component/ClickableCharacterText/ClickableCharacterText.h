#pragma once
#include <functional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ITextAlignner.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace Platform {
class TextBase;
}

namespace MyProject {

class IWorkMixScene;

// A tappable piece of a sentence: a text, a button, the box that fixes where it can be tapped and
// its own answer checkmark.
class ClickableCharacterText final : public Platform::Component,
                                     public ISetupWithButton<std::string>,
                                     public ISetupWithButton<int>,
                                     public ITextAlignner {
public:
    Platform::TextMesh* Text() const;
    float FontSize() const;
    void SetFontSize(float fontSize);
    void SetFontSizeMax(float fontSizeMax);
    void SetEnableAutoSizing(bool enableAutoSizing);
    glm::vec2 PreferredSize() const override;
    float LocalEdgeLeft() const;

    // Shows the text; onClick becomes the only tap action.
    void Setup(const std::string& character, std::function<void()> onClick) override;
    void Setup(const int& number, std::function<void()> onClick) override;
    void SetText(const std::string& text);
    void SetText(int number);
    // Off: the piece cannot be tapped.
    void SetCollider2DEnabled(bool enabled);
    // Turned about the vertical axis (a character seen from behind).
    void SetTextAngle(float angle);
    // The plain text, rich-text tags removed.
    void RemoveTag();
    void UpdateBoxCollider2DSize(glm::vec2 offset);
    // Beside the bottom right of the laid-out characters.
    void UpdateTweenCheckmarkLocalPosition(glm::vec2 offset);

    TweenCheckmark* Checkmark() const { return m_tweenCheckmark.Get(); }

private:
    Platform::TextMesh& TextRef() const;

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::TextMesh> m_text;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    PLATFORM_FIELDS(ClickableCharacterText, m_button, m_text, m_boxCollider2D, m_tweenCheckmark)
};

namespace ClickableCharacterTextExtensionMethods {
// A kana button tapped: its kana spoken over the scene's voice, the right or wrong sound with the
// button's hop or shake, and one miss on the scene when wrong.
void PlayTapped(const Platform::Component* owner, ClickableCharacterText* button, const std::string& kana, bool isCorrect, IWorkMixScene* scene);
void SetCollider2DEnabled(const std::vector<ClickableCharacterText*>& pieces, bool enabled);
void SetFontSize(const std::vector<ClickableCharacterText*>& pieces, float fontSize);
void SetEnableAutoSizing(const std::vector<ClickableCharacterText*>& pieces, bool enableAutoSizing);
void UpdateBoxCollider2DSize(const std::vector<ClickableCharacterText*>& pieces, glm::vec2 offset);
void UpdateTweenCheckmarkLocalPosition(const std::vector<ClickableCharacterText*>& pieces, glm::vec2 offset);
void RemoveTag(const std::vector<ClickableCharacterText*>& pieces);
// One frame later (after auto-sizing), every piece takes the smallest font size among them, with
// auto-sizing off, so a sentence shows the size of its most shrunken piece. An empty list does nothing.
Platform::Task<> UpdateMinFontSizeDelay(const std::vector<ClickableCharacterText*>& pieces);
Platform::Task<> UpdateMinFontSizeDelay(std::vector<Platform::TextBase*> texts);
}  // namespace ClickableCharacterTextExtensionMethods

}  // namespace MyProject
