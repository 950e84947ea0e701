/*
 * Puts the digits of an amount into one shared text; both public functions go through WithDigits,
 * so they differ only in the width of the digits.
 */
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringFullWidthHalfWidthExtensionMethods.h"

namespace MyProject::MoneyAmountText {

namespace {
// The digits are passed as the value named "amount", and the shared text supplies the wording
// around them.
std::string WithDigits(const std::string& digits) {
    return WorkRowTitleFormat::Format({WorkTexts::Shipped("money.amount").text, {}}, {{"amount", digits, ""}}).text;
}
}  // namespace

std::string Of(int amount) { return WithDigits(std::to_string(amount)); }

std::string FullWidth(int amount) { return WithDigits(StringFullWidthHalfWidthExtensionMethods::HalfWidthNumberToFullWidth(amount)); }

}  // namespace MyProject::MoneyAmountText
