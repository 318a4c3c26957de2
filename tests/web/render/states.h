#pragma once
// The screens a student passes through, each reached by a script of the
// scenario language from the title screen, so that any binding can be brought
// to the same state at the same virtual time and their pictures compared.
#include <string>
#include <vector>

namespace kestrav::render {

struct ScreenState {
    std::string name;    // also the stem of its pictures' file names
    std::string script;  // type/click/wait steps; `expect` lines check the state
};

std::vector<ScreenState> screenStates();

}  // namespace kestrav::render
