/*
 * Fills the two kinds of symbol-name panel with text and pictures. The question's picture is
 * shrunk to nothing by Setup and grown back by PlayCorrect, so Setup must come first.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNamePanels.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject::SymbolName {

// Registered with the family's name: hint and question panels are common words for widgets.
PLATFORM_REGISTER_COMPONENT(HintPanel, SymbolNameHintPanel);
PLATFORM_REGISTER_COMPONENT(QuestionPanel, SymbolNameQuestionPanel);

void HintPanel::Setup(const std::string& symbolName, const std::shared_ptr<Platform::Sprite>& commonSprite, std::function<void()> onClick) {
    m_nameText->SetText(symbolName);
    // The symbols go to m_nameText, not to the button, which gets just the picture and the tap
    // handler.
    m_spriteButton->Setup(std::string(), commonSprite, std::move(onClick));
}

void QuestionPanel::Setup(const std::string& symbolName, const std::shared_ptr<Platform::Sprite>& commonSprite) {
    m_nameText->SetText(symbolName);
    m_spriteRenderer->SetSprite(commonSprite);
    // Only x and y go to 0; the renderer stays enabled, so the scale tween in PlayCorrect is
    // enough to show the picture.
    m_spriteRenderer->GetNode()->SetLocalScale({0.0f, 0.0f, 1.0f});
}

void QuestionPanel::PlayCorrect() {
    m_questionText->SetEnabled(false);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_spriteRenderer.Get());
}

}  // namespace MyProject::SymbolName
