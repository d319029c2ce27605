// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvanta {

inline constexpr const char *ApplicationVersion = "1.0.4.0";
inline constexpr const char *ProductVersionText = "1.04";

} // namespace orvanta
