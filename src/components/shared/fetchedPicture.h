// A picture that may have to be downloaded first. Until it is there, a placeholder with a spinner stands in for it.
#pragma once

#include "library/ui.h"

namespace vindolo {

class FetchedPicture : public Group {
public:
    /// A file that exists shows at once.
    FetchedPicture(Group &parent, Ui &ui, QSizeF size, QString address, Path file, const QColor &placeholder);

    /// Downloads the file, unless it is shown or on its way already. After a failure the placeholder stays.
    void fetch();
    void cancel();

private:
    void showFile();

    Ui &m_ui;
    QString m_address;
    Path m_file;
    Ref<Spinner> m_spinner;
    Handle m_download;
};

} // namespace vindolo
