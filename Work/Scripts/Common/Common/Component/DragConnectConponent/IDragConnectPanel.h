#pragma once

namespace MyProject {

// An item at a line end that says, from the side where the line started, whether it belongs with
// the item at the other end.
template <class TPanel>
class IDragConnectPanel {
public:
    virtual ~IDragConnectPanel() = default;
    virtual bool CanConnect(TPanel* countPanel) = 0;
};

}  // namespace MyProject
