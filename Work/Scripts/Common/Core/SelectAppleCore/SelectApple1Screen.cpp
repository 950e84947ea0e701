/*
 * Shows three pictures in a changed order, names one of them in the title and ends the task when
 * that one is tapped. Setup checks the table, draws the order and the asked picture, loads the
 * sprites and only then wires the buttons. The answer routine judges a tap by its index into the
 * same picture list, so pictures and buttons must stay in step. What was shown and asked is kept
 * in a Memory supplied by the derived class, which is how one task influences the next.
 */
#include "Work/Scripts/Common/Core/SelectAppleCore/SelectApple1Screen.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Core/SelectAppleCore/Master/Generated/Scripts/Runtime/WorkSelectAppleMaster.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::SelectAppleCore {

namespace {
// Gives order.size() when the id is absent, so a caller must check the range before using the
// result as an index.
size_t PlaceOf(const Order& order, const std::string& id) { return static_cast<size_t>(std::find(order.begin(), order.end(), id) - order.begin()); }
}  // namespace

// With ids a, b, c and a previous order a, b, c, the first id may not stay at place 0 nor the
// second at place 1. That leaves b a c, b c a and c a b; the third id is free, so c may keep its
// place as in b a c.
std::vector<Order> AdmissibleOrders(std::span<const std::string> ids, const std::optional<Order>& previous) {
    Order order(ids.begin(), ids.end());
    // next_permutation stops after the last order in sorted sequence, so starting from an unsorted
    // row would miss the orders that come before it.
    std::sort(order.begin(), order.end());
    std::vector<Order> out;
    do {
        // The two restricted ids are the row's own first and second, not those of the sorted copy.
        // With fewer than two ids nothing is restricted.
        if (previous && ids.size() >= 2) {
            const size_t p0 = PlaceOf(order, ids[0]);
            const size_t p1 = PlaceOf(order, ids[1]);
            // The size tests cover a previous order shorter than this one. An id the previous
            // order did not hold matches nowhere and restricts nothing. The continue still goes
            // through the loop condition, so the next permutation is taken.
            if ((p0 < previous->size() && (*previous)[p0] == ids[0]) || (p1 < previous->size() && (*previous)[p1] == ids[1])) continue;
        }
        out.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));
    return out;
}

Order DrawOrder(std::span<const std::string> ids, const std::optional<Order>& previous) {
    const std::vector<Order> orders = AdmissibleOrders(ids, previous);
    // Repeated ids can empty the list: a, a after a, a has no order left. Check refuses such rows,
    // and this stops a random pick from an empty list.
    if (orders.empty()) throw Platform::InvalidOperationException("named-thing draw: no order of the row's ids is left");
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(orders);
}

// A fixed id narrows the candidates to that picture but still goes through memory.asked instead of
// being returned directly. A blank id lets every shown picture stand as a candidate.
const CommonSpriteMaster* ChooseAsked(Memory& memory, const std::vector<const CommonSpriteMaster*>& pictures, const std::string& correctId) {
    const bool any = Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(correctId);
    std::vector<const CommonSpriteMaster*> askable;
    for (const CommonSpriteMaster* picture : pictures)
        if (any || picture->CommonSpriteId() == correctId) askable.push_back(picture);
    return memory.asked.Get(askable);
}

// Stops at the first fault, with the table path and task id in front of the message. The count is
// tested first, then each id, then the asked picture, which may be blank to leave the choice to
// the draw.
void Check(const std::string& path, std::span<const WorkSelectAppleMaster> rows) {
    for (const WorkSelectAppleMaster& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<std::string>& ids = row.CommonSpriteIds();
        if (ids.size() != static_cast<size_t>(SelectApple1Screen::BUTTON_COUNT))
            throw Platform::InvalidOperationException(where + std::to_string(ids.size()) + " pictures for " +
                                                      std::to_string(SelectApple1Screen::BUTTON_COUNT) + " buttons");
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(ids[i])) throw Platform::InvalidOperationException(where + "no picture " + ids[i]);
            // Only the ids before place i are searched, so an id is never compared with itself.
            // For i = 0 the range is empty and find returns its end, which equals begin, so
            // nothing is thrown.
            if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) != ids.begin() + static_cast<std::ptrdiff_t>(i))
                throw Platform::InvalidOperationException(where + "picture " + ids[i] + " twice");
        }
        const std::string& asked = row.CorrectCommonSpriteId();
        if (Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(asked) && std::find(ids.begin(), ids.end(), asked) == ids.end())
            throw Platform::InvalidOperationException(where + "asks for " + asked + ", which it does not show");
    }
}

Platform::Task<> SelectApple1Screen::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const auto& table = TaskTable::Load<WorkSelectAppleMaster>(data, [](const std::string& path, std::span<const WorkSelectAppleMaster> rows) { Check(path, rows); });
    const WorkSelectAppleMaster& row = TaskTable::TaskRow(table.All(), data);
    // Tested before the memory is touched, so a template with the wrong number of buttons does not
    // change the remembered order.
    if (m_spriteButtons.size() != static_cast<size_t>(BUTTON_COUNT))
        throw Platform::InvalidOperationException("named-thing screen: the template holds " + std::to_string(m_spriteButtons.size()) + " buttons");

    Memory& memory = RunMemory();
    const Order order = DrawOrder(row.CommonSpriteIds(), memory.previousOrder);
    // Remembered before the load is awaited, so an order counts as shown even if the screen goes
    // away while its pictures load.
    memory.previousOrder = order;
    m_pictures = CommonSpriteMasterTable::FindAllByCommonSpriteId(order);
    // The asked picture is one of the pointers in m_pictures, which lets AnswerAsync compare
    // addresses instead of ids.
    m_asked = ChooseAsked(memory, m_pictures, row.CorrectCommonSpriteId());

    // The component may be destroyed during the load, so its members must not be touched after the
    // await until this reference has been tested.
    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_pictures);
    if (!alive) co_return;
    m_buttons.clear();
    // Button i gets name i and sprite i, both in the drawn order, and a tap hands the same index
    // to AnswerAsync.
    for (const auto& button : m_spriteButtons) m_buttons.push_back(button.Get());
    SpriteButtonWithCheckmarkExtensionMethods::Names names(std::in_place);
    for (const CommonSpriteMaster* picture : m_pictures) names->push_back(picture->Name());
    const auto answer = [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, names, sprites, SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(answer));
    data.SetRowTitle({{"name", m_asked->Name(), m_asked->VoiceFileName()}});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
}

// The sound and the tweens start at once, then the tapped picture's name is played whether it is
// right or wrong. A wrong tap reports a miss and returns, which releases the blocker and leaves
// the screen open for another try. A right one goes on to the checkmark, the delay and the scene's
// answer.
Platform::Task<> SelectApple1Screen::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("SelectApple1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* picture = m_pictures.at(static_cast<size_t>(index));
    const bool isCorrect = picture == m_asked;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await m_voicePlayer->PlayAsync(picture->VoiceFileName());
    // Each await may outlast the screen, so the test is repeated after every one that is followed
    // by a use of members or of the button.
    if (!alive) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectAppleCore
