// Room for a line of text and for a button's label.
#include "platform/textsize.h"

#include <QFont>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace platform {

QSizeF LineSize(const QFont& font, const QString& text) {
    // A text layout shapes the text with every font it falls back to; the line's height is
    // the tallest of them.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};
    return {line.naturalTextWidth(), line.height()};
}

QSize ButtonSize(const QPushButton* button, QSize minimum) {
    QString label = button->text();
    label.remove(QLatin1Char('&'));
    const QSizeF text = LineSize(button->font(), label);
    const QStyle* style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const QSize need(int(std::ceil(text.width())) + margin + 2 * frame,
                     int(std::ceil(text.height())) + 2 * frame);
    return need.expandedTo(minimum);
}

} // namespace platform
