#pragma once
#include <vector>
#include "Base/Scripts/System/CellView/CellGridViewBase.h"
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Tween.h"

namespace MyProject::GridEntrance {

// How long after the grid is filled its entrance starts.
constexpr float DELAY = 0.25f;

// The cells of a fresh grid fade in top row first, left to right. TCell offers FadeInPlayer().
template <class TCell>
void PlayFadeIn(const Platform::Component* grid, float interval) {
    std::vector<TweenFadeInPlayer*> players;
    for (TCell* cell : grid->GetNode()->template GetComponentsInChildren<TCell>()) {
        if (auto* player = cell->FadeInPlayer()) players.push_back(player);
    }
    TweenFadeInPlayerExtensionMethods::PlayFadeIn(players, grid, interval, DELAY);
}

// The first cell that prepared a paused scale-in (the marked entry) plays it. TCell offers ScaleInTween().
template <class TCell>
void PlayScaleIn(const Platform::Component* grid) {
    for (TCell* cell : grid->GetNode()->template GetComponentsInChildren<TCell>()) {
        Platform::Tween& tween = cell->ScaleInTween();
        if (!tween.IsActive()) continue;
        tween.SetDelay(DELAY).Play();
        return;
    }
}

}  // namespace MyProject::GridEntrance

namespace MyProject {

// A menu grid whose cells enter: TCell offers FadeInPlayer() and ScaleInTween() (the marked entry's).
template <class TItem, class TContext, class TCell>
class EntranceCellGridView : public CellGridViewBase<TItem, TContext> {
public:
    void PlayFadeIn() { GridEntrance::PlayFadeIn<TCell>(this, m_tweenFadeInPlayerSetting.Interval()); }
    void PlayScaleIn() { GridEntrance::PlayScaleIn<TCell>(this); }

    void VisitFields(Platform::FieldVisitor& v) override {
        CellGridViewBase<TItem, TContext>::VisitFields(v);
        v.Visit("m_tweenFadeInPlayerSetting", Platform::ValueOf(m_tweenFadeInPlayerSetting));
    }

private:
    TweenFadeInPlayerSetting m_tweenFadeInPlayerSetting;
};

}  // namespace MyProject
