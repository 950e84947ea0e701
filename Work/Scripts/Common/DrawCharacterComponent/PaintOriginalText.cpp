/*
 * Prepares a node's text mesh once, hides the node, and fades the text in on request. Initialize
 * is the shared entry: whichever of Awake, Setup or PlayInAsync runs first does the preparation,
 * and the others find it done.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintOriginalText.h"

#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PaintOriginalText, PaintOriginalText);

Platform::TextMesh* PaintOriginalText::Text() { return GetNode()->GetComponent<Platform::TextMesh>(); }

void PaintOriginalText::Initialize() {
    // Without this guard a later Awake or Setup would hide a node that PlayInAsync had already
    // shown.
    if (m_isInitialize) return;
    m_isInitialize = true;
    GetNode()->SetActive(false);
    if (auto* text = Text()) {
        text->SetFontSize(FONT_SIZE);
        text->SetSortingOrder(SORTING_ORDER);
        text->SetColor(Sorvel::ColorUtils::FromRGB(COLOR));
    }
}

void PaintOriginalText::Setup(const std::string& character) {
    Initialize();
    if (auto* text = Text()) text->SetText(character);
}

Platform::Task<> PaintOriginalText::PlayInAsync() {
    Initialize();
    GetNode()->SetActive(true);
    auto* text = Text();
    if (!text) co_return;
    Platform::Color c = text->GetColor();
    // Zeroing the alpha alone keeps the colour and lets a repeated call fade from transparent
    // again.
    c.a = 0.0f;
    text->SetColor(c);
    co_await TweenAddToExtensionMethods::AddTo(Platform::DOFade(static_cast<Platform::TextBase*>(text), 1.0f, m_duration).SetEase(m_ease), this);
}

}  // namespace MyProject
