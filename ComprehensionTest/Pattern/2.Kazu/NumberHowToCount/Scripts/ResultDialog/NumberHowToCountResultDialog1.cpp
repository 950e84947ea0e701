/*
 * Opens the result dialog and fills it with one plate per reading: the pictures of its group, the
 * name text and a tap that plays its voice. Both Open forms end in OpenAsync, which opens the
 * dialog shell, lets Build make the contents and then waits for the shell's scope to finish. The
 * task is started without being awaited, so the caller gets control back while the dialog is still
 * up.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/ResultDialog/NumberHowToCountResultDialog1.h"
#include <exception>
#include <string>
#include <utility>
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberHowToCount {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, NumberHowToCountResultDialog1);

void ResultDialog1::Open(std::vector<std::vector<SpritePtr>> sprites, std::vector<const HowToCountTypeNumberMaster*> readings,
                         std::vector<const CommonLayoutMaster*> layouts) {
    // The lists are moved into the task's own parameters, so they stay valid after this call has
    // returned.
    OpenAsync(std::move(sprites), std::move(readings), std::move(layouts)).Forget();
}

void ResultDialog1::Open(std::vector<SpritePtr> sprites, const HowToCountTypeNumberMaster* reading, const CommonLayoutMaster* layout) {
    // Wraps the one group into lists of length one, which satisfies Build's length test; a null
    // reading or layout is still refused there.
    Open(std::vector<std::vector<SpritePtr>>{std::move(sprites)}, {reading}, {layout});
}

Platform::Task<> ResultDialog1::OpenAsync(std::vector<std::vector<SpritePtr>> sprites, std::vector<const HowToCountTypeNumberMaster*> readings,
                                          std::vector<const CommonLayoutMaster*> layouts) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("NumberHowToCountResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // Held over because co_await isn't allowed inside a catch handler, and the scope has to be
    // awaited after a failed Build too.
    std::exception_ptr failure;
    try {
        Build(sprites, readings, layouts);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(const std::vector<std::vector<SpritePtr>>& sprites, const std::vector<const HowToCountTypeNumberMaster*>& readings,
                          const std::vector<const CommonLayoutMaster*>& layouts) {
    // The readings decide how many groups there are. Longer picture or layout lists are accepted
    // and their surplus is ignored; shorter ones would be read past their end.
    if (sprites.size() < readings.size() || layouts.size() < readings.size()) throw Platform::ArgumentException("one picture list and one layout per reading");
    const int count = static_cast<int>(readings.size());
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), count, m_layoutSpacing);
    // Drops the pointers of an earlier opening; it destroys no images.
    m_pictures.clear();
    for (size_t i = 0; i < readings.size(); ++i) {
        // Looked up in each cloned plate and not in the template, so the copies belong to their
        // own group.
        Platform::Node* source = m_buttons[i]->GetNode()->Find("Picture");
        auto* picture = source ? source->GetComponent<Platform::UI::Image>() : nullptr;
        if (!picture || !layouts[i] || !readings[i]) throw Platform::InvalidOperationException("NumberHowToCountResultDialog1: a group has no picture template, layout or reading");
        // Limited by the sprites and by the layout's places: five sprites on a layout of three
        // give three pictures, two sprites on the same layout give two. This keeps the sprite
        // index below in range.
        const int things = static_cast<int>(std::min(sprites[i].size(), static_cast<size_t>(layouts[i]->Number())));
        m_pictures.push_back(CommonLayoutExtensionMethods::InstantiatesFromSceneObject(picture, things, *layouts[i], m_pictureSpacing));
        for (size_t k = 0; k < m_pictures.back().size(); ++k) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(m_pictures.back()[k], sprites[i][k]);
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_buttons[i], m_workVoicePlayer.Get(), m_nameTexts[i], readings[i]->VoiceFileName(), true);
        m_nameTexts[i]->SetText(readings[i]->Text());
    }
}

}  // namespace MyProject::NumberHowToCount
