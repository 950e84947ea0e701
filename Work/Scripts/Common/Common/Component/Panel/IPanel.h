#pragma once
#include <string>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"
#include "Work/Scripts/Common/Common/Component/Panel/PanelTarget.h"

namespace MyProject::Particle3 {

// A line end of the matching works: it says whether another panel belongs with it and shows the
// right or wrong feedback.
class IPanel : public IHasVoiceFileName, public IDragConnectPanel<IPanel> {
public:
    virtual const std::string& Text() const = 0;
    virtual const PanelTarget& Target() const = 0;
    virtual void StopAnswer() = 0;
    virtual void PlayAnswer(bool isCorrect) = 0;
};

}  // namespace MyProject::Particle3
