#pragma once
// What "Start" of the initialization does with the user's choices: the
// configuration values start-up then writes, the own TeX tree with its
// local texmf.cnf and the samples, and the desktop's shortcuts and file
// association.
#include "setup/first_run_choices.h"

namespace orvo {

struct Workbench;

// The box of a local texmf.cnf that could not be written.
inline constexpr const char* kTexmfCnfError = "Error installing local TEXMF.CNF";

// Takes `choices` into the workbench and sets up the machine for them.
// CharsetName and the UI strings stay as the dialog's language left them.
void installFirstRun(Workbench& workbench, const FirstRunChoices& choices, FirstRunServices services);

}  // namespace orvo
