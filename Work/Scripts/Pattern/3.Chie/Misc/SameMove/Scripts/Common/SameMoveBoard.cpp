/*
 * Runs a board of moving buttons from setup to the last right tap. Setup makes a handle and a
 * button for each motion, and one index then stands for the same place in the motions, handles,
 * buttons and the tracker of right answers. The motions start only on a separate call, which has
 * to come after setup has finished, as before that there are no buttons to move. Each tap then
 * runs its own coroutine, which judges it and, when nothing is left to find, reports to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveBoard.h"

#include <functional>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"

namespace MyProject::SameMove {

// The motions must not be null. A tag without a handle makes Create throw, so no partial list is
// returned.
std::vector<std::unique_ptr<IMoveHandle>> HandlesOf(const std::vector<const WorkSameMove1PatternMaster*>& motions) {
    std::vector<std::unique_ptr<IMoveHandle>> handles;
    for (const WorkSameMove1PatternMaster* motion : motions) handles.push_back(MoveHandleCreator::Create(*motion));
    return handles;
}

Platform::Task<> TapBoard::SetupAsync(Platform::Component* owner, IWorkMixScene* scene, SpriteButtonWithCheckmark* source, ColumnRowData grid,
                                      float spacing, const WorkSameMove1SpritePatternMaster* picture,
                                      std::vector<const WorkSameMove1PatternMaster*> motions, const WorkSameMove1PatternMaster* target) {
    m_owner = owner;
    m_scene = scene;
    // The handles and the tracker are built from motions before it is moved into the member, after
    // which it must not be read.
    m_handles = HandlesOf(motions);
    m_correctIndices = CorrectIndices::Create(motions, target);
    m_motions = std::move(motions);
    m_target = target;
    const int count = static_cast<int>(m_motions.size());
    Platform::Task<std::shared_ptr<Platform::Sprite>> spriteLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, owner);
    Platform::Task<const CommonLayoutMaster*> layoutLoad = CommonLayoutLoaderStatic::LoadAsync(count, grid);
    const std::shared_ptr<Platform::Sprite> sprite = co_await spriteLoad;
    const CommonLayoutMaster* layout = co_await layoutLoad;
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, layout->GetLocalPositions(spacing));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_buttons[i];
        // The callback holds this and the button as plain pointers, so the board must stay alive,
        // at the same address, for as long as its buttons can be tapped.
        button->Setup(sprite, [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
}

void TapBoard::StartMotions() const {
    // Stops at the shorter list, so a call before the buttons exist does nothing.
    for (size_t i = 0; i < m_handles.size() && i < m_buttons.size(); ++i) m_handles[i]->Run(m_buttons[i]->SpriteRenderer());
}

Platform::Task<> TapBoard::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Lives in the coroutine until it ends, and so spans the delay and the scene's answer as well
    // as the sounds and tweens.
    auto block = TapBlocker::Block("SameMove.Answer");
    // Taken before the wait and tested after it, because the owner may be destroyed during the
    // delay and m_scene must not be used then.
    const Platform::Ref<Platform::Component> alive(m_owner);
    // The same row, not an equal one.
    const bool isRight = m_motions[static_cast<size_t>(index)] == m_target;
    SeTypeExtensionMethods::Play(isRight);
    // A wrong tap leaves the tracker untouched, so the player can go on with the same board.
    if (!isRight) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    // A picture found before is no longer tracked: only the tap that empties the tracker ends the task.
    if (m_correctIndices->Remove(index)) co_return;
    // With two target buttons, the first right tap has already returned above and the second one
    // gets here.
    co_await WorkMixConst::DelayCorrectSeconds(m_owner);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SameMove
