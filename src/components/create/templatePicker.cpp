#include "components/create/templatePicker.h"

namespace vindolo {

namespace {
constexpr double sheetHeight = 425;
constexpr double tileSide = 160;
constexpr double tilePitch = 197;
constexpr double firstTileX = -298; // from the middle; the row sits a little left of it
constexpr double tileY = 120;
constexpr double captionY = tileY + 130;
constexpr QColor tileColor = grey(0.5);
constexpr int layoutCount = int(spellings(AnswerLayout{}).size());
} // namespace

TemplatePicker::TemplatePicker(Group &parent, Ui &ui) : BottomSheet(parent, ui, sheetHeight, 0.4), m_ui(ui)
{
    for (int index = 0; index < layoutCount; ++index) {
        const double x = device().centerX() + firstTileX + tilePitch * index;
        auto &tile = content().add<Rect>({.x = x, .y = tileY}, tileSide, tileSide, tileColor, 15);
        tile.setName(spell(AnswerLayout(index)));
        content().add<Image>({.x = x, .y = tileY, .scale = 0.8},
                             ui.frame(QString("create_template0%1").arg(index + 1)));
        tile.onPress({.pressed =
                          [&ui, &tile] {
                              ui.sfx.play(Sound::button4);
                              tile.setFill(grey(0.4));
                          },
                      .released =
                          [this, &tile, index] {
                              tile.setFill(tileColor);
                              picked.emit(AnswerLayout(index));
                              close();
                          },
                      .cancelled = [&tile] { tile.setFill(tileColor); },
                      .releasesAnywhere = true});
    }
    content().add<Text>({.x = device().centerX(), .y = captionY, .alpha = 0.4}, ui.text("choose_answer_template"),
                        TextStyle{.size = 40, .color = grey(0.18), .maxWidth = Device::designWidth - 40});
    dimTouched.connect(*this, [this] { close(); });
}

void TemplatePicker::toggle()
{
    if (isOpen())
        close();
    else
        open([this] { m_ui.tts.speak(m_ui.text("choose_answer_template")); });
}

} // namespace vindolo
