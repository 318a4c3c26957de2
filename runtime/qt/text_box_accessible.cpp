#include "runtime/qt/text_box_accessible.h"

#include <QAccessibleWidget>

#include "runtime/core/accessibility.h"
#include "runtime/qt/text_box_face.h"
#include "runtime/qt/text_box_widget.h"
#include "runtime/qt/text_conversion.h"

namespace kestrav::qt {

namespace {

// As QAccessibleLineEdit reports a line edit that has no selection and its
// cursor at the start; where and whether it shows is the painted box's, as the
// face itself is never shown. Asked for the focus, the box makes its line edit
// and gives it the focus.
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBoxAccessible(TextBoxWidget* face) : QAccessibleWidget(face, QAccessible::EditableText), face_(face) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        const TextBox* box = face_->face().box();
        if (t == QAccessible::Name && box) return toQString(spokenName(*box));
        if (t == QAccessible::Value) return face_->text();
        return QAccessibleWidget::text(t);
    }

    QRect rect() const override {
        return face_->showing() ? QRect(face_->mapToGlobal(QPoint()), face_->size()) : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = !face_->showing();
        const TextBox* box = face_->face().box();
        if (box && box->Locked)
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    void doAction(const QString& action) override {
        if (action != setFocusAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (TextBoxEditor* editor = face_->face().editor()) editor->setFocus(Qt::OtherFocusReason);
    }

    // The text interface: the whole painted text, no selection, the cursor at the start.
    QString text(int start, int end) const override { return face_->text().mid(start, end - start); }
    int characterCount() const override { return int(face_->text().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override {
        const QRect r = face_->characterRect(offset);
        return r.isNull() ? r : QRect(face_->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override { return face_->offsetAt(face_->mapFromGlobal(point)); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    TextBoxWidget* face_;
};

}  // namespace

QAccessibleInterface* textBoxAccessible(QObject* object) {
    auto* face = dynamic_cast<TextBoxWidget*>(object);
    return face ? new TextBoxAccessible(face) : nullptr;
}

}  // namespace kestrav::qt
