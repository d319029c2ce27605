// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/accessibility_focus.h"

#include "readers/file_bytes.h"
#include "readers/picture_file.h"
#include "readers/picture_twin.h"
#include "readers/raw_picture.h"
#include "toolkit/application.h"
#include "toolkit/background_decode.h"
#include "toolkit/error.h"

#include <QPainter>
#include <QWidget>

#include <optional>

namespace tk {

// Holds the loaded picture and decodes, at its first drawing, only the
// part the pane can show. The decoding runs on a worker thread: most
// pictures are ready within that first paint and drawn in it; one that
// takes longer is drawn when it is ready, and the window answers meanwhile.
class PicturePane : public QWidget {
public:
    using QWidget::QWidget;

    struct Source {
        // A loaded picture, decoded when drawn; a built-in one comes as
        // its pixels instead, read from `resource` when first drawn.
        std::optional<readers::JpegPicture> picture;
        qreal density = 1.0;
        QImage pixels;
        QString resource;
    };

    void setSources(std::vector<Source> sources, const QString &fileName)
    {
        // A decoding still running is for a picture no longer wanted: it
        // is called off and neither shown nor reported.
        decoding_.reset();
        sources_ = std::move(sources);
        fileName_ = fileName;
        decoded_ = QImage();
        decodedSource_ = -1;
        update();
    }

    const QString &fileName() const { return fileName_; }
    QSize pictureSize() const
    {
        if (sources_.empty())
            return QSize();
        const Source &first = sources_.front();
        return first.picture ? first.picture->size() : first.pixels.size();
    }
    bool decoding() const { return decoding_ != nullptr; }

    // The picture drawn at `scale` times its natural size, from the densest
    // source it needs; a loaded picture's twin is read for it.
    void setScale(qreal scale)
    {
        scale_ = scale;
        if (scale > 1.0)
            addTwin();
        decoded_ = QImage();
        decodedSource_ = -1;
        update();
    }

    // Adds the loaded picture's twin drawn at twice the density, if it has
    // one and it is not read yet.
    void addTwin()
    {
        if (sources_.size() != 1 || !sources_.front().picture)
            return;
        if (auto twin = readers::loadTwin(fileName_, *sources_.front().picture))
            sources_.push_back({std::move(*twin), 2.0, QImage(), QString()});
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int wanted = sourceFor(devicePixelRatioF() * scale_);
        if (wanted < 0)
            return;
        if (wanted != decodedSource_)
            decode(wanted);
        if (decoded_.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, scale_ != 1.0);
        painter.drawImage(QPoint(0, 0), decoded_);
    }

private:
    // Long enough for any picture of the pane's size, short enough that
    // the window still answers at once.
    static constexpr int PaintWaitMilliseconds = 20;
    // A picture this large decodes within a few milliseconds even when it
    // must be read through to its end.
    static constexpr qint64 InlineDecodePixels = 1'000'000;

    // At the designed scale the densest source that the screen's density
    // does not pass by much; scaled, the least dense one that still has
    // the pixels the scale needs, as a picture made smaller stays sharp
    // and one made larger blurs.
    int sourceFor(qreal screenDensity) const
    {
        int best = -1;
        for (int i = 0; i < int(sources_.size()); ++i) {
            if (best < 0
                || (sources_[i].density <= screenDensity + 0.25 && sources_[i].density > sources_[best].density))
                best = i;
        }
        if (scale_ == 1.0 || best < 0 || sources_[best].density >= screenDensity)
            return best;
        int denser = -1;
        for (int i = 0; i < int(sources_.size()); ++i) {
            if (sources_[i].density > sources_[best].density
                && (denser < 0 || sources_[i].density < sources_[denser].density))
                denser = i;
        }
        return denser < 0 ? best : denser;
    }

    void decode(int index)
    {
        decodedSource_ = index;
        decoded_ = QImage();
        Source &source = sources_[index];
        // The part shown, in the source's pixels, and how many of them
        // make one of the pane's.
        const QSize region = (QSizeF(size()) * (source.density / scale_)).toSize();
        const qreal density = source.density / scale_;
        if (!source.picture) {
            if (source.pixels.isNull())
                source.pixels = readers::readRawPicture(source.resource, source.density);
            const QRect shown = QRect(QPoint(0, 0), region) & source.pixels.rect();
            decoded_ = shown == source.pixels.rect() ? source.pixels : source.pixels.copy(shown);
            decoded_.setDevicePixelRatio(density);
            return;
        }
        // A small picture, as every illustration is, decodes in well under
        // a millisecond: here, without handing it to the worker and back.
        const readers::JpegPicture &picture = *source.picture;
        const QSize whole = picture.size();
        if (qint64(whole.width()) * whole.height() <= InlineDecodePixels) {
            show(picture.decodeTopLeft(region), density);
            return;
        }
        decoding_ = std::make_unique<BackgroundDecode>(picture, region, this,
                                                       [this, density](BackgroundDecode::Result result) {
                                                           show(std::move(result), density);
                                                           update();
                                                       });
        if (auto result = decoding_->waitFor(PaintWaitMilliseconds))
            show(std::move(*result), density);
    }

    void show(BackgroundDecode::Result result, qreal density)
    {
        decoding_.reset();
        if (!result.ok()) {
            // Reported once, after this paint: a box opened inside a paint
            // would paint again under it.
            decoded_ = QImage();
            Application().PostException(result.error());
            return;
        }
        decoded_ = std::move(result).value();
        decoded_.setDevicePixelRatio(density);
    }

    std::vector<Source> sources_;
    qreal scale_ = 1.0;
    QString fileName_;
    QImage decoded_;
    int decodedSource_ = -1;
    std::unique_ptr<BackgroundDecode> decoding_;
};

TImage::TImage(QWidget *parent) : TControl(new PicturePane(parent)), pane_(static_cast<PicturePane *>(widget())) {}

TImage::~TImage() = default;

void TImage::LoadFromFile(const QString &path)
{
    auto picture = readers::loadPictureFile(path);
    if (!picture.ok())
        throw Error(picture.error());
    std::vector<PicturePane::Source> sources;
    sources.push_back({std::move(picture).value(), 1.0, QImage(), QString()});
    pane_->setSources(std::move(sources), path);
    // Only a dense screen, or a form drawn larger, reads the twin drawn at
    // twice the density.
    if (pane_->devicePixelRatioF() >= 1.75 || Scale() > 1.0)
        pane_->addTwin();
    described_ = false;
    if (ScreenReaderActive())
        Describe();
}

void TImage::Describe()
{
    if (described_ || !describer_)
        return;
    setAccessibleName(describer_(pane_->fileName()));
    described_ = true;
}

void TImage::setBuiltInPicture(const QString &resource, const QString &resource2x)
{
    // The 1x pixels are read now (they give the picture's size), the 2x
    // ones only if a dense screen draws them.
    std::vector<PicturePane::Source> sources;
    QImage pixels = readers::readRawPicture(resource);
    if (!pixels.isNull()) {
        sources.push_back({std::nullopt, 1.0, std::move(pixels), resource});
        sources.push_back({std::nullopt, 2.0, QImage(), resource2x});
    }
    pane_->setSources(std::move(sources), QString());
}

void TImage::scaleChanged() { pane_->setScale(Scale()); }

QString TImage::FileName() const { return pane_->fileName(); }
QSize TImage::PictureSize() const { return pane_->pictureSize(); }
bool TImage::Decoding() const { return pane_->decoding(); }

} // namespace tk
