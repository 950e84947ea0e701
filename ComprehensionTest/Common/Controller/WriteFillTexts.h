#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class TextBase;
}
namespace Sorvel {
class IDisposable;
}

namespace MyProject {

class CharTweenAnimator;

// The ○ mark of a written answer.
class CircleText final : public Sorvel::CacheableBehaviour {};

// Puts the ○ over a separate answer text: the mark shows while nothing is decided; the text itself
// follows the answer (HideText).
class CircleTextController final : public Sorvel::CacheableBehaviour {
public:
    // Before the write core's set-up, so the answer text hears it.
    void Setup(Platform::TextBase* text);

protected:
    void OnDestroy() override;

private:
    Platform::Ref<CircleText> m_circleText;
    std::vector<std::shared_ptr<Sorvel::IDisposable>> m_subscriptions;

public:
    PLATFORM_FIELDS(CircleTextController, m_circleText)
};

// The answer text: aqua and hidden at the set-up, the decided character popping in, red when right.
class HideText final : public Sorvel::CacheableBehaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Sorvel::IDisposable>> m_subscriptions;
};

// A sentence or name with the ○ in its gap; the decided character shows in the gap in aqua, in red once
// it is judged right (a wrong one stays aqua).
class WriteSentenceText final : public Sorvel::CacheableBehaviour {
public:
    using GetSentence = std::function<std::string(const std::string& character)>;
    void Setup(int circleIndex, std::string hideSentence, GetSentence getSentence);

protected:
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Sorvel::IDisposable>> m_subscriptions;
    std::shared_ptr<CharTweenAnimator> m_animator;
};

}  // namespace MyProject
