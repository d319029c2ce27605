// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/control.h"

#include <QSize>

#include <functional>
#include <memory>

namespace tk {

class PicturePane;

// A picture pane: the picture at its natural size from the top-left
// corner, cut off at the pane's edges.
class TImage : public TControl {
public:
    explicit TImage(QWidget *parent);
    ~TImage();

    // Replaces the picture with one loaded from a file; on failure raises
    // tk::Error and keeps the picture it had. The image data are decoded
    // when the picture is first drawn.
    void LoadFromFile(const QString &path);

    // A picture built into the program: `resource` is drawn at 1x, and
    // `resource2x` where the screen has twice the density.
    void setBuiltInPicture(const QString &resource, const QString &resource2x);

    // What the pane holds, for those who cannot see it: the file last
    // loaded (empty for the built-in picture) and the picture's size.
    QString FileName() const;
    QSize PictureSize() const;

    // True while the picture is being decoded, after its first drawing
    // began and before it can be drawn.
    bool Decoding() const;

    // Says in words what a loaded picture shows, for a screen reader: it
    // is given the file's name and its answer becomes the pane's name.
    // It is asked only while a screen reader listens, or by Describe().
    using Describer = std::function<QString(const QString &fileName)>;
    void setDescriber(Describer describer) { describer_ = std::move(describer); }
    // Names the pane by the describer's words for the picture it shows, if
    // not done since the picture was loaded.
    void Describe();

protected:
    void scaleChanged() override;

private:
    PicturePane *pane_;
    Describer describer_;
    bool described_ = true;
};

} // namespace tk
