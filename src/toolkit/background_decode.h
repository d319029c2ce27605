// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "readers/jpeg_picture.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

namespace tk {

// One picture's decoding on a worker thread, so that a picture that takes
// long never holds up the window.
class BackgroundDecode {
public:
    using Result = readers::Outcome<QImage>;

    // Starts decoding the picture's top-left `region`. `deliver` later gets
    // the result on `receiver`'s thread, unless waitFor took it first or
    // this object is gone by then.
    BackgroundDecode(const readers::JpegPicture &picture, QSize region, QObject *receiver,
                     std::function<void(Result)> deliver);
    // Calls the decoding off: its result is never delivered.
    ~BackgroundDecode();

    BackgroundDecode(const BackgroundDecode &) = delete;
    BackgroundDecode &operator=(const BackgroundDecode &) = delete;

    // The result, when it comes within `milliseconds`; it is then not
    // delivered.
    std::optional<Result> waitFor(int milliseconds);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace tk
