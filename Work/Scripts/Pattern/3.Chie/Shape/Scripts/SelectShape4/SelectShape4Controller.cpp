/*
 * Runs a task in which a line joins a picture to the plain shape it shows. Shapes A and B go to
 * the left panels, A and C to the right, so A is the one pair that fits. SetupAsync draws and
 * loads them, fills the four panels and hands the connect component two callbacks: one speaks the
 * panel where a line starts, the other is AnswerAsync, which ends in a miss, an answer or neither.
 * The scene, voice player and panel list are members because these callbacks use them after
 * SetupAsync has returned.
 */
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShape4/SelectShape4Controller.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/UsedDatas/UsedDatas.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/SelectShapeRules.h"

namespace MyProject::SelectShape4 {

PLATFORM_REGISTER_COMPONENT(SelectShape4Controller, SelectShape4Controller);

namespace {
// The drag hint is considered for task ids 6, 56, 106 and so on.
constexpr int kHintTask = 6;
}

SelectShape::RowNeeds SelectShape4Controller::Needs() {
    SelectShape::RowNeeds needs;
    needs.maxTotal = 2;
    // B and C: two shapes besides the asked one.
    needs.leastDistractors = 2;
    return needs;
}

SelectShape4Controller::Draw SelectShape4Controller::DrawTask(const WorkSelectShape1Master& row) {
    Draw d;
    d.a = SelectShape::AskedShape(row);
    const std::vector<ShapeType> pool = SelectShape::DistractorPool(row, d.a);
    d.b = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
    std::vector<ShapeType> others;
    // Something is left to draw for c, as Needs asks for two distractors and the pool lists each
    // shape once. With a pool of X and Y, taking X as b leaves Y for c, so a, b and c are three
    // different shapes.
    for (ShapeType s : pool)
        if (s != d.b) others.push_back(s);
    d.c = Sorvel::EnumerableExtensionMethods::ElementAtRandom(others);
    d.count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
    return d;
}

Platform::Task<> SelectShape4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkSelectShape1Master& row = SelectShape::TaskRow(setup, Needs());
    // The list is a member: without the clear, a second setup would add to the old pointers and
    // fail the size check.
    m_panels.clear();
    for (const auto& panel : m_colorPanels) m_panels.push_back(panel.Get());
    // Order in m_colorPanels carries meaning: 0 and 1 are the left pictures, 2 and 3 the right
    // shapes. The code below indexes all four without a further check.
    if (m_panels.size() != 4) throw Platform::InvalidOperationException("the shape connect screen needs two picture and two shape panels");

    // Shapes numbered 3, 1 and 5 with two pictures give the key select_shape_4:3:1:5:2. The
    // pictures are not part of it; they are picked afterwards, once, for the draw that DrawNew
    // returns.
    const Draw draw = AskedInScene::DrawNew([&] { return DrawTask(row); }, [](const Draw& d) {
        return "select_shape_4:" + std::to_string(static_cast<int>(d.a)) + ":" + std::to_string(static_cast<int>(d.b)) + ":" +
               std::to_string(static_cast<int>(d.c)) + ":" + std::to_string(d.count);
    });
    // Both shapes get a picture and a voice even when count is 1, because the hidden panel's data
    // is filled from sprites[1] too.
    const std::vector<ShapeType> pictureShapes{draw.a, draw.b};
    const std::vector<const ShapeSpriteMaster*> pictures = SelectShape::UsedShapeSpriteMasters::Get(pictureShapes);
    auto picturesLoad = ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pictures), this);
    auto voiceLoad = VoicePlayer::LoadAsync(this, std::vector<std::string>{ShapeTypeExtensionMethods::GetVoiceFileName(draw.a),
                                                                            ShapeTypeExtensionMethods::GetVoiceFileName(draw.b),
                                                                            ShapeTypeExtensionMethods::GetVoiceFileName(draw.c)});
    auto plain = SelectShape::LoadPlainShapesAsync(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(picturesLoad);
    co_await std::move(voiceLoad);
    const ShapeSpriteSetting shapes = co_await std::move(plain);

    // A tap pops the tapped panel's name and stops the others'.
    const std::function<void(ShapePanel*)> onClick = [this](ShapePanel* tapped) {
        // A hidden panel has no name to stop.
        std::vector<ShapePanel*> shown;
        for (ShapePanel* panel : m_panels)
            if (panel->GetNode()->ActiveSelf()) shown.push_back(panel);
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(tapped, shown);
    };
    // The first argument says whether the panel is shown: true, false for one picture and true,
    // true for two. Leaving one picture unshuffled keeps A in panel 0, where the hint starts.
    std::vector<ShapePanelData> left;
    for (size_t i = 0; i < 2; ++i)
        left.emplace_back(static_cast<int>(i) < draw.count, m_voicePlayer, sprites[i], ShapeTypeExtensionMethods::GetMaster(pictureShapes[i]), onClick);
    // With one picture the left shows A and hides B.
    if (draw.count > 1) Sorvel::EnumerableExtensionMethods::Shuffle(left);
    std::vector<ShapePanelData> right{{true, m_voicePlayer, nullptr, ShapeTypeExtensionMethods::GetMaster(draw.a), onClick},
                                      {true, m_voicePlayer, nullptr, ShapeTypeExtensionMethods::GetMaster(draw.c), onClick}};
    Sorvel::EnumerableExtensionMethods::Shuffle(right);
    for (size_t i = 0; i < 2; ++i) {
        m_panels[i]->Setup(left[i], shapes);
        m_panels[i + 2]->Setup(right[i], shapes);
    }

    std::function<void(ShapePanel*)> onBegin = [this](ShapePanel* start) {
        if (start) m_voicePlayer->PlayAsync(start->Data()).Forget();
    };
    // Whether the two panels match is settled before this call; AnswerAsync gets the verdict, and
    // its task is returned so that the caller can wait for it.
    std::function<Platform::Task<>(ShapePanel*, ShapePanel*, DragConnectComponentLine*, bool)> onHit =
        [this](ShapePanel* start, ShapePanel* end, DragConnectComponentLine* line, bool isCorrect) { return AnswerAsync(start, end, line, isCorrect); };
    m_dragConnectComponent->Setup<ShapePanel>(m_scene, onBegin, onHit);
    setup.SetRowTitle({});

    // The first left panel may show B, which no shape on the right takes: then no hint.
    if (setup.TaskId() % 50 == kHintTask && m_panels[0]->GetNode()->ActiveSelf())
        for (size_t i = 2; i < 4; ++i)
            if (m_panels[0]->CanConnect(m_panels[i])) {
                m_dragTutorial->Setup(m_panels[0]->GetDragConnectDot(), m_panels[i]->GetDragConnectDot());
                break;
            }
}

// Handles one line between two panels. block is a local, so it is held across the awaits and
// released on each way out: the early return, the miss and the answer.
Platform::Task<> SelectShape4Controller::AnswerAsync(ShapePanel* start, ShapePanel* end, DragConnectComponentLine* line, bool isCorrect) {
    auto block = TapBlocker::Block("SelectShape4.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // All panels are stopped, not just the two joined, so that an animation from an earlier line
    // does not run on beside the new one.
    for (ShapePanel* panel : m_panels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(start, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(end, isCorrect);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, m_voicePlayer->PlayAsync(end->Data()), {start, end});
    // On false the line counts for nothing: neither Miss nor Answer reaches the scene.
    if (!co_await std::move(heard)) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(start);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(end);
    if (line) line->PlayCorrect();
    // The answer is reported last, after the voice and the delay, so the scene does not move on
    // while the name is still playing.
    co_await m_voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectShape4
