// The about box's links for the keyboard and for screen readers.
#pragma once

#include <QString>
#include <QWidget>

class TAboutView;

// One link of the about text as a widget of its own, laid over the link's line: Tab reaches
// it, Return or Space opens it (as a click on the link does, highlight included), and a
// screen reader finds it as a link named by its address, with a press action. It draws
// nothing but the focus frame round the link while it has the keyboard focus, and lets mouse
// presses through to the text, which handles them as it always has.
class AboutLink : public QWidget {
public:
    // Link `index` (0 or 1) of `view`; lays itself over it. A link the text does not have
    // stays hidden and out of the keyboard's way.
    AboutLink(TAboutView* view, int index);

    // The link's address, as the text has it.
    QString Address() const { return address; }
    // Opens the link: what a click on it does.
    void Open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TAboutView* view;
    int index;
    QString address;
};
