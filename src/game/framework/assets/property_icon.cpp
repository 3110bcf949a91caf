/*
 * Looks each term up by its stored id at every call and keeps no copy of the text.
 */
#include "game/framework/assets/property_icon.h"

#include "game/framework/language/loc.h"

namespace Gaolwick {

std::string PropertyIconInfo::Name() const {
    return Loc::GetText(NameIdt);
}

std::string PropertyIconInfo::Describe() const {
    return Loc::GetText(DescribeIdt);
}

std::string PropertyIconInfo::NotEnoughTip() const {
    return Loc::GetText(NotEnoughTipIdt);
}

} // namespace Gaolwick
