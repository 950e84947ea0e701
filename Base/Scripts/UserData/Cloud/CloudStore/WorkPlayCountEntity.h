#pragma once
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// One day of one child (document id = date key "yyyy-MM-dd").
class WorkPlayCountEntity final : public IWorkPlayCount {
public:
    static WorkPlayCountEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const { return Platform::Cloud::Map{{"a", a}}; }

    int32_t Count() const override { return a; }
    void AddCount() override { ++a; }

    int32_t a = 0;
};

}  // namespace MyProject
