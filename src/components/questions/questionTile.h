// One tile of the question list: a question's preview, or the tile that adds a question.
#pragma once

#include "library/ui.h"

namespace vindolo {

class QuestionTile : public Group {
public:
    enum class Kind { Question, Add };
    static constexpr double pictureScale = 1.75;
    static constexpr QSizeF pictureSize{128, 166};

    /// A question's tile is grey until it has a picture.
    QuestionTile(Group &parent, Ui &ui, Kind kind);

    void setPicture(const Picture &picture);
    void setPressed(bool pressed);
    /// In edit mode a tile is shaded; a question's also wobbles and shows its delete badge.
    void setEditing(bool editing);
    /// Shades the tile red while its deletion is in question.
    void setDoomed(bool doomed);

    Signal<> deletePressed;

private:
    void wobble();

    Ui &m_ui;
    Kind m_kind;
    Group &m_body;
    Rect *m_shadow = nullptr;
    Image *m_picture = nullptr;
    Image *m_badge = nullptr;
    Owner m_whileEditing;
};

} // namespace vindolo
