#pragma once
#include <functional>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/MojiType/MojiType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject {

class IComprehensionTestWorkScene;

// The not-drawn-enough warning: when the drawing is too short to judge, speaks and shows the kind's
// message in a dialog and keeps the canvas from drawing until the dialog closes.
class PaintWarningDialog final : public Sorvel::CacheableBehaviour {
public:
    using OpenDialogAsync = std::function<Platform::Task<>(const std::string& message)>;

    // "がんばって  " + the kind's word + "を\nかいてみよう！ "; ArgumentOutOfRangeException outside HIRAGANA..NUMBER.
    static std::string Message(MojiType mojiType);
    static const std::string& VoiceFileName(MojiType mojiType);
    // KANJI when isKanji, else hiragana, katakana or (anything else) NUMBER.
    static MojiType MojiTypeOf(const std::string& character, bool isKanji);

    // True when the warning was shown (after the dialog closed); false at once when enough is drawn.
    Platform::Task<bool> OpenAsync(MojiType mojiType, OpenDialogAsync onOpenDialogAsync);
    Platform::Task<bool> OpenAsync(const std::string& character, bool isKanji, OpenDialogAsync onOpenDialogAsync);
    Platform::Task<bool> OpenAsync(const std::string& character, OpenDialogAsync onOpenDialogAsync) {
        return OpenAsync(character, false, std::move(onOpenDialogAsync));
    }
    // The same in a test level, the dialog being the test scene's; a character is never taken as a kanji.
    // The scene outlives the warning.
    Platform::Task<bool> OpenAsync(MojiType mojiType, IComprehensionTestWorkScene& workScene);
    Platform::Task<bool> OpenAsync(const std::string& character, IComprehensionTestWorkScene& workScene);

    bool IsOpen() const { return m_isOpen; }

private:
    Platform::Ref<PaintManager> m_paintManager;
    bool m_isOpen = false;
    PLATFORM_FIELDS(PaintWarningDialog, m_paintManager)
};

}  // namespace MyProject
