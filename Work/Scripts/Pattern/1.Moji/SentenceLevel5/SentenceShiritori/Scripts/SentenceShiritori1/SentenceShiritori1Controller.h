#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkSentenceShiritori1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;

namespace SentenceShiritori::SentenceShiritori1 {

// Three or four picture cards with their names in a shuffled row; the child slides them until the
// names make a word chain. Any order that chains is right; a wrong order is no miss.
class SentenceShiritori1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the tables and the first task without chains, a chain id
    // without a row, or a chain the cards cannot show: not three or four names, a name without a
    // catalogue picture, or stored names that do not chain.
    static void Validate(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                         const MasterTableObject<WorkSentenceShiritori1PatternMaster>& chains, const std::string& chainsName);
    // Whether names read left to right make a chain: the chain order (0 to t - 1), or any order whose
    // neighbours link.
    static bool IsRight(const std::vector<int>& chainPositions, const std::vector<std::string>& names);

    const WorkSentenceShiritori1PatternMaster* Pattern() const { return m_patternMaster; }
    // In chain order: card i shows picture i.
    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }
    const std::vector<const CommonSpriteMaster*>& Pictures() const { return m_pictures; }
    const std::vector<Platform::SpriteRenderer*>& Arrows() const { return m_arrows; }

    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<Platform::SpriteRenderer> m_arrowSpriteRendererSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_layoutSpacing = 0.0f;

private:
    Platform::Task<> AnswerAsync();

    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const WorkSentenceShiritori1PatternMaster* m_patternMaster = nullptr;
    bool m_isKatakana = false;
    std::vector<const CommonSpriteMaster*> m_pictures;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;
    std::vector<Platform::SpriteRenderer*> m_arrows;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(SentenceShiritori1Controller, m_numberCardSource, m_arrowSpriteRendererSource, m_tweenCheckmark, m_dragTutorial, m_layoutSpacing)
};

}  // namespace SentenceShiritori::SentenceShiritori1
}  // namespace MyProject
