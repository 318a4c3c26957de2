/*
 * Registers a factory for each of the six screens under that screen's Name; each lambda builds its
 * form for whatever Application it receives.
 */
#include "screens/screens.h"

#include "screens/Form1.h"
#include "screens/Form4.h"
#include "screens/Form5.h"
#include "screens/Form6.h"
#include "screens/Form7.h"
#include "screens/Form8.h"

namespace kestrav {

namespace {
template <class T>
void add(Application& app) {
    app.registerForm(T::Name, [](Application& a) { return std::make_unique<T>(a); });
}
}  // namespace

void registerScreens(Application& app) {
    add<Form1>(app);
    add<Form4>(app);
    add<Form5>(app);
    add<Form6>(app);
    add<Form7>(app);
    add<Form8>(app);
}

}  // namespace kestrav
