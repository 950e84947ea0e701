/*
 * Runs a question in which two rockets must each reach the star of their colour. SetupAsync draws
 * a pair of colours, clones rockets and stars from their sources, and gives every star its
 * callbacks. After that the stars drive the flow: each matching hit runs AnswerAsync, which counts
 * deliveries and finishes the question on the second one. A wrong hit only plays a sound and
 * changes no state here.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor5/SelectColor5Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"

namespace MyProject::SelectColor5 {

PLATFORM_REGISTER_COMPONENT(SelectColor5Controller, SelectColor5Controller);

SelectColor::RowNeeds SelectColor5Controller::Needs() {
    SelectColor::RowNeeds needs;
    needs.wrongColour = true;
    return needs;
}

Platform::Task<> SelectColor5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const WorkSelectColor6Master& row = SelectColor::TaskRow(setupData, Needs());

    // Both rockets are the question, in either order: a pair this scene has flown is drawn again.
    const auto pair = [](const std::vector<CommonSpriteColorType>& colors) {
        return "rockets:" + AskedInScene::Unordered({std::to_string(static_cast<int>(colors[0])), std::to_string(static_cast<int>(colors[1]))});
    };
    const std::vector<CommonSpriteColorType> rocketColors = AskedInScene::DrawNew(
        [&] {
            const CommonSpriteColorType asked = UsedColorTypes::UnusedElementAtRandom(row.CorrectColorTypes());
            return std::vector<CommonSpriteColorType>{asked, Sorvel::EnumerableExtensionMethods::ElementAtRandom(SelectColor::WrongColors(row, asked))};
        },
        pair, pair);
    // The stars use a shuffled copy of the rocket colours, so every rocket has a star to reach but
    // not necessarily the one opposite.
    std::vector<CommonSpriteColorType> starColors = rocketColors;
    Sorvel::EnumerableExtensionMethods::Shuffle(starColors);
    m_deliveredCount = 0;

    m_rockets = CloneExtensionMethods::Clone(m_colorRocketSource.Get(), 2, 1, m_rocketLayoutSpacing);
    // Dragging either rocket stops the hint, if there is one.
    for (size_t i = 0; i < m_rockets.size(); ++i)
        m_rockets[i]->Setup(rocketColors[i], CommonSpriteColorMasterTable::FindByColorType(rocketColors[i])->Color(), m_scene, [this] {
            if (auto* hint = m_dragTutorial.Get()) hint->Stop();
        });
    m_stars = CloneExtensionMethods::Clone(m_colorStarSource.Get(), 2, 1, m_starLayoutSpacing);
    for (size_t i = 0; i < m_stars.size(); ++i)
        m_stars[i]->Setup(starColors[i], [this] { AnswerAsync().Forget(); }, [] { SeTypeExtensionMethods::Play(SeType::IN_CORRECT); });

    // Tasks 2 and 4 fly the other way.
    if (setupData.TaskNumber() % 2 == 0) {
        // Only x changes sign, for example from -4 to 4, so the columns trade sides and keep their
        // heights.
        for (Platform::Node* parent : {m_colorRocketParent.Get(), m_colorStarParent.Get()}) {
            glm::vec3 at = parent->LocalPosition();
            at.x = -at.x;
            parent->SetLocalPosition(at);
        }
        // The half turn points the rockets towards the stars' new side.
        for (ColorRocket* rocket : m_rockets) rocket->SetLocalEulerAngleZ(180.0f);
    }

    TweenSequenceInExtensionMethods::TweenSequenceIn(m_rockets);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_stars, false);
    setupData.SetRowTitle({});

    if (setupData.TaskId() % 50 == 6) {
        // Finds the star for the first rocket: with rockets 3, 5 and stars 5, 3 the target is 1.
        // The search cannot miss, as both lists hold the same colours.
        const auto target = std::find(starColors.begin(), starColors.end(), rocketColors[0]) - starColors.begin();
        m_dragTutorial->Setup(m_rockets[0], m_stars[static_cast<size_t>(target)]);
    }
    // Nothing above is awaited, so this statement is what makes the function a coroutine and
    // yields its Task.
    co_return;
}

// Started by a star on a matching hit, so it runs once for each delivery, not once for the
// question.
Platform::Task<> SelectColor5Controller::AnswerAsync() {
    auto block = TapBlocker::Block("SelectColor5.Answer");
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The first delivery raises the count to 1 and ends here, which also drops the tap block so
    // the other rocket can be flown. The second raises it to 2 and goes on.
    if (++m_deliveredCount < 2) co_return;
    // Both rockets are marked cleared before the wait, but ended and stripped of their trails only
    // after it, just before the scene gets its answer.
    for (ColorRocket* rocket : m_rockets) rocket->SetIsCleared(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    for (ColorRocket* rocket : m_rockets) {
        rocket->SetIsEnded(true);
        rocket->SetTrailRendererEnabled(false);
    }
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectColor5
