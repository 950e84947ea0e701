#include "Base/Scripts/UserData/Cloud/CloudStore/ServerTimeStampEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"

namespace MyProject {

ServerTimeStampEntity ServerTimeStampEntity::FromMap(const Platform::Cloud::Map& fields) {
    ServerTimeStampEntity e;
    // A probe document without the field has no server time.
    e.time_stamp = TimeValue();
    EntityFieldCodec::Read(fields, FieldName, e.time_stamp);
    return e;
}

}  // namespace MyProject
