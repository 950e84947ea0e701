/*
 * Declares a dialog component whose Open passes everything to a private task, which fills two
 * pictures and two names inside a ResultDialogComponent shell.
 */
#pragma once
#include <memory>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
// A shared_ptr to an incomplete type can be declared and passed on, so the full sprite header is
// not needed here.
class Sprite;
}

namespace MyProject {

// Used only through pointers here; the source file includes the full type to read the names.
class JankenTypeMaster;

// The beaten hand beside the hand that beats it, each with its name; mirrored for a left-handed child.
class JankenSelectResultDialog2 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // Neither hand may be null. Both are borrowed rows that this class does not own, while the
    // sprites are shared.
    void Open(SpritePtr loseSprite, SpritePtr winSprite, const JankenTypeMaster* lose, const JankenTypeMaster* win, bool isLeftHanded);
    Platform::UI::Image* LosePicture() const { return m_losePicture.Get(); }
    Platform::UI::Image* WinPicture() const { return m_winPicture.Get(); }
    Platform::Text* LoseName() const { return m_loseName.Get(); }
    Platform::Text* WinName() const { return m_winName.Get(); }

private:
    // The sprites come by value because a coroutine's frame would keep only a dangling reference
    // once Open has returned.
    Platform::Task<> OpenAsync(SpritePtr loseSprite, SpritePtr winSprite, const JankenTypeMaster* lose, const JankenTypeMaster* win, bool isLeftHanded);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    // Must be set: without it OpenAsync throws before opening anything, whereas a missing picture
    // or name is reported after the scope's disposal.
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_losePicture;
    Platform::Ref<Platform::Text> m_loseName;
    Platform::Ref<Platform::UI::Image> m_winPicture;
    Platform::Ref<Platform::Text> m_winName;

public:
    PLATFORM_FIELDS(JankenSelectResultDialog2, m_workVoicePlayer, m_resultDialogComponent, m_losePicture, m_loseName, m_winPicture, m_winName)
};

}  // namespace MyProject
