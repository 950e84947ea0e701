/*
 * Fills one mission button from its data and runs the animations of the whole row of them. Setup
 * picks the base picture, the seal and the tap behaviour, and remembers whether the mission can be
 * chosen. The array works on the list that Buttons() builds afresh for each call, so an index
 * means a place in that list. Missing optional parts are skipped: a button without a tween player
 * hands back an empty tween, and the array leaves that out of its sequence.
 */
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/UI/Button/ButtonSe.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Base/Scripts/UI/Navigation/TweenNumberScaleLoop.h"
#include "Base/Scripts/UI/Navigation/TweenScaleInPlayer.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MissionButton, MissionButton);
PLATFORM_REGISTER_COMPONENT(MissionButtonArray, MissionButtonArray);

// Both pointers in data have to be set, since they are read without a test. The button keeps
// neither of them, only what it derives from them.
void MissionButton::Setup(const MissionButtonData& data) {
    const MissionData& mission = *data.MissionData;
    const std::vector<Platform::AssetRef<Platform::Sprite>>* sprites = nullptr;
    switch (data.WorkData->WorkType()) {
        case WorkType::MOJI: sprites = &m_baseSpritesMoji; break;
        case WorkType::KAZU: sprites = &m_baseSpritesKazu; break;
        case WorkType::CHIE: sprites = &m_baseSpritesChie; break;
        // The throw also guarantees that sprites is not null when it is read below; a new work
        // type needs its own list and case.
        default: throw Platform::ArgumentOutOfRangeException("WorkType");
    }
    const int index = mission.MissionIndex();
    // MissionIndex counts from 0. An index outside the list leaves the picture as it was.
    if (auto* image = m_baseImage.Get(); image && index >= 0 && index < static_cast<int>(sprites->size()))
        image->SetSprite((*sprites)[static_cast<size_t>(index)].Shared());
    // The child's sticker in its outline form, as the chosen seal lands on the button; no seal shows nothing.
    if (auto* seal = m_sealIcon.Get()) seal->Setup(mission.SealId(), true);

    m_isSelectable = mission.CanSelect();
    ButtonEvent* button = m_buttonEvent.Get();
    if (button) {
        button->SetGrayOut(!m_isSelectable);
        // A grayed button gets an empty handler, which also replaces the one from an earlier
        // Setup.
        button->SetOnClick(m_isSelectable ? data.OnClick : std::function<void()>());
    }
    if (auto* se = m_buttonSe.Get()) se->SetSeType(m_isSelectable ? ButtonSeType::OK : ButtonSeType::CANCEL);
}

Platform::Tween MissionButton::Play() {
    auto* scale = m_tweenButton.Get();
    return scale ? scale->Play() : Platform::Tween();
}

// GetTween hands the fade over so that the array can place it on its own timeline.
Platform::Tween MissionButton::PlayFadeIn() {
    auto* fade = m_tweenFadeInPlayer.Get();
    return fade ? fade->GetTween() : Platform::Tween();
}

void MissionButton::ReadyScaleLoop() {
    if (auto* loop = m_tweenNumberScaleLoop.Get()) loop->Stop2();
}

void MissionButton::PlayScaleLoop() {
    if (auto* loop = m_tweenNumberScaleLoop.Get()) loop->Setup(true);
}

// The base class is visited first, so its fields stay part of the visit next to the two added
// here.
void MissionButtonArray::VisitFields(Platform::FieldVisitor& visitor) {
    CloneableComponentLayoutBase::VisitFields(visitor);
    visitor.Visit("m_delay", Platform::ValueOf(m_delay));
    visitor.Visit("m_tweenFadeInPlayerSetting", Platform::ValueOf(m_tweenFadeInPlayerSetting));
}

// The buttons' grid is the parent the copies go under.
static Platform::GridLayoutGroup* GridOf(Platform::Node* parent) { return parent ? parent->GetComponent<Platform::GridLayoutGroup>() : nullptr; }

// Gives 0 when there is no parent or the parent has no grid.
int MissionButtonArray::Columns() const {
    const auto* grid = GridOf(parent());
    return grid ? grid->constraintCount() : 0;
}

void MissionButtonArray::SetColumns(int columns) {
    if (auto* grid = GridOf(parent())) grid->SetConstraintCount(columns);
}

// Empty references are dropped, so after a gap the indexes here are lower than those in
// Elements(). No list gives an empty vector.
std::vector<MissionButton*> MissionButtonArray::Buttons() const {
    std::vector<MissionButton*> out;
    if (const auto* list = Elements())
        for (const auto& b : *list)
            if (auto* button = b.Get()) out.push_back(button);
    return out;
}

void MissionButtonArray::Play(bool isSkipTween) {
    if (!isSkipTween) Play();
}

Platform::Sequence MissionButtonArray::Play() {
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
    const float interval = m_tweenFadeInPlayerSetting.Interval();
    const auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        Platform::Tween t = buttons[i]->PlayFadeIn();
        // A button without a tween still uses up its place. With a delay of 0.4 and an interval of
        // 0.1, the button at index 2 starts at 0.6 whether or not its neighbours fade.
        if (t.IsActive()) sequence.Insert(m_delay + interval * static_cast<float>(i), t);
    }
    return sequence;
}

// Mission numbers count from 1, so mission 1 plays index 0, and 0 gives -1, which PlayIndex
// ignores. Pass a real std::optional<int>: a plain int would pick the bool overload.
void MissionButtonArray::Play(std::optional<int> missionNumber) {
    if (missionNumber) PlayIndex(*missionNumber - 1);
}

void MissionButtonArray::PlayIndex(int index) {
    const auto buttons = Buttons();
    if (index >= 0 && index < static_cast<int>(buttons.size())) buttons[static_cast<size_t>(index)]->Play();
}

// The loops of all the buttons are stopped first, so one at most runs afterwards. An index out of
// range, such as -1, just stops them.
void MissionButtonArray::PlayScaleLoop(int index) {
    const auto buttons = Buttons();
    for (MissionButton* b : buttons) b->ReadyScaleLoop();
    if (index >= 0 && index < static_cast<int>(buttons.size())) buttons[static_cast<size_t>(index)]->PlayScaleLoop();
}

// Same order and length as Buttons(), so indexes match; an entry is null where a button has no
// seal tween.
std::vector<MyProject::TweenSealIcon*> MissionButtonArray::GetTweenSealIconArray() const {
    std::vector<MyProject::TweenSealIcon*> out;
    for (MissionButton* b : Buttons()) out.push_back(b->TweenSealIcon());
    return out;
}

}  // namespace MyProject
