#pragma once
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Platform/Cloud/Value.h"

namespace MyProject {

// The server-time probe document "timestamp/v1/users/<account id>": one field the server stamps.
class ServerTimeStampEntity {
public:
    static constexpr const char* FieldName = "time_stamp";

    static ServerTimeStampEntity FromMap(const Platform::Cloud::Map& fields);
    Platform::Cloud::Map ToMap() const { return Platform::Cloud::Map{{FieldName, time_stamp.ToValue()}}; }

    TimeValue time_stamp = TimeValue::ServerTimestamp();
};

}  // namespace MyProject
