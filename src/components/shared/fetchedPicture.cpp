/*
 * Shows the file at once when it exists, and otherwise a placeholder until fetch has downloaded
 * it. The spinner reference doubles as the state: it is set only while a placeholder stands, so
 * fetch does nothing when the picture is shown or when there was no address.
 */
#include "components/shared/fetchedPicture.h"

namespace vindolo {

namespace {
constexpr auto downloadTimeout = 120s;
}

FetchedPicture::FetchedPicture(Group &parent, Ui &ui, QSizeF size, QString address, Path file,
                               const QColor &placeholder)
    : Group(parent), m_ui(ui), m_address(std::move(address)), m_file(std::move(file))
{
    m_size = size;
    if (ui.engine.files.exists(m_file)) {
        showFile();
    } else if (!m_address.isEmpty()) {
        add<Rect>({}, size.width(), size.height(), placeholder);
        m_spinner = ui.extension.newSpinner(*this, {});
    }
}

void FetchedPicture::fetch()
{
    if (!m_spinner || m_download.isActive())
        return;
    m_spinner->start();
    m_download = m_ui.engine.http.download(HttpRequest{.address = m_address, .timeout = downloadTimeout}, m_file, *this,
                                           [this](const HttpResponse &response) {
                                               if (response.isSuccess())
                                                   showFile();
                                           });
}

// The placeholder stays, so a later fetch can start over.
void FetchedPicture::cancel()
{
    m_download.cancel();
    if (m_spinner)
        m_spinner->stop();
}

void FetchedPicture::showFile()
{
    // Takes away the placeholder and the spinner, which empties the reference that fetch checks.
    clear();
    add<Image>({}, m_ui.pictures().lazyFile(m_file), m_size.width(), m_size.height());
}

} // namespace vindolo
