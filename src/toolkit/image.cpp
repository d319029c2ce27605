#include "toolkit/image.h"

#include "readers/file_bytes.h"
#include "readers/picture_file.h"
#include "toolkit/application.h"
#include "toolkit/error.h"

#include <QPainter>
#include <QWidget>

#include <optional>

namespace tk {

// Holds the loaded picture and decodes, at its first drawing, only the
// part the pane can show.
class PicturePane : public QWidget {
public:
    using QWidget::QWidget;

    struct Source {
        readers::JpegPicture picture;
        qreal density = 1.0;
    };

    void setSources(std::vector<Source> sources, const QString &fileName)
    {
        sources_ = std::move(sources);
        fileName_ = fileName;
        decoded_ = QImage();
        decodedSource_ = -1;
        update();
    }

    const QString &fileName() const { return fileName_; }
    QSize pictureSize() const { return sources_.empty() ? QSize() : sources_.front().picture.size(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int wanted = sourceFor(devicePixelRatioF());
        if (wanted < 0)
            return;
        if (wanted != decodedSource_)
            decode(wanted);
        if (!decoded_.isNull())
            QPainter(this).drawImage(QPoint(0, 0), decoded_);
    }

private:
    int sourceFor(qreal screenDensity) const
    {
        int best = -1;
        for (int i = 0; i < int(sources_.size()); ++i) {
            if (best < 0 || (sources_[i].density <= screenDensity + 0.25
                             && sources_[i].density > sources_[best].density))
                best = i;
        }
        return best;
    }

    void decode(int index)
    {
        decodedSource_ = index;
        const Source &source = sources_[index];
        const QSize region = (QSizeF(size()) * source.density).toSize();
        auto image = source.picture.decodeTopLeft(region);
        if (!image.ok()) {
            // Reported once, after this paint: a box opened inside a paint
            // would paint again under it.
            decoded_ = QImage();
            Application().PostException(image.error());
            return;
        }
        decoded_ = std::move(image).value();
        decoded_.setDevicePixelRatio(source.density);
    }

    std::vector<Source> sources_;
    QString fileName_;
    QImage decoded_;
    int decodedSource_ = -1;
};

TImage::TImage(QWidget *parent) : TControl(new PicturePane(parent)), pane_(static_cast<PicturePane *>(widget())) {}

TImage::~TImage() = default;

void TImage::LoadFromFile(const QString &path)
{
    auto picture = readers::loadPictureFile(path);
    if (!picture.ok())
        throw Error(picture.error());
    std::vector<PicturePane::Source> sources;
    sources.push_back({std::move(picture).value(), 1.0});
    pane_->setSources(std::move(sources), path);
    if (describer_)
        setAccessibleName(describer_(path));
}

void TImage::setBuiltInPicture(const QString &resource, const QString &resource2x)
{
    std::vector<PicturePane::Source> sources;
    const std::pair<const QString &, qreal> candidates[] = {{resource, 1.0}, {resource2x, 2.0}};
    for (const auto &[name, density] : candidates) {
        auto bytes = readers::readFileBytes(name);
        if (!bytes.ok())
            continue;
        auto picture = readers::JpegPicture::fromBytes(std::move(bytes).value());
        if (picture.ok())
            sources.push_back({std::move(picture).value(), density});
    }
    pane_->setSources(std::move(sources), QString());
}

QString TImage::FileName() const { return pane_->fileName(); }
QSize TImage::PictureSize() const { return pane_->pictureSize(); }

} // namespace tk
