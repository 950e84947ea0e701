#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {
class ILoadableSprite;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::SelectSameSpriteCore {

// A board where one picture stands twice among pictures shown once; the child taps both copies. The
// caller picks the rows and the title; from the setup on the core judges every tap and answers the
// host itself.
class SelectSameSpriteCoreController final : public Sorvel::CacheableBehaviour {
public:
    // totalCount - 2 rows of the pool at random beside the correct row twice, shuffled (a shorter
    // pool gives a smaller board). The pool must hold neither the correct row (it would be a third
    // copy) nor two equal rows; a catalogue row's name labels its button, a row with a voice speaks
    // it on every tap. The rows must outlive the task. Fails when a picture does not load.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const ILoadableSprite* correctSpriteMaster,
                                std::vector<const ILoadableSprite*> incorrectSpriteMasters, int totalCount, std::string titleText,
                                std::string voiceFileName);

    const std::vector<const ILoadableSprite*>& SpriteMasters() const { return m_spriteMasters; }
    const std::vector<SpriteButtonWithCheckmark*>& SpriteButtons() const { return m_spriteButtons; }
    // The places of the correct row not found yet.
    const std::vector<int>& ToFind() const { return m_correctIndices->Indices(); }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    glm::vec2 m_layoutSpacing{0.0f, 0.0f};
    LayoutArea m_maxColumnRowData{4, 2};

private:
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::vector<const ILoadableSprite*> m_spriteMasters;
    const ILoadableSprite* m_correctSpriteMaster = nullptr;
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
    std::optional<CorrectIndices> m_correctIndices;

public:
    PLATFORM_FIELDS(SelectSameSpriteCoreController, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)
};

}  // namespace MyProject::SelectSameSpriteCore
