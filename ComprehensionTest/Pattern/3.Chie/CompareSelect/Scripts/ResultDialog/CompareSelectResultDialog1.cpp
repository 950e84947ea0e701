/*
 * Shows the pictures of a finished question with the right one marked. Open starts OpenAsync and
 * returns at once; OpenAsync opens the shell, clones and fills the images, places the marker, and
 * then waits for the shell's scope to be disposed. A failure on the way is kept until that is done
 * and thrown afterwards.
 */
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/ResultDialog/CompareSelectResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CompareSelectResultDialog1, CompareSelectResultDialog1);

void CompareSelectResultDialog1::Open(int correctIndex, std::vector<SpritePtr> sprites, const WorkIroironahikakuPatternMaster* patternMaster) {
    // Nobody awaits the task, so the caller of Open does not learn when the dialog ends.
    OpenAsync(correctIndex, std::move(sprites), patternMaster).Forget();
}

Platform::Task<> CompareSelectResultDialog1::OpenAsync(int correctIndex, std::vector<SpritePtr> sprites, const WorkIroironahikakuPatternMaster* patternMaster) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("CompareSelectResultDialog1 has no dialog shell");
    // Opened before the arguments and parts are checked, so a failed check also passes through the
    // disposal below.
    ResultDialogComponentScope scope = shell->Open();
    // C++ does not allow co_await inside a catch block, so the exception is carried out of it and
    // rethrown later.
    std::exception_ptr failure;
    try {
        if (!patternMaster) throw Platform::ArgumentNullException("patternMaster");
        if (!m_spriteImageSource || !m_choiceCursor || !m_nameText) throw Platform::NullReferenceException("CompareSelectResultDialog1 lacks its picture, marker or text");
        if (correctIndex < 0 || static_cast<size_t>(correctIndex) >= sprites.size()) throw Platform::ArgumentOutOfRangeException("correctIndex");
        m_spriteImages = CloneExtensionMethods::Clone(m_spriteImageSource.Get(), static_cast<int>(sprites.size()), m_layoutSpacing);
        std::vector<bool> plates;
        for (size_t i = 0; i < sprites.size(); ++i) {
            SetSpriteComponentExtensionMethods::SetSprite2(m_spriteImages[i], sprites[i]);
            // The marker stands behind the right picture instead of its plate.
            plates.push_back(static_cast<int>(i) != correctIndex && patternMaster->HasNotBackground());
        }
        SetAlphaComponentExtensionMethods::SetAlpha2(std::vector<const Platform::Component*>(m_spriteImages.begin(), m_spriteImages.end()), plates);
        // Read after cloning, since the clones are what the marker has to line up with.
        m_choiceCursor->GetNode()->SetLocalPosition(m_spriteImages[static_cast<size_t>(correctIndex)]->GetNode()->LocalPosition());
        m_nameText->SetText(patternMaster->TitleWithoutTag());
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    // Comes after the wait: thrown earlier, it would skip the disposal of the scope.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject
