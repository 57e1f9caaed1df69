#include "MessageBoxText.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace messageboxtext {
namespace {

// A comfortable line: at least as wide as Qt's own message boxes are before
// they wrap, and about sixty characters in a large font.
constexpr int kComfortableWidth = 500;
constexpr int kComfortableCharacters = 60;

// The label that shows the text in place of Qt's, with the same font,
// colours and accessible text.
class WrappedText : public QLabel
{
public:
    explicit WrappedText(QWidget *parent)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("formwren_msgbox_text"));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setFitting(const QString &text, int minimumWidth, int widestLine)
    {
        m_minimumWidth = minimumWidth;
        m_widestLine = widestLine;
        setText(text);
        updateGeometry();
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int margins = contentsMargins().top() + contentsMargins().bottom();
        return textHeight(width - contentsMargins().left() - contentsMargins().right()) + margins;
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        const QMargins margins = contentsMargins();
        const int width = std::max(m_minimumWidth, preferredTextWidth() + margins.left() + margins.right());
        return {width, heightForWidth(width)};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        QTextLayout layout;
        const QRect room = contentsRect();
        layOut(layout, room.width());
        layout.draw(&painter, room.topLeft());
    }

private:
    // The width the text asks for: its widest line unwrapped, as far as a
    // comfortable line and the screen allow.
    int preferredTextWidth() const
    {
        const QFontMetrics metrics(font());
        int limit = std::max(kComfortableWidth, kComfortableCharacters * metrics.averageCharWidth());
        if (const QScreen *screen = this->screen())
            limit = std::min(limit, screen->availableGeometry().width() * 3 / 4);
        return std::min(m_widestLine, limit);
    }

    // Lays the text out in lines of at most `width` pixels, wrapping at word
    // boundaries where it can and anywhere in a longer word.
    qreal layOut(QTextLayout &layout, int width) const
    {
        QString shown = text();
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout.setText(shown);
        layout.setFont(font());
        QTextOption option(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }

    int textHeight(int width) const
    {
        QTextLayout layout;
        return int(std::ceil(layOut(layout, width)));
    }

    int m_minimumWidth = 0;
    int m_widestLine = 0;
};

// The width of the text's widest line, unwrapped.
int widestLine(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(line))) + 1);
    return widest;
}

bool isRichText(const QLabel &label)
{
    return label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

} // namespace

void showWhole(QMessageBox *box, int minimumWidth)
{
    auto *original = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!original || !grid || isRichText(*original))
        return;
    auto *shown = box->findChild<WrappedText *>(QStringLiteral("formwren_msgbox_text"), Qt::FindDirectChildrenOnly);
    if (!shown) {
        const int index = grid->indexOf(original);
        if (index < 0)
            return;
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const Qt::Alignment alignment = grid->itemAt(index)->alignment();
        shown = new WrappedText(box);
        shown->setContentsMargins(original->contentsMargins());
        grid->addWidget(shown, row, column, rows, columns, alignment);
        // Qt's label stays the box's text (what Ctrl+C copies and the box
        // tells screen readers), out of sight and out of the layout.
        original->hide();
        // Made while the box is being shown, after its children were.
        shown->show();
    }
    shown->setFont(original->font());
    shown->setFitting(original->text(), minimumWidth, widestLine(original->text(), original->font()));
}

} // namespace messageboxtext
