/*
 * Looks the text up by the fault's number alone.
 */
#include "cli/fault_description.h"

namespace bestiary::cli {

std::string describeFault(const Fault& fault) { return std::string(Fault::textOf(fault.number())); }

}  // namespace bestiary::cli
