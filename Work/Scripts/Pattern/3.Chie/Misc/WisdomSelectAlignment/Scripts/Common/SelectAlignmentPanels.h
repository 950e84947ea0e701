#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/SpritePanelSpriteRenderer.h"

namespace Platform {
class Sprite;
}
namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::WisdomSelectAlignment1 {
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Copies of the inactive cell at the positions, picture i at position i, shown at once.
std::vector<SpritePanelSpriteRenderer*> PlaceCells(SpritePanelSpriteRenderer* source, const std::vector<SpritePtr>& sprites,
                                                   const std::vector<glm::vec2>& positions);
// The cells as PlaceCells lays them, each inside a node of its own at its place that pops in with the
// standard entrance once the scene has played in, top-left first whatever the order of the positions;
// the cell keeps its template scale while the node grows.
void PlaceCellsPoppingIn(SpritePanelSpriteRenderer* source, const std::vector<SpritePtr>& sprites, const std::vector<glm::vec2>& positions,
                         bool isPlaySe);
}  // namespace MyProject::WisdomSelectAlignment1

namespace MyProject::WisdomSelectAlignment2 {

// The sample the answer panels are compared with.
class SampleSpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int count, const std::vector<WisdomSelectAlignment1::SpritePtr>& sprites, const std::vector<glm::vec2>& layoutPositions);

    Platform::Ref<WisdomSelectAlignment1::SpritePanelSpriteRenderer> m_spriteRendererSource;

    PLATFORM_FIELDS(SampleSpritePanel, m_spriteRendererSource)
};

// One candidate set of pictures; a tap anywhere on it answers with the whole panel.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int count, const std::vector<WisdomSelectAlignment1::SpritePtr>& sprites, const std::vector<glm::vec2>& layoutPositions,
               bool isPlaySe, std::function<void()> onClick);

    Platform::Ref<WisdomSelectAlignment1::SpritePanelSpriteRenderer> m_spriteRendererSource;
    Platform::Ref<ButtonEvent> m_button;

    PLATFORM_FIELDS(SpritePanel, m_spriteRendererSource, m_button)
};

// The answer to a tap on an answer panel of a sample-and-panels screen, under the tap block: wrong, the
// sample and the panel shake and the miss is counted; right, the other panels' feedback stops, sample
// and panel hop (with their correct looks or the panel's checkmark as asked) and the task is answered.
struct PanelAnswer {
    bool isCorrect = false;
    bool isPlayCorrectLooks = false;
    bool isPlayCheckmark = false;
};
Platform::Task<> AnswerPanelAsync(Platform::Component* owner, IWorkMixScene& scene, SampleSpritePanel* sample, SpritePanel* panel,
                                  const std::vector<SpritePanel*>& panels, PanelAnswer answer);

}  // namespace MyProject::WisdomSelectAlignment2
