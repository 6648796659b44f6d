/*
 * Lays the distinct drawings of a catalogue out in a grid of equal cells, row by row, with a
 * caption under each. The exhibits are gathered first, because their number decides the height of
 * the image. Each one is then rendered and drawn into the cell that its index gives.
 */
#include "contactSheet.h"

#include <QFileInfo>
#include <QPainter>

namespace artwork {
namespace {

constexpr int columns = 15;
constexpr QSize cell(132, 140);
constexpr QSize pictureBox(112, 112);
constexpr int captionHeight = 20;
constexpr int captionSize = 12;
constexpr QColor background(122, 132, 142); // both white and dark pictures show on it

struct Exhibit {
    QString caption;
    Drawing drawing;
};

// Every distinct drawing once: an icon is both a picture and a frame, and animations repeat frames.
QList<Exhibit> exhibitsOf(const Catalogue &catalogue)
{
    QList<Exhibit> exhibits;
    QStringList shown;
    const auto add = [&](const QString &caption, const Drawing &drawing) {
        // The canonical path makes a picture and a sheet's source match even if their paths are
        // spelled differently. The size is left out of the identity, so one drawing used at two
        // sizes is shown once, as it was first met.
        const QString identity = QFileInfo(drawing.path).canonicalFilePath() + drawing.layers.join(',');
        if (shown.contains(identity))
            return;
        shown.append(identity);
        exhibits.append({caption, drawing});
    };
    // Pictures go before frames, so an icon that is both is captioned with its file name.
    for (const auto &[path, drawing] : catalogue.pictures)
        add(QFileInfo(path).fileName(), drawing);
    for (const auto &[path, sheet] : catalogue.sheets) {
        for (const Sheet::Frame &frame : sheet.frames())
            add(frame.name, sheet.drawingOf(frame));
    }
    return exhibits;
}

void drawExhibit(QPainter &painter, const Exhibit &exhibit, const QRect &place)
{
    QImage picture = exhibit.drawing.render(1);
    // Large pictures are shrunk to fit the box; small ones keep their size.
    if (picture.width() > pictureBox.width() || picture.height() > pictureBox.height())
        picture = picture.scaled(pictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(place.adjusted(0, 0, 0, -captionHeight).center() - picture.rect().center(), picture);
    painter.drawText(place.adjusted(0, cell.height() - captionHeight, 0, 0), Qt::AlignHCenter,
                     painter.fontMetrics().elidedText(exhibit.caption, Qt::ElideMiddle, cell.width()));
}

} // namespace

QImage contactSheet(const Catalogue &catalogue)
{
    const QList<Exhibit> exhibits = exhibitsOf(catalogue);
    const int count = static_cast<int>(exhibits.size());
    // The division rounds up: 16 exhibits give (16 + 14) / 15 = 2 rows, an image of 1980 by 280
    // pixels.
    QImage image(columns * cell.width(), (count + columns - 1) / columns * cell.height(), QImage::Format_RGB32);
    image.fill(background);

    QFont font("Roboto");
    font.setPixelSize(captionSize);
    QPainter painter(&image);
    painter.setFont(font);
    // Exhibit 16 is in column 1 of row 1, so its cell starts at (132, 140).
    for (int i = 0; i < count; ++i)
        drawExhibit(painter, exhibits[i], {QPoint(i % columns * cell.width(), i / columns * cell.height()), cell});
    painter.end();
    return image;
}

} // namespace artwork
