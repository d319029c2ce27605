// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"

#include <QImage>

// Draws the scene at the given density (device pixels per logical pixel).
// Throws scene::Error when a text would not fit inside the picture.
QImage render(const scene::Scene &scene, double scale);
