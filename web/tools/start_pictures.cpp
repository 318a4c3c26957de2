// Prints the pictures of the start form as the module loads it, one asset name
// a line, those shown at once first: the page asks for them itself while the
// module is still on its way (web/tools/index-page.mjs writes them into it).
// Built for node by emscripten from the same screens as the module, so the
// list cannot drift from the layout.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/core/application.h"
#include "screens/screens.h"

int main() {
    kestrav::Application app;
    kestrav::registerScreens(app);
    app.start(kestrav::StartForm);
    const auto forms = app.Forms();
    if (forms.size() != 1) {
        std::fprintf(stderr, "start_pictures: the start form did not load alone\n");
        return 1;
    }
    const kestrav::Form& form = *forms.front();
    std::vector<const kestrav::Image*> images;
    for (const kestrav::Control* c : form.controls())
        if (c->kind() == kestrav::ControlKind::Image) images.push_back(static_cast<const kestrav::Image*>(c));
    std::stable_partition(images.begin(), images.end(), [](const kestrav::Image* i) { return i->Visible.get(); });

    std::vector<std::string> names;
    if (!form.backgroundPicture().empty()) names.push_back(form.backgroundPicture());
    for (const kestrav::Image* image : images)
        if (std::find(names.begin(), names.end(), image->picture()) == names.end()) names.push_back(image->picture());
    for (const std::string& name : names) std::printf("%s\n", name.c_str());
    return 0;
}
