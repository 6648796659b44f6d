// Colours as the web service writes them: "rgb(r, g, b)" and "rgba(r, g, b, a)".
#pragma once

#include <QColor>
#include <QString>

namespace vindolo {

/// Opaque black for a text that holds no colour.
QColor stringToRgb(const QString &text);
/// The alpha is not written.
QString rgbToString(const QColor &color);

} // namespace vindolo
