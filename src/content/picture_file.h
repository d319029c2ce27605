#pragma once

#include "content/jpeg_picture.h"

namespace content {

// Loads a picture file, the decoder chosen by the file's extension
// whatever its case. Only JPEG is known.
Outcome<JpegPicture> loadPictureFile(const QString &path);

} // namespace content
