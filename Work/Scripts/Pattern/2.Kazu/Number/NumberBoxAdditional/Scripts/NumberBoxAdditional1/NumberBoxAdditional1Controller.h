/*
 * Lets a child add up boxes of cubes on a tray and reports when they reach the target. The members
 * listed in PLATFORM_FIELDS are the configured parts; those after the list are the state of the
 * running task, which SetupAsync fills before a box can call back. Box callbacks lead to
 * OnTrayChanged for the display and to AnswerAsync for the verdict, and both take their total from
 * TrayTotal.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/CircleCountText/CircleCountText.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Utils/Tray.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Scripts/NumberBoxAdditional1/NumberCubes.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberBoxAdditional {

// Boxes of 1 to 6 cubes lie on the table; the child carries boxes onto the tray until they hold the
// target. Only a release that raises the tray past the target is a miss: carrying box by box passes
// smaller totals, and taking a box off is no mistake.
class NumberBoxAdditional1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Throws when the table breaks a rule, when places run short or when a needed cube count has
    // no template.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int Target() const { return m_target; }
    // The live sum, which can differ from m_currentValue until the next release has been judged.
    int TrayTotal() const;

private:
    Platform::Task<> AnswerAsync();
    void OnTrayChanged();
    // Throws for a number outside 1 to 6; the reference is to a member and lives as long as the
    // controller.
    const std::vector<Platform::Ref<NumberCubes>>& SourcesFor(int number) const;

    // One template list for each cube count, from which a box takes a random entry. An empty list
    // throws only once a task needs that count.
    std::vector<Platform::Ref<NumberCubes>> m_numberCubesSources1;
    std::vector<Platform::Ref<NumberCubes>> m_numberCubesSources2;
    std::vector<Platform::Ref<NumberCubes>> m_numberCubesSources3;
    std::vector<Platform::Ref<NumberCubes>> m_numberCubesSources4;
    std::vector<Platform::Ref<NumberCubes>> m_numberCubesSources5;
    std::vector<Platform::Ref<NumberCubes>> m_numberCubesSources6;
    Platform::Ref<Platform::Node> m_dragCoinParent;
    Platform::Ref<Platform::TextMesh> m_totalValueText;
    Platform::Ref<TweenScaleOneShot1To1> m_totalValueTween;
    Platform::Ref<Platform::TextMesh> m_correctValueText;
    // Null entries are skipped when the correct answer is played.
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Tray> m_tray;
    Platform::Ref<CircleCountText> m_circleCountText;
    glm::vec2 m_layoutSpacing{4.0f, 2.6f};
    PLATFORM_FIELDS(NumberBoxAdditional1Controller, m_numberCubesSources1, m_numberCubesSources2, m_numberCubesSources3, m_numberCubesSources4,
                    m_numberCubesSources5, m_numberCubesSources6, m_dragCoinParent, m_totalValueText, m_totalValueTween, m_correctValueText,
                    m_correctPlayers, m_dragTutorial, m_tray, m_circleCountText, m_layoutSpacing)

    int m_currentValue = 0;
    int m_target = 0;
    // Boxes now on the tray, in order of entry; it does not own them.
    std::vector<Platform::Ref<NumberCubes>> m_onTray;
    // Not owned, and used without a null test, so it must stay valid while boxes can be released.
    IWorkMixScene* m_scene = nullptr;
};

}  // namespace MyProject::NumberBoxAdditional
