/*
 * Reads pictures and sheets from files and hands out renditions, which are copies scaled and
 * tinted for one size on screen. A Picture is a light handle; its copies, and all frames of a
 * sheet, share one Source. Artwork is decoded when first rendered and its pixels stay in the
 * Source, while lazy files are decoded for each new rendition, in the background if the caller
 * gives a callback. Renditions are cached by source, part, size and tint, and a sweep drops the
 * ones not asked for lately. The cache is touched on the event thread alone; the decoders work on
 * copies and post their results back.
 */
#include "engine/display/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace vindolo {

// For artwork `pixels` is a cache that can be emptied and read again from the file. Where `file`
// is empty it is the sole copy and must stay.
struct Picture::Source {
    QString file;      // empty when the pixels are all there is
    QString denseFile; // artwork's "@2x" twin
    QSize size;
    QImage pixels;
    bool holdsDense = false;
    bool isLazy = false;
};

namespace {
constexpr double denseFromScale = 1.3;
constexpr qint64 mostPixels = 50'000'000;
constexpr int longestSide = 4096;
constexpr qint64 bytesBetweenDrops = 48 << 20;
constexpr QRgb untinted = 0xffffffff;

/// Only the plain raster formats: what arrives from outside is never handed to the more adventurous decoders.
bool isReasonable(QImageReader &reader)
{
    static constexpr std::array formats{"png", "jpeg", "jpg", "gif", "bmp", "webp"};
    // The content decides, not the file name's ending. It must be set before the size and format
    // are asked for.
    reader.setDecideFormatFromContent(true);
    // Read from the header, before any pixels are decoded. 8000 by 6000 is 48 million pixels and
    // passes; 9000 by 6000 is 54 million and does not.
    const QSize size = reader.size();
    return std::count(formats.begin(), formats.end(), reader.format()) > 0 && !size.isEmpty()
           && qint64(size.width()) * size.height() <= mostPixels;
}

/// A file that was cut short still has a sound head, and would show half grey or not at all.
bool endsProperly(const QString &fileName, const QByteArray &format)
{
    constexpr qint64 tailSize = 64;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(file.size() - tailSize, 0)))
        return false;
    // Looks for the closing marker anywhere in the tail, so a few stray bytes after it do no harm.
    // Formats other than PNG and JPEG pass unchecked.
    return format == "png" ? file.readAll().contains("IEND") : format != "jpeg" || file.readAll().contains("\xff\xd9");
}

// Both formats have 32 bits per pixel, which the tinting in `rendered` relies on when it reads
// rows as QRgb.
QImage forPainting(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage decodeFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? decodePicture(file.readAll()) : QImage();
}

QImage partOf(const QImage &image, const QRectF &part)
{
    if (part == QRectF(0, 0, 1, 1))
        return image;
    // Shares suit any resolution of the same picture: x 0.5 and width 0.25 select pixels 100 to
    // 149 of a 200 pixel wide image, and twice that range of its dense twin.
    return image.copy(QTransform::fromScale(image.width(), image.height()).mapRect(part).toRect());
}

QImage rendered(const QImage &source, QSize pixels, QRgb tint)
{
    if (source.isNull())
        return {};
    QImage image = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (tint == untinted)
        return image;
    // Multiplies the colours and keeps the alpha, so premultiplied pixels stay valid: red 200
    // under a tint of 128 becomes 100. The tint's own alpha is ignored. scanLine() detaches, so a
    // source that shares these pixels is not tinted with them.
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [tint](QRgb pixel) {
            return qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                         qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
        });
    }
    return image;
}
} // namespace

QImage decodePicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (!isReasonable(reader))
        return {};
    reader.setAutoTransform(true);
    // Scales while decoding: 8192 by 4096 comes out as 4096 by 2048. A very thin picture such as
    // 50000 by 10 would round to no height at all, hence the minimum of 1.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return forPainting(reader.read());
}

QByteArray encodePicture(const QImage &image, const QString &fileName, double quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!fileName.endsWith(".jpg"))
        return image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
    // JPEG has no transparency, so the picture is laid on white first. `flat` is null for an empty
    // image or when memory runs out.
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return {};
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat.save(&buffer, "JPEG", qRound(quality * 100)) ? buffer.data() : QByteArray();
}

Picture::Picture(const QImage &pixels)
{
    if (pixels.isNull())
        return;
    m_source = std::make_shared<Source>(Source{.size = pixels.size(), .pixels = forPainting(pixels)});
    m_size = pixels.size();
}

std::optional<int> Sheet::getFrameIndex(const QString &name) const
{
    const auto found = std::ranges::find(frames, name, &Picture::name);
    return found == frames.end() ? std::nullopt : std::optional(int(found - frames.begin()));
}

Pictures::Pictures(Files &files) : m_files(files)
{
    m_decoders.setMaxThreadCount(2);
}

Pictures::~Pictures()
{
    // Drops the jobs still queued. Those running are awaited by the pool's destructor, which comes
    // first because m_decoders is the last member, so m_context still exists when they post to it.
    m_decoders.clear();
}

Picture Pictures::resource(const QString &name)
{
    if (const auto known = m_resources.constFind(name); known != m_resources.cend())
        return *known;
    Picture picture = lazyFile(inResources(name));
    // A failure is not remembered, so asking again tries the file and reports it again.
    if (!picture) {
        missing.emit(name);
        return {};
    }
    const Path dense = inResources(QString(name).insert(name.lastIndexOf('.'), "@2x"));
    // Artwork is decoded on the spot and its pixels are kept, unlike other pictures that come from
    // lazyFile().
    picture.m_source->isLazy = false;
    picture.m_source->denseFile = m_files.exists(dense) ? m_files.locate(dense) : QString();
    m_resources.insert(name, picture);
    return picture;
}

const Sheet &Pictures::sheet(const QString &name)
{
    // The entry is made before loading, so a sheet that fails stays empty and is not tried again.
    // References into a std::map survive later insertions, so callers may keep the result.
    const auto [entry, isNew] = m_sheets.try_emplace(name);
    if (!isNew)
        return entry->second;

    const QString stem = "assets/imagesheets/" + name;
    const Picture whole = resource(stem + ".png");
    const QJsonDocument table = QJsonDocument::fromJson(m_files.read(inResources(stem + ".json")).value_or(""));
    const auto sharesOf = [](QSizeF size) { return QTransform::fromScale(1 / size.width(), 1 / size.height()); };
    for (const QJsonValue row : whole ? table["frames"].toArray() : QJsonArray()) {
        const QRectF rect(row["x"].toDouble(), row["y"].toDouble(), row["width"].toDouble(), row["height"].toDouble());
        Picture frame = whole;
        frame.m_name = row["name"].toString();
        frame.m_size = {row["sourceWidth"].toDouble(rect.width()), row["sourceHeight"].toDouble(rect.height())};
        // In a sheet of 200 by 100, a frame at (50, 0) of 50 by 40 has the part (0.25, 0, 0.25,
        // 0.4). If it was trimmed from 100 by 80 at (10, 20), its place is (0.1, 0.25, 0.5, 0.5).
        frame.m_part = sharesOf(whole.size()).mapRect(rect);
        frame.m_place =
            sharesOf(frame.m_size).mapRect(QRectF({row["sourceX"].toDouble(), row["sourceY"].toDouble()}, rect.size()));
        entry->second.frames.append(frame);
    }
    return entry->second;
}

Picture Pictures::frame(const QString &sheetName, const QString &frameName)
{
    const Sheet &frames = sheet(sheetName);
    if (const auto index = frames.getFrameIndex(frameName))
        return frames.frames[*index];
    missing.emit(sheetName + '/' + frameName);
    return {};
}

Picture Pictures::file(const Path &path)
{
    Picture picture(decodePicture(m_files.read(path).value_or("")));
    picture.m_name = path.name;
    return picture;
}

Picture Pictures::lazyFile(const Path &path)
{
    QImageReader reader(m_files.locate(path));
    if (!m_files.exists(path) || !isReasonable(reader) || !endsProperly(reader.fileName(), reader.format()))
        return {};
    Picture picture;
    picture.m_source = std::make_shared<Picture::Source>(
        Picture::Source{.file = m_files.locate(path), .size = reader.size(), .isLazy = true});
    picture.m_size = reader.size();
    picture.m_name = path.name;
    return picture;
}

bool Pictures::save(const QImage &image, const Path &path, double quality)
{
    const QByteArray bytes = encodePicture(image, path.name, quality);
    // A failed encoding writes nothing, so it leaves an existing file as it is.
    return !bytes.isEmpty() && m_files.write(path, bytes);
}

QImage Pictures::pixels(const Picture &picture)
{
    if (!picture)
        return {};
    const Picture::Source &source = *picture.m_source;
    if (source.file.isEmpty())
        return source.pixels;
    // Decodes the file anew on each call and caches nothing, so it is costly for large pictures.
    return partOf(decodeFile(source.denseFile.isEmpty() ? source.file : source.denseFile), picture.m_part);
}

QSize Pictures::pixelSize(const Picture &picture) const
{
    // A dense twin counts as twice the size: a frame with a quarter of the width of a 100 by 50
    // sheet has 50 by 100 pixels. The picture must not be null.
    const QSizeF whole = picture.m_source->size * (picture.m_source->denseFile.isEmpty() ? 1 : 2);
    return QSizeF(whole.width() * picture.m_part.width(), whole.height() * picture.m_part.height()).toSize();
}

std::shared_ptr<Pictures::Rendition> Pictures::rendition(const Picture &picture, QSize pixels, QRgb tint,
                                                         const Action &ready)
{
    // Sweeps before the lookup, so the entry about to be returned cannot be dropped by it.
    if (m_bytesSinceDrop > bytesBetweenDrops)
        dropUnused();
    Picture::Source &source = *picture.m_source;
    auto &entry = m_renditions[{quintptr(&source), picture.m_part.x(), picture.m_part.y(), pixels.width(),
                                pixels.height(), tint}];
    // The key holds the source's address, which a new source may get once the old one is gone. The
    // expired pointer tells such a stale entry from a real match.
    const bool isNew = !entry || entry->source.expired();
    if (isNew) {
        entry = std::make_shared<Rendition>(Rendition{.source = picture.m_source});
        m_bytesSinceDrop += qint64(pixels.width()) * pixels.height() * 4;
    }
    entry->isWanted = true;

    if (source.isLazy && ready && (isNew || entry->isDecoding)) {
        entry->waiting.push_back(ready);
        // The first caller starts the job; later ones just add their callback to it.
        if (std::exchange(entry->isDecoding, true))
            return entry;
        m_decoders.start([this, target = std::weak_ptr(entry), file = source.file, pixels, tint] {
            // Runs the rest on the thread of m_context, so the entry needs no lock. If it has been
            // replaced by then, the result is discarded.
            QMetaObject::invokeMethod(&m_context, [target, image = rendered(decodeFile(file), pixels, tint)] {
                if (const auto done = target.lock()) {
                    done->image = image;
                    done->isDecoding = false;
                    // The state is final and the list is swapped out before anyone is called, so a
                    // waiter may ask for the same rendition again and gets the finished image.
                    for (const Action &waiter : std::exchange(done->waiting, {}))
                        waiter();
                }
            });
        });
    } else if (source.isLazy && (isNew || entry->isDecoding)) {
        // Without a callback the caller cannot wait, so this decodes at once, even when a
        // background job is under way. That job still finishes and calls its waiters.
        entry->image = rendered(decodeFile(source.file), pixels, tint);
    } else if (isNew) {
        // Artwork that is drawn enlarged deserves its dense twin on any screen.
        const bool isEnlarged = pixels.width() >= denseFromScale * source.size.width() * picture.m_part.width();
        const bool wantsDense = !source.denseFile.isEmpty() && (m_scale >= denseFromScale || isEnlarged);
        // Dense pixels, once loaded, also serve smaller renditions; plain ones are replaced when
        // the twin is needed, such as for a 100 pixel wide picture drawn 150 wide.
        if (source.pixels.isNull() || (wantsDense && !source.holdsDense)) {
            source.pixels = decodeFile(wantsDense ? source.denseFile : source.file);
            source.holdsDense = wantsDense;
        }
        entry->image = rendered(partOf(source.pixels, picture.m_part), pixels, tint);
    }
    return entry;
}

void Pictures::dropUnused()
{
    // Each sweep clears the mark that a request sets, so a rendition goes if nobody asked for it
    // since the sweep before. One still decoding stays, as its waiters must be called. Holders of
    // the shared pointer keep their image either way.
    std::erase_if(m_renditions, [](const auto &entry) {
        Rendition &rendition = *entry.second;
        return !rendition.isDecoding && (!std::exchange(rendition.isWanted, false) || rendition.source.expired());
    });
    for (const Picture &picture : std::as_const(m_resources))
        picture.m_source->pixels = {};
    m_bytesSinceDrop = 0;
}

} // namespace vindolo
