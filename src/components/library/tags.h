// The drop-down under the search field: default tags, and suggestions for what has been typed.
#pragma once

#include "components/new/listView.h"

namespace vindolo {

namespace ws {
class Tags;
}

/// A word cloud that fades out when it is cleared.
class DropDown : public Group {
public:
    DropDown(Group &parent, Ui &ui, CloudStyle::Mode mode);

    bool isActive() const { return m_isActive; }
    void clear();

protected:
    void activate();

    ListView &m_cloud;

private:
    bool m_isActive = false;
};

class TagDropDown : public DropDown {
public:
    TagDropDown(Group &parent, Ui &ui, ws::Tags &tags);

    /// With `force`, school users too get the web service's categories.
    void setDefault(bool force);
    void suggest(const QString &text);

    Signal<const QString &> picked;

private:
    ws::Tags &m_tags;
    Owner m_request;
};

} // namespace vindolo
