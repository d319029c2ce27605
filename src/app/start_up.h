// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanta {

// The application's names, version and title, set before the window is
// created.
void prepareApplication();

} // namespace orvanta
