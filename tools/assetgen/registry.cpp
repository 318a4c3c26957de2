/*
 * Keeps the registered pictures: each Registrar stores its function during static initialization,
 * and the first pictures() call runs every stored function once, appending to the store.
 */
#include "registry.h"

#include <vector>

namespace assetgen {

namespace {
// These are function-local statics so that Registrars in other files can push into them before
// this file's globals exist.
std::vector<Picture>& store() {
    static std::vector<Picture> all;
    return all;
}
std::vector<void (*)()>& registrars() {
    static std::vector<void (*)()> all;
    return all;
}
bool registeredAll = false;
}  // namespace

Registrar::Registrar(void (*registerAll)()) { registrars().push_back(registerAll); }

void registerPicture(const QString& file, QSize size, DrawFn draw) {
    store().push_back({file, size, std::move(draw)});
}

const std::vector<Picture>& pictures() {
    if (!registeredAll) {
        registeredAll = true;
        for (auto fn : registrars()) fn();
    }
    return store();
}

}  // namespace assetgen
