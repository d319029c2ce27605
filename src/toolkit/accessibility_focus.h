// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tk {

// Whether a screen reader (any assistive technology) is listening. What is
// only for one is not worked out while none is.
bool ScreenReaderActive();

// Calls `started` whenever a screen reader starts listening, also after the
// program started, until the returned object is destroyed.
class ScreenReaderWatch {
public:
    explicit ScreenReaderWatch(std::function<void()> started);
    ~ScreenReaderWatch();
    ScreenReaderWatch(const ScreenReaderWatch &) = delete;
    ScreenReaderWatch &operator=(const ScreenReaderWatch &) = delete;

private:
    struct Observer;
    Observer *observer_;
};

// Has a screen reader present the focused control again, with its current
// description, a moment after the window changed around it.
void RepeatFocusSoon();

} // namespace tk
