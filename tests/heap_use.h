// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace fixtures {

// What the C library's heap has handed out and not taken back, in KiB,
// after it has returned what it can; nothing where the library cannot say.
std::optional<double> heapInUseKiB();

} // namespace fixtures
