/*
 * Reads a play count record from its stored field and supplies the factory for new ones.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/WorkPlayCountEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"
#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"

namespace MyProject {

WorkPlayCountEntity WorkPlayCountEntity::FromMap(const Platform::Cloud::Map& fields) {
    WorkPlayCountEntity e;
    EntityFieldCodec::Read(fields, "a", e.a);
    return e;
}

namespace WorkPlayCountCreator {
// Callers receive a default-constructed record through the interface, so they do not depend on the
// concrete class.
std::shared_ptr<IWorkPlayCount> Create() { return std::make_shared<WorkPlayCountEntity>(); }
}  // namespace WorkPlayCountCreator

}  // namespace MyProject
