/*
 * Derives a work's display names, resource paths and flags from its table values, and answers the
 * badge and type questions by passing single fields to shared helpers.
 */
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/WorkMaster/VersionNumber.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"

namespace MyProject {

void WorkMaster::Import() {
    // "A\nB" becomes "A  B" here; g1 below starts from this result, so it must come later and
    // yields "AB".
    a1 = MasterText::ReplaceAll(b, "\n", "  ");
    b1 = MasterText::IsNotBlank(e) ? e : b;
    c1 = MasterText::IsNotBlank(k);
    d1 = "work_title/" + n + ".ogg";
    // Built even when k is blank, so ask HasThumbnail before using the path.
    e1 = "work_thumbnail/" + k;
    f1 = !c.empty();
    g1 = MasterText::ReplaceAll(a1, " ", "");
}

bool WorkMaster::IsNew() const { return WorkBadgeChecker::IsNewOrUpdate(h); }
bool WorkMaster::IsUpdate() const { return WorkBadgeChecker::IsNewOrUpdate(i); }
const std::string& WorkMaster::WorkTypeName() const { return WorkTypeExtensionMethods::GetName(f); }
Platform::Color WorkMaster::WorkTypeColor() const { return Sorvel::ColorUtils::FromRGB(WorkTypeExtensionMethods::GetColorCode(f)); }

}  // namespace MyProject
