// Loading pictures and sprite sheets, and keeping copies of them at the size at which they are shown.
#pragma once

#include "engine/files/files.h"
#include "engine/signal.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QThreadPool>

#include <map>

namespace vindolo {

/// A whole picture or one frame of a sheet. Cheap to copy; null when it could not be loaded.
class Picture {
public:
    Picture() = default;
    /// Pixels from a capture, a camera or a file, at one unit each.
    explicit Picture(const QImage &pixels);

    explicit operator bool() const { return m_source != nullptr; }
    /// The size in units, before any trimming.
    QSizeF size() const { return m_size; }
    const QString &name() const { return m_name; }

private:
    friend class Pictures;
    friend class Image;
    struct Source;

    std::shared_ptr<Source> m_source;
    QRectF m_part{0, 0, 1, 1};  // of the source, as shares of its size
    QRectF m_place{0, 0, 1, 1}; // where a trimmed frame lies in its box, likewise
    QSizeF m_size{0, 0};
    QString m_name;
};

/// The frames of a sprite sheet, in the order of its frame table.
struct Sheet {
    QList<Picture> frames;

    /// Counted from 0; nothing for a name that the table lacks.
    std::optional<int> getFrameIndex(const QString &name) const;
};

/// Decodes a picture, upright by its EXIF mark. Null when it is none, or too large to decode.
QImage decodePicture(const QByteArray &bytes);
/// JPEG for a name that ends in ".jpg", with a quality from 0 to 1; otherwise PNG.
QByteArray encodePicture(const QImage &image, const QString &fileName, double quality = 0.9);

class Pictures {
public:
    explicit Pictures(Files &files);
    ~Pictures();

    /// Artwork, such as "assets/list.png"; its "@2x" twin is used on dense screens.
    Picture resource(const QString &name);
    /// "assets/imagesheets/" + name, with its frame table.
    const Sheet &sheet(const QString &name);
    Picture frame(const QString &sheetName, const QString &frameName);
    /// Decoded at once, so the file may go away afterwards.
    Picture file(const Path &path);
    /// For long lists: decoded off the event thread when it comes into view, and dropped when it is far out of it.
    Picture lazyFile(const Path &path);

    [[nodiscard]] bool save(const QImage &image, const Path &path, double quality = 0.9);
    /// The picture's own pixels, at the best resolution there is.
    QImage pixels(const Picture &picture);

    /// Artwork, a sheet or a frame that was asked for does not exist.
    Signal<const QString &> missing;

private:
    friend class Image;
    friend class Stage;

    struct Rendition {
        QImage image;
        std::weak_ptr<Picture::Source> source;
        bool isWanted = true;
        bool isDecoding = false;
        std::vector<Action> waiting;
    };
    using Key = std::tuple<quintptr, double, double, int, int, QRgb>;

    /// The picture at a size in pixels, tinted. While it decodes in the background it is null, and `ready` follows.
    std::shared_ptr<Rendition> rendition(const Picture &picture, QSize pixels, QRgb tint, const Action &ready);
    QSize pixelSize(const Picture &picture) const;
    void setScale(double pixelsPerUnit) { m_scale = pixelsPerUnit; }
    void dropUnused();

    Files &m_files;
    double m_scale = 1;
    QHash<QString, Picture> m_resources;
    std::map<QString, Sheet> m_sheets;
    std::map<Key, std::shared_ptr<Rendition>> m_renditions;
    qint64 m_bytesSinceDrop = 0;
    QObject m_context;
    QThreadPool m_decoders;
};

} // namespace vindolo
