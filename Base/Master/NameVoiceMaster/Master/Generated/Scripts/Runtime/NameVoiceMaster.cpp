/*
 * Gives the name-voice table its one shared row list and a row its text form.
 */
#include "Base/Master/NameVoiceMaster/Master/Generated/Scripts/Runtime/NameVoiceMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"

namespace MyProject {

std::string NameVoiceMaster::ToString() const { return MasterJson::ToString(*this); }

const std::vector<NameVoiceMaster>& NameVoiceMasterTable::All() {
    // Function-local static: set up on the first call, then shared by later ones.
    static ResourceMasterTable<NameVoiceMaster> table("name_voice", &MasterJson::ParseRows<NameVoiceMaster>);
    return table.All();
}

}  // namespace MyProject
