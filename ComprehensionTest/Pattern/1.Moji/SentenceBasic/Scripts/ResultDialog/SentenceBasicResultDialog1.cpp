#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/ResultDialog/SentenceBasicResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupData/SentenceBasicSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::SentenceBasic {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, SentenceBasicResultDialog1);

void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<const WorkVerbPatternMaster*> rows) { OpenAsync(std::move(sprites), std::move(rows)).Forget(); }

Platform::Task<> ResultDialog1::OpenAsync(std::vector<SpritePtr> sprites, std::vector<const WorkVerbPatternMaster*> rows) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("SentenceBasicResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    std::exception_ptr failure;
    try {
        Build(sprites, rows);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(const std::vector<SpritePtr>& sprites, const std::vector<const WorkVerbPatternMaster*>& rows) {
    if (sprites.size() != rows.size()) throw Platform::ArgumentException("one picture per sentence");
    m_spriteImages = CloneExtensionMethods::Clone(m_spriteImageSource.Get(), static_cast<int>(rows.size()), m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), static_cast<int>(rows.size()), m_layoutSpacing);
    for (size_t i = 0; i < rows.size(); ++i) {
        SetSpriteComponentExtensionMethods::SetSprite2(m_spriteImages[i], sprites[i]);
        SetAlphaComponentExtensionMethods::SetAlpha2(m_spriteImages[i], static_cast<const IHasBackground&>(*rows[i]));
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(m_spriteImages[i], m_workVoicePlayer.Get(), m_nameTexts[i], rows[i]->LongVoiceFileName(), true);
        m_nameTexts[i]->SetText(TwoLines(*rows[i]));
    }
}

}  // namespace MyProject::SentenceBasic
