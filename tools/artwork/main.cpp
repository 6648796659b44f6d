// Renders the SVG artwork into the pictures, sprite sheets and frame tables that the application loads.
#include "catalogue.h"
#include "contactSheet.h"
#include "files.h"

#include <QGuiApplication>

#include <iostream>

namespace artwork {
namespace {

constexpr auto usage = "Usage: render-artwork resources ARTWORK_FOLDER RESOURCE_FOLDER\n"
                       "       render-artwork contact-sheet ARTWORK_FOLDER PNG_FILE\n";

// `source` can be a Drawing or a Sheet, as both have `render(density)`. Qt looks for the `@2x`
// name itself when it loads a picture for a dense screen.
void writeBothDensities(const QString &stem, const auto &source)
{
    writePng(stem + ".png", source.render(1));
    writePng(stem + "@2x.png", source.render(2));
}

void writeResources(const Catalogue &catalogue, const QString &folder)
{
    for (const auto &[path, drawing] : catalogue.pictures)
        writeBothDensities(folder + '/' + path, drawing);
    for (const auto &[path, sheet] : catalogue.sheets) {
        writeBothDensities(folder + '/' + path, sheet);
        // One table serves both pictures, since its numbers are in single-density units.
        writeFile(folder + '/' + path + ".json", sheet.frameTable());
    }
}

int run(const QStringList &arguments)
{
    // The program's own name counts as an argument. With any other number of them the command
    // stays empty, and the call ends with the usage text and exit code 2.
    const QString command = arguments.size() == 4 ? arguments[1] : QString();
    if (command == "resources") {
        writeResources(Catalogue(arguments[2]), arguments[3]);
    } else if (command == "contact-sheet") {
        writePng(arguments[3], contactSheet(Catalogue(arguments[2])));
    } else {
        std::cerr << usage;
        return 2;
    }
    return 0;
}

} // namespace
} // namespace artwork

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build needs no display
    // The contact sheet draws text, and Qt's fonts need an application object. The platform has to
    // be chosen before that object exists.
    const QGuiApplication application(argc, argv);
    try {
        return artwork::run(QGuiApplication::arguments());
    } catch (const artwork::Failure &failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
