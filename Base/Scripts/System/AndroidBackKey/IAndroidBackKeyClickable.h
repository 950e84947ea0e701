#pragma once

namespace MyProject {

// Something a Back press can click; false refuses the press.
class IAndroidBackKeyClickable {
public:
    virtual ~IAndroidBackKeyClickable() = default;
    virtual bool Click() = 0;
};

}  // namespace MyProject
