/*
 * Declares the dialog that shows one or several counted groups, each with its reading. Callers use
 * an Open form and nothing else; opening, building and closing run inside as a task they can't
 * await. The accessors expose the plates, pictures and texts of the latest build, in the order of
 * the readings passed in.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace Platform {
// A forward declaration is enough, since this header only holds shared pointers to sprites; code
// that uses a sprite needs the full header.
class Sprite;
}

namespace MyProject::NumberHowToCount {

// Each reading as its group of things with the reading under it; a group reads its reading aloud.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // The three lists run in parallel: entry i of each belongs to group i. There must be at least
    // as many picture lists and layouts as readings. An error in the contents isn't thrown to the
    // caller, because the task isn't awaited.
    void Open(std::vector<std::vector<SpritePtr>> sprites, std::vector<const HowToCountTypeNumberMaster*> readings,
              std::vector<const CommonLayoutMaster*> layouts);
    void Open(std::vector<SpritePtr> sprites, const HowToCountTypeNumberMaster* reading, const CommonLayoutMaster* layout);
    const std::vector<Platform::UI::Image*>& Groups() const { return m_buttons; }
    // Indexed by group, then by thing within the group.
    const std::vector<std::vector<Platform::UI::Image*>>& GroupPictures() const { return m_pictures; }
    const std::vector<Platform::Text*>& NameTexts() const { return m_nameTexts; }

private:
    Platform::Task<> OpenAsync(std::vector<std::vector<SpritePtr>> sprites, std::vector<const HowToCountTypeNumberMaster*> readings,
                               std::vector<const CommonLayoutMaster*> layouts);
    void Build(const std::vector<std::vector<SpritePtr>>& sprites, const std::vector<const HowToCountTypeNumberMaster*>& readings,
               const std::vector<const CommonLayoutMaster*>& layouts);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    // A tappable plate with an inactive "Picture" child copied at the layout's places.
    Platform::Ref<Platform::UI::Image> m_choiceButtonSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 0.0f;
    float m_pictureSpacing = 0.0f;
    // Filled by Build and empty before the first opening; these pointers don't own the clones.
    std::vector<Platform::UI::Image*> m_buttons;
    std::vector<std::vector<Platform::UI::Image*>> m_pictures;
    std::vector<Platform::Text*> m_nameTexts;

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_choiceButtonSource, m_nameTextSource, m_layoutSpacing, m_pictureSpacing)
};

}  // namespace MyProject::NumberHowToCount
