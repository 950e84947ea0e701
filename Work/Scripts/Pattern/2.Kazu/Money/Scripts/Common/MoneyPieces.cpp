/*
 * Loads what a money screen needs before its pieces can appear, and closes the screen after a
 * right answer. Callers pick spacing and limits with HasBill, then get positions from LoadAsync,
 * which returns once layout and voices are both in.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyPieces.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"

namespace MyProject::MoneyPieces {

// Values from 1000 up count as notes: 500 and 100 give false, 500 and 1000 give true, and an empty
// list gives false.
bool HasBill(std::span<const int> values) {
    return std::any_of(values.begin(), values.end(), [](int v) { return v > 999; });
}

Platform::Task<std::vector<glm::vec2>> LoadAsync(const Platform::Component* owner, std::vector<const MoneyMaster*> pieces, glm::vec2 spacing,
                                                 ColumnRowData limits) {
    std::vector<Platform::Task<VoicePlayer::ClipPtr>> loads;
    for (const MoneyMaster* m : pieces) loads.push_back(VoicePlayer::LoadAsync(owner, *m));
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(pieces.size()), limits);
    // Awaited before the layout is tested, so no clip load is still pending when a missing layout
    // throws.
    co_await Platform::WhenAll(std::move(loads));
    if (!layout)
        throw Platform::InvalidOperationException("money pieces: no layout for " + std::to_string(pieces.size()) + " pieces within " +
                                                  std::to_string(limits.Column()) + " x " + std::to_string(limits.Row()));
    co_return layout->GetLocalPositions(spacing);
}

Platform::Task<> LoadEveryMoneyVoiceAsync(const Platform::Component* owner) {
    std::vector<const IHasVoiceFileName*> kinds;
    // Taken by reference because the address is stored; a copy made for each pass would leave the
    // pointers dangling.
    for (const MoneyMaster& kind : MoneyMasterTable::All()) kinds.push_back(&kind);
    co_await VoicePlayer::LoadAsync(owner, kinds);
}

// The player and the scene are held by reference across three waits, so the caller must keep both
// alive until this ends.
Platform::Task<> FinishRightAsync(const Platform::Component* owner, WorkVoicePlayer& voicePlayer, IWorkMixScene& scene) {
    co_await voicePlayer.Task();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene.Answer();
}

}  // namespace MyProject::MoneyPieces
