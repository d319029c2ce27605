// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes of a picture file -> its header -> the part the pane shows, under
// the decoder's memory limit.
#include "readers/jpeg_picture.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto picture = readers::JpegPicture::fromBytes(bytes);
    if (!picture.ok())
        return 0;
    const auto image = picture.value().decodeTopLeft(QSize(316, 120));
    if (image.ok()) {
        const QSize shown = image.value().size();
        if (shown.width() > 316 || shown.height() > 120 || shown.width() > picture.value().size().width()
            || shown.height() > picture.value().size().height())
            std::abort();
    }
    return 0;
}
