/*
 * Holds which colours each study task shows and the touch logic its buttons share. A task id is
 * looked up in a fixed table, ColorRows turns the colour types into table rows, and TouchAll is
 * built on those rows. Each touch then runs through TouchAsync, which speaks the colour, marks the
 * button and takes its index off m_untouched; the touch that empties that set goes on to answer
 * the task. The caller must load the voices and fill the buttons list before the first touch.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/BasicStudyColor/Common/StudyColorButtons.h"

#include <map>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::BasicStudyColor {

namespace {

using C = CommonSpriteColorType;
// The tables in Study1Colors and Study4Colors copy from these groups. They are function statics
// built on the first call, so that call must not come from another file's static initialisation,
// when kGroups may still be empty.
const std::vector<std::vector<C>> kGroups{{C::RED, C::GREEN, C::BLUE},
                                          {C::YELLOW, C::AQUA, C::PURPLE},
                                          {C::ORANGE, C::YELLOW_GREEN, C::PINK},
                                          {C::BLACK, C::BROWN, C::GRAY}};

// Returns a reference into the table, which is valid for good because the callers pass function
// statics.
template <class V>
const V& Lookup(const std::map<int, V>& table, int taskId, const char* work) {
    const auto it = table.find(taskId);
    if (it == table.end()) throw Platform::ArgumentOutOfRangeException(std::string(work) + ": no colours for task " + std::to_string(taskId));
    return it->second;
}

}  // namespace

// Task ids run in blocks of five: three single colours here, then the same three together in
// Study1Colors and again in Study4Colors. Ids 6, 7 and 8 give yellow, aqua and purple, and ids 9
// and 10 show that group.
CommonSpriteColorType Study2Color(int taskId) {
    static const std::map<int, C> table{{1, C::RED},     {2, C::GREEN},         {3, C::BLUE},  {6, C::YELLOW},  {7, C::AQUA},   {8, C::PURPLE},
                                        {11, C::ORANGE}, {12, C::YELLOW_GREEN}, {13, C::PINK}, {16, C::BLACK}, {17, C::BROWN}, {18, C::GRAY}};
    return Lookup(table, taskId, "colour study 2");
}

std::vector<CommonSpriteColorType> Study1Colors(int taskId) {
    static const std::map<int, std::vector<C>> table{{4, kGroups[0]}, {9, kGroups[1]}, {14, kGroups[2]}, {19, kGroups[3]}};
    return Lookup(table, taskId, "colour study 1");
}

// Ids 21 to 24 go through the four groups a second time, so 22 shows the same yellow, aqua and
// purple as 10.
std::vector<CommonSpriteColorType> Study4Colors(int taskId) {
    static const std::map<int, std::vector<C>> table{{5, kGroups[0]},  {10, kGroups[1]}, {15, kGroups[2]}, {20, kGroups[3]},
                                                     {21, kGroups[0]}, {22, kGroups[1]}, {23, kGroups[2]}, {24, kGroups[3]}};
    return Lookup(table, taskId, "colour study 4");
}

// The pointers refer to rows the colour table owns. Repeated colours stay repeated, and an empty
// list gives an empty list.
std::vector<const CommonSpriteColorMaster*> ColorRows(const std::vector<CommonSpriteColorType>& colors) {
    std::vector<const CommonSpriteColorMaster*> out;
    for (CommonSpriteColorType type : colors) {
        const CommonSpriteColorMaster* row = CommonSpriteColorMasterTable::FindByColorTypeCanBeNull(type);
        if (!row) throw Platform::InvalidOperationException("colour study: colour " + std::to_string(static_cast<int>(type)) + " is not in the colour table");
        out.push_back(row);
    }
    return out;
}

// Members are initialised in the order the class declares them: m_voicePlayer reads m_scene, and
// m_untouched reads m_colors after the parameter has been moved into it. Reordering those fields
// would make one read another too early.
TouchAll::TouchAll(Platform::Component* owner, const WorkMixPatternSetupData& setupData, std::vector<const CommonSpriteColorMaster*> colors)
    : m_owner(owner),
      m_scene(setupData.WorkMixScene()),
      m_voicePlayer(WorkVoicePlayer::Create(owner, m_scene)),
      m_colors(std::move(colors)),
      m_untouched(CorrectIndices::Create(m_colors)) {}

// Covers the whole colour table, not just this task's colours. The clips are not passed on; the
// caller only learns that loading is done.
Platform::Task<> LoadColorVoicesAsync(const Platform::Component* owner) {
    std::vector<std::string> voices;
    for (const CommonSpriteColorMaster& row : CommonSpriteColorMasterTable::All()) voices.push_back(row.VoiceFileName());
    Platform::Task<std::vector<VoicePlayer::ClipPtr>> loading = VoicePlayer::LoadAsync(owner, std::move(voices));
    co_await loading;
}

Platform::Task<> TouchAll::TouchAsync(int index, SpriteButtonWithCheckmark* button, bool labelFirst) {
    // Lives in the coroutine frame, so it lasts across every await below, up to the answer when
    // this is the last touch.
    auto block = TapBlocker::Block("BasicStudyColor.Touch");
    // at() throws for an index outside the list; a negative one becomes a huge size_t and throws
    // as well.
    const CommonSpriteColorMaster& color = *m_colors.at(static_cast<size_t>(index));
    if (labelFirst) TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, buttons);
    Platform::Task<float> started = m_voicePlayer->PlayAsync(color);
    // Waits only for PlayAsync to return its value, which is not used; the end of the speech is
    // awaited separately further down.
    co_await started;
    SeTypeExtensionMethods::Play(true);
    if (!labelFirst) TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    m_untouched.Remove(index);
    // With three colours, touching 0 and then 2 leaves 1, so both return here and free the screen
    // for the next touch. Touching 1 empties the set and carries on.
    if (m_untouched.IsNotEmpty()) co_return;
    // The name is heard out before the pause and the answer, so the task does not end in the
    // middle of a word.
    co_await m_voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(m_owner);
    co_await m_scene->Answer();
}

}  // namespace MyProject::BasicStudyColor
