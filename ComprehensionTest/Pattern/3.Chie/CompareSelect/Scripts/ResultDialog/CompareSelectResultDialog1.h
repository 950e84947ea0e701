/*
 * Declares the dialog that a result cell opens to show the right answer. Open is the entry point
 * and passes its arguments to the coroutine OpenAsync, which fills the images and the text.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
// A forward declaration is enough, as the header only names the sprite inside a shared pointer.
class Sprite;
}

namespace MyProject {

class WorkIroironahikakuPatternMaster;

// The three pictures in the order the child saw them, the right one marked, under the question.
class CompareSelectResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // The sprites are shared with the caller, but the row is a bare pointer that must remain valid
    // while the dialog is being filled.
    void Open(int correctIndex, std::vector<SpritePtr> sprites, const WorkIroironahikakuPatternMaster* patternMaster);
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_spriteImages; }
    Platform::UI::Image* ChoiceCursor() const { return m_choiceCursor.Get(); }
    Platform::Text* NameText() const { return m_nameText.Get(); }

private:
    // The list is taken by value so that the coroutine owns it across its suspension.
    Platform::Task<> OpenAsync(int correctIndex, std::vector<SpritePtr> sprites, const WorkIroironahikakuPatternMaster* patternMaster);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_choiceCursor;
    // The image that is cloned for each sprite.
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameText;
    float m_layoutSpacing = 0.0f;
    // Pointers to the clones of the latest opening, empty before the first. Not among the
    // serialized fields, since it is filled at run time.
    std::vector<Platform::UI::Image*> m_spriteImages;

public:
    PLATFORM_FIELDS(CompareSelectResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_choiceCursor, m_spriteImageSource, m_nameText, m_layoutSpacing)
};

}  // namespace MyProject
