/*
 * Declares the dialog that shows a question's pictures with their sentences after the test.
 * Callers use Open with either a whole row of pictures or a single one, and both routes end in the
 * vector overload.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
// A forward declaration is enough here, since shared_ptr can be named and passed with an
// incomplete type; code that uses the sprite's members needs the full header.
class Sprite;
}

namespace MyProject::SentenceBasic {

// The question's pictures in a row in choice order, each with its own row's sentence; a picture reads its
// sentence while the sentence hops. Nothing marks the right or the chosen one.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // The two lists run in parallel: sprites[i] is the picture of rows[i]. The rows are borrowed
    // pointers and must not be null, as each is dereferenced.
    void Open(std::vector<SpritePtr> sprites, std::vector<const WorkVerbPatternMaster*> rows);
    // Wraps the picture and the row's address in lists of one, so a single picture takes the same
    // path as a whole question.
    void Open(SpritePtr sprite, const WorkVerbPatternMaster& row) { Open(std::vector<SpritePtr>{std::move(sprite)}, {&row}); }
    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }
    const std::vector<Platform::UI::Image*>& SpriteImages() const { return m_spriteImages; }

private:
    Platform::Task<> OpenAsync(std::vector<SpritePtr> sprites, std::vector<const WorkVerbPatternMaster*> rows);
    void Build(const std::vector<SpritePtr>& sprites, const std::vector<const WorkVerbPatternMaster*>& rows);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 0.0f;
    std::vector<Platform::Text*> m_nameTexts;
    std::vector<Platform::UI::Image*> m_spriteImages;

public:
    // Only the four references and the spacing are listed; the two vectors of texts and images are
    // left out.
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_nameTextSource, m_layoutSpacing)
};

}  // namespace MyProject::SentenceBasic
