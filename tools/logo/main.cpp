// Renders one header logo of a style sheet from SVG to PNG, at the size that the SVG declares.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: render-logo LOGO.svg LOGO.png\n";
        return 2;
    }
    QSvgRenderer logo(QString::fromLocal8Bit(argv[1]));
    if (!logo.isValid()) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    QImage picture(logo.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    logo.render(&painter);
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[2]))) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
