// Categories and suggestions for tags. After a failure nothing is shown and nothing is called back.
#pragma once

#include "data/tagSuggestion.h"
#include "ws/reply.h"

namespace vindolo::ws {

class Tags {
public:
    using Listed = std::function<void(std::vector<TagSuggestion>)>;

    explicit Tags(Frame &frame) : m_frame(frame) {}

    /// The categories. Unless `force` is set, a school user gets the curriculum's next step for the selected tags
    /// instead, which is empty after the last.
    void getDefault(const QStringList &selected, bool force, Owner &owner, const Listed &done);
    void getSuggestions(const QString &text, Owner &owner, const Listed &done);

private:
    QString tagLanguage() const;

    struct Categories {
        QString language;
        std::vector<TagSuggestion> list;
    };

    Frame &m_frame;
    std::optional<Categories> m_cached;
};

} // namespace vindolo::ws
