#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Work/Scripts/Common/Common/Component/Panel/IPanel.h"

namespace MyProject::Particle3 {

// An invisible line end that carries only a matching key. It has no text, voice or feedback:
// asking for them is a fault of the work (NotImplementedException).
class EmptyPanel final : public Sorvel::CacheableBehaviour, public IPanel {
public:
    void Setup(PanelTarget target) { m_target = std::move(target); }

    const PanelTarget& Target() const override { return m_target; }
    // The same key by the key's own equality.
    bool CanConnect(IPanel* panel) override { return panel != nullptr && m_target.Equals(panel->Target()); }

    const std::string& Text() const override;
    const std::string& VoiceFileName() const override;
    void StopAnswer() override;
    void PlayAnswer(bool isCorrect) override;

private:
    PanelTarget m_target;
};

namespace EmptyPanelExtensionMethods {
// Panel i gets target i.
template <class T>
void Setup(const std::vector<EmptyPanel*>& panels, const std::vector<T>& targets) {
    for (size_t i = 0; i < panels.size(); ++i) panels[i]->Setup(PanelTarget::Of(targets.at(i)));
}
}  // namespace EmptyPanelExtensionMethods

}  // namespace MyProject::Particle3
