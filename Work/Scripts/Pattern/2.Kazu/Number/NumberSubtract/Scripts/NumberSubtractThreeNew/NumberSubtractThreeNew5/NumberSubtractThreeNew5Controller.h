/*
 * Declares a subtraction screen component whose setup and answer both run as tasks. The state of
 * one screen is gathered in a shared Context, which AnswerAsync receives along with the two joined
 * panels, the line between them and the verdict. The panels, the button source and the button
 * layout values are fields of the component itself.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewScreen.h"

namespace MyProject {
class DragConnectComponentLine;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew5 {

// The formula on a panel at the left, the result and one neighbour on two panels at the right and the
// first number's pictures: a line from the formula to its result acts the formula out on the pictures.
class NumberSubtractThreeNew5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int CHOICE_COUNT = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The caller hands in the problem here, while the override above has just the setup data to go
    // by.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem);

    Particle3::TextPanel* LeftPanel() const { return m_leftPanel.Get(); }
    // Returned by value, so changing the vector leaves m_rightPanels as it is; the pointers in it
    // carry no ownership.
    std::vector<Particle3::TextPanel*> RightPanels() const;

private:
    // Passed by shared_ptr, so an answer still running keeps the player, the terms and the choices
    // alive. The scene is a plain pointer and gets no such hold.
    struct Context {
        IWorkMixScene* scene = nullptr;
        std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
        int correctNumber = 0;
        std::array<int, 3> terms{};
        std::vector<int> choiceNumbers;
        Screen::Pictures spriteButtons;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line,
                                 bool isCorrect);

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<Particle3::TextPanel> m_leftPanel;
    std::vector<Platform::Ref<Particle3::TextPanel>> m_rightPanels;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    int m_spriteButtonColumn = 5;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    // The macro covers the fields named in it, so a new serialized field must be added here as
    // well.
    PLATFORM_FIELDS(NumberSubtractThreeNew5Controller, m_dragConnectComponent, m_leftPanel, m_rightPanels, m_spriteButtonSource, m_spriteButtonColumn,
                    m_spriteButtonLayoutSpacing)
};

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew5
