// The user's home folder where the environment does not name one.
#pragma once

namespace zorva::qt {

// Sets HOME to the home folder the user database gives the user when HOME is unset or empty
// (Qt would otherwise take the filesystem's root, and keep the settings in /.config). A HOME
// that is set stays as it is; so does everything when the user database has no answer.
void TakeHomeFromUserDatabase();

}  // namespace zorva::qt
