// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/LifeError.h"

#include <system_error>

namespace diveved::storage {

// The error number itself becomes the code, and the system's own message for it is shown verbatim,
// without translation.
LifeError LifeError::system(int errorNumber) {
    return {"File", errorNumber,
            UserText::verbatim(std::error_code(errorNumber, std::system_category()).message())};
}

}  // namespace diveved::storage
