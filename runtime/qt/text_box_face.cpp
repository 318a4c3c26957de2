#include "runtime/qt/text_box_face.h"

#include <QAccessible>
#include <algorithm>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLine>

#include "runtime/qt/line_ink.h"
#include "runtime/qt/text_box_widget.h"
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

TextBoxFace::TextBoxFace(TextBox& box, InputSink& sink, const QFont& font, QWidget& window)
    : box_(&box), sink_(sink), window_(window), look_(box), font_(font) {
    sync();
}

TextBoxFace::~TextBoxFace() { delete standIn_; }

void TextBoxFace::sync() {
    if (!box_) return;
    if (editor_) {
        editor_->sync();
        return;
    }
    // The window repaints the area the model marked; the stand-in follows the box.
    geometry_ = toPixels(box_->bounds());
    if (standIn_) {
        if (standIn_->geometry() != geometry_) standIn_->setGeometry(geometry_);
        if (standIn_->isEnabled() != bool(box_->Enabled)) standIn_->setEnabled(box_->Enabled);
    }
    if (visible_ != bool(box_->Visible)) {
        visible_ = box_->Visible;
        if (window_.isVisible()) tellAssistiveTechnology(visible_ ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
    if (QString text = toQString(box_->Text); text != text_) {
        if (standIn_ && QAccessible::isActive()) {
            QAccessibleTextUpdateEvent changed(standIn_, 0, text_, text);
            QAccessible::updateAccessibility(&changed);
        }
        text_ = std::move(text);
        laidOut_ = false;
    }
    look_.borderStyle = box_->BorderStyle;
}

void TextBoxFace::tellAssistiveTechnology(int eventType) {
    if (!standIn_ || !QAccessible::isActive()) return;
    QAccessibleEvent event(standIn_, QAccessible::Event(eventType));
    QAccessible::updateAccessibility(&event);
}

void TextBoxFace::detach() {
    box_ = nullptr;
    if (editor_) editor_->detach();
}

bool TextBoxFace::showing() const { return painted() && window_.isVisible(); }

QWidget* TextBoxFace::shown() { return editor_ ? static_cast<QWidget*>(editor_) : standIn(); }

TextBoxWidget* TextBoxFace::standIn() {
    if (!standIn_) {
        standIn_ = new TextBoxWidget(*this, &window_);
        // Just above the line edit, if there is one: the two lie where the box lies.
        if (editor_) standIn_->stackUnder(editor_);
    }
    return standIn_;
}

bool TextBoxFace::standsFor(const QWidget* widget) const {
    return widget && (widget == standIn_ || widget == editor_);
}

// Made in the stand-in's place among the window's widgets, if it has one; else
// above them all (a box lies above the pictures, which its window paints).
TextBoxEditor* TextBoxFace::editor(Qt::FocusReason reason) {
    if (editor_ || !box_) return editor_;
    const bool showed = showing();
    editor_ = new TextBoxEditor(*box_, sink_, look_, font_, &window_);
    if (standIn_) {
        editor_->stackUnder(standIn_);
        standIn_->stackUnder(editor_);
        if (standIn_->hasFocus()) editor_->setFocus(reason);
        if (showed && window_.isVisible()) tellAssistiveTechnology(QAccessible::ObjectHide);
    }
    return editor_;
}

// As QWidgetLineControl lays out its text: one line, trailing spaces included.
void TextBoxFace::layOut() const {
    if (laidOut_) return;
    laidOut_ = true;
    layout_.setCacheEnabled(true);  // keeps the shaped line for drawing, as the line edit does
    layout_.setFont(font_);
    layout_.setText(displayed(text_));
    QTextOption option = layout_.textOption();
    option.setTextDirection(window_.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    ascent_ = qRound(line.ascent());
    const QFontMetrics metrics(font_);
    // The glyphs' box from the laid-out line where it gives the line edit's
    // numbers (the characters drawn as spaces are shaped as themselves there);
    // else measured as the line edit does, without knowing where they draw.
    const std::optional<LineInk> ink = displayed(text_) == text_ ? inkOf(line, text_) : std::nullopt;
    lineHeight_ = std::max(ink ? ink->height : metrics.boundingRect(text_).height(), metrics.height());
    // From the layout's origin, a pixel wider for rounding.
    inked_ = ink ? ink->area.translated(0, ascent_).adjusted(-1, -1, 1, 1) : QRect();
}

// QLineEdit::paintEvent's arithmetic for a line edit without a frame, whose
// cursor is at the start (a text set by the model shows from its start).
TextBoxFace::Placement TextBoxFace::placement() const {
    layOut();
    // The line edit's own options, as its window's style sees them, in the box's place.
    QStyleOptionFrame panel;
    panel.initFrom(&window_);
    panel.rect = QRect(QPoint(), geometry_.size());
    panel.lineWidth = 0;
    panel.midLineWidth = 0;
    const QRect contents = window_.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, &window_)
                               .marginsRemoved(look_.textMargins());
    const int top = contents.y() + (contents.height() - lineHeight_ + 1) / 2;
    const QRect line(contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, lineHeight_);
    const int widthUsed = qRound(layout_.lineAt(0).naturalTextWidth()) + 1;
    int scroll = 0;
    if (widthUsed <= line.width()) {
        const Qt::Alignment horizontal =
            QStyle::visualAlignment(window_.layoutDirection(), look_.alignment) & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignRight)
            scroll = widthUsed - line.width() + 1;
        else if (horizontal & Qt::AlignHCenter)
            scroll = (widthUsed - line.width()) / 2;
    }
    return {contents, line.topLeft() - QPoint(scroll, ascent_ - QFontMetrics(font_).ascent())};
}

// As the line edit paints itself: its background, its line clipped to its
// contents, its frame.
void TextBoxFace::paint(QPainter& painter) const {
    const QRect& area = geometry_;
    const bool hasText = !text_.isEmpty();  // an empty line edit draws no text either
    const Placement place = hasText ? placement() : Placement{};
    const QRect clip = hasText ? place.clip.translated(area.topLeft()) : QRect();
    // The text draws within its clip and, where known, within its glyphs' box.
    const QRect drawn = hasText && !inked_.isNull() ? clip & inked_.translated(place.origin + area.topLeft()) : clip;
    const bool framed = look_.paintFramedBackground(painter, area, drawn);
    if (!framed) look_.paintBackground(painter, area);
    if (hasText) {
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
        painter.setPen(look_.fore);
        layout_.draw(&painter, place.origin + area.topLeft(), {}, clip);
        painter.restore();
    }
    if (!framed) look_.paintFrame(painter, area);
}

// As QAccessibleLineEdit works them out: a character's place from the start
// of the line and the top margin, the character under a point as a click finds it.
QRect TextBoxFace::characterRect(int offset) const {
    layOut();
    const QString character = text_.mid(offset, 1);
    const QFontMetrics metrics(font_);
    const int width = character.isEmpty() ? 0 : metrics.horizontalAdvance(character);
    if (width == 0) return {};
    const int x = int(layout_.lineAt(0).cursorToX(offset));  // cut, not rounded, as there
    return {x, look_.textMargins().top(), width, metrics.height()};
}

int TextBoxFace::offsetAt(const QPoint& point) const {
    const Placement place = placement();
    return layout_.lineAt(0).xToCursor(point.x() - place.origin.x());
}

// A press or a key makes the line edit and goes on to it; the rest of a press
// (moves, the release) follows it there.
bool TextBoxFace::input(QEvent* event) {
    const auto type = event->type();
    const bool starts = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                        type == QEvent::KeyPress;
    const bool follows = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove || type == QEvent::KeyRelease;
    if (!starts && !follows) return false;
    QWidget* target = starts ? editor() : editor_;
    if (!target) return false;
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
