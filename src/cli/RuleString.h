// SPDX-License-Identifier: GPL-3.0-or-later
// The rule in the usual birth/survival notation, for people and scripts reading it.
#pragma once

#include <string>

#include "engine/LifeEngine.h"

namespace diveved::cli {

// "B" + the birth count + "/S" + every survival count from minimum to maximum:
// the classic rule is "B3/S23", survival 1 to 4 with birth 2 is "B2/S1234".
std::string ruleString(const engine::LifeEngine& engine);

}  // namespace diveved::cli
