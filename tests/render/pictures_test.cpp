// Every picture a form names is embedded, decodes, and has its control's size
// (less the one-pixel frame of a bordered picture); no embedded picture is unused.
#include <QDirIterator>
#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/core/application.h"
#include "screens/screens.h"

namespace kestrav {
namespace {

struct Background {
    const char* form;
    QSize size;
};

// Background pictures may be larger than the client area they fill.
const Background Backgrounds[] = {{"Form7", {912, 684}}, {"Form8", {976, 712}}};

QImage embedded(const std::string& name) { return QImage(QString(":/assets/%1.jpg").arg(QString::fromStdString(name))); }

TEST(Pictures, EveryPictureOfEveryFormIsEmbeddedAtItsControlsSize) {
    Application app;
    registerScreens(app);
    app.start(StartForm);
    std::set<std::string> named;
    for (const char* formName : {"Form1", "Form4", "Form5", "Form6", "Form7", "Form8"}) {
        Form& form = app.formNamed(formName);
        app.Show(form);  // builds the controls with their design values
        ASSERT_TRUE(form.loaded()) << formName;
        for (const Control* c : form.controls()) {
            if (c->kind() != ControlKind::Image) continue;
            const auto& image = static_cast<const Image&>(*c);
            const QImage picture = embedded(image.picture());
            named.insert(image.picture());
            ASSERT_FALSE(picture.isNull()) << formName << "." << image.displayName() << ": " << image.picture();
            const int frame = image.BorderStyle == 1 ? 2 : 0;
            EXPECT_EQ(picture.size(), QSize(int(image.Width) / 15 - frame, int(image.Height) / 15 - frame))
                << formName << "." << image.displayName();
        }
    }
    for (const Background& b : Backgrounds) {
        const std::string name = app.formNamed(b.form).backgroundPicture();
        named.insert(name);
        EXPECT_EQ(embedded(name).size(), b.size) << b.form;
    }

    std::set<std::string> files;
    for (QDirIterator it(":/assets"); it.hasNext();) files.insert(QFileInfo(it.next()).completeBaseName().toStdString());
    for (const std::string& file : files) EXPECT_TRUE(named.count(file)) << file << " is embedded but no form shows it";
}

}  // namespace
}  // namespace kestrav
