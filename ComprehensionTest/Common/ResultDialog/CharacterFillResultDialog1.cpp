/*
 * Shows one or more pictures with their names in a result dialog and stays alive until that dialog
 * closes. Both Open forms lead to OpenAsync, which opens the shell, has Build fill the row, then
 * waits on the shell's scope. The lists run in step: entry i of the pictures, rows and hidden
 * positions describes one column. The rows are borrowed pointers, so their owner must keep them
 * alive while the row is built.
 */
#include "ComprehensionTest/Common/ResultDialog/CharacterFillResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterFillResultDialog1, CharacterFillResultDialog1);

// Wraps the single picture in lists of one, so both forms share one path; the row is passed by
// address, not copied.
void CharacterFillResultDialog1::Open(const SpritePtr& sprite, const CommonSpriteMaster& commonSpriteMaster, int hideIndex, bool isKatakana) {
    Open(std::vector<SpritePtr>{sprite}, std::vector<const CommonSpriteMaster*>{&commonSpriteMaster}, std::vector<int>{hideIndex}, isKatakana);
}

void CharacterFillResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<const CommonSpriteMaster*> commonSpriteMasters, std::vector<int> hideIndexes,
                                      bool isKatakana) {
    OpenAsync(std::move(sprites), std::move(commonSpriteMasters), std::move(hideIndexes), isKatakana).Forget();
}

Platform::Task<> CharacterFillResultDialog1::OpenAsync(std::vector<SpritePtr> sprites, std::vector<const CommonSpriteMaster*> commonSpriteMasters,
                                                       std::vector<int> hideIndexes, bool isKatakana) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    // Checked before anything is opened, so this failure needs no close and is raised at once.
    if (!shell) throw Platform::NullReferenceException("CharacterFillResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // C++ forbids co_await inside a catch handler, so the exception is kept here and raised again
    // once the wait below is over.
    std::exception_ptr failure;
    try {
        Build(sprites, commonSpriteMasters, hideIndexes, isKatakana);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void CharacterFillResultDialog1::Build(const std::vector<SpritePtr>& sprites, const std::vector<const CommonSpriteMaster*>& commonSpriteMasters,
                                       const std::vector<int>& hideIndexes, bool isKatakana) {
    // Checked before any cloning, as the loop indexes all three lists by the same i: two pictures
    // with one hidden position are refused.
    if (sprites.size() != commonSpriteMasters.size() || hideIndexes.size() != commonSpriteMasters.size())
        throw Platform::ArgumentException("one picture, row and hidden position per entry");
    std::vector<std::string> names;
    for (const CommonSpriteMaster* row : commonSpriteMasters) names.push_back(row->GetName(isKatakana));
    names = ColorTagExtensionMethods::MarkAsRedAt(names, &hideIndexes);
    // Pictures and names are cloned in equal number and with the same spacing, which keeps name i
    // lined up with picture i.
    m_spriteImages = CloneExtensionMethods::Clone(m_spriteImageSource.Get(), static_cast<int>(names.size()), m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), static_cast<int>(names.size()), m_layoutSpacing);
    for (size_t i = 0; i < names.size(); ++i) {
        SetSpriteComponentExtensionMethods::SetSprite2(m_spriteImages[i], sprites[i]);
        SetAlphaComponentExtensionMethods::SetAlpha2(m_spriteImages[i], commonSpriteMasters[i]->HasBackground() ? 0.0f : 1.0f);
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_spriteImages[i], m_workVoicePlayer.Get(), m_nameTexts[i],
                                                                          commonSpriteMasters[i]->VoiceFileName(), true);
        m_nameTexts[i]->SetText(names[i]);
    }
}

}  // namespace MyProject
