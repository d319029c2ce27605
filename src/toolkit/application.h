// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace tk {

class TForm;

// The application object: its title, the default error report and the
// boundary at which a handler's error is caught.
class TApplication {
public:
    void setTitle(const QString &title) { title_ = title; }

    // Shows the modal error report: captioned with the title, the stop
    // icon, one OK button.
    void ShowException(const QString &message);

    // Runs one event handler; an error it raises ends it and is reported,
    // and the message loop goes on.
    void Dispatch(const std::function<void()> &handler);

    // Reports from the message loop, after the current event, so that no
    // box is opened from inside a paint.
    void PostException(const QString &message);

    // Tests watch reports here instead of answering a modal box; while a
    // hook is set no box is shown.
    using ReportHook = std::function<void(const QString &shownText)>;
    void setReportHook(ReportHook hook) { hook_ = std::move(hook); }

    // Runs after every handler, also one that failed: the window tells a
    // screen reader what changed.
    void setAfterHandler(std::function<void()> after) { after_ = std::move(after); }

    int Run(TForm &mainForm);

private:
    QString title_;
    ReportHook hook_;
    std::function<void()> after_;
};

TApplication &Application();

} // namespace tk
