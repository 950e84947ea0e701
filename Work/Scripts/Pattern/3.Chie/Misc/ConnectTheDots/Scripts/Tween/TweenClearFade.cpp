/*
 * Fades sprites, texts and lines from opaque to clear over one shared duration. Sprites and texts
 * go through FadeOut, while a line needs its own tween because it has a colour at each end. All
 * overloads refuse a null target, make it opaque right away and link the tween to this component's
 * node.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/Tween/TweenClearFade.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::ConnectTheDots {

// Another family has a tween of this name: the template names this one with its namespace.
PLATFORM_REGISTER_COMPONENT_SCOPED(TweenClearFade, ConnectTheDotsTweenClearFade, "ConnectTheDots.TweenClearFade");

namespace {

// Passes a valid pointer through, so the check can sit inside the call; `what` names the absent
// target in the message.
template <class T>
T* Required(T* target, const char* what) {
    if (!target) throw Platform::NullReferenceException(std::string("ConnectTheDots.TweenClearFade.PlayOut: no ") + what);
    return target;
}

Platform::Tween FadeOut(Platform::IColorTarget& target, float duration, Platform::Node* link) {
    Platform::Color c = target.GetColor();
    // The tween starts from the current alpha, so a half-clear target would otherwise begin at
    // 0.5. This happens when the tween is made, even if a sequence plays it later.
    c.a = 1.0f;
    target.SetColor(c);
    return Platform::DOFade(&target, 0.0f, duration).SetLink(link);
}

}  // namespace

Platform::Tween TweenClearFade::PlayOut(Platform::SpriteRenderer* spriteRenderer) const {
    return FadeOut(*Required(spriteRenderer, "sprite"), m_duration, GetNode());
}

Platform::Tween TweenClearFade::PlayOut(Platform::TextMesh* text) const { return FadeOut(*Required(text, "text"), m_duration, GetNode()); }

Platform::Tween TweenClearFade::PlayOut(Platform::LineRenderer* lineRenderer) const {
    Platform::LineRenderer* line = Required(lineRenderer, "line");
    Platform::Color start = line->startColor(), end = line->endColor();
    // Only alpha is touched; each end keeps its own red, green and blue.
    start.a = end.a = 1.0f;
    line->SetStartColor(start);
    line->SetEndColor(end);
    // One value running from 1 to 0 drives both ends, so they cannot drift apart.
    return Platform::Virtual::Float(1.0f, 0.0f, m_duration,
                                    [line, start, end](float a) {
                                        // The colours are the copies taken at the start, so a
                                        // colour set by others during the fade is overwritten at
                                        // the next step. The line is held as a bare pointer and
                                        // has to outlive the tween.
                                        line->SetStartColor({start.r, start.g, start.b, a});
                                        line->SetEndColor({end.r, end.g, end.b, a});
                                    })
        .SetLink(GetNode());
}

}  // namespace MyProject::ConnectTheDots
