#include "runtime/qt/accessibility.h"

#include <QAccessibleWidget>

#include "runtime/core/application.h"
#include "runtime/core/form.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/picture_widget.h"
#include "runtime/qt/text_box_accessible.h"
#include "runtime/qt/text_conversion.h"

namespace kestrav::qt {

namespace {

// A picture as assistive technology sees it: its model role and name, and for
// a button the press action, which clicks it through the model as a key does.
class PictureAccessible : public QAccessibleWidget {
public:
    // The role is fixed at construction, so image() must be non-null here; the factory checks that
    // before building one.
    PictureAccessible(PictureWidget* widget, InputSink& sink)
        : QAccessibleWidget(widget, accessibleRole(widget->image()->access)), picture_(widget), sink_(sink) {}

    QString text(QAccessible::Text t) const override {
        const Image* image = picture_->image();
        // Only the name comes from the model; every other text, and the name of a picture without
        // an image, comes from Qt's widget.
        if (t == QAccessible::Name && image) return toQString(spokenName(*image));
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        const Image* image = picture_->image();
        QStringList names = QAccessibleWidget::actionNames();
        if (image && image->access.role == AccessRole::Button) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The click goes to the sink instead of running here, and the image is looked up again
        // when it is delivered, so a picture that has lost its image by then is skipped.
        sink_.deliver([picture = picture_, &sink = sink_] {
            if (Image* image = picture->image()) sink.application().keyClick(*image);
        });
    }

private:
    PictureWidget* picture_;
    InputSink& sink_;
};

// A form's window is a window to assistive technology, not a plain pane. Its
// painted text boxes are among its children: their stand-ins are made the
// first time anyone asks for the children.
class FormWindowAccessible : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window), window_(window) {}

    int childCount() const override {
        window_->makeStandIns();
        return QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        window_->makeStandIns();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        window_->makeStandIns();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        window_->makeStandIns();
        return QAccessibleWidget::childAt(x, y);
    }

private:
    FormWindow* window_;
};

// A form window is tried first, then a text box, and a picture only when it shows an image.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new FormWindowAccessible(window);
    if (QAccessibleInterface* box = textBoxAccessible(object)) return box;
    auto* picture = dynamic_cast<PictureWidget*>(object);
    if (!picture || !picture->image()) return nullptr;
    return new PictureAccessible(picture, picture->sink());
}

}  // namespace

void installAccessibility() {
    // Later calls return at once, so the factory is installed only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

QAccessible::Role accessibleRole(const Accessibility& access) {
    switch (access.role) {
    case AccessRole::Button: return QAccessible::Button;
    case AccessRole::Text: return access.live ? QAccessible::Notification : QAccessible::StaticText;
    case AccessRole::Picture: return QAccessible::Graphic;
    case AccessRole::TextBox: return QAccessible::EditableText;
    case AccessRole::Option: return QAccessible::RadioButton;
    case AccessRole::ColumnHeader: return QAccessible::ColumnHeader;
    case AccessRole::Decorative: break;
    }
    return QAccessible::NoRole;
}

void announceShown(QWidget* widget) {
    // Nothing is sent when no assistive technology is listening.
    if (!widget || !QAccessible::isActive()) return;
    QAccessibleEvent event(widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

}  // namespace kestrav::qt
