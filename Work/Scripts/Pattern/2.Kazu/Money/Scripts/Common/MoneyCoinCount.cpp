/*
 * Turns touches on money pieces into running totals and shows a total on its button. A first touch
 * stores a total for that piece; the latest sum is not kept apart but found as the largest stored
 * total, which holds while piece values are positive.
 */
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/Common/MoneyCoinCount.h"
#include <algorithm>
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {

// m_datas is sized from the member, not the moved-from parameter, so m_moneyMasters must stay
// declared first.
MoneyCoinCount::MoneyCoinCount(std::vector<const MoneyMaster*> moneyMasters)
    : m_moneyMasters(std::move(moneyMasters)), m_datas(m_moneyMasters.size()) {}

int MoneyCoinCount::Get(int i) {
    if (i < 0 || i >= static_cast<int>(m_datas.size())) throw Platform::IndexOutOfRangeException();
    std::optional<int>& data = m_datas[static_cast<size_t>(i)];
    if (data) return *data;
    int largest = 0;
    for (const std::optional<int>& d : m_datas)
        if (d) largest = std::max(largest, *d);
    // With pieces 100, 10 and 50, touching 10 first gives 10, then 100 gives 110, then 50 gives
    // 160; the 10 touched again still gives 10.
    data = largest + m_moneyMasters[static_cast<size_t>(i)]->Value();
    return *data;
}

}  // namespace MyProject


namespace MyProject::MoneyCounting {

void Show(MoneyButton* piece, int total, WorkVoicePlayer& voicePlayer) {
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(piece);
    piece->PlayTweenTextInOut(total);
    voicePlayer.Play(MoneyCoinVoicePlayer::GetVoiceFileNames(total));
}

}  // namespace MyProject::MoneyCounting
