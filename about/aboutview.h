// The about window's text: title in large bold type, two blue web links that open in the
// browser when clicked, the rest in the plain font. On a dark desktop the colours are the
// palette's.
#pragma once

#include "platform/point.h"
#include "platform/rect.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QTextEdit>

#include <array>
#include <cstdint>

class TAboutView : public QTextEdit {
public:
    TAboutView(platform::Rect frame, const char* text);
    ~TAboutView() override;

    // A press at where (view coordinates): a press on a link line, up to and including its
    // end of line, flashes the link and opens it in the browser. Nothing else happens: the
    // text never gets a caret or a selection. The pointer is a pointing hand exactly where a
    // press opens a link.
    void MouseDown(platform::Point where);

    // The colours of the links and of the title on a panel of this palette: the classic blue
    // (0, 0, 220) and black where they can be read (contrast of 4.5 to 1 or more, as on every
    // light panel), otherwise the palette's link and text colours, made lighter or darker
    // until they can be read.
    static QColor LinkColor(const QPalette& palette);
    static QColor TitleColor(const QPalette& palette);

    // The text offsets of the two links' first characters and of the newlines that end the
    // title line and the two link lines; -1 for what the text does not have.
    std::int32_t LinkStart(int i) const { return linkStart.at(i); }
    std::int32_t LineEnd(int i) const { return lineEnd.at(i); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void findLinks();
    void applyStyles();
    void fitFont();
    bool linesFit();
    // The link (0 or 1) a click at where opens, or -1.
    int linkAt(QPoint where);
    void setHighlight(int start, int end);

    int areaWidth = 0; // the text area, in pixels
    int areaHeight = 0;
    std::array<std::int32_t, 2> linkStart{-1, -1};
    std::array<std::int32_t, 3> lineEnd{-1, -1, -1};
    QString aboutText;
};
