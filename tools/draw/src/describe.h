// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QString>

// The picture in words, for a screen reader: its title, the Su-Field model
// before and after the "becomes" arrow, and its caption.
QString describe(const scene::Scene &scene);
