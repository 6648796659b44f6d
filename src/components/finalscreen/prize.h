// Presents the quiz's prize competition, and leads to its entry form.
#pragma once

#include "components/finalscreen/part.h"
#include "engine/widgets/button.h"

namespace vindolo::ws {
class Download;
}

namespace vindolo::finalscreen {

class PrizePart : public Part {
public:
    PrizePart(Group &parent, Ui &ui, const Results &results, const Prize &prize, ws::Download &download);

    /// Fetches the prize's picture.
    void start() override;
    /// Shows that the user has entered.
    void disable();

private:
    void addButton(double y);

    ws::Download &m_download;
    QString m_pictureAddress;
    Button *m_button = nullptr;
};

} // namespace vindolo::finalscreen
