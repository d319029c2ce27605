// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/jpeg_picture.h"

namespace readers {

// Loads a picture file, the decoder chosen by the file's extension
// whatever its case. Only JPEG is known.
Outcome<JpegPicture> loadPictureFile(const QString &path);

} // namespace readers
