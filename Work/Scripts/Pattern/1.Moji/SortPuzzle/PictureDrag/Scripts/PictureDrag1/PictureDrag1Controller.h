#pragma once
#include <memory>
#include <vector>
#include <string>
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
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class IWorkMixScene;
class SpritesHandle;
class WorkPictureDrag1Master;
class WorkPictureDrag1PatternMaster;

namespace PictureDrag::PictureDrag1 {

// A whole picture as the sample and the same picture cut into upright strips in a row with some
// strips out of place; the child slides the strips until the picture is whole. A wrong order is no
// miss: the child goes on sliding.
class PictureDrag1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task with no pictures or fewer than two
    // strips (one strip can stand in no other order).
    static void Validate(const MasterTableObject<WorkPictureDrag1Master>& table, const std::string& tableName);

    // The start order of the strips (place k shows strip order[k]), never the whole picture: every
    // strip shuffled, or two neighbours swapped.
    static std::vector<int> Shuffle(int column, bool isAll);

    const WorkPictureDrag1PatternMaster* Pattern() const { return m_patternMaster; }
    // Strip k shows the k-th cut from the left.
    const std::vector<SortPuzzle::NumberCard*>& Cards() const { return m_numberCards; }

    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::Ref<SortPuzzle::NumberCard> m_numberCardSource;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_layoutSpacing = 0.0f;  // the width of the strip row

private:
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    const WorkPictureDrag1PatternMaster* m_patternMaster = nullptr;
    std::shared_ptr<SpritesHandle> m_pieces;
    std::vector<SortPuzzle::NumberCard*> m_numberCards;
    std::vector<glm::vec3> m_layoutPositions;

public:
    PLATFORM_FIELDS(PictureDrag1Controller, m_sampleSpriteRenderer, m_numberCardSource, m_tweenCheckmark, m_dragTutorial, m_tweenSpriteCorrect,
                    m_layoutSpacing)
};

}  // namespace PictureDrag::PictureDrag1
}  // namespace MyProject
