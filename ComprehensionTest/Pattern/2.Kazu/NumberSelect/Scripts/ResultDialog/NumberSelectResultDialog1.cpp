/*
 * Shows every group of a question in a dialog, each as a button with its pictures and its number.
 * Open starts OpenAsync without waiting for it; OpenAsync opens the shell, lets Build fill it and
 * then awaits the disposal of the scope. Choices, sprites and layouts are parallel lists: index i
 * means the same group in each.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/ResultDialog/NumberSelectResultDialog1.h"
#include <exception>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberSelect {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberSelectResultDialog1);

void ResultDialog1::Open(std::vector<int> choices, std::vector<SpritePtr> sprites, std::vector<const CommonLayoutMaster*> layouts) {
    // The vectors move into the coroutine's own parameters, so they outlast this call.
    OpenAsync(std::move(choices), std::move(sprites), std::move(layouts)).Forget();
}

Platform::Task<> ResultDialog1::OpenAsync(std::vector<int> choices, std::vector<SpritePtr> sprites, std::vector<const CommonLayoutMaster*> layouts) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("NumberSelectResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // Carries the exception out of the handler, since C++ does not allow co_await inside a catch
    // block.
    std::exception_ptr failure;
    try {
        Build(choices, sprites, layouts);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(const std::vector<int>& choices, const std::vector<SpritePtr>& sprites, const std::vector<const CommonLayoutMaster*>& layouts) {
    // Surplus sprites are accepted: a question with ChoiceCount 3 but only two choices brings
    // three pictures, and the third is not used here.
    if (sprites.size() < choices.size() || layouts.size() < choices.size()) throw Platform::ArgumentException("one picture and one layout per choice");
    const int count = static_cast<int>(choices.size());
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), count, m_layoutSpacing);
    // The two lists above are replaced by assignment; this one is appended to, so it has to start
    // empty.
    m_pictures.clear();
    for (size_t i = 0; i < choices.size(); ++i) {
        // Looked up under each button clone, so the copies of group i come from the template
        // inside button i.
        Platform::Node* source = m_buttons[i]->GetNode()->Find("Picture");
        auto* picture = source ? source->GetComponent<Platform::UI::Image>() : nullptr;
        if (!picture || !layouts[i]) throw Platform::InvalidOperationException("NumberSelectResultDialog1: a group has no picture template or layout");
        m_pictures.push_back(CommonLayoutExtensionMethods::InstantiatesFromSceneObject(picture, *layouts[i], m_pictureSpacing));
        for (auto* copy : m_pictures.back()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(copy, sprites[i]);
    }
    const std::vector<std::string> voices = VoiceUtils::GetVoiceFileName(choices);
    // A separate loop after the pictures: if a group lacks its template or layout, the throw above
    // comes before any button is wired.
    for (size_t i = 0; i < choices.size(); ++i) {
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_buttons[i], m_workVoicePlayer.Get(), m_nameTexts[i], voices[i], true);
        m_nameTexts[i]->SetText(std::to_string(choices[i]));
    }
}

}  // namespace MyProject::NumberSelect
