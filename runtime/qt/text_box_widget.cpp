#include "runtime/qt/text_box_widget.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLine>

#include "runtime/qt/text_conversion.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

namespace {
// QLineEdit's own space around its line, inside the text margins.
constexpr int HorizontalMargin = 2;

// The line edit draws these characters as spaces (no font has a glyph for them).
QString displayed(QString text) {
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QChar(0x20);
    return text;
}
}  // namespace

TextBoxWidget::TextBoxWidget(TextBox& box, InputSink& sink, const QFont& font, QWidget* parent)
    : QWidget(parent), box_(&box), sink_(sink), look_(box), font_(font) {
    // Focusable to assistive technology, as the line edit is; Tab and clicks
    // reach the box through its window, which makes the line edit.
    setFocusPolicy(Qt::TabFocus);
    setVisible(false);
    sync();
}

void TextBoxWidget::sync() {
    if (!box_) return;
    if (editor_) {
        editor_->sync();
        return;
    }
    // Its window repaints the area the model marked; assistive technology hears of the change.
    const QRect geometry = toPixels(box_->bounds());
    if (this->geometry() != geometry) setGeometry(geometry);
    if (isEnabled() != bool(box_->Enabled)) setEnabled(box_->Enabled);
    if (visible_ != bool(box_->Visible)) {
        visible_ = box_->Visible;
        if (QAccessible::isActive() && parentWidget()->isVisible()) {
            QAccessibleEvent shown(this, visible_ ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&shown);
        }
    }
    if (QString text = toQString(box_->Text); text != text_) {
        if (QAccessible::isActive()) {
            QAccessibleTextUpdateEvent changed(this, 0, text_, text);
            QAccessible::updateAccessibility(&changed);
        }
        text_ = std::move(text);
        laidOut_ = false;
    }
    look_.borderStyle = box_->BorderStyle;
}

void TextBoxWidget::detach() {
    box_ = nullptr;
    if (editor_) editor_->detach();
}

TextBoxEditor* TextBoxWidget::editor(Qt::FocusReason reason) {
    if (editor_ || !box_) return editor_;
    editor_ = new TextBoxEditor(*box_, sink_, look_, font_, parentWidget());
    // Just above the face, under whatever lay above it.
    editor_->stackUnder(this);
    stackUnder(editor_);
    if (hasFocus()) editor_->setFocus(reason);
    if (visible_ && QAccessible::isActive() && parentWidget()->isVisible()) {
        QAccessibleEvent hidden(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    return editor_;
}

// As QWidgetLineControl lays out its text: one line, trailing spaces included.
void TextBoxWidget::layOut() const {
    if (laidOut_) return;
    laidOut_ = true;
    layout_.setCacheEnabled(true);  // keeps the shaped line for drawing, as the line edit does
    layout_.setFont(font_);
    layout_.setText(displayed(text_));
    QTextOption option = layout_.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    ascent_ = qRound(line.ascent());
    const QFontMetrics metrics(font_);
    lineHeight_ = std::max(metrics.boundingRect(text_).height(), metrics.height());
}

// QLineEdit::paintEvent's arithmetic for a line edit without a frame, whose
// cursor is at the start (a text set by the model shows from its start).
TextBoxWidget::Placement TextBoxWidget::placement() const {
    layOut();
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = 0;
    panel.midLineWidth = 0;
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(look_.textMargins());
    const int top = contents.y() + (contents.height() - lineHeight_ + 1) / 2;
    const QRect line(contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, lineHeight_);
    const int widthUsed = qRound(layout_.lineAt(0).naturalTextWidth()) + 1;
    int scroll = 0;
    if (widthUsed <= line.width()) {
        const Qt::Alignment horizontal =
            QStyle::visualAlignment(layoutDirection(), look_.alignment) & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignRight)
            scroll = widthUsed - line.width() + 1;
        else if (horizontal & Qt::AlignHCenter)
            scroll = (widthUsed - line.width()) / 2;
    }
    return {contents, line.topLeft() - QPoint(scroll, ascent_ - QFontMetrics(font_).ascent())};
}

// As the line edit paints itself: its background, its line clipped to its
// contents, its frame.
void TextBoxWidget::paint(QPainter& painter) const {
    const QRect area = geometry();
    look_.paintBackground(painter, area);
    if (!text_.isEmpty()) {  // an empty line edit draws no text either
        const Placement place = placement();
        const QRect clip = place.clip.translated(area.topLeft());
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
        painter.setPen(look_.fore);
        layout_.draw(&painter, place.origin + area.topLeft(), {}, clip);
        painter.restore();
    }
    look_.paintFrame(painter, area);
}

// As QAccessibleLineEdit works them out: a character's place from the start
// of the line and the top margin, the character under a point as a click finds it.
QRect TextBoxWidget::characterRect(int offset) const {
    layOut();
    const QString character = text_.mid(offset, 1);
    const QFontMetrics metrics(font_);
    const int width = character.isEmpty() ? 0 : metrics.horizontalAdvance(character);
    if (width == 0) return {};
    const int x = int(layout_.lineAt(0).cursorToX(offset));  // cut, not rounded, as there
    return {x, look_.textMargins().top(), width, metrics.height()};
}

int TextBoxWidget::offsetAt(const QPoint& point) const {
    const Placement place = placement();
    return layout_.lineAt(0).xToCursor(point.x() - place.origin.x());
}

// The focus reached the face some way other than through its window (which
// asks for the line edit first): the line edit takes it once this focus change
// is over, so that assistive technology hears of the line edit last.
void TextBoxWidget::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            if (hasFocus()) editor(reason);
        },
        Qt::QueuedConnection);
}

// A press or a key makes the line edit and goes on to it; the rest of a press
// (moves, the release) follows it there.
bool TextBoxWidget::event(QEvent* event) {
    const auto type = event->type();
    const bool starts = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                        type == QEvent::KeyPress;
    const bool follows = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove || type == QEvent::KeyRelease;
    if (!starts && !follows) return QWidget::event(event);
    QWidget* target = starts ? editor() : editor_;
    if (!target) return QWidget::event(event);
    // The line edit takes the focus as a clicked one would (Qt gives it only
    // for a press from the window system), and before a key, which is typed
    // where the focus is.
    if (starts && !target->hasFocus())
        target->setFocus(type == QEvent::KeyPress ? Qt::OtherFocusReason : Qt::MouseFocusReason);
    QCoreApplication::sendEvent(target, event);
    event->accept();  // delivered: its window is not told a second time
    return true;
}

}  // namespace kestrav::qt
